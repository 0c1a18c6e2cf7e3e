"""Istanbul: domes and minarets over the Bosphorus."""

from poster.colours import (
    BRICK,
    CREAM,
    GOLD,
    GREY,
    Glow,
    LAMP,
    LEAD,
    LEAF,
    MARBLE,
    RED,
    ROCK,
    ROSE,
    SLATE,
    STONE,
    TILE,
    YELLOW,
    darker,
    mix,
)
from poster.moods import DAY, LAGOON, MIST, NIGHT, PEACH, SUNSET
from poster.parts import cables, flag, houses, minaret
from poster.pen import arch, square
from poster.props import blossom, cypress, ferry, sailboat, tram, tree
from poster.scene import picture


def galata_tower(p):
    p.block(0, 0, 132, 350, STONE)
    p.row(0, 120, 100, 3, 10, 24, floors=3, pitch=62)
    p.storey(0, 300, 138, 74, STONE, 4)
    p.storey(0, 372, 122, 52, STONE, 5)
    p.box(0, 368, 160, 12, darker(STONE))
    p.spire(0, 424, 140, 160, SLATE)
    p.finial(0, 580, 36, GOLD)


def maidens_tower(p):
    p.path("M-290 0 -260 28 H250 L296 0 Z", darker(ROCK))
    p.rampart(0, 20, 480, 40, STONE)
    p.storey(-70, 50, 290, 100, CREAM, 6)
    p.taper(-70, 150, 316, 200, 44, TILE)
    p.storey(100, 50, 124, 230, MARBLE, 2, 3)
    p.storey(100, 280, 92, 88, MARBLE, 3)
    p.box(100, 276, 152, 14, SLATE)
    p.dome(100, 368, 104, 60, SLATE)
    p.flare(100, 420, 34, 3, 50, SLATE)
    flag(p, 100, 464)


def mosque_body(p, wall, roof):
    for side in p.both():
        side.dome(232, 96, 92, 48, roof)
        side.dome(128, 184, 140, 70, roof)
        side.block(112, 220, 30, 66, wall)
        side.dome(112, 286, 34, 26, roof)
    p.storey(0, 180, 204, 108, wall)
    p.row(0, 252, 190, 9, 10, 22)
    p.dome(0, 288, 204, 108, roof)
    p.finial(0, 396, 44, GOLD)
    p.dome(0, 184, 160, 62, darker(roof, 0.12))
    p.storey(0, 96, 400, 90, wall, 11)
    p.row(0, 96, 330, 5, 58, 30, roof)
    p.storey(0, 0, 570, 100, wall, 13)


def blue_mosque(p):
    for x, height, balconies in ((230, 570, 3), (320, 530, 3), (420, 420, 2)):
        for side in p.both(x):
            minaret(side, height, GREY, SLATE, balconies)
    p.storey(0, 0, 860, 56, GREY, 20)
    mosque_body(p, mix(MARBLE, GREY, 0.5), SLATE)


def hagia_sophia(p):
    for side in p.both():
        minaret(side.at(300), 540, balconies=1)
        minaret(side.at(400), 580, balconies=1)
        side.dome(190, 170, 210, 92, LEAD)
        side.storey(220, 0, 220, 172, ROSE, 4, 2)
    p.dome(0, 334, 290, 104, LEAD)
    p.finial(0, 438, 52, GOLD)
    p.storey(0, 290, 296, 48, ROSE, 13)
    p.storey(0, 0, 320, 294, ROSE)
    p.opening(0, 90, 206, 186, TILE)
    p.row(0, 140, 170, 6, 13, 30, floors=2, pitch=50)
    for side in p.both(138):
        side.solid(arch(0, 0, 70, 300), CREAM)
        side.opening(0, 210, 18, 44)
    p.row(0, 76, 600, 6, 84, 44, LEAD)
    p.storey(0, 0, 720, 80, ROSE, 14)


