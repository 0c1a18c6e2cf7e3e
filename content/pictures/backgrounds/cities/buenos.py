"""Buenos Aires: wide avenues, jacarandas and tango."""

from poster.colours import (
    BRICK,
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
    MARBLE,
    RED,
    ROSE,
    SAND,
    SLATE,
    STEEL,
    VIOLET,
    WHITE,
    WOOD,
    darker,
    lighter,
)
from poster.moods import BLOSSOM, DAY, DUSK, LAGOON, NIGHT, SUNSET
from poster.parts import clock, cupola, fountain, skyscraper, statue
from poster.pen import square
from poster.props import car, jacaranda, palm, sailboat
from poster.scene import picture


def obelisk(p):
    p.turned([(48, 0), (30, 590), (0, 650)], WHITE)
    p.box(-2, 560, 10, 16, IRON)


def congress(p):
    cupola(p.at(0, 300), 150, MARBLE, COPPER, 84, 0.95)
    p.storey(0, 200, 210, 102, MARBLE, 3)
    p.storey(0, 0, 980, 204, MARBLE, 18, 2)
    p.colonnade(0, 60, 260, 130, 6, WHITE)
    p.pediment(0, 206, 280, 56, WHITE)
    for side in p.both(420):
        side.storey(0, 0, 150, 240, MARBLE)
        side.colonnade(0, 70, 124, 120, 4, WHITE)
        statue(side.at(0, 240, 1.1), COPPER, wings=True)


def argentine_flag(p):
    p.line("M0 0 V170", IRON, 4)
    p.box(58, 98, 116, 72, "#74b8ec")
    p.box(58, 122, 116, 24, WHITE)
    p.disc(58, 134, 8, GOLD)


def tango(p):
    p.line("M-14 60 -46 0 M-12 60 -2 32 -8 0", IRON, 10)
    p.line("M-14 62 -8 102", IRON, 20)
    p.line("M18 40 20 0 M26 44 62 6", ROSE, 6)
    p.path("M10 100 H26 L22 72 Q36 50 52 34 L6 30 8 70 Z", RED)
    p.line("M-6 98 -34 100 -42 118 M-4 92 22 80", IRON, 6)
    p.disc(-6, 121, 9, SAND)
    p.box(-6, 126, 28, 6, IRON)
    p.disc(24, 112, 9, WOOD)


