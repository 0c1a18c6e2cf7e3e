"""Toronto: the tower, the lake and the falls."""

from poster.colours import (
    BRICK,
    COPPER,
    CREAM,
    GLASS,
    GRASS,
    GREY,
    Glow,
    LEAD,
    LEAF,
    MARBLE,
    RED,
    ROCK,
    SLATE,
    STEEL,
    STONE,
    TEAL,
    TILE,
    WHITE,
    darker,
)
from poster.moods import DAWN, DAY, DUSK, GOLDEN, NIGHT, SNOW
from poster.parts import fountain, lighthouse, rainbow, skyscraper, waterfall
from poster.pen import square
from poster.props import autumn_tree, ferry, fir, tram
from poster.scene import picture


def cn_tower(p):
    p.flare(0, 0, 84, 24, 420, MARBLE)
    p.line("M0 10 V400", Glow("#f0609c") if p.mood.lamps else GREY, 5)
    p.turned(
        [
            (14, 396),
            (44, 410),
            (46, 424),
            (56, 436),
            (52, 456),
            (30, 470),
            (11, 474),
            (9, 540),
            (19, 548),
            (19, 560),
            (7, 568),
            (2, 700),
        ],
        WHITE,
    )
    p.box(0, 434, 104, 9, GLASS)
    p.box(0, 450, 100, 5, RED)


def downtown(p):
    p.dome(-210, 46, 280, 84, WHITE)
    p.storey(-210, 0, 290, 48, GREY, 9)
    for x, w, h, colour in (
        (130, 90, 220, STEEL),
        (240, 100, 330, MARBLE),
        (350, 96, 290, BRICK),
        (460, 100, 240, SLATE),
        (590, 120, 190, STEEL),
        (-440, 96, 190, STEEL),
        (-560, 110, 150, LEAD),
    ):
        skyscraper(p.at(x), w, h, colour)
    cn_tower(p)


def round_tower(p, w, h, roof):
    p.storey(0, 0, w, h, STONE, 2, h // 90)
    p.rampart(0, h - 30, w + 18, 34, MARBLE, 20)
    if roof:
        p.spire(0, h + 6, w + 4, roof, TILE)


@picture("toronto1", DUSK, sun=(-350, 620))
def waterfront(s):
    s.skyline(height=200, towers=True)
    downtown(s.hero.at(-40))
    s.ground.water(GREY)
    ferry(s.hero.at(380, -140, flip=True))


@picture("toronto2", SNOW, sun=(-60, 590))
def casa_loma(s):
    s.skyline((cn_tower, 530, 0.8), towers=True)
    p = s.hero
    p.taper(0, 220, 720, 620, 100, TILE)
    p.row(0, 280, 600, 4, 22, 84, MARBLE, square)
    p.storey(0, 0, 740, 222, STONE, 12, 2, square)
    for side in p.both(170):
        side.pediment(0, 220, 120, 90, MARBLE)
    p.rampart(0, 0, 150, 330, MARBLE)
    p.opening(0, 0, 64, 100)
    p.row(0, 140, 110, 3, 22, 60, floors=2, pitch=90)
    round_tower(p.at(-350), 120, 400, 0)
    round_tower(p.at(-290), 44, 450, 70)
    round_tower(p.at(340), 116, 400, 170)
    round_tower(p.at(420), 56, 260, 80)
    s.plant(fir, -500, -600, 510, 620, scale=1.3)
    s.ground.plaza()


@picture("toronto3", DAY, sun=(-380, 610))
def niagara(s):
    s.far.block(380, 300, 20, 240, GREY)
    s.far.at(380, 520).turned([(10, 0), (50, 22), (44, 44), (6, 58), (1, 100)], GREY)
    s.middle.row(0, 300, 1440, 16, 130, 100, LEAF)
    p = s.hero
    p.box(0, 0, 1440, 344, TEAL)
    waterfall(p, 560, 340)
    for side in p.both(370):
        waterfall(side, 260, 366)
        side.solid("M110 0 140 200 126 390 H360 V0 Z", darker(ROCK, 0.15))
    s.plant(autumn_tree, -540, -640, 540, 640, y=384)
    s.ground.water()
    rainbow(p.at(0, 30), 480)
    ferry(s.near.at(-340, -120, 1.15), RED, RED)


@picture("toronto4", GOLDEN, sun=(-330, 520))
def gooderham(s):
    s.skyline((cn_tower, 470, 0.95), height=300, towers=True)
    for x, h in ((-190, 500), (200, 560)):
        skyscraper(s.middle.at(x), 140, h, STEEL)
    p = s.hero
    for side in p.both():
        side.path("M60 0 V390 L290 270 V0 Z", darker(BRICK, 0.2))
        side.path("M60 390 V456 L270 312 294 268 Z", darker(COPPER, 0.15))
        for i, x in enumerate((112, 166, 214, 258)):
            side.row(x, 30, 20, 1, 26 - i * 3, 50 - i * 5, floors=4, pitch=84 - i * 7.5)
    p.storey(0, 0, 156, 400, BRICK, 3, 4)
    p.row(0, 96, 160, 1, 160, 7, CREAM, square, 3, 98)
    p.storey(0, 400, 130, 76, BRICK, 3)
    p.spire(0, 476, 156, 150, COPPER)
    p.finial(0, 620, 40, COPPER)
    s.plant(autumn_tree, -380, 380, -530, 560, scale=1.4)
    s.ground.street()
    tram(s.near.at(-350, -132, 1.1))


@picture("toronto5", NIGHT, sun=(0, 660))
def city_hall(s):
    s.skyline((cn_tower, -480, 0.92), height=300, towers=True)
    p = s.hero
    for side, h in zip(p.both(), (560, 450)):
        side.path(f"M50 0 V{h - 40} Q200 {h - 30} 290 {h + 10} V0 Z", SLATE)
        side.line(
            " ".join(f"M60 {y} Q190 {y + 6} 280 {y + y * 0.08}" for y in range(100, h - 50, 30)), GLASS, 9
        )
        side.path(f"M280 0 V{h + 6} L330 {h - 16} V0 Z", MARBLE)
        side.line(f"M50 0 V{h - 40} Q200 {h - 30} 286 {h + 6}", MARBLE, 10)
    p.taper(0, 60, 90, 260, 50, GREY)
    p.dome(0, 110, 290, 54, WHITE)
    p.storey(0, 0, 860, 62, MARBLE, 20, 1, square)
    skyscraper(s.near.at(520), 150, 340, STEEL)
    s.ground.water(GREY)
    for x in (-380, 380):
        fountain(p.at(x, -120))


@picture("toronto6", DAWN, sun=(40, 400))
def islands(s):
    s.skyline(height=90, towers=True)
    downtown(s.middle.at(290, 0, 0.7))
    s.ground.water()
    p = s.hero.at(-300, -60)
    s.plant(autumn_tree, -470, -600, y=-40, scale=2.2)
    lighthouse(p.at(0, 20, 1.25), 350, MARBLE)
    p.opening(0, 30, 36, 66, RED)
    s.near.path("M-720 -90 V-10 Q-300 10 -40 -70 -300 -110 -720 -90 Z", GRASS)
    ferry(s.near.at(370, -140, 1.1, flip=True))
    s.ground.foliage()
