"""London: towers and bridges on the Thames."""

from poster.colours import (
    BLUE,
    COPPER,
    GOLD,
    Glow,
    IRON,
    LEAD,
    MARBLE,
    RED,
    ROSE,
    SAND,
    SLATE,
    STEEL,
    STONE,
    TEAL,
    TILE,
    WHITE,
    darker,
)
from poster.moods import DAY, DUSK, LAGOON, MIST, NIGHT, SUNSET
from poster.parts import arched_bridge, clock, cupola, ferris_wheel, flag, gothic_tower, lattice
from poster.pen import lancet, square, wedge
from poster.props import bus, car, river_boat, tree
from poster.scene import picture


def big_ben(p):
    p.block(0, 0, 100, 390, SAND)
    p.row(0, 30, 84, 4, 7, 66, darker(SAND, 0.45), lancet, 4, 86)
    p.storey(0, 370, 126, 118, SAND)
    clock(p, 0, 426, 48)
    p.storey(0, 488, 104, 34, SAND, 5)
    p.flare(0, 522, 108, 46, 56, SLATE)
    p.storey(0, 578, 48, 30, GOLD, 3)
    p.flare(0, 608, 54, 2, 84, SLATE)
    for side in p.both(58, 488):
        side.spire(0, 0, 12, 54, GOLD)


def parliament(p):
    p.storey(-290, 0, 130, 400, SAND, 3, 3, lancet)
    p.row(-290, 400, 156, 4, 18, 52, SAND, wedge)
    flag(p, -290, 400, BLUE, 100)
    p.flare(20, 160, 80, 2, 200, SAND)
    p.taper(0, 150, 760, 720, 36, SLATE)
    p.row(0, 150, 760, 19, 10, 54, SAND, wedge)
    p.storey(0, 0, 760, 152, SAND, 19, 2, lancet)


def london_eye(p):
    ferris_wheel(p, 290, Glow("#f48ad0") if p.mood.lamps else WHITE, (STEEL,), 24)


def shard(p):
    p.solid("M-76 0 -10 600 -4 550 8 580 76 0 Z", STEEL)


def gherkin(p):
    p.solid("M-50 0 C-84 160 -40 290 0 320 40 290 84 160 50 0 Z", SLATE)
    lattice(p, [(48, 0), (58, 70), (58, 140), (44, 210), (22, 280)], STEEL)


def saint_pauls(p):
    cupola(p.at(0, 250), 230, MARBLE, LEAD)
    p.cross(0, 596, 40, GOLD)
    p.storey(0, 0, 640, 254, MARBLE, 10, 2)
    for side in p.both(250):
        side.storey(0, 0, 116, 330, MARBLE, 1, 3)
        clock(side, 0, 268, 30)
        cupola(side.at(0, 330), 74, MARBLE, LEAD, 60)
    p.colonnade(0, 10, 340, 110, 12, WHITE)
    p.colonnade(0, 136, 250, 96, 8, WHITE)
    p.pediment(0, 244, 280, 62, WHITE)


def turret(p, h):
    p.storey(0, 0, 76, h, WHITE, 1, 6)
    p.onion(0, h, 76, 70, LEAD)
    p.finial(0, h + 66, 36, GOLD)


def guardsman(p):
    p.row(0, 0, 20, 2, 8, 34, IRON, square)
    p.opening(0, 30, 28, 40, RED)
    p.box(0, 40, 28, 4, WHITE)
    p.disc(0, 73, 8, ROSE)
    p.opening(0, 74, 22, 32, IRON)


@picture("london1", DUSK, sun=(-110, 640))
def westminster(s):
    s.skyline((london_eye, 520, 0.6))
    parliament(s.hero.at(-210, 0, 0.95))
    big_ben(s.hero.at(190))
    bus(s.hero.at(440, 72, 0.6))
    arched_bridge(s.near.at(490), 500, 3, 72, COPPER)
    s.ground.water()
    river_boat(s.hero.at(-370, -130))


