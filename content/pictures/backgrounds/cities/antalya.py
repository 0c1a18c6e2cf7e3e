"""Antalya: cliffs, ruins and the Taurus above a turquoise sea."""

from poster.colours import (
    BRICK,
    CREAM,
    GOLD,
    Glow,
    IRON,
    LEAF,
    MARBLE,
    ROCK,
    ROSE,
    SAND,
    SLATE,
    STONE,
    TEAL,
    TILE,
    WHITE,
    WOOD,
    YELLOW,
    darker,
    mix,
)
from poster.moods import DAY, GOLDEN, LAGOON, MIST, NIGHT, SUNSET
from poster.parts import clock, flag, houses, rainbow, waterfall
from poster.pen import lancet, pebble, spread, square, wedge
from poster.props import cypress, palm, person, tram, tree
from poster.scene import picture


def taurus(s, height=1):
    p = s.far.at(0, 0, height)
    p.path(
        "M-900 0 V200 L-620 380 -500 310 -330 450 -150 290 -40 340 160 220 380 390 480 320 "
        "590 360 900 180 V0 Z",
        SLATE,
    )
    p.path(
        "M-330 450 -150 290 -40 340 -90 120 -290 270 Z M380 390 480 320 590 360 560 130 400 "
        "250 Z M-620 380 -500 310 -540 150 Z",
        IRON,
        0.6,
    )
    s.hills(130)


def fluted_minaret(p):
    p.block(0, 0, 104, 110, STONE)
    p.taper(0, 110, 100, 80, 36, STONE)
    p.taper(0, 146, 80, 66, 320, BRICK)
    p.line("M-25 150 -21 462 M-8 150 -7 462 M9 150 8 462 M26 150 22 462", darker(BRICK, 0.4), 4)
    p.row(0, 150, 76, 4, 10, 16, TEAL, lancet)
    p.turned([(33, 460), (50, 480), (50, 502), (21, 502), (21, 570)], CREAM)
    p.spire(0, 568, 50, 84, SLATE)
    p.finial(0, 648, 24, GOLD)


def clock_tower(p):
    p.block(0, 0, 130, 190, STONE)
    p.rampart(0, 190, 92, 110, CREAM, 22)
    clock(p, 0, 250, 28, IRON)
    flag(p, 0, 300)


def gulet(p):
    p.line("M-40 30 V220 M50 30 V180 M-130 44 -40 220 50 180 170 52", WOOD, 4)
    p.path("M-46 60 V206 L-116 60 Z M44 60 V170 L-26 60 Z M58 60 V164 L144 60 Z", WHITE)
    p.path("M-136 48 Q0 22 168 52 L104 0 H-110 Z", WOOD)
    p.line("M-122 28 Q0 12 128 28", CREAM, 4)


def cliff(p, h):
    p.solid(f"M-720 0 V{h} H330 L370 {h * 0.8} 360 {h * 0.55} 420 {h * 0.4} 450 0 Z", mix(ROCK, SAND, 0.5))
    ledges = [f"M{x} {h * p.random.uniform(0.2, 0.85)} H{x + 70}" for x in range(-700, 280, 60)]
    p.line(" ".join(ledges), darker(ROCK), 6, 0.4)
    p.row(-195, h - 24, 1050, 12, 110, 44, LEAF, pebble)


@picture("antalya1", MIST, sun=(380, 570))
def kaleici(s):
    taurus(s)
    p = s.hero
    fluted_minaret(p.at(-60, 170, 0.74))
    clock_tower(p.at(-330, 200, 0.85))
    houses(p.at(0, 170), -720, 60, (WHITE, CREAM, ROSE))
    s.plant(palm, 130, -480, y=150)
    houses(p.at(0, 100), -700, 220, (WHITE, CREAM, YELLOW), height=76)
    p.rampart(-200, 0, 1040, 96, STONE)
    for x in (-420, -40, 320):
        p.rampart(x, 0, 90, 126, STONE)
    s.ground.water(STONE)
    gulet(s.near.at(370, -130))
    gulet(s.near.at(-400, -150, 0.75, flip=True))


@picture("antalya2", GOLDEN, sun=(230, 430))
def yivli_minare(s):
    taurus(s, 0.9)
    clock_tower(s.middle.at(430))
    p = s.hero
    for x in (20, 130, 240):
        p.dome(x, 110, 106, 58, TILE)
    p.storey(130, 0, 350, 112, CREAM, 6)
    fluted_minaret(p.at(-140, 0, 1.02))
    houses(s.near, -720, -280, (WHITE, CREAM))
    s.plant(palm, -380, 640, scale=1.3)
    s.plant(cypress, 330, 650)
    s.ground.street(waterside=True)
    tram(s.near.at(360, -132))


