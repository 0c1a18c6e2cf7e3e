"""San Francisco: the bay, the bridge and the painted houses."""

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
    PINK,
    RED,
    ROCK,
    ROSE,
    STEEL,
    STONE,
    VIOLET,
    WHITE,
    YELLOW,
    darker,
)
from poster.moods import DAY, DUSK, GOLDEN, MIST, NIGHT, SUNSET
from poster.parts import cables, houses, lattice, lighthouse, skyscraper
from poster.pen import arch, pebble, square, wedge
from poster.props import ferry, person, sailboat, tree
from poster.scene import picture

BRIDGE_RED = "#e04e30"


def golden_gate_bridge(p):
    cables(p, 330, 560, 150, BRIDGE_RED)
    for side in p.both(330):
        for leg in side.both(30):
            leg.taper(0, 0, 28, 17, 580, BRIDGE_RED)
        side.row(0, 250, 60, 1, 60, 26, BRIDGE_RED, square, 4, 98)
        lattice(side, [(26, 24), (26, 78), (26, 132)], BRIDGE_RED, 7)
        side.block(0, 0, 120, 26, STONE)
    p.box(0, 130, 1500, 26, darker(BRIDGE_RED, 0.2))
    p.row(0, 134, 1500, 40, 24, 16, BRIDGE_RED, wedge)


def pyramid_tower(p):
    p.block(0, 330, 92, 150, GREY)
    p.spire(0, 0, 190, 690, MARBLE)
    floors = [f"M{-84 * (1 - y / 660)} {y} H{84 * (1 - y / 660)}" for y in range(70, 520, 22)]
    p.line(" ".join(floors), GLASS, 6)
    p.row(0, 0, 170, 5, 26, 48, shape=wedge)


def coit_tower(p):
    p.taper(0, 0, 104, 92, 330, MARBLE)
    p.row(0, 50, 88, 5, 4, 200, STONE, square)
    p.storey(0, 262, 94, 70, MARBLE, 3)
    p.storey(0, 332, 76, 40, MARBLE, 4)
    p.storey(0, 0, 180, 50, MARBLE, 5)


def painted_lady(p, colour):
    p.box(0, 0, 168, 270, colour)
    p.path(wedge(0, 268, 184, 112), darker(colour, 0.14))
    p.line("M-90 270 0 382 90 270 Z M-84 156 H84 M-84 44 H84", WHITE, 9)
    p.opening(0, 288, 26, 44)
    p.row(-28, 62, 96, 1, 96, 82, WHITE, square, 2, 108)
    p.row(-28, 70, 90, 3, 20, 64, GLASS, square, 2, 108)
    p.row(52, 50, 40, 1, 42, 88, WHITE, arch, 2, 116)
    p.row(52, 52, 40, 1, 28, 78, GLASS, arch, 2, 116)
    p.taper(52, 0, 60, 42, 46, MARBLE)


def cable_car(p):
    p.row(0, 0, 220, 2, 24, 24, IRON, pebble)
    p.box(0, 12, 210, 36, BRICK)
    p.box(34, 48, 140, 44, CREAM)
    p.row(34, 54, 132, 4, 22, 32)
    person(p.at(-84, 24))
    p.row(-68, 48, 96, 3, 4, 44, GOLD, square)
    p.path(square(0, 90, 230, 9) + square(0, 98, 150, 13), darker(BRICK))
    p.line("M-98 30 H98", GOLD, 4)


def jade_roof(p, w):
    p.flare(0, 0, w, w * 0.6, 64, COPPER)
    p.line(f"M{-w / 2 - 14} 22 Q{-w / 2} 0 {-w / 2 + 30} 0 H{w / 2 - 30} Q{w / 2} 0 {w / 2 + 14} 22", GOLD, 7)
    p.line(f"M{-w * 0.33} 80 {-w * 0.29} 64 H{w * 0.29} L{w * 0.33} 80", GOLD, 7)


@picture("sanfrancisco1", GOLDEN, sun=(0, 290))
def golden_gate(s):
    s.hills(240)
    s.middle.path("M-720 0 V280 Q-560 290 -400 0 Z M720 0 V190 Q580 200 470 0 Z", LEAF)
    golden_gate_bridge(s.hero.at(0, 0, 1.08))
    s.ground.water()
    sailboat(s.near.at(-420, -170, 0.8))
    sailboat(s.near.at(150, -50, 0.5))