@picture("london2", DAY, sun=(0, 610))
def tower_bridge(s):
    s.skyline((shard, -490, 0.9), (gherkin, 500, 1))
    p = s.hero
    p.box(0, 370, 480, 36, TEAL)
    p.row(0, 376, 400, 14, 22, 24, WHITE, wedge)
    bus(p.at(-20, 112, 0.55))
    for side in p.both():
        side.line("M300 390 Q420 170 620 124 L720 190 M300 350 Q420 130 620 124", TEAL, 10)
        side.line("M370 110 V270 M430 110 V205 M490 110 V165 M550 110 V135", WHITE, 4)
        side.path("M0 112 H720 V90 H260 V40 H190 Q110 96 0 96 Z", BLUE)
        gothic_tower(side.at(250, 60), 138, 380, 130, STONE, floors=4)
        side.storey(250, 0, 190, 70, darker(STONE, 0.15))
    s.ground.water()
    river_boat(s.near.at(-370, -140))


@picture("london3", NIGHT, sun=(400, 680))
def the_eye(s):
    s.skyline((shard, -510, 0.8), (big_ben, 460, 0.7), height=160, towers=True)
    s.near.taper(240, 110, 520, 470, 36, TILE)
    s.near.storey(240, 0, 520, 112, MARBLE, 14, 2)
    london_eye(s.hero.at(-70, 0, 1.04))
    s.plant(tree, -480, -380, -280, scale=0.8)
    s.ground.water(STONE)
    river_boat(s.hero.at(380, -130), BLUE)


@picture("london4", LAGOON, sun=(-340, 520))
def buckingham(s):
    s.skyline((big_ben, 450, 0.78))
    s.woods(200)
    p = s.hero
    flag(p.at(0, 330, 1.6), 0, 0, RED, 100)
    p.storey(0, 0, 1040, 280, MARBLE, 19, 3, square)
    p.row(0, 280, 1040, 40, 8, 16, MARBLE, square)
    for x, w in ((-420, 180), (0, 250), (420, 180)):
        p.storey(x, 0, w, 310, MARBLE)
        p.colonnade(x, 110, w - 20, 150, w // 40, WHITE)
        p.pediment(x, 278, w + 10, 64, WHITE)
        p.row(x, 0, w - 20, 3, 32, 76)
    p.box(0, 100, 170, 24, RED)
    p.row(0, 0, 1440, 60, 4, 58, IRON, square)
    p.line("M-720 48 H720", GOLD, 4)
    s.ground.plaza(ROSE)
    for x in (-360, -310, -260, 260, 310, 360):
        guardsman(p.at(x, -70, 1.2))


@picture("london5", MIST, sun=(-360, 580))
def cathedral(s):
    s.skyline((shard, 500, 0.9), (gherkin, -470, 1.1), height=190, towers=True)
    saint_pauls(s.hero.at(0, 0, 1.06))
    s.plant(tree, -420, 420, -560, 580, scale=1.2)
    s.ground.street(waterside=True)
    bus(s.near.at(-350, -132, 1.1))
    car(s.near.at(370, -80, 0.85, flip=True), IRON)


@picture("london6", SUNSET, sun=(330, 370))
def the_tower(s):
    s.skyline((gherkin, -440, 1.3), (shard, 520, 0.85), height=200, towers=True)
    p = s.hero.at(-30)
    for x in (-110, 130):
        turret(p.at(x, 0, 0.8), 540)
    p.rampart(0, 0, 400, 380, MARBLE)
    p.row(0, 150, 330, 4, 24, 48, floors=3, pitch=76)
    p.row(0, 0, 246, 3, 12, 370, STONE, square)
    for side in p.both(204):
        turret(side, 450)
    flag(p, 0, 390, RED, 130)
    s.near.rampart(0, 0, 1440, 100, STONE)
    for x in (-440, -150, 150, 440):
        s.near.rampart(x, 0, 110, 150, STONE)
        s.near.opening(x, 80, 14, 36)
    s.near.opening(0, 0, 90, 70)
    s.ground.water(STONE)
    river_boat(s.near.at(-370, -140))
