"""Vienna: palaces, copper domes and the great wheel."""

from poster.colours import (
    COPPER,
    CREAM,
    GLASS,
    GOLD,
    GRASS,
    GREY,
    Glow,
    IRON,
    MARBLE,
    RED,
    ROCK,
    SLATE,
    STONE,
    TEAL,
    WHITE,
    YELLOW,
    lighter,
)
from poster.moods import DAY, DUSK, GOLDEN, MIST, NIGHT, SNOW
from poster.parts import clock, cupola, ferris_wheel, flag, gothic_tower, horse, house, spokes, statue
from poster.pen import lancet, pebble, polyline, square, wedge
from poster.props import cypress, fir, person, street_lamp, tram, tree
from poster.scene import picture


def stephansdom(p):
    p.storey(-340, 0, 70, 330, STONE, 1, 4, lancet)
    p.spire(-340, 330, 70, 110, STONE)
    p.path("M-320 170 -270 370 H250 L330 170 Z", SLATE)
    for i, colour in enumerate((GOLD, WHITE, COPPER, GOLD, WHITE)):
        half = 290 - i * 9
        p.line(polyline([(-half + half * k / 10, 188 + i * 35 + k % 2 * 24) for k in range(21)]), colour, 9)
    p.row(0, 168, 640, 7, 64, 64, STONE, wedge)
    p.storey(0, 0, 670, 172, STONE, 10, 1, lancet)
    tower = p.at(130)
    tower.turned([(74, 0), (64, 250), (42, 400), (3, 660)], STONE)
    for y, span in ((150, 180), (270, 150), (370, 112), (460, 74)):
        tower.row(0, y - 30, span, 4, 14, 96, lighter(STONE, 0.25), wedge)
        tower.row(0, y - 90, span * 0.42, 2, span * 0.09, 70, GLASS, lancet)
    tower.cross(0, 656, 30, GOLD)


def town_hall(p):
    p.taper(0, 190, 960, 900, 70, SLATE)
    p.storey(0, 0, 960, 192, MARBLE, 20, 3, lancet)
    for x in (-300, -160, 160, 300):
        gothic_tower(p.at(x), 60, 300, 110, MARBLE, STONE, 4)
    p.storey(0, 380, 62, 110, MARBLE, 2, 1, lancet)
    p.spire(0, 490, 62, 150, MARBLE)
    statue(p.at(0, 630, 0.7), COPPER)
    p.storey(0, 0, 104, 400, MARBLE, 2, 4, lancet)
    p.row(0, 400, 184, 2, 18, 70, MARBLE, wedge)
    clock(p, 0, 350, 32)


def carriage(p):
    horse(p.at(90, 0, 1.1), WHITE)
    person(p.at(14, 36))
    p.path("M-80 96 Q-90 26 -40 26 H10 L34 62 H0 L-10 48 H-44 Q-40 96 -80 96 Z", IRON)
    p.line("M20 44 H100", IRON, 3)
    for x, radius in ((-56, 24), (16, 18)):
        p.ring(x, radius, radius, RED, 4)
        p.line(spokes(x, radius, radius, 8), RED, 2)


@picture("vienna1", GOLDEN, sun=(-160, 510))
def cathedral(s):
    s.skyline(height=170)
    stephansdom(s.hero)
    for side in s.near.both(570):
        house(side, 300, 200, CREAM, floors=4)
    s.ground.plaza(GREY)
    carriage(s.near.at(-310, -100, 1.1))