@picture("buenos1", DUSK, sun=(330, 640))
def obelisco(s):
    s.skyline((congress, -330, 0.72), height=240, towers=True)
    for side in s.near.both():
        for x, h in ((430, 260), (620, 350)):
            side.storey(x, 0, 180, h, CREAM, 4, h // 60, square)
            side.taper(x, h, 180, 130, 46, SLATE)
    s.near.halo(0, 200, 340, strength=0.3)
    obelisk(s.hero.at(0, 0, 1.04))
    argentine_flag(s.hero.at(130, 0, 1.3))
    s.plant(jacaranda, -300, -170, 320, scale=1.2)
    s.ground.street()
    car(s.hero.at(-370, -132))
    car(s.hero.at(380, -80, 0.9, flip=True), RED)


@picture("buenos2", DAY, sun=(-370, 590))
def caminito(s):
    p = s.hero
    for i, (x, w, floors) in enumerate(
        (
            (-620, 220, 2),
            (-400, 220, 3),
            (620, 220, 3),
            (400, 220, 2),
            (-200, 190, 2),
            (200, 190, 3),
            (0, 220, 4),
        )
    ):
        for floor in range(floors):
            colour, y = BRIGHTS[(i * 3 + floor) % 6], floor * 124
            p.block(x, y, w, 124, colour)
            p.row(x, y, w, 10, 3, 124, darker(colour, 0.16), square)
            p.row(x, y + 24, w * 0.9, 2, 62, 76, BRIGHTS[(i * 3 + floor + 2) % 8], square)
            p.row(x, y + 24, w * 0.9, 2, 30, 76, GLASS, square)
            if floor:
                p.line(f"M{x - w * 0.42} {y + 20} H{x + w * 0.42} V{y + 48} H{x - w * 0.42} Z", WHITE, 4)
        p.taper(x, floors * 124, w + 20, w * 0.7, 24, SLATE)
    s.ground.plaza()
    tango(p.at(-290, -130, 1.5))


@picture("buenos3", LAGOON, sun=(-360, 570))
def casa_rosada(s):
    s.skyline((obelisk, 470, 0.85), height=240, towers=True)
    p, pink = s.hero, "#ee9490"
    p.storey(0, 0, 1000, 250, pink, 16, 2)
    p.box(0, 116, 1004, 9, WHITE)
    for side in p.both(320):
        side.taper(0, 290, 200, 140, 70, SLATE)
        side.storey(0, 0, 200, 292, lighter(pink, 0.14), 3, 2)
    p.storey(0, 0, 250, 350, lighter(pink, 0.14))
    p.opening(0, 0, 140, 226, WHITE)
    p.opening(0, 0, 112, 212)
    p.row(0, 256, 220, 5, 20, 56)
    p.dome(0, 350, 130, 56, pink)
    clock(p, 0, 372, 22, WHITE)
    argentine_flag(p.at(0, 404, 1.3))
    s.plant(palm, -550, 580, scale=1.6)
    s.ground.garden(jacaranda, (WHITE, STEEL))


@picture("buenos4", NIGHT, sun=(-330, 630))
def womans_bridge(s):
    s.skyline(height=260, towers=True)
    for x, w, h in ((-560, 110, 380), (-420, 100, 300), (430, 100, 350), (570, 120, 440)):
        skyscraper(s.near.at(x), w, h, STEEL)
    for x in (-500, -170, 170, 500):
        s.near.storey(x, 0, 290, 150, BRICK, 7, 3)
    p, white = s.hero, Glow("#eef0fc")
    p.line(" ".join(f"M{-130 + i * 38} {200 + i * 38} {-60 + i * 56} 80" for i in range(11)), white, 2.5)
    p.path("M-420 80 Q-400 170 -340 190 -300 110 -240 130 L310 640 -150 80 Z", white)
    p.path("M-720 60 V84 H720 V60 Q200 50 -180 30 Z", white)
    p.taper(-230, 0, 70, 130, 44, GREY)
    s.ground.water()
    sailboat(p.at(410, -160))


@picture("buenos5", BLOSSOM, sun=(-370, 540))
def floralis(s):
    s.skyline((obelisk, 490, 0.7), height=190, towers=True)
    s.woods(80, VIOLET)
    p = s.hero
    p.flare(0, 0, 110, 36, 150, SLATE)
    petal = "M0 0 C-130 110 -130 320 0 450 130 320 130 110 0 0 Z"
    for turn in (-20, 20):
        p.at(0, 120, 1.08, turn).wash(petal, STEEL, SLATE)
    for x in (-60, -20, 20, 60):
        p.line(f"M0 160 Q{x * 0.3} 400 {x} {560 - abs(x) * 0.6}", IRON, 5)
        p.disc(x, 560 - abs(x) * 0.6, 11, RED)
    for turn, scale in ((-58, 1), (58, 1), (-26, 0.74), (26, 0.74)):
        leaf = p.at(0, 120, scale, turn)
        leaf.wash(petal, lighter(STEEL, 0.6), LEAD)
        leaf.line(petal + " V440", SLATE, 3)
    s.plant(jacaranda, -480, 470, -620, 620, scale=1.5)
    s.ground.water(GRASS)
    s.ground.foliage()


@picture("buenos6", SUNSET, sun=(250, 380))
def congreso(s):
    s.skyline((obelisk, -460, 0.75), height=200, towers=True)
    congress(s.hero.at(0, 0, 1.04))
    s.plant(jacaranda, -580, 580, scale=1.5)
    s.ground.plaza()
    fountain(s.hero.at(0, -100))
    tango(s.hero.at(300, -120, 1.2))
