"""Bangkok: gilded temples along the river and its canals."""

from poster.colours import (
    BLUE,
    BRIGHTS,
    GLASS,
    GOLD,
    GRASS,
    GREY,
    Glow,
    IRON,
    LAMP,
    MARBLE,
    ORANGE,
    PINE,
    PINK,
    RED,
    SAND,
    STONE,
    TEAL,
    TILE,
    VIOLET,
    WHITE,
    WOOD,
    YELLOW,
    darker,
    lighter,
)
from poster.moods import DAWN, DAY, DUSK, GOLDEN, LAGOON, NIGHT
from poster.pen import lancet, pebble, square
from poster.props import palm, person, river_boat, rowing_boat, tree
from poster.scene import picture


def prang(p):
    levels = [(30 + 150 * (1 - i / 11) ** 2.2, i * 40) for i in range(12)]
    p.turned([*levels, (34, 460), (32, 530), (20, 574), (0, 590)], MARBLE)
    p.line(" ".join(f"M{-r} {y} H{r}" for r, y in levels[1::2]), TEAL, 7)
    p.line(" ".join(f"M{-r} {y} H{r}" for r, y in levels[2::2]) + " M-31 500 H31 M-28 534 H28", TILE, 6)
    for r, y in levels[:9]:
        p.row(0, y + 12, r * 1.5, max(2, int(r / 16)), 8, 17, darker(STONE), lancet)
    p.taper(0, 0, 50, 20, 200, darker(STONE))
    p.opening(0, 366, 24, 62, GLASS, lancet)
    p.finial(0, 588, 56, GOLD)


def wat_arun(p):
    for side in p.both(270, 0, 0.54):
        prang(side)
    prang(p)


def chedi(p):
    gold = Glow(GOLD) if p.mood.lamps and not p.distant else GOLD
    p.turned([(130, 0), (130, 26), (112, 30), (112, 54), (96, 58), (96, 84)], gold)
    p.solid("M-92 84 Q-66 100 -64 160 -60 214 0 214 60 214 64 160 66 100 92 84 Z", gold)
    p.turned([(34, 206), (34, 236), (22, 240), (7, 350), (0, 450)], gold)
    p.line("M-126 28 H126 M-108 56 H108 M-90 86 H90 M-18 260 H18 M-15 284 H15 M-12 308 H12", ORANGE, 4)


def temple(p):
    p.colonnade(0, 0, 460, 120, 10, WHITE)
    for w, y in ((500, 120), (380, 160), (240, 200)):
        p.taper(0, y, w + 30, w - 50, 110, PINE)
        p.taper(0, y + 16, w - 14, w - 68, 82, TILE)
        for side in p.both(w / 2 - 25, y + 108):
            side.line("M-6 0 Q18 10 12 40", GOLD, 6)
    p.flare(0, 116, 230, 4, 220, GOLD)
    p.flare(0, 128, 150, 2, 140, RED)
    p.finial(0, 330, 40, GOLD)


def tuk_tuk(p):
    p.row(0, 0, 200, 2, 28, 28, IRON, pebble)
    person(p.at(18, 20, 1.1))
    p.path("M-72 14 V56 H-20 L-10 32 H34 L42 58 Q70 50 70 14 Z", BLUE)
    p.line("M-66 56 V92 M-12 34 V92 M48 56 38 92", GREY, 4)
    p.path("M-76 88 Q-72 108 -40 108 H20 Q46 106 50 88 Z", GOLD)


def stilt_house(p, roof):
    p.row(0, 0, 240, 5, 9, 70, darker(WOOD), square)
    p.storey(0, 64, 220, 130, lighter(WOOD, 0.2), 3, 1, square)
    p.flare(0, 186, 290, 6, 190, roof)
    p.flare(0, 196, 170, 2, 120, SAND)
    p.line("M-16 400 0 372 16 400", GOLD, 6)
    p.row(0, 160, 240, 6, 40, 22, p.random.choice(BRIGHTS), square)


@picture("bangkok1", DAWN, sun=(-180, 350))
def temple_of_dawn(s):
    s.skyline(towers=True)
    wat_arun(s.hero.at(30, 0, 1.06))
    for x in (-500, 560):
        temple(s.near.at(x, 0, 0.5))
    s.plant(tree, -340, -130, 190, 400, scale=0.7)
    s.ground.water(MARBLE)
    rowing_boat(s.near.at(-360, -150, 1.3), (RED, GOLD))


