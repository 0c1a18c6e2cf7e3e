"""Rome: travertine, domes and stone pines."""

from poster.colours import (
    BRICK,
    COPPER,
    CREAM,
    GLASS,
    GOLD,
    GREY,
    IRON,
    LEAD,
    MARBLE,
    ORANGE,
    RED,
    ROCK,
    ROSE,
    SAND,
    STONE,
    TILE,
    WHITE,
    darker,
    mix,
)
from poster.moods import DAY, DUSK, GOLDEN, NIGHT, PEACH, SUNSET
from poster.parts import arched_bridge, cupola, fountain, horseman, house, statue, waterfall
from poster.pen import pebble, polar, spread, square
from poster.props import cypress, rowing_boat, stone_pine
from poster.scene import picture


def colosseum(p):
    p.solid("M-440 0 V290 Q0 340 440 270 V0 Z", darker(SAND, 0.2))
    p.path(
        "M-450 0 V400 Q-200 446 60 436 L90 384 120 378 150 318 196 306 230 216 Q350 210 456 196 V0 Z", SAND
    )
    p.path("M-450 0 V400 L-390 410 V0 Z M350 0 V207 L456 196 V0 Z", darker(SAND, 0.16))
    p.line(
        "M-452 100 Q0 122 458 98 M-452 198 Q0 238 458 196 M-452 296 Q-150 334 150 320 M-452 "
        "400 Q-200 446 58 436",
        CREAM,
        9,
    )
    # The bays narrow toward either side, where the wall curves away.
    for degrees in range(24, 160, 11):
        x, depth = polar(460, degrees)
        bow = depth / 460
        for floor in range(3):
            y = 6 + floor * (92 + 16 * bow) if floor else 0
            p.opening(x, y, 52 * bow, 78 if x < 180 or floor < 2 else 50)
        if x < 40:
            p.box(x, 326 + 40 * bow, 22 * bow, 26, GLASS)


def saint_peters(p):
    cupola(p.at(0, 230), 240, MARBLE, LEAD, rise=0.72)
    p.cross(0, 636, 40, GOLD)
    for side in p.both(230, 210):
        cupola(side, 90, MARBLE, LEAD)
    p.storey(0, 160, 680, 72, CREAM, 11, 1, square)
    p.storey(0, 0, 680, 164, CREAM, 10, 2)
    p.colonnade(0, 0, 320, 150, 8, MARBLE)
    p.pediment(0, 166, 300, 60, MARBLE)
    p.row(0, 232, 700, 13, 10, 28, MARBLE)


def temple_ruin(p, count, h):
    p.block(0, 0, count * 66 + 20, 50, BRICK)
    for x in spread(count * 66, count):
        p.taper(x, 50, 36, 29, h, STONE)
        p.taper(x, 34 + h, 30, 52, 24, ROCK)
    r = count * 33
    p.at(0, 58 + h).path(f"M{-r} 0 V44 H{r * 0.3} L{r * 0.45} 30 H{r - 10} L{r} 0 Z", darker(STONE, 0.15))


def obelisk(p):
    p.turned([(30, 0), (30, 50), (18, 54), (12, 270), (0, 296)], ROSE)


def scooter(p):
    for side in p.both(36, 13):
        side.disc(0, 0, 13, IRON)
    p.path("M-58 14 Q-56 50 -14 46 L-8 24 H16 L24 68 H34 L36 36 Q54 32 56 14 Z", COPPER)
    p.line("M-24 52 0 48 4 26", IRON, 9)
    p.line("M-24 56 -18 84 26 70", RED, 12)
    p.disc(-14, 102, 11, WHITE)


@picture("rome1", GOLDEN, sun=(320, 400))
def the_colosseum(s):
    s.skyline()
    colosseum(s.hero.at(0, 0, 1.06))
    s.plant(stone_pine, -580, 590, scale=1.7)
    s.plant(cypress, -500, 510)
    s.ground.street()
    scooter(s.near.at(-370, -126))


