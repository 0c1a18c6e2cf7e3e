"""Agra: white marble and red sandstone beside the Yamuna."""

from poster.colours import (
    CREAM,
    GLASS,
    GOLD,
    LAMP,
    MARBLE,
    ORANGE,
    SAND,
    STONE,
    WHITE,
    YELLOW,
    darker,
    lighter,
)
from poster.moods import DAWN, DAY, GOLDEN, NIGHT, PEACH, SUNSET
from poster.parts import flag
from poster.pen import lancet, square, wedge
from poster.props import cypress, palm, rowing_boat, tree
from poster.scene import picture

SANDSTONE = "#c8664a"


def kiosk(p, w, colour, roof=WHITE):
    p.row(0, 0, w * 1.1, 4, w * 0.1, w * 0.6, colour, square)
    p.onion(0, w * 0.62, w * 0.98, w * 0.8, roof)
    p.taper(0, w * 0.54, w * 1.4, w * 0.9, w * 0.13, colour)
    p.finial(0, w * 1.38, w * 0.26, GOLD)


def portal(p, w, h, colour, trim):
    p.box(0, 0, w, h, colour)
    p.line(f"M{-w * 0.42} 3 V{h * 0.93} H{w * 0.42} V3", trim, w * 0.035)
    p.opening(0, 0, w * 0.66, h * 0.82, darker(colour, 0.32), lancet)
    p.opening(0, 0, w * 0.26, h * 0.36, GLASS, lancet)
    p.opening(0, h * 0.44, w * 0.18, h * 0.2, GLASS, lancet)


def marble_minaret(p, h):
    p.taper(0, 0, 42, 27, h, WHITE)
    p.row(0, h / 3 - 6, 40, 1, 48, 8, STONE, square, 3, h / 3)
    kiosk(p.at(0, h), 34, WHITE)


def taj_mahal(p):
    p.block(0, 270, 186, 84, WHITE)
    p.solid(
        "M-98 350 C-150 420 -110 490 -40 520 Q-10 532 0 552 10 532 40 520 C110 490 150 420 98 350 Z", WHITE
    )
    p.box(0, 342, 194, 10, STONE)
    p.finial(0, 548, 60, GOLD)
    p.storey(0, 40, 470, 224, MARBLE)
    for side in p.both():
        kiosk(side.at(156, 264), 78, WHITE)
        side.row(164, 56, 140, 2, 46, 84, darker(MARBLE, 0.32), lancet, 2, 102)
        side.row(162, 260, 284, 2, 8, 60, WHITE, wedge)
        marble_minaret(side.at(410, 40), 370)
    portal(p.at(0, 40), 184, 266, WHITE, STONE)
    p.storey(0, 0, 900, 44, MARBLE)
    p.row(0, 8, 880, 22, 18, 22, STONE, lancet)


@picture("agra1", DAWN, sun=(-290, 350))
def taj(s):
    s.woods(110)
    taj_mahal(s.hero.at(0, 0, 1.08))
    s.plant(tree, -570, 570, -670, 670, scale=1.2)
    s.ground.garden(cypress, pool=True)


@picture("agra2", DAY, sun=(-380, 560))
def red_fort(s):
    taj_mahal(s.far.at(480, 180, 0.36))
    p = s.hero.at(-40)
    p.rampart(40, 0, 1440, 190, darker(SANDSTONE, 0.12), 34)
    p.row(40, 120, 1440, 22, 10, 30, darker(SANDSTONE, 0.55), lancet)
    p.rampart(0, 0, 300, 340, SANDSTONE, 30)
    portal(p, 190, 280, lighter(SANDSTONE, 0.14), WHITE)
    for side in p.both(200):
        side.rampart(0, 0, 180, 380, SANDSTONE, 30)
        side.row(0, 140, 180, 1, 180, 8, CREAM, square, 3, 104)
        side.row(0, 168, 160, 3, 26, 56, GLASS, lancet, 2, 104)
        kiosk(side.at(0, 390), 112, SANDSTONE)
    flag(p, 0, 350, ORANGE, 120)
    s.plant(palm, -520, -620, 610)
    s.ground.garden(tree, (ORANGE, YELLOW))


