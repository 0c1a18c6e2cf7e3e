"""Tokyo: temples and towers under Mount Fuji."""

from poster.colours import (
    BLUE,
    COPPER,
    GLASS,
    GOLD,
    GREY,
    Glow,
    IRON,
    LAMP,
    LEAD,
    MARBLE,
    PINE,
    PINK,
    RED,
    SLATE,
    STEEL,
    STONE,
    VIOLET,
    WHITE,
    WOOD,
    darker,
    lighter,
)
from poster.moods import BLOSSOM, DAWN, DAY, DUSK, GOLDEN, NIGHT
from poster.parts import arched_bridge, lattice, skyscraper
from poster.pen import pebble, square
from poster.props import blossom, river_boat, rowing_boat, street_lamp, tree
from poster.scene import picture


def fuji(p):
    p.solid("M-760 0 Q-280 150 -76 470 L-30 462 10 472 72 464 Q280 150 760 0 Z", "#6f80c4")
    p.path(
        "M-196 314 Q-128 388 -76 470 L-30 462 10 472 72 464 Q126 386 194 312 L124 338 104 "
        "286 50 340 0 276 -46 342 -112 288 -124 342 Z",
        WHITE,
    )


def tokyo_tower(p):
    red = Glow("#ff6a3c") if p.mood.lamps else RED
    p.solid(
        "M-150 0 Q-56 130 -36 270 -16 400 -10 540 H10 Q16 400 36 270 56 130 150 0 H104 Q0 170 -104 0 Z",
        red,
    )
    p.turned([(24, 360), (18, 410)], WHITE)
    lattice(p, [(74, 110), (54, 166), (42, 214), (33, 262), (24, 330)], LAMP, 3)
    lattice(p, [(15, 414), (12, 448), (10, 480)], LAMP, 2)
    p.storey(0, 256, 104, 44, WHITE, 6, 1, square)
    p.storey(0, 484, 48, 30, WHITE, 3, 1, square)
    p.taper(0, 536, 16, 3, 156, WHITE)
    p.row(0, 560, 10, 1, 11, 24, red, square, 3, 46)


def skytree(p):
    p.flare(0, 0, 104, 34, 500, Glow("#9cc4f4") if p.mood.lamps else WHITE)
    lattice(p, [(48 - 32 * (y / 400) ** 0.6, y) for y in range(0, 401, 40)], VIOLET)
    p.turned([(20, 376), (50, 416), (50, 430), (18, 440)], STEEL)
    p.turned([(17, 496), (34, 516), (34, 528), (12, 542)], STEEL)
    p.path(square(0, 412, 96, 8) + square(0, 516, 64, 7), GLASS)
    p.taper(0, 540, 18, 9, 156, WHITE)


def eaves(p, y, w, h, colour=SLATE):
    r = w / 2
    p.at(0, y).solid(
        f"M{-r} 18 Q{-r * 0.6} 22 {-r * 0.45} {h} H{r * 0.45} Q{r * 0.6} 22 {r} 18 Q{r * 0.9} "
        f"0 {r * 0.7} 0 H{-r * 0.7} Q{-r * 0.9} 0 {-r} 18 Z",
        colour,
    )


def pagoda(p):
    for i in range(5):
        p.block(0, i * 94, 140 - i * 14, 70, RED)
        p.row(0, i * 94 + 22, 120 - i * 14, 3, 20, 28, WHITE, square)
        eaves(p, i * 94 + 58, 260 - i * 22, 46)
    p.line("M0 476 V610", GOLD, 5)
    p.row(0, 498, 10, 1, 22, 6, GOLD, square, 6, 15)


def stone_lantern(p):
    p.turned(
        [(26, 0), (24, 14), (10, 18), (10, 60), (24, 70), (17, 74), (17, 102), (38, 102), (8, 124), (0, 140)],
        GREY,
    )
    p.box(0, 78, 18, 20, LAMP)


def blossom_bough(p):
    p.line("M0 0 Q130 10 200 -30 260 -60 340 -40 M120 0 Q190 40 270 36", darker(WOOD), 9)
    for _ in range(34):
        p.disc(
            p.random.uniform(60, 350),
            p.random.uniform(-70, 56),
            p.random.uniform(9, 17),
            p.random.choice((PINK, lighter(PINK), "#ee86ac")),
        )


def bullet_train(p):
    p.path("M-400 0 V70 H40 C120 70 130 36 210 18 Q226 4 200 0 Z", WHITE)
    p.box(-140, 16, 540, 9, BLUE)
    p.row(-180, 38, 440, 12, 20, 16, IRON, square)
    p.path("M62 62 Q100 58 120 44 H70 Z", IRON)