@picture("vienna2", MIST, sun=(370, 550))
def schonbrunn(s):
    s.middle.path("M-720 0 V220 Q0 520 720 220 V0 Z", GRASS)
    s.middle.storey(0, 362, 380, 80, CREAM, 9)
    s.middle.storey(0, 366, 130, 116, CREAM, 3)
    statue(s.middle.at(0, 482, 0.7), STONE, wings=True)
    s.plant(tree, -600, -480, 480, 600, y=200, scale=1.1)
    p = s.hero
    p.taper(0, 200, 1080, 1040, 34, ROCK)
    p.storey(0, 0, 1080, 202, GOLD, 23, 3, square)
    p.storey(0, 0, 300, 270, YELLOW, 6, 3)
    p.row(0, 80, 315, 7, 8, 184, WHITE, square)
    p.row(0, 270, 320, 7, 10, 28, WHITE)
    p.box(0, 68, 1084, 8, WHITE)
    clock(p, 0, 288, 22)
    s.ground.garden(cypress, (RED, WHITE))


@picture("vienna3", DUSK, sun=(400, 650))
def prater(s):
    s.skyline((stephansdom, -500, 0.62))
    s.woods(70)
    ferris_wheel(s.hero.at(-30), 295, CREAM, (Glow(RED),), 15, square)
    for x, colour in ((400, RED), (-390, TEAL)):
        s.hero.colonnade(x, 0, 190, 76, 6, GOLD)
        s.hero.flare(x, 84, 230, 4, 100, colour)
        s.hero.flare(x, 84, 80, 2, 100, WHITE)
        flag(s.hero, x, 180, GOLD, 44)
    s.ground.garden(street_lamp)


@picture("vienna4", SNOW, sun=(-400, 580))
def karlskirche(s):
    s.skyline()
    p = s.hero
    p.storey(0, 0, 860, 170, CREAM, 12, 2)
    p.storey(0, 170, 300, 80, CREAM)
    cupola(p.at(0, 250), 220, CREAM, COPPER, rise=0.78)
    p.colonnade(0, 14, 260, 140, 6, WHITE)
    p.pediment(0, 170, 290, 70, WHITE)
    for side in p.both():
        side.block(225, 0, 58, 440, MARBLE)
        side.line(" ".join(f"M198 {y} 252 {y + 18}" for y in range(60, 410, 30)), STONE, 4)
        side.box(225, 436, 80, 12, GOLD)
        side.storey(225, 448, 38, 44, MARBLE, 1)
        side.onion(225, 492, 44, 50, COPPER)
        side.storey(380, 0, 120, 230, CREAM, 1, 2)
        side.flare(380, 230, 130, 24, 70, COPPER)
    s.plant(fir, -520, 530, -630, 640, scale=1.2)
    s.ground.water(WHITE)


@picture("vienna5", DAY, sun=(-370, 570))
def hofburg(s):
    stephansdom(s.far.at(190, 0, 0.9))
    p = s.hero
    for x, y, w in ((0, 320, 240), (-430, 260, 110), (430, 260, 110)):
        p.storey(x, y - 20, w, 50, MARBLE, w // 40)
        p.dome(x, y + 30, w, w * 0.66, COPPER)
        p.row(x, y + 30 + w * 0.14, w * 0.8, 3, w * 0.1, w * 0.14, GOLD, pebble)
        p.onion(x, y + 24 + w * 0.66, w * 0.2, w * 0.3, GOLD)
    p.storey(0, 0, 1120, 250, MARBLE, 20, 3)
    p.row(0, 250, 1120, 16, 11, 30, WHITE)
    p.storey(0, 0, 360, 300, WHITE)
    for side in p.both(122):
        side.colonnade(0, 90, 100, 170, 3, WHITE)
        statue(side.at(0, 0, 1.4), STONE)
        statue(side.at(30, 300), GOLD, wings=True)
    p.opening(0, 0, 116, 220)
    s.ground.plaza()
    carriage(s.near.at(280, -100, 1.1))


@picture("vienna6", NIGHT, sun=(-350, 630))
def rathaus(s):
    s.skyline()
    town_hall(s.hero)
    s.plant(tree, -550, 550, -660, 660, scale=1.4)
    s.ground.street()
    tram(s.hero.at(-350, -132, 1.1))
