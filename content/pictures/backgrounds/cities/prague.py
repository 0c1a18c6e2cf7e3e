"""Prague: a hundred spires above the Vltava."""

from poster.colours import (
    BLUE,
    COPPER,
    CREAM,
    GLASS,
    GOLD,
    GRASS,
    GREY,
    IRON,
    LEAF,
    MARBLE,
    PASTELS,
    RED,
    ROCK,
    ROSE,
    SLATE,
    STONE,
    TILE,
    WHITE,
    WOOD,
    YELLOW,
    darker,
)
from poster.moods import DAWN, DAY, NIGHT, PEACH, SNOW, SUNSET
from poster.parts import arched_bridge, gothic_tower, houses, lattice, spokes, star, statue
from poster.pen import lancet, polar, polyline, spread, square, wedge
from poster.props import blossom, fir, river_boat, street_lamp, tram, tree
from poster.scene import picture


def tyn_church(p):
    p.storey(0, 0, 150, 300, STONE, 1, 1, lancet)
    p.pediment(0, 300, 130, 120, STONE)
    p.disc(0, 340, 14, GOLD)
    for side in p.both(112):
        gothic_tower(side, 112, 420, 220, darker(STONE, 0.15), IRON, 4)
        side.row(0, 500, 112, 2, 14, 70, IRON, wedge)
        side.box(0, 496, 70, 8, IRON)


def saint_vitus(p):
    for x in (-210, -140):
        p.storey(x, 0, 58, 230, ROCK, 1, 2, lancet)
        p.spire(x, 230, 56, 160, ROCK)
    p.taper(70, 150, 380, 340, 70, SLATE)
    p.row(70, 150, 390, 9, 12, 60, ROCK, wedge)
    p.storey(70, 0, 380, 152, ROCK, 8, 1, lancet)
    p.storey(10, 0, 84, 290, STONE, 1, 2, lancet)
    p.onion(10, 290, 84, 70, COPPER)
    p.onion(10, 346, 38, 90, COPPER)


def gabled_houses(p, *places):
    for i, x in enumerate(places):
        front, colour = p.at(x), PASTELS[(i + len(places)) % 7]
        front.taper(0, 150, 136, 110, 60, TILE)
        front.path("M-56 150 Q-30 160 -28 200 0 240 28 200 30 160 56 150 Z", colour)
        front.storey(0, 0, 134, 152, colour, 3, 3)
        front.disc(0, 184, 9, GLASS)


@picture("prague1", SUNSET, sun=(60, 330))
def charles_bridge(s):
    s.hills(200)
    s.far.box(340, 0, 520, 180, STONE)
    saint_vitus(s.far.at(340, 150, 0.8))
    s.skyline(height=120)
    p = s.hero
    gothic_tower(p.at(-340), 180, 430, 200, STONE, IRON, 4)
    arched_bridge(p, 1500, 6, 130, STONE)
    for x in (-130, 120, 370, 620, -560):
        p.box(x, 134, 34, 26, STONE)
        statue(p.at(x, 160, 1.3), IRON)
    s.plant(street_lamp, -5, 245, 495, y=134, scale=0.55)
    s.ground.water()
    river_boat(s.near.at(370, -140))


@picture("prague2", NIGHT, sun=(-380, 630))
def castle(s):
    s.hills(200)
    saint_vitus(s.hero.at(40, 220, 1.05))
    s.hero.taper(0, 240, 1060, 1020, 34, TILE)
    s.hero.storey(0, 140, 1060, 102, CREAM, 24, 2, square)
    s.near.path("M-720 0 V120 Q0 190 720 120 V0 Z", LEAF)
    s.plant(tree, -560, -350, 300, 560, y=80, scale=0.8)
    houses(s.near, -720, 720, height=84)
    s.ground.water(STONE)
    river_boat(s.hero.at(-370, -130))


