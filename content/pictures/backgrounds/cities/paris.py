"""Paris: iron, limestone and slate roofs along the Seine."""

from poster.colours import (
    BLUE,
    CREAM,
    GLASS,
    GOLD,
    GRASS,
    GREY,
    Glow,
    LAMP,
    MARBLE,
    RED,
    SLATE,
    STONE,
    WHITE,
    WOOD,
    darker,
    lighter,
)
from poster.moods import DAWN, DAY, DUSK, GOLDEN, NIGHT, SUNSET
from poster.parts import arched_bridge, cupola, lattice, rose_window, statue
from poster.pen import lancet, pebble, square, wedge
from poster.props import blossom, car, cyclist, river_boat, street_lamp, tree
from poster.scene import picture


def eiffel_tower(p):
    iron = "#7a5248"
    p.solid(
        "M-172 0 Q-70 150 -40 270 -14 400 -8 610 H8 Q14 400 40 270 70 150 172 0 H106 C80 122 "
        "-80 122 -106 0 Z M-42 146 H42 L18 244 H-18 Z",
        iron,
    )
    trim = LAMP if p.mood.lamps else lighter(iron)
    lattice(p, [(30, 276), (23, 322), (18, 366), (14, 410), (11, 452), (8, 494), (6, 536), (4, 580)], trim, 2)
    for side in p.both():
        side.line("M160 6 102 34 124 58 74 88 92 108 M76 146 46 172 60 196 31 220 42 242", trim, 2)
    for y, w, h in ((114, 208, 26), (246, 112, 20), (596, 34, 22)):
        p.block(0, y, w, h, darker(iron))
        p.row(0, y + 7, w - 8, w // 15, 6, h - 14, trim, square)
    p.flare(0, 618, 24, 2, 70, iron)


def mansard(p, w, h=150, floors=3):
    p.taper(0, h, w, w - 40, 48, SLATE)
    p.row(0, h + 8, w - 50, w // 56, 12, 22)
    p.storey(0, 0, w, h, CREAM, w // 42, floors, square)


def notre_dame(p):
    p.flare(0, 380, 60, 2, 270, SLATE)
    for side in p.both(128):
        side.storey(0, 380, 132, 160, STONE, 2, 1, lancet)
        side.row(0, 540, 146, 5, 10, 16, STONE, wedge)
    p.storey(0, 0, 396, 330, STONE)
    p.colonnade(0, 330, 396, 50, 20, STONE)
    p.row(0, 0, 512, 4, 20, 330, darker(STONE, 0.18), square)
    rose_window(p, 0, 254, 50, STONE)
    p.row(0, 160, 380, 22, 8, 24, darker(STONE, 0.45))
    for side in p.both(128):
        side.row(0, 210, 76, 2, 24, 78, shape=lancet)
    for w, h, colour in ((100, 144, lighter(STONE)), (80, 126, darker(STONE)), (50, 92, GLASS)):
        p.row(0, 0, 384, 3, w, h, colour, lancet)


def sacre_coeur(p):
    for x, y, w in ((0, 190, 150), (-150, 120, 84), (150, 120, 84)):
        p.storey(x, 0, w * 1.15, y, WHITE, 2, 2)
        cupola(p.at(x, y), w, WHITE, WHITE, rise=0.98)
    p.storey(0, 0, 200, 170, MARBLE)
    p.pediment(0, 170, 216, 60, MARBLE)
    p.opening(0, 116, 30, 50)
    p.storey(0, 0, 190, 96, WHITE)
    p.row(0, 0, 170, 3, 38, 74)


@picture("paris1", SUNSET, sun=(250, 290))
def eiffel(s):
    s.skyline((sacre_coeur, -440, 0.6), (notre_dame, 490, 0.45))
    eiffel_tower(s.hero.at(-30, 0, 1.02))
    for x in (-590, 610):
        mansard(s.near.at(x, 0, 0.8), 300)
    s.plant(tree, -400, -290, 230, 340, 430, scale=0.8)
    s.ground.water(STONE)
    river_boat(s.near.at(370, -130, 1.1), BLUE)


@picture("paris2", DUSK, sun=(-360, 620))
def louvre(s):
    s.skyline((eiffel_tower, 300, 0.9))
    p = s.hero
    mansard(p, 1440, 190, 2)
    for x in (-470, 0, 470):
        p.at(x, 270).turned([(96, 0), (84, 60), (54, 104)], SLATE)
        p.storey(x, 0, 196, 272, CREAM, 3, 3)
        p.pediment(x, 272, 130, 44, CREAM)
    p.halo(0, 110, 400)
    p.path(wedge(0, 0, 680, 400), Glow("#ffcc66"))
    p.path("M0 400 170 0 H340 Z", Glow("#ee9a48"))
    for side in p.both():
        side.line(" ".join(f"M{-340 + 68 * i} 0 {34 * i} {400 - 40 * i}" for i in range(10)), WOOD, 3)
    s.ground.water(STONE)


@picture("paris3", GOLDEN, sun=(-330, 370))
def cathedral(s):
    s.skyline((eiffel_tower, -470, 0.7))
    mansard(s.middle.at(520, 40), 400)
    notre_dame(s.hero.at(60, 44))
    s.plant(tree, -210, 310, 410, y=40, scale=1.2)
    s.near.storey(250, 0, 960, 48, darker(STONE, 0.15))
    arched_bridge(s.near.at(-480), 500, 3, 70, STONE)
    s.ground.water()
    river_boat(s.near.at(-370, -140))


@picture("paris4", DAY, sun=(400, 580))
def arc_de_triomphe(s):
    s.skyline((eiffel_tower, -430, 0.85))
    p = s.hero
    p.path("M-250 0 V400 H250 V0 H92 V220 C92 345 -92 345 -92 220 V0 Z", CREAM)
    p.line("M-84 4 V220 C-84 334 84 334 84 220 V4", darker(CREAM, 0.3), 16)
    p.storey(0, 410, 500, 90, CREAM)
    p.row(0, 436, 480, 11, 24, 26, darker(CREAM), pebble)
    p.row(0, 356, 490, 24, 11, 26, darker(CREAM))
    p.storey(0, 394, 530, 22, darker(CREAM, 0.18))
    for side in p.both(172):
        side.box(0, 212, 164, 12, lighter(CREAM))
        side.box(0, 256, 104, 62, darker(CREAM, 0.18))
        side.row(0, 262, 92, 4, 14, 44, CREAM)
        side.storey(0, 0, 110, 60, darker(CREAM, 0.12))
        statue(side.at(0, 60, 2), darker(CREAM, 0.3), wings=True)
    for x, colour in ((-28, BLUE), (0, WHITE), (28, RED)):
        p.box(x, 130, 28, 164, colour)
    for side in s.middle.both(600):
        mansard(side, 340, 190, 4)
    s.plant(tree, -440, -340, 340, 440, scale=1.1)
    s.ground.street()
    car(s.near.at(-350, -130), RED)
    cyclist(s.near.at(380, -110))


@picture("paris5", DAWN, sun=(-340, 380))
def montmartre(s):
    s.skyline((eiffel_tower, 450, 0.7), height=170)
    sacre_coeur(s.hero.at(0, 126, 1.12))
    s.near.path("M-720 0 Q-420 130 -260 134 H260 Q420 130 720 0 Z", GRASS)
    s.near.taper(0, 0, 168, 90, 134, MARBLE)
    s.near.line(" ".join(f"M{-78 + y * 0.28} {y} H{78 - y * 0.28}" for y in range(12, 130, 16)), STONE, 4)
    s.plant(blossom, -300, 300, y=100)
    for side in s.near.both(560, 0, 0.85):
        mansard(side, 380)
    s.ground.garden(street_lamp)


@picture("paris6", NIGHT, sun=(370, 650))
def red_mill(s):
    s.skyline((sacre_coeur, 400, 0.95), height=230)
    for x in (-560, 590):
        mansard(s.near.at(x), 340, 260, 4)
    p, neon = s.hero.at(-70), Glow("#ff4d58")
    p.halo(0, 340, 420, neon, 0.4)
    p.taper(0, 150, 190, 134, 230, Glow("#d8323c"))
    p.spire(0, 380, 160, 96, darker(RED))
    p.row(0, 200, 130, 3, 18, 40)
    for turn in (25, 115, 205, 295):
        sail = p.at(0, 390, 1, turn)
        sail.path(square(26, 60, 52, 200), neon, 0.55)
        sail.line("M0 0 V260 H52 V60 H0 M26 60 V260 M0 100 H52 M0 140 H52 M0 180 H52 M0 220 H52", LAMP, 4)
    p.disc(0, 390, 17, GOLD)
    p.storey(70, 0, 720, 156, darker(RED, 0.2))
    p.row(70, 0, 680, 7, 56, 84)
    p.box(70, 100, 740, 30, neon)
    p.row(70, 110, 720, 26, 10, 10, LAMP, pebble)
    s.ground.plaza(GREY)
