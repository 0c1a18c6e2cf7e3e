"""Barcelona: curved stone, broken tiles and two hills."""

from poster.colours import (
    BLUE,
    BRIGHTS,
    COPPER,
    CREAM,
    GLASS,
    GOLD,
    GRASS,
    GREY,
    Glow,
    IRON,
    LEAD,
    LEAF,
    MARBLE,
    ORANGE,
    PINE,
    RED,
    ROCK,
    ROSE,
    SAND,
    SLATE,
    STONE,
    TEAL,
    VIOLET,
    WHITE,
    darker,
)
from poster.moods import DAY, DUSK, GOLDEN, MIST, NIGHT, SUNSET
from poster.parts import cupola, ferris_wheel, houses, rose_window, statue
from poster.pen import arch, lancet, pebble, square
from poster.props import cypress, palm, sailboat, stone_pine, tram, tree
from poster.scene import picture


def sagrada_familia(p):
    spires = (
        (0, 96, 640),
        (-215, 60, 400),
        (215, 60, 400),
        (-134, 72, 500),
        (134, 72, 500),
        (-56, 74, 560),
        (56, 74, 560),
    )
    for i, (x, w, h) in enumerate(spires):
        tower, r = p.at(x), w / 2
        tower.solid(
            f"M{-r} 0 V{h * 0.4} Q{-r} {h * 0.75} -6 {h} H6 Q{r} {h * 0.75} {r} {h * 0.4} V0 Z",
            STONE if i < 3 else SAND,
        )
        tower.row(0, h * 0.42, w * 0.56, 2, 6, h * 0.05, darker(SAND, 0.6), square, 6, h * 0.072)
        tower.cross(0, h, 40, GOLD)
        tower.disc(0, h + 8, 11, BRIGHTS[i % 3])
    p.storey(0, 0, 560, 130, STONE, 12, 1, lancet)
    for x, w, h in ((-130, 130, 230), (130, 130, 230), (0, 190, 340)):
        p.flare(x, 0, w * 1.3, 8, h, darker(SAND, 0.25))
        p.opening(x, 0, w * 0.4, h * 0.36, GLASS, lancet)
    rose_window(p, 0, 166, 24, SAND)


def mosaic(p, x, y, w, h, count):
    for colour in (TEAL, GOLD, BLUE, RED):
        chips = [(x + p.random.uniform(-w, w) / 2, y + p.random.uniform(0, h)) for _ in range(count)]
        p.line(" ".join(f"M{a} {b} H{a + 2}" for a, b in chips), colour, 9)


def gingerbread_house(p):
    p.block(0, 0, 240, 220, "#c48c5c")
    p.solid(
        "M-138 196 Q-130 270 -70 280 -50 350 0 354 50 350 70 280 130 270 138 196 100 176 70 "
        "210 36 250 0 250 -36 250 -70 210 -100 176 -138 196 Z",
        WHITE,
    )
    mosaic(p, 0, 262, 110, 56, 4)
    p.row(0, 30, 220, 3, 52, 70, WHITE, arch, 2, 84)
    p.row(0, 38, 220, 3, 30, 52, GLASS, arch, 2, 84)


def sacred_heart(p):
    p.rampart(0, 0, 280, 80, ROCK)
    p.opening(0, 0, 60, 62)
    p.storey(0, 180, 76, 130, MARBLE, 2, 1, lancet)
    p.flare(0, 310, 76, 14, 50, MARBLE)
    p.line("M0 356 V404 M-24 394 H24", GOLD, 9)
    p.disc(0, 414, 7, GOLD)
    p.storey(0, 80, 200, 110, MARBLE, 3, 1, lancet)
    for x, h in ((100, 130), (54, 170)):
        for side in p.both(x, 80):
            side.storey(0, 0, 30, h, MARBLE, 1, 2)
            side.spire(0, h, 32, 56, MARBLE)


@picture("barcelona1", GOLDEN, sun=(-360, 340))
def sagrada(s):
    s.hills()
    s.skyline()
    sagrada_familia(s.hero.at(20))
    s.plant(palm, -470, 450, -600)
    s.plant(tree, -340, 340, 570, 670)
    s.ground.water(GRASS)
    s.ground.foliage()


@picture("barcelona2", DAY, sun=(390, 590))
def park_guell(s):
    s.skyline((sagrada_familia, 60, 0.58), height=170)
    p = s.hero
    p.flare(-250, 330, 80, 22, 250, WHITE)
    p.row(-250, 380, 30, 1, 34, 16, BLUE, pebble, 6, 34)
    p.cross(-250, 580, 60, WHITE)
    gingerbread_house(p.at(-250, 0, 1.1))
    p.taper(320, 340, 56, 36, 70, CREAM)
    p.dome(320, 406, 72, 46, RED)
    p.row(320, 416, 54, 3, 9, 9, WHITE, pebble)
    gingerbread_house(p.at(320))
    s.plant(palm, -520, 540, scale=1.5)
    s.ground.plaza(SAND, palm)
    waves = " ".join(f"{x} {110 if i % 2 else 30} {x + 90} 70" for i, x in enumerate(range(-630, 720, 180)))
    p.path(f"M-720 -20 V70 Q{waves} V-20 Z", WHITE)
    p.line(f"M-720 70 Q{waves}", TEAL, 12)
    mosaic(p, 0, -8, 1440, 48, 44)


