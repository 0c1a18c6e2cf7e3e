"""Havana: arcades, old cars and the sea wall."""

from poster.colours import (
    BLUE,
    COPPER,
    CREAM,
    GLASS,
    GREY,
    IRON,
    LEAD,
    MARBLE,
    ORANGE,
    PINE,
    PINK,
    RED,
    ROCK,
    ROSE,
    SLATE,
    STEEL,
    STONE,
    TEAL,
    WHITE,
    YELLOW,
    darker,
    lighter,
)
from poster.moods import DAY, GOLDEN, MIST, NIGHT, PEACH, SUNSET
from poster.parts import cupola, lighthouse, rose_window, star, statue
from poster.pen import square
from poster.props import car, palm, sailboat
from poster.scene import picture


def capitol(p):
    cupola(p.at(0, 270), 200, WHITE, CREAM, 110, 0.72)
    p.storey(0, 190, 280, 82, MARBLE, 7)
    p.storey(0, 0, 1000, 196, MARBLE)
    for side in p.both(310):
        side.colonnade(0, 50, 300, 110, 9, WHITE)
    p.colonnade(0, 50, 280, 150, 8, WHITE)
    p.taper(0, 0, 360, 280, 52, STONE)


def cuban_flag(p):
    p.line("M0 0 V170", IRON, 4)
    p.box(60, 100, 120, 70, WHITE)
    p.row(60, 100, 120, 1, 120, 14, BLUE, square, 3, 28)
    p.path("M0 100 60 135 0 170 Z", RED)
    star(p, 20, 135, 13, WHITE)


def arcades(p, left, count):
    for i in range(count):
        x, floors = left + i * 190, p.random.choice((2, 2, 3))
        colour = (PINK, TEAL, YELLOW, STEEL, ORANGE, COPPER, ROSE)[(i + count) % 7]
        p.storey(x, 100, 188, floors * 84, colour, 3, floors)
        p.row(x, 112, 188, 3, 48, 14, WHITE, square, floors, 80)
        p.row(x, 100 + floors * 84, 188, 7, 10, 18, lighter(colour))
        p.storey(x, 0, 188, 104, lighter(colour, 0.2))
        p.row(x, 0, 184, 3, 42, 82)


def morro(p):
    lighthouse(p.at(-230, 170), 360, CREAM, SLATE)
    p.taper(290, 150, 640, 580, 130, STONE)
    p.rampart(220, 60, 1020, 130, darker(STONE, 0.12), 50)
    p.row(290, 220, 520, 7, 18, 24)
    cuban_flag(p.at(120, 280))
    p.solid("M-450 0 -390 50 -320 64 -290 110 -100 86 100 104 400 70 740 100 V0 Z", darker(ROCK))


@picture("havana1", DAY, sun=(-370, 540))
def el_capitolio(s):
    s.skyline(height=190)
    capitol(s.hero.at(0, 0, 1.04))
    cuban_flag(s.hero.at(340, 204, 0.9))
    s.plant(palm, -540, 560, -650, scale=1.5)
    s.ground.street()
    car(s.near.at(-360, -134, 1.4), PINK)
    car(s.near.at(370, -84, 1.15, flip=True), TEAL)


@picture("havana2", SUNSET, sun=(-360, 210))
def el_morro(s):
    s.skyline((capitol, -560, 0.4), height=50)
    morro(s.hero.at(130, 0, 1.04))
    s.ground.water()
    sailboat(s.near.at(-400, -150, 0.9))


@picture("havana3", PEACH, sun=(330, 480))
def malecon(s):
    morro(s.far.at(560, 0, 0.55))
    capitol(s.far.at(-300, 30, 0.95))
    arcades(s.hero.at(0, 0, 1.08), -600, 5)
    s.plant(palm, 330, scale=1.5)
    s.ground.street(waterside=True)
    car(s.near.at(-340, -134, 1.4), RED)
    car(s.near.at(380, -100, 1.25, flip=True), TEAL)


@picture("havana4", NIGHT, sun=(0, 650))
def cathedral_square(s):
    for left in (-660, 470):
        arcades(s.near, left, 2)
    p = s.hero
    for x, w in ((-290, 110), (300, 146)):
        p.storey(x, 0, w, 270, STONE, 1, 2)
        p.storey(x, 270, w - 10, 100, STONE, 1)
        p.storey(x, 370, w - 28, 84, STONE, 1)
        p.spire(x, 454, w - 30, 70, ROCK)
    p.path("M-236 0 V230 Q-140 230 -124 380 L-60 400 Q0 480 60 400 L124 380 Q140 230 236 230 V0 Z", CREAM)
    p.line("M-236 212 H-90 L0 244 90 212 H236 M-124 376 -60 396 Q0 474 60 396 L124 376", WHITE, 10)
    for side in p.both():
        side.row(90, 0, 60, 2, 16, 206, STONE, square)
        side.row(84, 236, 52, 2, 14, 136, STONE, square)
        side.opening(176, 0, 48, 96)
        side.disc(176, 150, 16, GLASS)
    p.opening(0, 0, 84, 156)
    rose_window(p, 0, 316, 36, STONE)
    p.cross(0, 440, 56, WHITE)
    s.ground.plaza()


@picture("havana5", MIST, sun=(-380, 590))
def grand_theatre(s):
    capitol(s.far.at(560, 0, 0.85))
    p = s.hero.at(-20)
    p.storey(0, 110, 820, 220, CREAM, 9, 2)
    p.row(0, 330, 820, 28, 10, 22, MARBLE)
    for x, w in ((-360, 140), (0, 210), (360, 140)):
        p.storey(x, 110, w, 270, STONE)
        p.colonnade(x, 130, w - 14, 130, 4, WHITE)
        p.opening(x, 296, 56, 62)
        p.dome(x, 380, w * 0.8, 76, LEAD if x else MARBLE)
        p.block(x, 450, 26, 36, MARBLE)
        statue(p.at(x, 486, 1.3), PINE, wings=True)
    p.storey(0, 0, 870, 116, STONE)
    p.row(0, 0, 850, 10, 54, 92)
    s.plant(palm, -540, 500, scale=1.6)
    s.ground.street()
    car(s.near.at(360, -134, 1.4), ORANGE)
    car(s.near.at(-380, -84, 1.15, flip=True), BLUE)


@picture("havana6", GOLDEN, sun=(-290, 380))
def revolution_square(s):
    s.skyline((capitol, -500, 0.48), towers=True)
    s.woods(70)
    p = s.hero.at(60)
    p.turned(
        [
            (130, 40),
            (96, 190),
            (84, 190),
            (68, 360),
            (58, 360),
            (48, 520),
            (40, 520),
            (34, 620),
            (22, 626),
            (18, 668),
        ],
        GREY,
    )
    p.taper(0, 40, 70, 22, 580, MARBLE)
    p.row(0, 150, 20, 1, 10, 24, GLASS, square, 9, 52)
    p.taper(0, 0, 620, 480, 46, STONE)
    p.block(-130, 40, 84, 40, MARBLE)
    statue(p.at(-130, 80, 2), WHITE)
    cuban_flag(p.at(230, 40, 1.6))
    s.plant(palm, -420, -560, 560, scale=1.2)
    s.ground.plaza(GREY)
    car(s.near.at(-290, -90, 1.2), RED)
