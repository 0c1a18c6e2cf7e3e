"""Cape Town: mountains that stand in the sea."""

from poster.colours import (
    BLUE,
    COPPER,
    CREAM,
    FOAM,
    GLASS,
    GOLD,
    GRASS,
    Glow,
    IRON,
    LEAF,
    MARBLE,
    ORANGE,
    PINE,
    PINK,
    RED,
    ROCK,
    ROSE,
    STONE,
    TEAL,
    TILE,
    VIOLET,
    WHITE,
    WOOD,
    darker,
    mix,
)
from poster.moods import DAY, GOLDEN, LAGOON, MIST, NIGHT, SUNSET
from poster.parts import house, houses, lighthouse, skyscraper
from poster.pen import arch, pebble, spread, square
from poster.props import car, ferry, palm, parasol, person, sailboat, tree
from poster.scene import picture


def table_mountain(p):
    p.wash(
        "M-820 0 -600 330 -540 400 -470 310 -380 330 -330 440 H300 L340 420 370 320 520 170 820 0 Z",
        mix(ROCK, TILE, 0.2),
        ROCK,
    )
    gullies = "".join(
        f"M{x} 436 {x + 34} 330 {x + 70} 230 {x - 14} 320 Z" for x in (-290, -190, -70, 30, 150, 260)
    )
    p.path(gullies + "M-540 400 -470 310 -500 190 Z", darker(ROCK, 0.4), 0.6)
    p.path(
        "M-820 0 -680 200 -520 230 -380 200 -240 260 -100 214 60 256 200 216 340 250 520 170 820 0 Z", LEAF
    )
    p.path("M-820 0 Q-400 190 0 130 400 190 820 0 Z", GRASS, 0.7)


def lions_head(p):
    p.solid(
        "M-720 0 Q-260 130 -110 390 L-84 480 -30 540 30 530 70 470 90 380 Q240 170 460 160 "
        "620 150 760 0 Z",
        ROCK,
    )
    p.path("M-720 0 Q-280 124 -130 356 L-60 320 0 350 50 316 108 356 Q240 170 460 160 620 150 760 0 Z", LEAF)
    p.path("M20 330 108 356 Q240 170 460 160 620 150 760 0 H160 Z", PINE, 0.5)
    p.line("M-90 420 H20 M-60 470 H50", darker(ROCK, 0.4), 5)


def penguin(p):
    p.opening(4, -3, 44, 9, ORANGE, pebble)
    p.path("M-22 2 C-42 40 -24 70 -18 86 -16 114 20 114 20 90 L38 86 20 80 C36 50 32 20 20 2 Z", IRON)
    p.path("M-6 4 C-22 40 -4 64 2 74 -8 84 -6 100 4 98 2 84 10 80 18 76 32 50 28 20 18 4 Z", WHITE)
    p.line("M0 20 Q-2 66 22 58", IRON, 3)
    p.disc(12, 94, 2.5, PINK)


def beach_hut(p, colour, trim):
    p.row(0, 0, 150, 3, 9, 44, WOOD, square)
    p.path("M-76 40 V190 L0 250 76 190 V40 Z", colour)
    p.line(" ".join(f"M-74 {y} H74" for y in range(64, 190, 24)), darker(colour, 0.2), 2)
    p.line("M-88 184 0 256 88 184 M-82 42 H82", trim, 12)
    p.box(0, 48, 52, 112, trim)
    p.disc(0, 200, 11, WHITE)
    p.row(0, 2, 60, 1, 60, 6, WHITE, square, 3, 13)


@picture("cape1", GOLDEN, sun=(380, 520))
def the_table(s):
    table_mountain(s.hero.at(0, 0, 1.08))
    tablecloth = "M-380 466 Q-340 520 -260 506 -200 550 -110 520 -40 540 20 504 90 506 130 466 Z"
    s.near.path(tablecloth, Glow("#fffaf0"))
    s.near.wash(
        "M-380 471 H130 Q60 400 -20 420 -110 340 -200 400 -330 370 -380 471 Z",
        Glow("#fffaf0"),
        Glow("#fffaf0"),
        (1, 0),
    )
    houses(s.near.at(0, 0, 0.6), -1200, -200, (WHITE, CREAM, ROSE), height=70)
    for x, h in ((-60, 170), (30, 230), (120, 150), (210, 200), (300, 130)):
        skyscraper(s.near.at(x, 0, 0.7), 100, h, MARBLE)
    s.plant(palm, 300, 400, 520, scale=0.6)
    s.ground.water(STONE)
    sailboat(s.near.at(-410, -160, 0.9))
    ferry(s.near.at(380, -120, 0.8), RED)


