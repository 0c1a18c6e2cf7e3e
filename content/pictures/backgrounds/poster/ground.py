"""What lies below the horizon. The wheel covers its middle, so the life is kept to the top and sides."""

from .colours import (
    BRICK,
    CREAM,
    FOAM,
    GRASS,
    Glow,
    LAMP,
    LEAF,
    ORANGE,
    PINE,
    PINK,
    SAND,
    STONE,
    TILE,
    WHITE,
    YELLOW,
    darker,
    lighter,
    mix,
    multiply,
)
from .pen import pebble, square
from .props import frond, person, street_lamp, tree

DEPTH = 960


def _below(y):
    return square(0, -DEPTH, 1440, DEPTH + y)


def _strip(left, right, widening=6):
    """A strip that runs from the horizon toward the viewer, widening in perspective."""
    return f"M{left} 0 H{right} L{right * widening} {-DEPTH} H{left * widening} Z"


class Ground:
    def __init__(self, scene):
        self._scene = scene
        self._pen = scene.near
        self._mood = scene.mood
        self._random = scene.random

    def water(self, bank=None):
        """Still water that mirrors the land, below a quay of the colour `bank`."""
        self._scene.mirror_land()
        top, bottom = (Glow(colour) for colour in self._mood.water.split())
        middle = Glow(mix(top, bottom, 0.45))
        self._pen.wash(square(0, -440, 1440, 440), top, middle, (0.66, 1))
        self._pen.wash(_below(-436), middle, bottom)
        self._pen.line(self._dashes(34, -20, -330, 0, 720), Glow(mix(top, bottom, 0.14)), 6, 0.7)
        self._ripples(-30)
        if bank:
            self._pen.box(0, -12, 1440, 16, darker(bank))
            self._pen.box(0, 0, 1440, 6, bank)

    def _dashes(self, count, top, bottom, centre, reach):
        dashes = ""
        for i in range(count):
            x = centre + self._random.uniform(-reach, reach)
            half = self._random.uniform(16, 44) * (1 + i / count)
            dashes += f"M{x - half} {top + (bottom - top) * (i / count) ** 1.4} H{x + half}"
        return dashes

    def _ripples(self, top):
        light = Glow(self._mood.sun)
        self._pen.line(self._dashes(22, top, -900, 0, 700), light, 4, 0.16)
        self._pen.line(self._dashes(12, top, top - 270, self._scene.sun[0], 60), light, 5, 0.42)

    def _gloom(self):
        return Glow(self._mood.shadow if self._mood.pale else self._mood.water.split()[1])

    def _deepen(self):
        shadow = self._gloom()
        self._pen.wash(_below(-40), shadow, shadow, (0, 0.4 if self._mood.pale else 0.72))

    def foliage(self):
        colour = Glow(multiply(mix(self._pen.tone(PINE), self._gloom(), 0.55), "#b4c4c4"))
        if self._mood.pale:
            colour = PINE
        for side in self._pen.both(600, -DEPTH - 30):
            for x, turn, scale in ((60, 8, 1.35), (0, 32, 1.05), (-70, 62, 0.85)):
                frond(side.at(x, 0, scale, turn + self._random.uniform(-5, 5)), colour)

    def _strollers(self):
        for x in (-470, -330, -150, 170, 350, 450):
            y = -self._random.randint(40, 130)
            person(self._pen.at(x + self._random.randint(-40, 40), y, 0.75 - y / 260))

    def plaza(self, colour=STONE, border=street_lamp):
        p = self._pen
        colour = "#f4f6fc" if self._mood.snow else colour
        p.wash(_below(0), lighter(colour, 0.2), Glow(mix(p.tone(colour), self._mood.sky.split()[1], 0.6)))
        p.path(" ".join(_strip(x - 35, x + 35) for x in range(-700, 701, 140)), darker(colour), 0.2)
        p.line(" ".join(f"M-720 {-14 * i * i} H720" for i in range(1, 9)), lighter(colour, 0.6), 3, 0.4)
        p.wash(square(0, -36, 1440, 36), darker(colour, 0.6), darker(colour, 0.6), (0.45, 0))
        if self._mood.lamps:
            p.wash(_strip(-300, 300, 2.4), LAMP, LAMP, (0.3, 0))
        self._deepen()
        self._strollers()
        for x, y, scale in ((430, -150, 0.9), (520, -400, 1.45)):
            for side in p.both(x, y, scale):
                side.path(pebble(0, -8, 76, 16), Glow(self._mood.shadow), 0.25)
                border(side)
        if not self._mood.snow:
            self.foliage()

    def garden(self, border=tree, flowers=(PINK, YELLOW), pool=False):
        p = self._pen
        p.wash(_below(0), lighter(GRASS, 0.2), LEAF)
        p.path(" ".join(square(0, -20 * i * i, 1440, 18 * i) for i in range(1, 8)), PINE, 0.14)
        p.path(_strip(-84, 84), CREAM)
        if pool:
            p.wash(_strip(-50, 50), Glow(self._mood.sky.split()[2]), Glow(self._mood.water.split()[0]))
            p.line(self._dashes(10, -60, -700, 0, 26), Glow(self._mood.sun), 4, 0.35)
        for side in p.both():
            side.path(_strip(92, 128), PINE)
            for colour in flowers:
                depths = [self._random.uniform(0.02, 0.75) for _ in range(16)]
                dots = [(self._random.uniform(98, 122) * (1 + 5 * d), -DEPTH * d) for d in depths]
                side.line(" ".join(f"M{x} {y} H{x + 1}" for x, y in dots), colour, 12)
        for x, y, scale in ((330, -80, 0.65), (450, -220, 1), (610, -440, 1.5)):
            for side in p.both(x, y, scale):
                side.path(pebble(0, -9, 90, 18), PINE, 0.4)
                border(side)
        if not pool:
            for x, y in ((-50, -60), (60, -110), (86, -114)):
                person(p.at(x, y))
        self._deepen()
        self.foliage()

    def street(self, waterside=False):
        """A road across the picture, its lanes at y = -70 and -130, with a park or water in front."""
        p = self._pen
        if waterside:
            p.wash(_below(-200), *(Glow(colour) for colour in self._mood.water.split()))
            self._ripples(-240)
            p.box(0, -214, 1440, 50, darker(STONE))
        else:
            self._slopes((GRASS, LEAF, PINE), -150)
        p.box(0, -176, 1440, 176, STONE)
        p.box(0, -150, 1440, 124, "#666a8a")
        p.row(0, -90, 1440, 12, 60, 5, CREAM, square)
        self._scene.plant(person, -420, -260, -232, 130, 390, y=-18, scale=0.85)
        if not waterside:
            self._scene.plant(tree, -610, 590, y=-430, scale=1.6)
            self._deepen()
            self.foliage()

    def _slopes(self, colours, top=0):
        self._pen.wash(_below(top), lighter(colours[0], 0.15), colours[0])
        for i, colour in enumerate((*colours, colours[-1])):
            slope = self._pen.at(0, top - 110 - i * 170 - self._random.randint(0, 30), flip=i % 2)
            outline = "M-720 -420 V40 C-420 130 -160 -10 120 -30 340 -44 520 -10 720 30 V-420 Z"
            slope.wash(outline, darker(colour, 0.1), lighter(colour, 0.1))

    def meadow(self):
        self._slopes((GRASS, mix(GRASS, LEAF, 0.5), LEAF))
        self._deepen()
        self.foliage()

    def dunes(self):
        self._slopes((SAND, mix(SAND, ORANGE, 0.4), mix(SAND, TILE, 0.5)))
        shadow = self._gloom() if self._mood.lamps else darker(BRICK)
        self._pen.wash(_below(-40), shadow, shadow, (0, 0.7))

    def fields(self, colours):
        self._pen.path(_below(0), LEAF)
        for i, x in enumerate(range(-720, 721, 72)):
            colour = colours[i % len(colours)]
            # Bright where they meet the sky, and calm behind the wheel.
            self._pen.wash(_strip(x - 27, x + 27), lighter(colour, 0.25), mix(colour, LEAF, 0.6))
        self._deepen()

    def shore(self):
        """Sand under the horizon, with the sea running up it from the front."""
        self._pen.wash(_below(0), CREAM, SAND)
        surf = "M-720 -800 V20 C-400 70 -260 -30 40 -10 300 10 460 50 720 -10 V-800 Z"
        self._pen.at(0, -230).path(surf, WHITE)
        self._pen.at(0, -254).wash(surf, *(Glow(colour) for colour in self._mood.water.split()))
        self._ripples(-320)

    def beach(self):
        """Sand in front of the water, its edge near y = -170."""
        shore = "M-720 -960 V20 C-400 70 -260 -30 40 -10 300 10 460 50 720 -10 V-960 Z"
        self._pen.at(0, -140).path(shore, FOAM, 0.4)
        self._pen.at(0, -168).path(shore, WHITE)
        self._pen.at(0, -186).wash(shore, CREAM, SAND)
        self._pen.line(self._dashes(16, -300, -900, 0, 700), darker(SAND, 0.15), 4, 0.3)
        shadow = self._gloom() if self._mood.lamps else TILE
        self._pen.wash(_below(-300), shadow, shadow, (0, 0.7 if self._mood.lamps else 0.35))
