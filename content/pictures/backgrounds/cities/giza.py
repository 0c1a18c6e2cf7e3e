"""Giza and Cairo: pyramids, the Nile and the citadel."""

from poster.colours import (
    CREAM,
    GLASS,
    GOLD,
    GREY,
    Glow,
    LAMP,
    LEAD,
    RED,
    SAND,
    STONE,
    VIOLET,
    WHITE,
    WOOD,
    darker,
    lighter,
)
from poster.moods import DAWN, DAY, DUSK, GOLDEN, NIGHT, SUNSET
from poster.parts import lattice, minaret, skyscraper
from poster.pen import lancet, square, wedge
from poster.props import camel, palm, person
from poster.scene import picture


def pyramid(p):
    p.path(wedge(0, 0, 860, 520), SAND)
    p.path("M0 520 150 0 H430 Z", darker(SAND, 0.34))
    if not p.distant:
        courses = [f"M{-428 * (1 - y / 520)} {y} H{428 * (1 - y / 520)}" for y in range(36, 460, 36)]
        p.line(" ".join(courses), darker(SAND, 0.5), 3, 0.25)


def sphinx(p):
    """Lying in profile, with the head turned to the viewer."""
    p.solid(
        "M-420 0 Q-440 170 -300 190 -140 170 -10 210 L60 260 H230 Q270 160 250 76 H410 Q456 70 456 0 Z",
        SAND,
    )
    p.line(
        "M-380 20 Q-380 140 -280 130 -220 110 -230 56 H-150 Q-120 50 -120 6 M90 130 Q90 66 "
        "150 64 H330 Q366 56 366 6 M-190 110 H50 M-100 70 H40",
        darker(SAND, 0.28),
        6,
    )
    p = p.at(140, 220)
    p.path(
        "M-70 -50 -86 30 -146 40 Q-130 170 -78 234 0 280 78 234 130 170 146 40 L86 30 70 -50 Z",
        darker(SAND, 0.16),
    )
    for side in p.both():
        side.line(
            "M70 70 H134 M70 104 H127 M70 138 H117 M68 172 H103 M50 -26 H70 M50 4 H76", darker(SAND, 0.42), 9
        )
    p.solid("M-68 190 V100 Q-56 26 0 22 56 26 68 100 V190 Q0 214 -68 190 Z", lighter(SAND, 0.2))
    p.line("M-68 190 Q0 212 68 190 M0 204 V240", darker(SAND, 0.35), 10)
    for side in p.both():
        side.path("M14 138 Q32 156 54 138 32 128 14 138 Z", darker(SAND, 0.65))
        side.line("M12 162 Q34 172 56 160 M8 130 14 94 H0 M0 66 Q14 66 24 72", darker(SAND, 0.42), 4)


def felucca(p):
    p.solid("M-110 50 Q-50 250 90 400 40 220 84 56 Z", WHITE)
    p.line("M-116 40 Q-50 250 92 404 M-14 20 V240", WOOD, 5)
    p.path("M-130 40 Q0 14 130 34 L104 0 H-90 Z", darker(WOOD))
    person(p.at(96, 12, 0.8))


def citadel_mosque(p):
    for side in p.both():
        minaret(side.at(200), 540)
        side.dome(110, 140, 130, 76, LEAD)
    p.storey(0, 140, 170, 100, CREAM, 7, 2)
    p.dome(0, 240, 170, 96, LEAD)
    p.finial(0, 336, 40, GOLD)
    p.dome(0, 140, 140, 70, lighter(LEAD))
    p.storey(0, 0, 370, 142, CREAM, 7, 2)


def cairo_tower(p):
    p.turned([(62, 0), (42, 30), (40, 470), (62, 530)], Glow("#d890d8") if p.mood.lamps else STONE)
    lattice(p, [(39, y) for y in range(40, 481, 40)], darker(VIOLET, 0.4), 4)
    p.row(0, 486, 112, 5, 20, 52, CREAM, wedge)
    p.storey(0, 530, 100, 40, STONE, 5, 1, square)
    p.storey(0, 570, 66, 24, STONE)
    p.spire(0, 594, 14, 96, GREY)


def caravan(p, count):
    for i in range(count):
        camel(p.at(-150 * i))
    person(p.at(116, 0, 1.3))


@picture("giza1", GOLDEN, sun=(-280, 440))
def cheops(s):
    pyramid(s.far.at(-470, 0, 0.5))
    pyramid(s.middle.at(440, 0, 0.72))
    pyramid(s.hero.at(0, 0, 1.1))
    s.ground.dunes()
    caravan(s.near.at(-290, -120), 2)
    s.plant(palm, 440, 530, y=-200, scale=1.3)


@picture("giza2", DAY, sun=(400, 600))
def great_sphinx(s):
    pyramid(s.far.at(540, 0, 0.6))
    pyramid(s.middle.at(-250, 0, 1.15))
    sphinx(s.hero.at(10, 0, 1.08))
    s.ground.dunes()
    caravan(s.near.at(-400, -150, 0.9), 1)
    s.plant(person, 380, 420, y=-90, scale=1.2)


@picture("giza3", SUNSET, sun=(-90, 310))
def nile(s):
    pyramid(s.far.at(-330, 0, 0.62))
    pyramid(s.far.at(40, 0, 0.42))
    s.woods(30)
    s.plant(palm, -640, -540, -460, 480, 590, scale=1.3)
    s.ground.water(SAND)
    felucca(s.hero.at(240, -70, 1.6))
    felucca(s.near.at(-340, -110, 0.7))
    s.ground.foliage()


@picture("giza4", NIGHT, sun=(330, 620))
def saqqara(s):
    pyramid(s.far.at(530, 0, 0.4))
    for i in range(6):
        w = 860 - i * 136
        s.hero.taper(-30, i * 84, w, w - 56, 85, darker(SAND, i % 2 * 0.08))
        s.hero.row(-30, i * 84 + 22, w - 80, 11 - i * 2, 30, 6, darker(SAND, 0.3), square, 2, 30)
    s.hero.storey(330, 0, 380, 96, CREAM)
    s.hero.row(330, 0, 360, 9, 12, 80, darker(CREAM), square)
    s.hero.box(330, 0, 30, 68, LAMP)
    s.plant(palm, -520, -620, scale=1.2)
    s.ground.dunes()
    caravan(s.hero.at(-330, -130, 0.9), 2)


@picture("giza5", DUSK, sun=(300, 630))
def gezira(s):
    pyramid(s.far.at(-470, 0, 0.6))
    s.skyline((citadel_mosque, 400, 0.75), height=150, towers=True)
    for x, w, h in ((-300, 110, 190), (110, 100, 230), (600, 120, 260)):
        skyscraper(s.near.at(x), w, h, STONE)
    cairo_tower(s.hero.at(-90))
    s.plant(palm, -500, -410, -200, 20, 240, scale=0.85)
    s.ground.water(STONE)
    felucca(s.hero.at(390, -160, 0.75))


@picture("giza6", DAWN, sun=(-350, 350))
def citadel(s):
    pyramid(s.far.at(-520, 0, 0.5))
    s.skyline()
    citadel_mosque(s.hero.at(70, 140))
    s.hero.rampart(120, 0, 900, 140, darker(SAND, 0.1))
    for x in (-310, -50, 220, 500):
        s.hero.rampart(x, 0, 116, 166, SAND)
        s.hero.row(x, 90, 90, 2, 10, 32)
    s.hero.opening(86, 0, 70, 100, GLASS, lancet)
    s.plant(palm, -470, -590, 630)
    s.ground.garden(palm, (RED, WHITE))
