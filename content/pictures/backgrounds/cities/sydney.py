"""Sydney: the harbour, the surf and the mountains behind."""

from poster.colours import (
    BLUE,
    BRIGHTS,
    CREAM,
    FOAM,
    GLASS,
    GOLD,
    GRASS,
    GREY,
    Glow,
    IRON,
    LAMP,
    LEAF,
    PINE,
    RED,
    SLATE,
    STEEL,
    STONE,
    TEAL,
    TILE,
    WHITE,
    WOOD,
    YELLOW,
    darker,
)
from poster.moods import DAY, DUSK, MIST, NIGHT, PEACH, SUNSET
from poster.parts import ferris_wheel, flag, houses, skyscraper
from poster.pen import lancet, pebble, polyline, square, wedge
from poster.props import ferry, parasol, person, sailboat, tree
from poster.scene import picture


def shell(p):
    p.path("M-150 0 Q-120 130 90 300 L130 0 Z", GLASS if p.mood.lamps else "#7c5a5c")
    p.path("M-230 0 Q-150 270 150 330 Q60 200 30 0 Z", WHITE)
    p.path("M-40 0 Q-10 200 150 330 Q60 200 30 0 Z", darker(WHITE, 0.2))
    p.line("M-30 0 Q-120 80 -150 140 M-30 0 Q-70 120 -60 236 M-30 0 Q-20 170 40 294", darker(WHITE, 0.14), 3)
    p.line("M-230 0 Q-150 270 150 330", darker(WHITE, 0.3), 3)


def opera_house(p):
    for x, scale, flip in ((-330, 0.62, True), (-70, 1.25, False), (130, 0.98, False), (310, 0.7, False)):
        shell(p.at(x, 70, scale, flip=flip))
    p.taper(0, 0, 980, 920, 74, "#c4906c")
    p.row(0, 30, 860, 8, 84, 12, shape=square)


def harbour_bridge(p):
    steel = SLATE
    xs = range(-420, 421, 60)
    lower = [(x, 370 - 350 * (x / 420) ** 2) for x in xs]
    upper = [(x, 430 - 220 * (x / 420) ** 2) for x in xs]
    p.line(polyline(lower) + polyline(upper), steel, 14)
    p.line(" ".join(f"M{x} {y} V140" for x, y in upper), steel, 5)
    for side in p.both():
        side.line(" ".join(polyline(pair) for pair in zip(lower[7:], upper[8:])), steel, 5)
    p.box(0, 128, 1500, 22, steel)
    p.row(0, 135, 1500, 40, 7, 7, CREAM if p.distant else LAMP, square)
    for side in p.both(464):
        side.taper(0, 0, 104, 78, 250, STONE)
        side.storey(0, 250, 64, 24, STONE)
        side.opening(0, 156, 24, 50)
    flag(p, 0, 434, BLUE, 60)


def sydney_tower(p):
    p.line("M-56 120 26 480 M56 120 -26 480 M-30 120 34 480 M30 120 -34 480", GREY, 2)
    p.block(0, 0, 24, 480, GREY)
    p.turned([(20, 460), (48, 484), (60, 556), (40, 562), (36, 592), (8, 598), (2, 694)], GOLD)
    p.row(0, 500, 96, 6, 10, 14, GLASS, square, 2, 28)


def surfboard(p, colour):
    p.solid("M-16 0 Q-36 100 0 170 36 100 16 0 Z", colour)
    p.line("M0 4 V160", WHITE, 5)


def kangaroo(p):
    p.path(
        "M-100 2 Q-44 8 -36 50 -24 92 16 92 L24 112 14 140 30 122 Q50 120 64 102 L42 96 Q40 "
        "76 32 66 L50 52 44 48 24 56 Q20 30 0 10 L34 6 V0 H-20 V20 Q-50 -4 -100 2 Z",
        TILE,
    )


@picture("sydney1", PEACH, sun=(380, 540))
def opera(s):
    harbour_bridge(s.far.at(-380, 0, 1.05))
    s.skyline(height=70, towers=True)
    opera_house(s.hero.at(20, 0, 1.06))
    s.ground.water()
    ferry(s.near.at(-370, -150), PINE)
    sailboat(s.near.at(420, -150, 0.8))


@picture("sydney2", SUNSET, sun=(-120, 290))
def bridge(s):
    s.skyline((sydney_tower, 520, 0.8), height=110, towers=True)
    harbour_bridge(s.hero.at(0, 0, 1.08))
    opera_house(s.hero.at(200, 0, 0.26))
    s.ground.water()
    ferry(s.near.at(370, -140, flip=True), PINE)
    sailboat(s.near.at(-420, -160, 0.8))