@picture("barcelona3", DUSK, sun=(380, 660))
def casa_batllo(s):
    for x, w, h, colour in (
        (-380, 340, 400, CREAM),
        (380, 340, 440, ROSE),
        (-640, 180, 350, STONE),
        (640, 180, 370, STONE),
    ):
        s.near.storey(x, 0, w, h, colour, w // 80, 4)
    p = s.hero
    ridge = "M-210 500 Q-120 520 -50 600 C30 690 110 560 210 560"
    p.wash(ridge + " V470 H-210 Z", TEAL, VIOLET)
    p.line(ridge, ORANGE, 14)
    p.row(40, 520, 240, 9, 20, 16, COPPER, arch, 2, 24)
    p.wash("M-210 0 V490 Q-100 470 0 504 100 520 210 480 V0 Z", "#a8e0e0", CREAM)
    p.block(-130, 480, 52, 100, CREAM)
    p.onion(-130, 578, 66, 66, WHITE)
    p.cross(-130, 640, 40, WHITE)
    mosaic(p, 0, 210, 400, 260, 18)
    p.row(0, 236, 400, 4, 38, 58, floors=3, pitch=86)
    for y in (222, 308, 394):
        p.row(0, y, 400, 4, 68, 34, WHITE, pebble)
        p.row(0, y + 12, 400, 4, 36, 10, IRON, pebble)
    p.path("M-214 0 V180 Q-140 220 -80 196 0 236 80 196 140 220 214 180 V0 Z", MARBLE)
    p.row(0, 106, 400, 3, 116, 80, GLASS, pebble)
    p.row(0, 0, 400, 5, 54, 84)
    p.row(0, 100, 400, 9, 7, 90, MARBLE, square)
    s.ground.plaza(GREY)


@picture("barcelona4", MIST, sun=(-340, 500))
def columbus(s):
    s.hills(280)
    s.skyline((sagrada_familia, 420, 0.58))
    p = s.hero
    for x in (-440, 560):
        p.taper(x, 130, 330, 280, 30, SLATE)
        p.storey(x, 0, 330, 132, CREAM, 7, 2)
    p.turned([(44, 140), (24, 180), (19, 480), (38, 506), (38, 516), (14, 524)], SLATE)
    p.row(0, 230, 40, 1, 52, 10, GOLD, square, 2, 240)
    p.disc(0, 540, 22, GOLD)
    statue(p.at(0, 556, 2), PINE)
    p.turned([(150, 0), (150, 24), (100, 28), (92, 84), (62, 90), (54, 150)], STONE)
    for side in p.both(78, 86):
        statue(side, PINE, wings=True)
    s.plant(palm, -230, 240, 340)
    s.ground.water(STONE)
    sailboat(s.near.at(-400, -170, 1.1))
    sailboat(s.near.at(420, -130, 0.8))


@picture("barcelona5", NIGHT, sun=(-400, 660))
def montjuic(s):
    p = s.hero.at(0, 130)
    for turn in range(-36, 37, 12):
        p.at(0, 100, 1, turn).wash("M0 0 -24 800 H24 Z", Glow("#9cd0ff"), Glow("#9cd0ff"), (0, 0.35))
    s.woods(190)
    cupola(p.at(0, 200), 150, SAND, LEAD, rise=0.75)
    p.storey(0, 0, 860, 130, SAND, 18, 2)
    for side in p.both():
        side.storey(380, 0, 110, 160, SAND, 2, 2)
        side.dome(380, 160, 96, 60, LEAD)
        side.storey(170, 0, 50, 260, SAND, 1, 4)
        side.flare(170, 260, 52, 2, 76, SAND)
    p.storey(0, 0, 220, 204, SAND, 3, 2)
    s.near.taper(0, 0, 1100, 900, 132, STONE)
    s.plant(cypress, -520, -440, 440, 520, scale=1.2)
    for reach, h, colour in ((300, 220, "#9a7cf8"), (210, 330, "#f47cc0"), (100, 430, "#9ce4f8")):
        for side in s.near.both():
            side.line(
                " ".join(f"M{x * 0.3} 10 Q{x * 0.6} {h} {x} 14" for x in (reach, reach - 36)),
                Glow(colour),
                7,
                0.85,
            )
    s.ground.water(STONE)


@picture("barcelona6", SUNSET, sun=(-60, 400))
def tibidabo(s):
    s.hills(240)
    sacred_heart(s.hero.at(170, 220, 1.1))
    ferris_wheel(s.hero.at(-290, 150), 130, WHITE, BRIGHTS, 12)
    s.near.path("M-720 0 V90 C-400 130 -200 230 160 232 400 232 520 150 720 110 V0 Z", LEAF)
    s.plant(stone_pine, -520, 430, 540, y=110, scale=0.8)
    s.plant(tree, -150, -50, 60, 300, y=100, scale=0.8)
    houses(s.near, -720, 720, height=70)
    s.ground.street(waterside=True)
    tram(s.hero.at(350, -132), BLUE)