@picture("bangkok2", DAY, sun=(-140, 610))
def grand_palace(s):
    s.woods(130)
    prang(s.middle.at(500, 0, 0.8))
    chedi(s.hero.at(-350, 40, 1.3))
    s.hero.flare(130, 360, 170, 2, 310, GOLD)
    temple(s.hero.at(130, 30, 1.25))
    s.hero.rampart(0, 0, 1440, 50, WHITE, 36)
    s.ground.street()
    tuk_tuk(s.near.at(-370, -130))
    tuk_tuk(s.near.at(380, -80, 0.85, flip=True))


@picture("bangkok3", LAGOON, sun=(0, 540))
def floating_market(s):
    chedi(s.far.at(0, 40, 0.8))
    s.woods(130)
    s.plant(palm, -400, 390, -140, scale=2.3)
    for x, scale, roof in ((-230, 0.9, TEAL), (220, 0.95, RED), (-510, 1.2, TILE), (520, 1.15, ORANGE)):
        stilt_house(s.hero.at(x, 0, scale), roof)
    s.ground.water()
    rowing_boat(s.near.at(20, -40), (GOLD, PINK, GRASS))
    rowing_boat(s.near.at(-330, -130, 1.7), (ORANGE, GRASS, RED))
    rowing_boat(s.near.at(350, -150, 1.7, flip=True), (YELLOW, VIOLET, ORANGE))
    s.ground.foliage()


@picture("bangkok4", DUSK, sun=(-350, 610))
def golden_mount(s):
    s.skyline(height=260, towers=True)
    p = s.hero
    p.halo(0, 440, 300)
    chedi(p.at(0, 330, 0.8))
    for i in range(3):
        p.taper(0, i * 86, 760 - i * 120, 710 - i * 120, 87, MARBLE)
        p.row(0, i * 86 + 26, 660 - i * 120, 12 - i * 2, 12, 28, shape=lancet)
        p.box(0, i * 86 + 78, 724 - i * 120, 10, RED)
    p.storey(0, 256, 400, 74, WHITE, 9)
    p.taper(0, 322, 440, 380, 16, RED)
    s.plant(tree, -390, -270, 290, 410, -130, 120, scale=1.2)
    for x in (-540, 550):
        temple(p.at(x, 0, 0.55))
    s.ground.water(STONE)
    rowing_boat(p.at(380, -140), (GOLD,))


@picture("bangkok5", GOLDEN, sun=(-330, 400))
def giant_swing(s):
    s.skyline((wat_arun, -480, 0.5))
    temple(s.middle.at(320, 0, 0.95))
    p = s.hero.at(-70)
    for side in p.both():
        side.path("M108 20 62 610 H84 L142 20 Z", RED)
        side.line("M200 24 124 220 M76 590 Q130 590 136 640", RED, 14)
    p.path(square(0, 520, 220, 20) + square(0, 578, 240, 22), RED)
    p.row(0, 540, 150, 5, 20, 38, GOLD, lancet)
    p.flare(0, 600, 170, 4, 70, RED)
    p.taper(0, 0, 480, 440, 28, MARBLE)
    s.ground.street()
    tuk_tuk(s.near.at(370, -130, 1.1))


@picture("bangkok6", NIGHT, sun=(330, 620))
def rama_bridge(s):
    s.skyline((wat_arun, 440, 0.6), height=200, towers=True)
    p = s.hero.at(-220)
    stays = [f"M0 {380 + i * 18} {110 + i * 72} 110 M0 {380 + i * 18} {-170 - i * 20} 110" for i in range(12)]
    p.line(" ".join(stays), Glow(GOLD), 3)
    p.solid("M-100 0 -18 330 -14 600 H14 L18 330 100 0 H62 L0 260 -62 0 Z", MARBLE)
    p.onion(0, 598, 40, 74, Glow(GOLD))
    s.hero.box(0, 92, 1440, 22, GREY)
    s.hero.row(0, 99, 1440, 36, 8, 7, LAMP, square)
    s.ground.water()
    river_boat(s.hero.at(370, -130, 1.1))