@picture("antalya3", DAY, sun=(420, 580))
def duden(s):
    taurus(s)
    houses(s.middle.at(0, 420), -720, -380, (WHITE, CREAM))
    s.plant(palm, -330, 210, y=410)
    s.plant(tree, -250, 130, 290, y=410, scale=0.8)
    s.plant(tree, -170, -90, -10, 60, y=390)
    cliff(s.hero, 420)
    waterfall(s.hero.at(-60), 300, 440)
    waterfall(s.hero.at(-340), 60, 290)
    s.ground.water()
    rainbow(s.near.at(130, 10), 220)
    gulet(s.near.at(380, -150, 0.9, flip=True))


@picture("antalya4", NIGHT, sun=(-340, 640))
def aspendos(s):
    taurus(s)
    p = s.hero
    p.storey(0, 0, 1060, 420, darker(SAND, 0.3))
    p.row(0, 330, 1040, 18, 32, 64)
    p.storey(0, 0, 620, 460, SAND)
    p.row(0, 390, 580, 11, 16, 30)
    for y in (30, 200):
        p.row(0, y, 560, 5, 44, 96)
        p.row(0, y, 672, 6, 16, 130, MARBLE, square)
        p.box(0, y + 126, 600, 12, MARBLE)
        p.row(0, y + 138, 560, 5, 96, 28, MARBLE, wedge)
    s.ground.dunes()
    p.opening(0, -130, 700, 140, STONE, pebble)
    # The tiers of seats, from the outermost in, sweep round in front of the stage.
    for i in range(13, -1, -1):
        r, top, low = 310 + i * 46, 20 + i * 24, -110 - i * 74
        tier = f"M{-r} {top} C{-r * 1.25} {low} {r * 1.25} {low} {r} {top}"
        s.near.line(tier, Glow(mix(p.tone(SAND, i % 2 * 0.22), s.mood.shadow, 0.2 + i * 0.05)), 62)
    p.halo(0, 0, 300)
    for x in (-60, 0, 60):
        person(p.at(x, -20, 1.2))


@picture("antalya5", LAGOON, sun=(0, 600))
def hadrians_gate(s):
    s.skyline((fluted_minaret, 220, 0.9), height=170)
    p = s.hero
    p.rampart(-450, 0, 220, 440, darker(STONE, 0.1), 40)
    p.rampart(450, 0, 220, 480, darker(STONE, 0.1), 40)
    for side in p.both(450):
        side.row(0, 40, 190, 3, 44, 16, darker(STONE, 0.28), square, 5, 76)
    arches = " ".join(f"H{x - 74} V180 C{x - 74} 280 {x + 74} 280 {x + 74} 180 V0" for x in (-220, 0, 220))
    p.path(f"M-344 0 {arches} H344 V340 H-344 Z", CREAM)
    p.line(
        " ".join(f"M{x - 82} 180 C{x - 82} 290 {x + 82} 290 {x + 82} 180" for x in (-220, 0, 220)), STONE, 10
    )
    p.storey(0, 316, 700, 50, MARBLE)
    p.row(0, 328, 680, 26, 12, 16, STONE, square)
    for x in spread(880, 4):
        p.block(x, 0, 52, 56, STONE)
        p.taper(x, 56, 30, 25, 226, WHITE)
        p.taper(x, 280, 28, 56, 30, STONE)
        p.storey(x, 310, 58, 66, WHITE)
    s.ground.plaza(border=palm)


@picture("antalya6", SUNSET, sun=(330, 200))
def temple_of_apollo(s):
    s.hills(90)
    p = s.hero.at(-110)
    p.taper(0, 0, 760, 660, 50, STONE)
    for x in spread(600, 5):
        p.block(x, 50, 76, 20, MARBLE)
        p.taper(x, 70, 54, 44, 320, MARBLE)
        p.line(f"M{x - 12} 80 V380 M{x + 6} 80 V380", STONE, 3)
        p.taper(x, 386, 46, 82, 42, MARBLE)
    p.storey(0, 428, 580, 58, MARBLE)
    p.row(0, 442, 560, 10, 22, 24, STONE, pebble)
    p.path("M-304 486 -30 600 -10 560 20 548 40 486 Z", MARBLE)
    p.path("M-226 500 -50 572 -24 500 Z", STONE)
    s.plant(palm, -560, scale=1.3)
    s.ground.water(ROCK)
    gulet(s.near.at(390, -140, 0.9))