@picture("tokyo1", DUSK, sun=(340, 650))
def tower(s):
    fuji(s.far.at(-370, 0, 0.85))
    s.skyline((skytree, 520, 0.7), height=200, towers=True)
    for x, w, h in (
        (-520, 120, 210),
        (-340, 100, 150),
        (-200, 90, 190),
        (290, 100, 270),
        (410, 90, 190),
        (630, 110, 250),
    ):
        skyscraper(s.near.at(x), w, h, LEAD)
    tokyo_tower(s.hero.at(50))
    arched_bridge(s.hero, 1500, 9, 50, GREY)
    bullet_train(s.hero.at(-360, 56, 0.9))
    s.ground.water()


@picture("tokyo2", BLOSSOM, sun=(250, 500))
def mount_fuji(s):
    s.near.disc(250, 500, 90, Glow("#f58a84"))
    fuji(s.hero.at(50, 0, 1.15))
    s.woods(50)
    pagoda(s.hero.at(-390, 0, 0.75))
    s.plant(blossom, -570, -250, 380, 480, 610)
    s.ground.water()
    blossom_bough(s.near.at(-730, 640))
    rowing_boat(s.near.at(380, -130))


@picture("tokyo3", DAY, sun=(-40, 630))
def asakusa(s):
    s.skyline((skytree, -490, 0.9), towers=True)
    pagoda(s.hero.at(370, 0, 1.05))
    p = s.hero.at(-110)
    p.box(0, 0, 460, 380, darker(RED, 0.45))
    p.row(0, 0, 560, 4, 30, 380, RED, square)
    p.row(0, 294, 440, 9, 32, 40, WHITE, square)
    eaves(p, 206, 660, 70)
    eaves(p, 350, 640, 130)
    p.line("M-156 498 -144 478 H144 L156 498", GOLD, 9)
    p.box(0, 56, 60, 150, IRON)
    p.opening(0, 66, 122, 128, "#f25444", pebble)
    p.line("M-46 164 H46 M-58 130 H58 M-46 96 H46", darker(RED), 3)
    p.disc(0, 130, 24, IRON)
    p.box(0, 58, 64, 12, GOLD)
    s.plant(blossom, -470, 210, 560)
    s.ground.plaza(MARBLE, blossom)


@picture("tokyo4", NIGHT, sun=(-350, 620))
def sumida(s):
    s.skyline((tokyo_tower, -450, 0.62), height=230, towers=True)
    for x, w, h in (
        (-580, 110, 240),
        (-290, 110, 230),
        (-160, 90, 300),
        (280, 110, 210),
        (420, 100, 320),
        (570, 120, 200),
    ):
        skyscraper(s.near.at(x), w, h, STEEL)
    s.near.halo(70, 400, 300, Glow("#9cc4f4"), 0.3)
    skytree(s.hero.at(70))
    arched_bridge(s.hero, 1500, 5, 60, RED)
    s.ground.water()
    river_boat(s.hero.at(-370, -130))


@picture("tokyo5", GOLDEN, sun=(0, 290))
def meiji_shrine(s):
    s.woods(250)
    s.middle.colonnade(0, 0, 240, 70, 6, WOOD)
    eaves(s.middle, 74, 360, 80, COPPER)
    s.plant(tree, -600, -440, 450, 610, scale=2.8)
    p, cedar = s.hero, "#a8603c"
    for side in p.both():
        side.solid("M214 0 194 480 H238 L266 0 Z", cedar)
        side.block(240, 0, 66, 40, IRON)
    p.path(square(0, 372, 620, 38) + square(0, 400, 36, 80), cedar)
    p.path("M-350 510 Q0 470 350 510 L334 472 Q0 444 -334 472 Z", cedar)
    p.path("M-388 548 Q0 490 388 548 L370 510 Q0 466 -370 510 Z", PINE)
    p.row(0, 464, 480, 3, 26, 26, GOLD, pebble)
    s.ground.garden(stone_lantern, (VIOLET, WHITE))


@picture("tokyo6", DAWN, sun=(-300, 400))
def imperial_palace(s):
    s.skyline((tokyo_tower, -500, 0.7), height=230, towers=True)
    s.woods(170)
    p = s.hero.at(160)
    for y, w in ((160, 360), (280, 270), (396, 180)):
        p.storey(0, y, w, 100, WHITE, w // 60, 1, square)
        eaves(p, y + 82, w + 140, 60, PINE)
        p.pediment(0, y + 98, w * 0.42, 54, WHITE)
    p.flare(0, 0, 520, 380, 164, GREY)
    p.row(0, 20, 360, 6, 36, 14, darker(GREY), square, 3, 46)
    arched_bridge(s.hero.at(-330), 500, 2, 100, STONE)
    s.plant(street_lamp, -500, -330, -160, y=100, scale=0.5)
    s.plant(blossom, 440, 560, -640, scale=1.5)
    s.ground.water()
    s.ground.foliage()