@picture("sydney3", MIST, sun=(40, 480))
def bondi(s):
    s.hills(100)
    houses(s.near.at(0, 110, 0.75), 330, 960, height=60)
    s.near.solid("M80 0 150 70 240 116 H720 V0 Z", STONE)
    s.near.path("M140 66 240 124 H720 V84 Q400 60 140 66 Z", GRASS)
    s.ground.water()
    wave = s.near.at(-250, -50)
    wave.wash(
        "M-480 0 C-260 30 -200 330 30 330 130 330 190 250 160 200 90 270 0 200 20 120 40 40 "
        "160 10 300 0 Z",
        BLUE,
        "#6cd0dc",
    )
    wave.line("M-260 60 C-170 130 -130 250 -20 276 M-130 40 Q-80 90 -60 180", FOAM, 6, 0.6)
    for x, y, radius in (
        (-50, 310, 16),
        (-14, 324, 22),
        (30, 328, 26),
        (76, 318, 28),
        (118, 294, 28),
        (148, 258, 26),
        (160, 218, 20),
        (186, 186, 8),
    ):
        wave.disc(x, y, radius, WHITE)
    surfboard(wave.at(40, 60, 0.8, -104), GOLD)
    person(wave.at(106, 48, 1.5, -12))
    s.ground.beach()
    parasol(s.near.at(-430, -290, 1.3))
    for x, colour in ((400, RED), (460, TEAL)):
        surfboard(s.near.at(x, -270, 1.2, -6), colour)


@picture("sydney4", NIGHT, sun=(-330, 620))
def tower(s):
    s.skyline((harbour_bridge, -520, 0.7), height=220, towers=True)
    s.near.halo(110, 530, 170)
    sydney_tower(s.hero.at(110))
    for x, w, h in (
        (-160, 100, 270),
        (-30, 110, 350),
        (110, 130, 170),
        (260, 110, 320),
        (400, 110, 380),
        (550, 130, 260),
    ):
        skyscraper(s.near.at(x), w, h, STEEL)
    opera_house(s.hero.at(-310, 0, 0.42))
    s.ground.water()
    ferry(s.hero.at(380, -130), PINE)


@picture("sydney5", DUSK, sun=(0, 650))
def luna_park(s):
    s.skyline((harbour_bridge, -560, 0.8), towers=True)
    p = s.hero
    ferris_wheel(p.at(480), 170, WHITE, BRIGHTS, 12)
    p.halo(0, 220, 420)
    for turn in range(-75, 76, 15):
        p.at(0, 250, 1, turn).opening(0, 130, 70, 130, Glow(RED if turn % 2 else GOLD), wedge)
    p.opening(0, 0, 370, 424, Glow("#ffd6b0"))
    p.path("M-124 170 Q0 124 124 170 130 40 100 0 H-100 Q-130 40 -124 170 Z", Glow(RED))
    p.path("M-102 146 Q0 110 102 146 104 50 80 0 H-80 Q-104 50 -102 146 Z", IRON)
    p.path("M-102 146 Q0 110 102 146 V116 Q0 80 -102 116 Z", Glow(WHITE))
    p.line("M-22 204 Q0 180 22 204", TILE, 7)
    for side in p.both():
        side.disc(128, 212, 32, Glow("#ff9c94"))
        side.opening(66, 252, 74, 60, Glow(WHITE), pebble)
        side.disc(64, 280, 20, Glow(BLUE))
        side.disc(64, 280, 9, IRON)
        side.line("M30 332 Q68 364 108 326", WOOD, 8)
        for i in range(4):
            side.solid(lancet(240, 360 + (3 - i) * 36, 36 + i * 22, 90), Glow(TEAL if i % 2 else YELLOW))
        side.spire(240, 540, 14, 70, GOLD)
        side.block(240, 0, 110, 370, CREAM)
        side.row(240, 30, 90, 3, 12, 310, RED)
    s.ground.water(STONE)
    ferry(p.at(-380, -140), PINE)


@picture("sydney6", DAY, sun=(340, 580))
def three_sisters(s):
    s.far.path("M-720 0 V330 H-300 L-250 290 H120 L170 340 H480 L520 300 H720 V0 Z", BLUE)
    s.hills(220)
    for x, h in ((-590, 560), (-260, 540), (10, 480), (250, 400)):
        rock = s.hero.at(x)
        rock.solid(
            f"M-160 0 -120 {h * 0.5} -96 {h * 0.56} -88 {h * 0.78} -56 {h * 0.84} -44 {h} 20 "
            f"{h + 10} 44 {h * 0.88} 76 {h * 0.8} 84 {h * 0.6} 112 {h * 0.52} 160 0 Z",
            "#d8955c",
        )
        rock.line(
            f"M-96 {h * 0.52} H30 M-30 {h * 0.64} H74 M-74 {h * 0.76} H10 M-30 {h * 0.88} H30 "
            f"M-50 {h * 0.42} H100",
            WOOD,
            5,
            0.45,
        )
        rock.path(pebble(-14, h - 6, 64, 30) + pebble(86, h * 0.52, 56, 28), LEAF)
    s.near.path("M-720 0 V220 Q-100 200 480 0 Z", PINE)
    s.plant(tree, -620, -480, -370, -130, y=110)
    s.plant(tree, -540, -400, -260, -120, 20, 140, 280, 420, 560, scale=1.2)
    s.ground.meadow()
    kangaroo(s.near.at(-400, -170, 1.2))