@picture("agra3", GOLDEN, sun=(390, 420))
def fatehpur_sikri(s):
    s.hills(160)
    p = s.hero
    p.storey(0, 0, 1440, 190, darker(SANDSTONE, 0.14), 18, 2, lancet)
    for side in p.both():
        for x in (370, 470, 570):
            kiosk(side.at(x, 190), 50, SANDSTONE)
        side.storey(230, 80, 130, 340, darker(SANDSTONE, 0.1), 1, 3, lancet)
        kiosk(side.at(240, 420), 60, SANDSTONE)
        kiosk(side.at(112, 520), 72, SANDSTONE)
    kiosk(p.at(0, 520), 92, SANDSTONE)
    portal(p.at(0, 80), 340, 424, SANDSTONE, CREAM)
    p.row(0, 502, 340, 11, 22, 32, CREAM, lancet)
    for i in range(6):
        p.box(0, i * 14, 860 - i * 56, 15, lighter(SANDSTONE, 0.15 + i % 2 * 0.2))
    s.ground.plaza(SAND, palm)


@picture("agra4", NIGHT, sun=(0, 640))
def akbars_tomb(s):
    s.woods(170)
    p = s.hero
    for side in p.both():
        marble_minaret(side.at(190, 270, 0.8), 280)
        marble_minaret(side.at(310, 270), 280)
        side.storey(540, 0, 400, 110, darker(SANDSTONE), 6, 1, lancet)
    p.storey(0, 0, 690, 280, SANDSTONE)
    for side in p.both():
        side.row(240, 14, 100, 1, 130, 118, CREAM, square, 2, 130)
        side.row(240, 14, 100, 1, 90, 104, darker(SANDSTONE), lancet, 2, 130)
        side.row(240, 14, 100, 1, 32, 60, GLASS, lancet, 2, 130)
        kiosk(side.at(96, 370), 44, SANDSTONE)
    portal(p, 280, 372, SANDSTONE, WHITE)
    s.ground.garden(palm, (WHITE,), pool=True)


@picture("agra5", SUNSET, sun=(280, 370))
def panch_mahal(s):
    s.skyline((taj_mahal, 480, 0.42), height=80)
    p = s.hero
    for i, (x, w) in enumerate(((-20, 780), (-90, 600), (-150, 440), (-200, 280))):
        y = i * 118
        p.row(x, y, w, w // 56, 13, 100, SANDSTONE, square)
        p.row(x, y + 76, w, w // 56, 34, 14, SANDSTONE, square)
        p.box(x, y, w, 24, darker(SANDSTONE, 0.15))
        p.row(x, y + 8, w, w // 28, 8, 8, LAMP, square)
        p.taper(x, y + 90, w + 60, w, 30, SANDSTONE)
    kiosk(p.at(-230, 472), 110, SANDSTONE, CREAM)
    s.plant(palm, -530, 560)
    s.ground.water(SANDSTONE)
    s.ground.foliage()


@picture("agra6", PEACH, sun=(-250, 330))
def yamuna(s):
    s.woods(80)
    for x in (-390, 640):
        for dx, w in ((-70, 60), (70, 60), (0, 86)):
            s.middle.onion(x + dx, 120, w, w, WHITE)
        s.middle.storey(x, 0, 230, 122, SANDSTONE, 3, 1, lancet)
    taj_mahal(s.hero.at(130, 36, 0.82))
    s.near.storey(0, 0, 1440, 38, SANDSTONE, 30, 1, lancet)
    s.ground.water()
    rowing_boat(s.near.at(-340, -150, 1.4), (ORANGE, GOLD))
    rowing_boat(s.near.at(430, -90, 0.7, flip=True))
