"""Plants, people, boats and traffic. Each stands on its pen's origin and faces right."""

from .colours import (
    BLUE,
    BRIGHTS,
    CREAM,
    FOAM,
    GLASS,
    GOLD,
    GREY,
    IRON,
    LAMP,
    LEAF,
    ORANGE,
    PINE,
    PINK,
    RED,
    ROSE,
    SAND,
    TEAL,
    TILE,
    VIOLET,
    WHITE,
    WOOD,
    darker,
)
from .pen import pebble, square, wedge


def tree(p, colour=LEAF):
    p.path("M-6 0 -3 50 H3 L6 0 Z", darker(WOOD))
    p.path(pebble(-26, 32, 56, 52) + pebble(26, 34, 58, 54) + pebble(0, 44, 76, 80), darker(colour, 0.16))
    p.path(pebble(-8, 68, 56, 54) + pebble(-30, 46, 42, 38), colour)


def blossom(p):
    tree(p, PINK)


def jacaranda(p):
    tree(p, VIOLET)


def autumn_tree(p):
    tree(p, p.random.choice((ORANGE, GOLD, TILE)))


def cypress(p):
    p.solid("M-8 0 C-34 40 -14 120 0 170 14 120 34 40 8 0 Z", PINE)


def fir(p):
    p.turned([(5, 0), (5, 14), (44, 14), (20, 56), (34, 56), (12, 96), (23, 96), (0, 146)], PINE)
    if p.mood.snow:
        p.path(
            wedge(0, 126, 20, 22) + "M-23 76 -17 86 H17 L23 76 0 81 Z M-33 34 -27 44 H27 L33 34 0 39 Z", FOAM
        )


def stone_pine(p):
    p.line("M0 0 Q6 70 0 140 M2 96 -34 142 M3 104 36 144", darker(WOOD), 7)
    p.path(pebble(-42, 132, 80, 36) + pebble(42, 134, 84, 38) + pebble(0, 138, 120, 52), PINE)
    p.path(pebble(-14, 160, 84, 29), LEAF)


def palm(p):
    p.path("M-7 0 Q-4 110 17 190 H23 Q6 110 7 0 Z", WOOD)
    frond = "M0 0 Q44 38 92 -16 Q46 8 0 0 Z"
    for side, colour in zip(p.at(20, 188).both(), (PINE, LEAF)):
        for turn in (-38, 2, 44):
            side.at(0, 0, 0.95, turn).path(frond, colour)


def person(p):
    p.line("M-3 20 -5 0 M3 20 5 0", IRON, 5)
    p.opening(0, 17, 18, 30, p.random.choice(BRIGHTS))
    p.disc(0, 53, 6.5, p.random.choice((SAND, WOOD, ROSE)))


def street_lamp(p):
    if p.mood.lamps:
        p.halo(0, 150, 64)
    p.turned([(9, 0), (7, 26), (3, 34), (3, 130), (9, 136), (14, 164), (17, 164), (0, 180)], IRON)
    p.path("M-6 139 -10 162 H10 L6 139 Z", LAMP if p.mood.lamps else CREAM)


def _wake(p, half):
    p.line(f"M{-half - 26} -2 H{half + 8} M{-half + 10} -14 H{half * 0.4}", FOAM, 4, 0.45)


def ferry(p, hull=IRON, funnel=GOLD):
    _wake(p, 100)
    p.box(-6, 66, 20, 32, funnel)
    p.box(-6, 92, 20, 8, IRON)
    p.path(square(-4, 22, 172, 28) + square(0, 48, 116, 24), WHITE)
    p.row(-4, 31, 160, 9, 10, 11, shape=square)
    p.row(0, 55, 104, 6, 10, 10, shape=square)
    p.path("M-112 25 H96 L122 32 98 0 H-98 Z", hull)


def river_boat(p, hull=RED):
    _wake(p, 110)
    p.path("M-96 16 V44 H60 Q84 42 94 16 Z", WHITE)
    p.row(-14, 23, 156, 8, 14, 15, shape=square)
    p.path("M-116 18 H126 L106 0 H-108 Z", hull)


