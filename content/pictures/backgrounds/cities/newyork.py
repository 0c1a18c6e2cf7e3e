"""New York: skyscrapers, the harbour and the park."""

from poster.colours import (
    BLUE,
    COPPER,
    CREAM,
    GLASS,
    GOLD,
    GREY,
    Glow,
    IRON,
    LAMP,
    LEAD,
    ORANGE,
    ROCK,
    SLATE,
    STEEL,
    STONE,
    WHITE,
    darker,
    lighter,
)
from poster.moods import DAWN, DAY, DUSK, NIGHT, PEACH, SUNSET
from poster.parts import cupola, skyscraper, star
from poster.pen import lancet, pebble, spread, square, wedge
from poster.props import autumn_tree, car, ferry, person, rowing_boat, tree
from poster.scene import picture


def liberty(p):
    p.storey(0, 0, 340, 50, STONE)
    p.taper(0, 50, 170, 124, 170, CREAM)
    p.colonnade(0, 140, 84, 50, 4, CREAM)
    p.storey(0, 210, 140, 22, CREAM)
    p = p.at(0, 232)
    p.solid(
        "M-56 0 Q-40 90 -44 170 L-50 236 -72 350 -54 356 -22 262 H20 Q46 256 50 226 L44 140 Q46 60 60 0 Z",
        COPPER,
    )
    p.line(
        "M30 246 Q0 180 -40 160 M36 190 Q10 120 -38 90 M10 110 4 8 M34 130 38 8 M-22 80 -30 8",
        darker(COPPER),
        4,
    )
    p.at(54, 168, 1, -16).block(0, 0, 36, 72, lighter(COPPER))
    p.line("M40 236 60 186 46 172", COPPER, 18)
    for turn in range(-75, 76, 25):
        p.at(0, 294, 1, turn).opening(0, 12, 11, 46, COPPER, wedge)
    p.opening(0, 254, 42, 56, lighter(COPPER, 0.2), pebble)
    p.line("M-20 296 Q0 312 20 296", darker(COPPER), 7)
    p.taper(-64, 350, 12, 40, 28, COPPER)
    p.halo(-64, 398, 70)
    p.onion(-64, 378, 30, 50, Glow(GOLD))