@picture("sanfrancisco2", DUSK, sun=(-330, 640))
def alcatraz(s):
    s.hills(160)
    golden_gate_bridge(s.far.at(-380, 0, 0.5))
    p = s.hero
    lattice(p.at(-340, 100), [(40, 0), (34, 70), (28, 140)], GREY, 5)
    p.block(-340, 240, 80, 60, MARBLE)
    p.spire(-340, 300, 88, 26, GREY)
    p.storey(-40, 150, 420, 120, CREAM, 12, 2, square)
    p.storey(-40, 270, 220, 40, CREAM, 7, 1, square)
    lighthouse(p.at(240, 150, 0.72), 370, WHITE, IRON)
    s.near.solid("M-560 0 -480 70 -400 120 -270 128 -240 164 H300 L360 110 440 90 540 0 Z", ROCK)
    s.plant(tree, -230, -130, 330, y=90, scale=0.7)
    p.storey(130, 10, 260, 84, STONE, 8, 2, square)
    s.ground.water()
    ferry(p.at(-380, -140, 0.9))


@picture("sanfrancisco3", DAY, sun=(-380, 560))
def painted_ladies(s):
    s.skyline((pyramid_tower, 330, 0.98), height=460, towers=True)
    for i, colour in enumerate((CREAM, COPPER, PINK, YELLOW, STEEL, ROSE, VIOLET, CREAM)):
        x, y = -644 + i * 184, 98 - i * 14
        s.hero.box(x, 0, 184, y + 2, STONE)
        painted_lady(s.hero.at(x, y, 1.06), colour)
    s.plant(tree, -560, -370, -190, scale=0.85)
    s.ground.street()
    cable_car(s.near.at(340, -132, 1.1))


@picture("sanfrancisco4", NIGHT, sun=(-350, 670))
def chinatown(s):
    s.skyline((pyramid_tower, 420, 0.95), height=340, towers=True)
    p = s.hero
    for side in p.both():
        side.storey(590, 0, 260, 290, darker(BRICK), 4, 4, square)
        side.row(270, 0, 440, 2, 36, 220, RED, square)
        side.box(270, 190, 260, 34, darker(RED))
        jade_roof(side.at(290, 222), 300)
        side.block(160, 0, 46, 350, RED)
    p.box(0, 300, 380, 76, darker(RED))
    p.box(0, 312, 130, 50, GOLD)
    p.box(0, 318, 118, 38, BLUE)
    jade_roof(p.at(0, 374, 1.25), 400)
    for x, y in ((-270, 130), (-70, 230), (70, 230), (270, 130), (0, 210)):
        p.line(f"M{x} {y - 34} V{300 if y > 200 else 190}", GOLD, 3)
        p.halo(x, y, 70, Glow("#ff8850"))
        p.opening(x, y - 20, 48, 40, Glow("#ff6448"), pebble)
    s.ground.street(waterside=True)
    cable_car(p.at(-350, -132, 1.1))


@picture("sanfrancisco5", MIST, sun=(330, 520))
def telegraph_hill(s):
    s.hills(160)
    golden_gate_bridge(s.far.at(500, 0, 0.5))
    coit_tower(s.hero.at(-110, 230, 1.15))
    s.near.path("M-720 0 V90 C-400 120 -330 250 -110 250 120 250 200 70 470 0 Z", LEAF)
    s.plant(tree, -260, -190, -20, 50, y=190, scale=0.85)
    houses(s.near.at(0, 110), -400, 130, height=66)
    houses(s.near.at(0, 56), -600, 220, height=66)
    houses(s.near, -720, 340, height=66)
    s.ground.water(STONE)
    sailboat(s.near.at(420, -150, 0.9))


@picture("sanfrancisco6", SUNSET, sun=(-210, 320))
def transamerica(s):
    s.hills()
    s.skyline((coit_tower, -480, 0.95), height=230, towers=True)
    for x, w, h in (
        (-330, 100, 210),
        (-170, 90, 170),
        (250, 110, 330),
        (380, 100, 240),
        (520, 120, 380),
        (-600, 110, 180),
    ):
        skyscraper(s.near.at(x), w, h, LEAD)
    pyramid_tower(s.hero.at(40))
    s.ground.street(waterside=True)
    cable_car(s.hero.at(-340, -132, 1.1))
