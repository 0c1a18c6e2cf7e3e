"""Moscow: onion domes, red walls and tall spires."""

from poster.colours import (
    BLUE,
    BRICK,
    COPPER,
    CREAM,
    GLASS,
    GOLD,
    GRASS,
    Glow,
    LEAD,
    LEAF,
    MARBLE,
    ORANGE,
    PINE,
    RED,
    STONE,
    WHITE,
    YELLOW,
    darker,
)
from poster.moods import DAWN, DAY, DUSK, GOLDEN, NIGHT, SNOW
from poster.parts import clock, fountain, horse, star
from poster.pen import square, wedge
from poster.props import autumn_tree, fir, river_boat, sailboat
from poster.scene import picture


def painted_dome(p, w, colour, stripe):
    p.onion(0, 0, w, w * 1.12, colour)
    swirls = "M-30 3 Q-42 34 -14 62 M-10 2 Q-16 40 2 84 M12 2 Q26 30 14 66 M31 4 Q42 26 34 46"
    p.at(0, 0, w / 100).line(swirls, stripe, 8)
    p.cross(0, w * 1.1, 34, GOLD)


def saint_basil(p):
    p.storey(0, 0, 130, 370, BRICK, 3, 4)
    p.taper(0, 370, 116, 26, 170, CREAM)
    p.row(0, 368, 124, 4, 28, 30, RED)
    p.line("M-34 430 H34 M-24 468 H24 M-16 504 H16", COPPER, 6)
    painted_dome(p.at(0, 538), 50, GOLD, YELLOW)
    chapels = (
        (-215, 270, 124, BLUE, WHITE),
        (215, 280, 124, RED, WHITE),
        (-100, 220, 96, LEAF, GOLD),
        (104, 206, 96, GOLD, LEAF),
    )
    for x, h, w, colour, stripe in chapels:
        p.storey(x, 0, w * 0.9, h - 66, BRICK)
        p.storey(x, h - 70, w * 0.66, 72, RED, 3)
        p.row(x, h - 100, w * 0.9, 3, w * 0.27, 30, WHITE)
        painted_dome(p.at(x, h), w, colour, stripe)
    p.storey(0, 0, 600, 104, BRICK)
    p.row(0, 14, 580, 10, 42, 70, WHITE)
    p.row(0, 14, 580, 10, 26, 58)
    for x in (-300, 0, 300):
        p.storey(x, 0, 74, 100, RED, 1)
        p.spire(x, 100, 86, 90, COPPER)


def spasskaya_tower(p):
    p.storey(0, 0, 150, 250, BRICK)
    p.opening(0, 0, 54, 96)
    p.row(0, 160, 110, 3, 12, 32)
    p.storey(0, 250, 104, 124, BRICK)
    p.row(0, 250, 176, 5, 16, 44, WHITE, wedge)
    clock(p, 0, 326, 36)
    p.storey(0, 374, 68, 68, BRICK, 3)
    p.spire(0, 442, 68, 144, LEAF)
    star(p, 0, 598, 28, Glow("#ff5548"))


def university(p):
    for side in p.both():
        side.storey(270, 0, 330, 130, CREAM, 8, 3, square)
        side.storey(400, 0, 90, 220, CREAM, 3, 5, square)
        side.storey(400, 220, 46, 44, CREAM, 1)
        side.spire(400, 264, 30, 46, GOLD)
        side.storey(140, 0, 110, 250, CREAM, 3, 6, square)
        side.row(140, 250, 130, 3, 14, 36, CREAM, wedge)
    p.storey(0, 0, 170, 350, CREAM, 5, 8, square)
    p.row(0, 350, 196, 4, 16, 44, CREAM, wedge)
    p.storey(0, 350, 104, 84, CREAM, 3, 2, square)
    p.storey(0, 434, 58, 54, CREAM, 3)
    p.flare(0, 488, 48, 3, 140, GOLD)
    star(p, 0, 636, 18, GOLD)
    p.colonnade(0, 0, 210, 64, 8, WHITE)


def ostankino_tower(p):
    p.flare(0, 0, 190, 30, 190, MARBLE)
    p.row(0, 0, 110, 3, 18, 38)
    p.taper(0, 188, 31, 18, 300, MARBLE)
    for y, w, h in ((226, 44, 18), (316, 42, 24), (400, 68, 44), (444, 44, 40)):
        p.block(0, y, w, h, LEAD)
        p.box(0, y + h * 0.4, w, 6, GLASS)
    p.taper(0, 484, 15, 4, 210, WHITE)
    p.row(0, 510, 10, 1, 11, 22, RED, square, 4, 46)