def setbacks(p, steps, colour):
    for w, h in steps:
        p.block(0, 0, w, h, colour)
        p.row(0, 10, w * 0.86, max(2, w // 20), 6, h - 26, GLASS, square)


def empire_state(p):
    p.flare(0, 520, 52, 14, 90, Glow("#f8c878") if p.mood.lamps else LEAD)
    p.spire(0, 606, 12, 90, LEAD)
    setbacks(p, ((62, 526), (88, 496), (116, 446), (150, 170), (200, 90)), STONE)


def chrysler(p):
    p.spire(0, 570, 16, 124, LEAD)
    for i in range(5):
        w, y = 38 + i * 20, 520 - i * 34
        p.solid(lancet(0, y - 20, w, 100), lighter(LEAD, 0.6 - i % 2 * 0.35))
        p.row(0, y + 36 - i * 3, w * 0.66, 1 + i, 8, 16, shape=wedge)
    setbacks(p, ((120, 390), (164, 150), (220, 80)), GREY)
    p.taper(0, 378, 120, 168, 14, LEAD)


def world_trade(p):
    p.taper(0, 0, 120, 70, 520, STEEL)
    p.spire(0, 520, 10, 130, STEEL)


def towers(p, *blocks):
    for x, w, h in blocks:
        skyscraper(p.at(x), w, h, p.random.choice((LEAD, STEEL, ROCK)))


def billboard(p, w, colour, design):
    """Signs on dark panels: a bright filled square would be taken for a cell of the board."""
    p.box(0, 0, w, 112, IRON)
    p.halo(0, 54, 110, colour, 0.4)
    if design == 0:
        p.ring(0, 54, 46, colour, 6)
        star(p, 0, 52, 34, LAMP)
    elif design == 1:
        p.line("M0 18 C-70 66 -20 106 0 72 20 106 70 66 0 18 Z", colour, 7)
        p.row(0, 0, w, 9, 7, 7, LAMP, square, 2, 104)
    else:
        p.box(0, 62, w + 40, 36, colour)
        p.row(0, 74, w + 20, 7, 14, 12, Glow(lighter(colour, 0.7)), square)
        p.line("M-50 20 -30 42 -10 20 10 42 30 20 50 42", colour, 6)


@picture("newyork1", DAY, sun=(330, 580))
def statue_of_liberty(s):
    s.skyline(
        (world_trade, 260, 0.7), (empire_state, 460, 0.6), (chrysler, -470, 0.52), height=230, towers=True
    )
    s.plant(tree, -340, -420, 130, 200, scale=0.75)
    liberty(s.hero.at(-110, 0, 1.04))
    s.ground.water(GREY)
    ferry(s.near.at(370, -140, 1.1, flip=True), ORANGE, BLUE)


@picture("newyork2", SUNSET, sun=(120, 340))
def brooklyn_bridge(s):
    s.skyline((world_trade, 330, 0.95), (empire_state, 520, 0.72), height=300, towers=True)
    p = s.hero.at(-170)
    for side in p.both():
        side.line("M100 530 Q400 220 900 190", IRON, 7)
        side.line(" ".join(f"M100 520 {x} 170" for x in range(190, 620, 60)), IRON, 2)
        side.line(
            " ".join(
                f"M{100 + 600 * t + 200 * t * t} 170 V{530 - 620 * t + 280 * t * t}"
                for t in spread(1, 14, 0.5)
            ),
            IRON,
            2,
        )
        side.path("M-1 0 V540 H140 V0 H102 V380 Q102 430 62 462 22 430 22 380 V150 H102 V0 Z", STONE)
        side.block(128, 0, 34, 480, STONE)
    p.storey(0, 510, 296, 44, STONE)
    p.block(0, 0, 310, 150, STONE)
    p.box(170, 148, 1440, 26, IRON)
    p.row(170, 158, 1440, 40, 7, 7, LAMP, square)
    s.ground.water()
    ferry(s.near.at(370, -130), ORANGE)


@picture("newyork3", PEACH, sun=(330, 520))
def central_park(s):
    s.skyline((empire_state, 170, 0.85), (chrysler, 480, 0.72), height=340, towers=True)
    p = s.middle.at(-220)
    for side in p.both(84):
        side.storey(0, 280, 88, 190, CREAM, 3, 5, square)
        cupola(side.at(0, 470), 48, CREAM, COPPER, 44)
    p.storey(0, 0, 300, 300, CREAM, 8, 7, square)
    s.woods(140, ORANGE)
    s.plant(autumn_tree, -620, -490, -370, 360, 480, 620, scale=1.9)
    s.plant(person, -70, -40, 100, y=130)
    s.hero.path("M-420 0 V60 Q0 200 420 60 V0 H310 Q0 170 -310 0 Z", STONE)
    s.hero.line("M-420 60 Q0 200 420 60 M-310 2 Q0 170 310 2", darker(STONE, 0.35), 7)
    for x in range(-390, 391, 30):
        s.hero.disc(x, 112 - 70 * (x / 420) ** 2, 7, WHITE)
    s.ground.water()
    rowing_boat(s.near.at(-380, -150))
    s.ground.foliage()


@picture("newyork4", DUSK, sun=(-330, 640))
def midtown(s):
    s.skyline((chrysler, 380, 0.72), (world_trade, -500, 0.75), height=300, towers=True)
    towers(
        s.near,
        (-600, 120, 260),
        (-380, 110, 310),
        (-230, 120, 220),
        (230, 110, 260),
        (480, 120, 230),
        (630, 110, 330),
    )
    empire_state(s.hero)
    s.ground.water(GREY)
    ferry(s.hero.at(-370, -130), ORANGE)


@picture("newyork5", NIGHT, sun=(-290, 620))
def times_square(s):
    s.skyline((empire_state, -170, 0.8), height=380, towers=True)
    neons = [Glow(colour) for colour in ("#ff5c8a", "#38c8e8", "#ffc23c", "#9a6cf4", "#48d898", "#ff7c44")]
    blocks = (
        (-660, 160, 480),
        (660, 160, 460),
        (-470, 200, 560),
        (470, 200, 590),
        (-270, 150, 400),
        (270, 150, 430),
        (0, 160, 570),
    )
    s.near.halo(0, 200, 560, neons[0], 0.35)
    for i, (x, w, h) in enumerate(blocks):
        s.near.block(x, 0, w, h, SLATE)
        s.near.row(x, h - 74, w * 0.9, 5, 10, 16, GLASS, square, 2, 32)
        s.near.row(x, 0, w * 0.9, 3, w * 0.22, 44, GLASS, square)
        for j, y in enumerate(range(66, h - 170, 126)):
            billboard(s.near.at(x, y), w - 30, neons[(i + j * 2) % 6], (i + j) % 3)
    s.hero.line("M0 570 V660", GREY, 5)
    s.near.disc(0, 630, 20, LAMP)
    s.ground.plaza(GREY)
    for x, y in ((-300, -190), (0, -78), (290, -210)):
        car(s.hero.at(x, y))


@picture("newyork6", DAWN, sun=(-290, 400))
def chrysler_building(s):
    s.skyline((empire_state, -470, 0.8), height=280, towers=True)
    towers(
        s.middle,
        (-600, 120, 280),
        (-310, 120, 240),
        (-140, 120, 300),
        (310, 120, 340),
        (470, 130, 260),
        (630, 110, 380),
    )
    chrysler(s.hero.at(90))
    s.plant(tree, -480, -220, 290, 540)
    s.ground.street()
    car(s.hero.at(-370, -132))
    car(s.hero.at(380, -78, 0.9, flip=True))