@picture("prague3", PEACH, sun=(-360, 490))
def astronomical_clock(s):
    s.skyline((tyn_church, 400, 0.8))
    p = s.hero.at(-40)
    gabled_houses(s.near.at(0, 0, 1.2), -540, -404, -268, 200, 336, 472, 608)
    gothic_tower(p, 230, 530, 150, darker(STONE, 0.15), SLATE, 5)
    p.storey(0, 0, 250, 420, STONE)
    p.flare(0, 420, 280, 10, 80, SLATE)
    p.row(0, 372, 110, 2, 26, 36, BLUE, square)
    p.disc(0, 256, 108, IRON)
    p.disc(0, 256, 86, BLUE)
    p.path("M-84 240 Q0 270 84 240 C66 148 -66 148 -84 240 Z", TILE)
    p.line(
        " ".join(polyline([polar(92, a, 0, 256), polar(102, a, 0, 256)]) for a in range(0, 360, 15)), GOLD, 4
    )
    p.ring(0, 256, 108, GOLD, 5)
    p.ring(14, 276, 52, IRON, 18)
    p.ring(14, 276, 61, GOLD, 4)
    p.line("M-50 200 62 326", GOLD, 6)
    star(p, 40, 302, 18, GOLD)
    p.disc(0, 76, 62, GOLD)
    p.line(spokes(0, 76, 58, 12), WOOD, 3)
    p.disc(0, 76, 26, RED)
    s.ground.plaza()


@picture("prague4", SNOW, sun=(360, 520))
def old_town_square(s):
    s.skyline((saint_vitus, -420, 1.1), height=200)
    tyn_church(s.hero.at(0, 20))
    gabled_houses(s.near, *range(-680, 700, 136))
    s.ground.plaza()
    fir(s.near.at(300, -70, 2))
    star(s.near, 300, 230, 22, GOLD)


@picture("prague5", DAY, sun=(380, 600))
def dancing_house(s):
    p = s.hero
    for x, w, colour in ((-540, 380, ROSE), (520, 420, YELLOW)):
        p.taper(x, 320, w, w - 50, 56, TILE)
        p.storey(x, 0, w, 322, colour, 6, 4, square)
    p.line("M-230 0 -190 110 M-170 0 -160 110 M-100 0 -130 110 M-50 0 -90 110 M90 0 V70", MARBLE, 14)
    p.solid(square(120, 60, 320, 440), CREAM)
    p.box(220, 0, 120, 62, STONE)
    for floor in range(5):
        for i, x in enumerate(spread(300, 4, 120)):
            y = 90 + floor * 80 + i % 2 * 18
            p.box(x, y, 44, 50, WHITE)
            p.box(x, y + 5, 34, 40, GLASS)
    p.line(
        "M20 500 C0 620 170 620 150 500 M40 500 C60 640 190 560 120 500 M20 540 Q90 600 156 "
        "530 M60 500 Q20 580 120 586",
        GREY,
        5,
    )
    p.solid(
        "M-290 90 C-200 200 -130 290 -200 400 Q-230 450 -240 510 L-40 530 C-60 400 -70 300 -30 90 Z",
        "#4c9cb8",
    )
    p.line(
        "M-230 92 C-130 250 -120 320 -190 514 M-160 92 C-100 260 -100 330 -140 520 M-96 92 "
        "C-76 260 -80 340 -90 524 M-242 150 H-42 M-200 212 H-50 M-174 274 H-56 M-174 336 "
        "H-58 M-198 398 H-54 M-228 460 H-48",
        WHITE,
        4,
    )
    s.ground.street(waterside=True)
    tram(s.near.at(350, -132, 1.1))


@picture("prague6", DAWN, sun=(300, 400))
def petrin(s):
    s.hills(200)
    saint_vitus(s.far.at(480, 80, 0.7))
    p = s.hero.at(-130, 220)
    levels = [(76, 0), (54, 60), (40, 120), (32, 180), (26, 240), (21, 300), (18, 350)]
    lattice(p, levels, IRON, 4)
    for side in p.both():
        side.line(polyline(levels), IRON, 7)
    p.storey(0, 112, 110, 34, SLATE, 6)
    p.storey(0, 346, 62, 38, SLATE, 3)
    p.flare(0, 384, 66, 2, 76, IRON)
    s.near.path("M-720 0 V150 C-450 170 -340 236 -130 236 150 236 300 80 720 50 V0 Z", GRASS)
    s.plant(blossom, -500, -390, -270, 10, 120, y=160, scale=0.9)
    s.plant(tree, -590, -330, -170, -50, 240, y=90, scale=0.9)
    houses(s.near, -720, 720, height=70)
    s.ground.water(STONE)
    river_boat(s.near.at(380, -140), BLUE)