@picture("cape2", DAY, sun=(400, 630))
def bo_kaap(s):
    table_mountain(s.far.at(0, 60, 1.1))
    p = s.hero
    p.storey(-200, 200, 64, 220, COPPER, 1, 3)
    p.box(-200, 350, 90, 12, WHITE)
    p.onion(-200, 420, 66, 80, WHITE)
    for i, colour in enumerate((ORANGE, TEAL, "#ec5c9c", "#a4d048", VIOLET, GOLD, BLUE)):
        front = p.at(-630 + i * 210)
        h = 220 + i % 3 * 36
        front.path(f"M-105 0 V{h} H-50 Q0 {h + i % 2 * 60} 50 {h} H105 V0 Z", colour)
        front.line(f"M-102 {h} H-50 Q0 {h + i % 2 * 60} 50 {h} H102 M-102 {h - 30} H102", WHITE, 9)
        front.row(-30, 84, 130, 2, 46, 80, WHITE, square)
        front.row(-30, 90, 130, 2, 34, 32, GLASS, square, 2, 36)
        front.opening(68, 30, 50, 134, WHITE)
        front.opening(68, 30, 36, 124, WOOD)
        front.box(0, 0, 210, 32, darker(colour, 0.2))
    s.ground.street()
    car(s.near.at(370, -130), WHITE)


@picture("cape3", NIGHT, sun=(360, 610))
def cape_of_good_hope(s):
    table_mountain(s.far.at(-420, 0, 0.6))
    lighthouse(s.hero.at(-110, 380), 150, WHITE)
    house(s.hero.at(-240, 370), 110, 60, WHITE, RED, 1)
    p = s.hero
    p.solid(
        "M-720 0 V260 L-480 300 -320 376 -40 386 10 320 40 230 130 200 170 110 260 130 330 40 400 0 Z",
        darker(ROCK),
    )
    s.near.path("M-720 150 V264 L-480 304 -320 380 -40 390 -110 330 -300 290 -440 200 Z", GRASS)
    s.near.path(
        "M-40 300 -90 160 -20 0 H60 L-20 150 Z M130 200 90 90 160 0 H220 L140 100 Z M420 0 460 60 510 0 Z",
        ROCK,
    )
    s.plant(tree, -620, -520, -400, y=270, scale=0.6)
    p.line("M-620 90 H-480 M-400 150 H-240 M-330 70 H-160 M-220 230 H-110", ROCK, 6)
    for x in (-420, -120, 150, 330, 470):
        p.path(arch(x - 30, 0, 50, 26) + arch(x, 0, 56, 40) + arch(x + 34, 0, 44, 24), FOAM)
    s.ground.water()
    sailboat(s.hero.at(400, -150))


@picture("cape4", SUNSET, sun=(-290, 350))
def lion(s):
    table_mountain(s.far.at(700, 0, 0.9))
    lions_head(s.hero.at(0, 0, 1.08))
    houses(s.near.at(0, 0, 0.6), -700, 900, (WHITE, CREAM), height=60)
    glider = s.near.at(310, 500, 1, 12)
    glider.path("M-70 80 Q0 140 70 80 0 104 -70 80 Z", Glow(GOLD))
    glider.line("M-66 80 0 10 66 80 M-24 92 0 10 24 92", IRON, 1.5)
    person(glider.at(0, -18, 0.55))
    s.ground.water()
    s.ground.beach()
    s.plant(palm, -520, 520, y=-330, scale=2)


@picture("cape5", MIST, sun=(-330, 520))
def boulders_beach(s):
    table_mountain(s.far.at(200, 0, 0.8))
    for x, w, h in ((-560, 380, 300), (-330, 260, 170), (560, 400, 340), (320, 280, 190)):
        s.near.at(x).solid(
            f"M{-w / 2} 0 Q{-w * 0.55} {h * 0.6} {-w * 0.25} {h * 0.7} {w * 0.3} {h * 0.95} "
            f"{w * 0.42} {h * 0.5} L{w / 2} 0 Z",
            STONE,
        )
    s.ground.water()
    s.ground.beach()
    s.hero.solid("M-320 -70 Q-300 50 -190 64 0 84 190 66 290 40 330 -70 Z", mix(STONE, ROCK, 0.5))
    for x, y, scale in (
        (-120, 56, 3),
        (110, 58, 2.6),
        (0, 70, 1.4),
        (-440, -290, 1.6),
        (420, -270, 1.4),
        (500, -300, 1.6),
    ):
        penguin(s.hero.at(x, y, scale, flip=x > 0))


@picture("cape6", LAGOON, sun=(330, 560))
def muizenberg(s):
    lions_head(s.middle.at(-300, 0, 1.1))
    s.near.box(0, 0, 1440, 70, TEAL)
    s.near.box(0, 0, 1440, 34, CREAM)
    for i, x in enumerate(spread(1540, 7)):
        beach_hut(s.hero.at(x, 0, 1.22), (BLUE, LEAF, GOLD, RED)[i % 4], (GOLD, RED, BLUE, LEAF)[i % 4])
    s.ground.shore()
    parasol(s.near.at(-400, -130))
    s.plant(person, 350, 390, y=-110, scale=1.2)