def golden_church(p):
    for x, h, w in ((-78, 50, 60), (78, 50, 60), (0, 90, 92)):
        p.storey(x, 160, w * 0.7, h + 20, WHITE, 2)
        p.onion(x, 180 + h, w, w * 1.1, GOLD)
        p.cross(x, 178 + h + w * 1.1, 32, GOLD)
    p.row(0, 120, 240, 4, 62, 76, LEAD)
    p.row(0, 0, 240, 4, 58, 186, WHITE)
    p.row(0, 116, 240, 4, 12, 38)


@picture("moscow1", SNOW, sun=(400, 500))
def red_square(s):
    s.skyline((spasskaya_tower, -470, 0.72))
    s.middle.rampart(-520, 0, 420, 90, BRICK)
    saint_basil(s.hero.at(40, 0, 1.08))
    s.plant(fir, 470, 560, 660)
    s.ground.plaza(border=fir)


@picture("moscow2", NIGHT, sun=(340, 640))
def kremlin(s):
    s.skyline((university, 540, 0.5))
    golden_church(s.hero.at(190, 70))
    s.plant(fir, -380, 0, 370, -300, y=90)
    s.hero.rampart(0, 0, 1440, 110, darker(BRICK, 0.15))
    spasskaya_tower(s.hero.at(-150, 0, 1.08))
    for side in s.hero.both(470):
        side.rampart(0, 0, 90, 180, BRICK)
        side.storey(0, 180, 54, 50, BRICK, 2)
        side.spire(0, 230, 60, 110, LEAF)
    s.ground.water(STONE)
    river_boat(s.hero.at(380, -120))


@picture("moscow3", DUSK, sun=(-380, 620))
def bolshoi(s):
    s.skyline((spasskaya_tower, 490, 0.7), (university, -520, 0.55), height=170)
    p = s.hero
    p.storey(0, 0, 860, 220, CREAM, 14, 2)
    p.storey(0, 220, 620, 190, CREAM, 9, 2)
    p.pediment(0, 410, 680, 110, CREAM)
    p.colonnade(0, 20, 520, 216, 8, WHITE)
    p.pediment(0, 260, 570, 90, WHITE)
    p.taper(0, 0, 600, 540, 22, STONE)
    p.box(0, 326, 130, 26, WHITE)
    for x in (14, 42):
        for side in p.both(x, 352, 0.8):
            horse(side, PINE)
    s.ground.plaza()
    fountain(p.at(0, -130))


@picture("moscow4", DAY, sun=(-360, 480))
def lomonosov(s):
    s.skyline((ostankino_tower, 540, 0.62))
    s.woods()
    university(s.hero.at(0, 0, 1.04))
    s.plant(fir, -520, -600, 520, 610, scale=0.9)
    s.ground.garden(fir, (RED, WHITE), pool=True)


@picture("moscow5", DAWN, sun=(-230, 250))
def ostankino(s):
    s.skyline((university, -400, 0.5), (saint_basil, 450, 0.5), height=170, towers=True)
    s.woods(70)
    ostankino_tower(s.hero.at(110))
    golden_church(s.near.at(-150, 0, 0.62))
    s.plant(autumn_tree, -480, -330, 260, 380, 560)
    s.ground.water(GRASS)
    sailboat(s.near.at(-400, -160, 0.7))


@picture("moscow6", GOLDEN, sun=(30, 310))
def novodevichy(s):
    s.skyline((university, -520, 0.5))
    s.woods(140, ORANGE)
    p = s.hero
    golden_church(p.at(-170, 50, 1.2))
    for i in range(5):
        p.storey(230, 60 + i * 92, 150 - i * 24, 92, BRICK, 3 - i // 2)
        p.row(230, 152 + i * 92, 160 - i * 24, 5, 8, 18, WHITE, wedge)
    painted_dome(p.at(230, 520), 60, GOLD, YELLOW)
    p.rampart(0, 0, 1440, 74, MARBLE)
    for x in (-450, 50, 460):
        p.storey(x, 0, 84, 120, WHITE, 2, 2)
        p.rampart(x, 120, 94, 38, BRICK, 20)
    s.plant(autumn_tree, -590, -320, 350, 590, scale=0.8)
    s.ground.water(GRASS)
    s.ground.foliage()