def sailboat(p, sail=WHITE):
    _wake(p, 50)
    p.path("M-4 24 V150 Q-20 80 -58 24 Z", sail)
    p.path("M3 24 V132 Q46 76 54 24 Z", p.random.choice((RED, GOLD, CREAM)))
    p.path("M-62 18 H68 L46 0 H-50 Z", IRON)


def rowing_boat(p, cargo=()):
    _wake(p, 80)
    person(p.at(-52, 0, 1.1))
    p.opening(-52, 60, 40, 15, CREAM, wedge)
    for x, colour in zip((-14, 18, 50), cargo):
        p.dome(x, 16, 36, 26, colour)
    p.path("M-108 36 Q-70 18 0 18 70 18 112 38 Q86 0 56 0 H-60 Q-90 4 -108 36 Z", WOOD)
    p.line("M-42 46 -84 -12", IRON, 3)


def _wheels(p, reach, radius):
    for side in p.both(reach, radius):
        side.disc(0, 0, radius, darker(IRON))
        side.disc(0, 0, radius * 0.45, GREY)


def tram(p, colour=RED):
    _wheels(p, 58, 11)
    p.line("M0 96 24 118 -4 136 M-18 136 H10", IRON, 3)
    p.box(0, 46, 200, 42, CREAM)
    p.box(0, 12, 206, 36, colour)
    p.row(0, 53, 192, 6, 22, 29)
    p.path("M-110 86 -92 99 H92 L110 86 Z", darker(colour))
    p.line("M-92 30 H92", CREAM, 3)


def bus(p):
    p.path("M-104 12 V112 Q-104 126 -88 126 H84 Q102 126 102 106 V12 Z", RED)
    p.row(0, 46, 190, 6, 24, 22, GLASS, square, 2, 44)
    p.box(-1, 76, 206, 6, CREAM)
    _wheels(p, 62, 16)


def car(p, colour=GOLD):
    p.path("M-82 12 -86 46 -48 40 -34 64 H20 L40 40 Q84 40 86 24 V12 Z", colour)
    p.path("M-38 41 -29 58 H-9 V41 Z M-3 41 V58 H17 L30 41 Z", "#cfe6f2")
    p.line("M-80 28 H30 M74 14 H90", WHITE, 4)
    _wheels(p, 50, 14)


def cyclist(p):
    for side in p.both(28, 19):
        side.ring(0, 0, 18, IRON, 4)
    p.line("M-28 19 -10 46 H20 L-2 19 Z M28 19 18 56", RED, 4)
    p.line("M-10 52 6 40 0 20", IRON, 7)
    p.line("M-10 54 0 78 18 58", p.random.choice(BRIGHTS), 10)
    p.disc(5, 91, 8, SAND)


def camel(p):
    hide = darker(SAND, 0.42)
    p.path(
        "M-50 56 Q-54 84 -28 92 Q-10 122 12 90 Q36 70 44 92 L48 118 Q62 126 80 112 L78 105 "
        "62 104 Q60 56 26 56 Z",
        hide,
    )
    p.line("M-44 60 -52 30 -48 0 M-32 58 -28 30 -34 0 M14 58 10 0 M24 60 34 32 30 0", hide, 7)
    p.path("M-28 94 Q-10 122 10 94 V70 H-28 Z", RED)
    p.line("M-28 72 H10", GOLD, 4)


def parasol(p):
    shade = p.at(0, 0, 1, 10)
    p.opening(6, -12, 130, 20, darker(SAND, 0.14), pebble)
    shade.line("M0 0 V100", WOOD, 4)
    shade.dome(0, 84, 140, 44, p.random.choice((RED, TEAL, BLUE)))
    shade.path("M-26 84 Q-22 118 0 128 22 118 26 84 Z", WHITE)


def frond(p, colour):
    """A leafy stem, 300 long, for the corners of a picture."""
    leaves = "M0 250 Q-22 290 0 336 22 290 0 250 Z"
    for y in range(60, 260, 46):
        for reach in (-104 + y * 0.2, 104 - y * 0.2):
            leaves += f" M0 {y} Q{reach * 0.2} {y + 62} {reach} {y + 66} {reach * 0.8} {y + 8} 0 {y} Z"
    p.path(leaves + square(0, 0, 5, 260), colour)