def ortakoy_mosque(p):
    for side in p.both(112):
        minaret(side, 430, balconies=1)
    p.dome(0, 186, 160, 86, LEAD)
    p.finial(0, 272, 34, GOLD)
    p.storey(0, 0, 180, 188, MARBLE, 3, 2)
    p.line("M-76 126 Q0 222 76 126", STONE, 6)
    p.storey(0, 0, 280, 50, MARBLE, 8)


@picture("istanbul1", DAY, sun=(330, 400))
def galata(s):
    s.hills()
    s.skyline((blue_mosque, 370, 0.58), height=150)
    galata_tower(s.hero.at(-170, 60, 1.02))
    houses(s.middle.at(0, 70), -720, 60)
    s.plant(tree, -330, 10, 130, y=50)
    houses(s.near, -720, 720, height=76)
    s.ground.water(STONE)
    ferry(s.near.at(-370, -150, 1.1))
    sailboat(s.near.at(430, -130, 0.7))


@picture("istanbul2", PEACH, sun=(-250, 310))
def kiz_kulesi(s):
    s.hills(170)
    s.skyline((blue_mosque, -420, 0.45), (galata_tower, 440, 0.5), height=70)
    maidens_tower(s.hero.at(0, 0, 1.22))
    s.ground.water()
    ferry(s.near.at(400, -140, 0.9, flip=True))
    sailboat(s.near.at(-430, -150, 0.8))


@picture("istanbul3", MIST, sun=(-400, 560))
def sultanahmet(s):
    s.skyline()
    s.woods()
    blue_mosque(s.hero.at(0, 0, 1.14))
    s.plant(cypress, -560, -640, 570, 660)
    s.ground.garden(cypress, (RED, YELLOW), pool=True)


@picture("istanbul4", NIGHT, sun=(60, 660))
def bosphorus(s):
    s.hills(200)
    s.skyline(height=70)
    bridge = s.hero.at(60)
    cables(bridge, 360, 520, 200, Glow("#f078b0"), 5)
    for side in bridge.both(360):
        side.row(0, 0, 72, 2, 14, 530, Glow("#b8a0f0"), square)
        side.row(0, 300, 40, 1, 40, 16, Glow("#b8a0f0"), square, 3, 104)
    s.near.box(0, 184, 1440, 20, GREY)
    s.near.row(0, 200, 1440, 36, 8, 6, LAMP, square)
    ortakoy_mosque(s.hero.at(-130, 0, 0.92))
    s.ground.water()
    ferry(s.hero.at(370, -120, 1, flip=True))


@picture("istanbul5", SUNSET, sun=(210, 320))
def ayasofya(s):
    s.skyline((galata_tower, -610, 0.55))
    hagia_sophia(s.hero.at(0, 0, 1.12))
    s.plant(tree, -530, 520, 630)
    s.ground.street(waterside=True)
    tram(s.hero.at(-350, -132))


@picture("istanbul6", LAGOON, sun=(400, 520))
def rumeli_fortress(s):
    s.hills(300)
    s.middle.path("M-720 0 V330 Q-380 400 -60 270 300 200 720 110 V0 Z", LEAF)
    p = s.hero
    for x, y in ((-560, 230), (-200, 200), (-90, 160), (200, 110), (300, 80)):
        p.rampart(x, y - 100, 270, 190, darker(STONE, 0.12))
    for x, y, w, h in ((-340, 170, 180, 270), (60, 90, 150, 250), (390, 0, 160, 240)):
        p.rampart(x, y + h, w * 0.66, 54, STONE)
        p.rampart(x, y, w, h, STONE)
        p.row(x, y + h * 0.45, w * 0.8, 3, 10, 26, floors=2, pitch=h * 0.3)
    flag(p, -340, 500, height=100)
    s.near.path("M-720 0 V200 Q-300 230 -60 130 140 90 330 30 V0 Z", LEAF)
    s.plant(cypress, -500, -190, y=150, scale=0.8)
    s.plant(blossom, -400, -90, -270, 40, -600, y=80, scale=0.9)
    p.rampart(-200, 0, 1040, 64, STONE)
    houses(s.near, 490, 720, (BRICK, CREAM), height=70)
    s.ground.water(STONE)
    ferry(s.near.at(-380, -140))
