"""Amsterdam: gables, canals, bicycles and tulips."""

from poster.colours import (
    BLUE,
    BRICK,
    COPPER,
    CREAM,
    GLASS,
    GOLD,
    GREY,
    Glow,
    IRON,
    LEAD,
    LEAF,
    MARBLE,
    ORANGE,
    PINE,
    PINK,
    RED,
    SAND,
    SLATE,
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
from poster.parts import arched_bridge, clock, cupola, house
from poster.pen import polyline, square
from poster.props import cyclist, river_boat, street_lamp, tram, tree
from poster.scene import picture

GABLES = (
    [(60, 0), (60, 24), (44, 24), (44, 48), (28, 48), (28, 72), (13, 72), (13, 96)],
    [(60, 0), (42, 14), (32, 40), (30, 70), (18, 88), (0, 94)],
    [(60, 0), (54, 22), (30, 30), (28, 78), (38, 80), (0, 102)],
    [(60, 0), (12, 76), (12, 94)],
)


def canal_houses(p, left, count):
    colours = (BRICK, SLATE, SAND, darker(BRICK), TEAL, TILE, WOOD)
    for i in range(count):
        front, floors = p.at(left + i * 122), p.random.choice((3, 3, 4))
        h, gable = floors * 62 + 10, GABLES[i % 4]
        edge = [(x, y + h) for x, y in gable]
        edge += [(-x, y) for x, y in reversed(edge)]
        front.path(polyline([(60, 0), *edge, (-60, 0)]) + " Z", colours[i % 7])
        front.line(polyline(edge), WHITE, 5)
        front.row(0, 16, 108, 3, 26, 44, WHITE, square, floors, 62)
        front.row(0, 20, 108, 3, 18, 36, GLASS, square, floors, 62)
        front.opening(0, h + 16, 20, 34)


def windmill(p):
    p.taper(0, 0, 220, 200, 110, BRICK)
    p.flare(0, 110, 200, 104, 240, PINE)
    p.box(0, 104, 290, 10, WHITE)
    p.row(0, 110, 290, 12, 4, 24, WHITE, square)
    p.dome(0, 348, 124, 70, IRON)
    p.opening(0, 0, 40, 70)
    p.opening(0, 180, 24, 40, WHITE)
    for turn in (40, 130, 220, 310):
        sail = p.at(0, 366, 1, turn)
        sail.box(27, 54, 54, 226, WHITE)
        sail.line("M0 0 V286 M27 54 V280 " + " ".join(f"M0 {y} H54" for y in range(54, 281, 32)), WOOD, 4)
    p.disc(0, 366, 14, RED)


def west_tower(p):
    p.storey(0, 0, 116, 320, BRICK, 2, 4)
    p.storey(0, 320, 92, 100, STONE, 2)
    p.storey(0, 420, 70, 84, LEAD)
    clock(p, 0, 460, 27, RED)
    p.storey(0, 504, 48, 64, LEAD, 2)
    p.onion(0, 568, 54, 56, BLUE)
    p.box(0, 566, 46, 9, GOLD)
    p.finial(0, 620, 46, GOLD)


@picture("amsterdam1", DUSK, sun=(-300, 650))
def canal(s):
    west_tower(s.far.at(330))
    canal_houses(s.hero.at(0, 0, 1.3), -549, 10)
    s.plant(street_lamp, -400, 80, 400, scale=0.7)
    s.ground.water(STONE)
    river_boat(s.hero.at(-360, -140, 1.15), PINE)


@picture("amsterdam2", DAY, sun=(390, 570))
def mills(s):
    s.woods(40)
    windmill(s.far.at(-520, 0, 0.4))
    windmill(s.middle.at(360, 0, 0.55))
    windmill(s.hero.at(-110, 0, 1.12))
    house(s.near.at(130), 130, 70, LEAF, floors=1)
    s.plant(tree, -330, 540, 620, scale=0.8)
    s.ground.fields((RED, RED, YELLOW, PINK, PINK, ORANGE, VIOLET))


@picture("amsterdam3", GOLDEN, sun=(0, 510))
def rijksmuseum(s):
    s.woods(120)
    p = s.hero
    p.taper(0, 230, 1000, 940, 90, SLATE)
    p.storey(0, 0, 1000, 232, BRICK, 18, 2)
    p.row(0, 108, 1000, 1, 1000, 7, CREAM, square)
    for side in p.both():
        for x, w, h, roof in ((170, 110, 380, 150), (450, 130, 270, 110)):
            side.storey(x, 0, w, h, BRICK, 2, h // 90)
            side.taper(x, h, w + 6, 22, roof, SLATE)
            side.finial(x, h + roof, 40, GOLD)
    p.storey(0, 0, 230, 270, lighter(BRICK, 0.12))
    p.pediment(0, 270, 160, 100, CREAM)
    p.row(0, 0, 220, 3, 50, 96)
    p.row(0, 136, 220, 3, 40, 104)
    s.ground.garden(tree, (RED, YELLOW), pool=True)
    cyclist(s.near.at(20, -4, 0.7))


@picture("amsterdam4", NIGHT, sun=(0, 640))
def skinny_bridge(s):
    west_tower(s.far.at(470, 0, 0.85))
    s.skyline(height=230)
    for left in (-700, 456):
        canal_houses(s.near, left, 3)
    p = s.hero
    for side in p.both():
        side.path("M0 130 720 90 V0 H660 Q560 130 460 0 H420 Q320 160 220 0 H170 Q140 100 0 104 Z", WHITE)
        side.line(
            "M190 110 V400 M240 110 V400 M190 330 Q215 390 240 330 M30 470 390 370 M240 280 330 116",
            WHITE,
            15,
        )
        side.line("M36 466 V134 M380 372 V116 M0 166 720 126", WHITE, 4)
        side.box(370, 340, 56, 40, GREY)
        bulbs = [(30 + 45 * i, 470 - 12.5 * i) for i in range(9)] + [
            (40 * i, 130 - 2.2 * i) for i in range(18)
        ]
        bulbs += [(190, y) for y in range(160, 400, 40)]
        side.line(" ".join(f"M{x} {y} H{x + 1}" for x, y in bulbs), Glow("#fff6c4"), 13)
    cyclist(p.at(-90, 128, 0.8))
    s.ground.water()
    river_boat(p.at(380, -140))


@picture("amsterdam5", DAWN, sun=(300, 420))
def westerkerk(s):
    s.skyline()
    p = s.hero
    p.taper(70, 220, 330, 280, 80, SLATE)
    p.storey(70, 0, 330, 222, BRICK, 5)
    west_tower(p.at(-130, 0, 1.03))
    canal_houses(p.at(0, 0, 0.8), -860, 5)
    canal_houses(p.at(0, 0, 0.8), 370, 5)
    s.plant(tree, -230, 220)
    arched_bridge(s.near, 1500, 7, 64, STONE)
    cyclist(s.near.at(40, 70, 0.7))
    s.ground.water()
    river_boat(s.near.at(-370, -140), BLUE)


@picture("amsterdam6", LAGOON, sun=(-350, 560))
def dam_square(s):
    for left in (-720, 480):
        canal_houses(s.middle, left, 3)
    p = s.hero
    cupola(p.at(0, 410), 110, STONE, COPPER, 90)
    p.storey(0, 340, 140, 72, STONE)
    p.taper(0, 300, 880, 780, 66, SLATE)
    p.storey(0, 0, 880, 302, STONE, 17, 4, square)
    p.storey(0, 0, 300, 320, CREAM, 7, 4, square)
    p.pediment(0, 320, 320, 76, MARBLE)
    clock(p, 0, 450, 24)
    s.ground.street(waterside=True)
    tram(s.near.at(-350, -132, 1.1), BLUE)
    cyclist(s.near.at(370, -120))