@picture("rome2", NIGHT, sun=(-380, 630))
def pantheon(s):
    s.skyline((saint_peters, 450, 0.8), height=220)
    for side in s.near.both(590):
        house(side, 280, 290, ORANGE, floors=5)
    p = s.hero
    p.dome(0, 380, 600, 170, LEAD)
    p.path(square(0, 370, 660, 26) + square(0, 394, 620, 22), darker(LEAD, 0.15))
    p.storey(0, 0, 740, 372, darker(SAND, 0.3))
    p.box(0, 200, 750, 8, STONE)
    p.colonnade(0, 16, 580, 240, 8, MARBLE)
    p.row(0, 264, 460, 18, 14, 10, darker(STONE), square)
    p.pediment(0, 284, 620, 140, MARBLE)
    p.box(0, 0, 630, 18, STONE)
    s.ground.plaza(GREY)


@picture("rome3", DAY, sun=(-400, 610))
def trevi(s):
    p = s.hero
    for side in p.both(620):
        house(side, 240, 330, ORANGE, floors=5)
    p.storey(0, 0, 1000, 390, CREAM, 12, 3, square)
    p.row(0, 60, 1050, 7, 16, 320, MARBLE, square)
    p.storey(0, 380, 460, 110, MARBLE)
    p.box(0, 416, 190, 52, STONE)
    p.opening(0, 486, 70, 90, MARBLE, pebble)
    p.storey(0, 0, 470, 390, MARBLE)
    p.opening(0, 90, 170, 270, darker(STONE, 0.35))
    statue(p.at(0, 130, 2.7), WHITE)
    for side in p.both():
        side.opening(165, 130, 62, 130, darker(STONE, 0.35))
        statue(side.at(165, 130, 1.6), WHITE)
        statue(side.at(62, 490, 1.1), MARBLE, wings=True)
        for x in (112, 218):
            side.block(x, 100, 28, 280, WHITE)
            statue(side.at(x, 398, 1.2), STONE)
        side.solid("M0 0 V130 H70 L110 96 220 112 270 70 380 80 430 40 520 0 Z", STONE)
        horseman(side.at(170, 70, 0.9), WHITE)
        waterfall(side.at(310, 0, 0.5), 130, 130)
    waterfall(p.at(0, 0, 0.6), 260, 200)
    s.ground.water(MARBLE)


@picture("rome4", SUNSET, sun=(-270, 390))
def vatican(s):
    s.skyline()
    saint_peters(s.hero)
    for side in s.near.both(540):
        side.colonnade(0, 0, 420, 110, 11, MARBLE)
        side.row(0, 124, 420, 7, 10, 28, MARBLE)
    s.ground.plaza()
    obelisk(s.hero.at(0, -60))
    for side in s.hero.both(290, -90, 0.8):
        fountain(side)


@picture("rome5", DUSK, sun=(400, 640))
def castel_sant_angelo(s):
    s.skyline((saint_peters, -440, 0.68))
    p = s.hero.at(90)
    statue(p.at(0, 510, 2.2), COPPER, wings=True)
    p.storey(0, 430, 110, 82, SAND, 2)
    p.storey(0, 340, 280, 96, SAND, 6)
    p.solid(square(0, 100, 480, 250), mix(SAND, TILE, 0.4))
    p.storey(0, 310, 504, 54, SAND, 14)
    p.row(0, 230, 400, 5, 14, 22, shape=square)
    p.rampart(0, 0, 680, 160, darker(SAND, 0.2))
    for side in p.both(330):
        side.rampart(0, 0, 120, 200, SAND)
    arched_bridge(s.near, 1500, 7, 90, MARBLE)
    for x in spread(1284, 6):
        statue(s.hero.at(x + 107, 96), WHITE, wings=True)
    s.ground.water()
    rowing_boat(s.hero.at(-380, -140))


@picture("rome6", PEACH, sun=(40, 430))
def forum(s):
    s.hills()
    colosseum(s.far.at(190, 0, 0.62))
    s.plant(stone_pine, 550, -600, scale=2)
    p = s.hero
    temple_ruin(s.near.at(-270), 6, 310)
    temple_ruin(p.at(350), 3, 420)
    p.storey(70, 0, 190, 170, STONE)
    p.opening(70, 0, 70, 110)
    s.plant(cypress, -510, 210)
    s.ground.meadow()
    for x, y, h in ((-430, -160, 90), (-340, -110, 44), (420, -150, 70)):
        p.block(x, y, 70, 16, STONE)
        p.at(x, y + 16).solid(f"M-22 0 V{h} L0 {h - 12} 22 {h - 4} V0 Z", MARBLE)
