"""Draws shapes in a place and a light. Y runs upward; a shape is placed by the middle of its foot."""

import copy
import math
import re

from .colours import GLASS, LAMP, Glow, darker, lighter, mix, multiply
from .svg import HORIZON, WIDTH, number, path_data


def spread(span, count, centre=0):
    """The middles of `count` equal bays that fill `span`."""
    return [centre + span * ((i + 0.5) / count - 0.5) for i in range(count)]


def polar(radius, degrees, x=0, y=0):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def polyline(points):
    return "M" + " ".join(f"{x} {y}" for x, y in points)


def square(x, y, w, h):
    return f"M{x - w / 2} {y} V{y + h} H{x + w / 2} V{y} Z"


def arch(x, y, w, h):
    r, top = w / 2, y + h
    bulge = top + r / 3
    return f"M{x - r} {y} V{top - r} C{x - r} {bulge} {x + r} {bulge} {x + r} {top - r} V{y} Z"


def lancet(x, y, w, h):
    r, top = w / 2, y + h
    spring, shoulder = top - w * 0.75, top - w * 0.28
    return f"M{x - r} {y} V{spring} Q{x - r} {shoulder} {x} {top} {x + r} {shoulder} {x + r} {spring} V{y} Z"


def wedge(x, y, w, h):
    return f"M{x - w / 2} {y} {x} {y + h} {x + w / 2} {y} Z"


def pebble(x, y, w, h):
    reach = w * 2 / 3
    return (
        f"M{x} {y} C{x - reach} {y} {x - reach} {y + h} {x} {y + h} {x + reach} {y + h} "
        f"{x + reach} {y} {x} {y} Z"
    )


def _segments(outline):
    """Reads the absolute commands M, L, H, V, Q, C and Z of SVG path data."""
    x = y = 0
    for command, text in re.findall(r"([MLHVQCZ])([^MLHVQCZ]*)", outline):
        values = [float(word) for word in text.split()]
        if command == "Z":
            yield "Z", []
            continue
        if command in "HV":
            values = [values[0], y] if command == "H" else [x, values[0]]
            command = "L"
        points = list(zip(values[::2], values[1::2], strict=True))
        size = {"Q": 2, "C": 3}.get(command, 1)
        if len(points) % size:
            raise ValueError(f"incomplete curve: {command}{text}")
        for i in range(0, len(points), size):
            yield "L" if command == "M" and i else command, points[i : i + size]
        x, y = points[-1]


class Pen:
    def __init__(self, document, mood, random, light, haze=0.0):
        self.mood = mood
        self.random = random
        self._document = document
        self._light = light
        self._haze = haze
        self._origin = (WIDTH / 2, HORIZON)
        self._right = (1, 0)
        self._up = (0, -1)

    def at(self, x, y=0, scale=1, turn=0, flip=False):
        """A pen with its origin at (x, y), turned anticlockwise by `turn` degrees."""
        pen = copy.copy(self)
        pen._origin = self._place(x, y)
        pen._right = self._step(*polar(-scale if flip else scale, turn))
        pen._up = self._step(*polar(scale, turn + 90))
        return pen

    def both(self, x=0, y=0, scale=1):
        """Two pens, at x and mirrored at -x, for whatever a building has on either side."""
        return self.at(x, y, scale), self.at(-x, y, scale, flip=True)

    @property
    def distant(self):
        return self._haze > 0.5

    def _step(self, x, y):
        return self._right[0] * x + self._up[0] * y, self._right[1] * x + self._up[1] * y

    def _place(self, x, y):
        dx, dy = self._step(x, y)
        return self._origin[0] + dx, self._origin[1] + dy

    def _data(self, outline):
        return path_data((c, [self._place(*point) for point in points]) for c, points in _segments(outline))

    def tone(self, colour, shade=0.0):
        """How a material looks in this pen's light and at its distance."""
        if colour == GLASS:
            colour = LAMP if self.mood.lamps else "#44507c"
        if not isinstance(colour, Glow):
            colour = mix(multiply(colour, self._light), self.mood.shadow, shade)
            if self.mood.lamps and self._light == self.mood.light:
                # Without a veil of the sky's colour, greens and sands go muddy after dark.
                colour = mix(colour, self.mood.haze, 0.2)
        return mix(colour, self.mood.haze, self._haze)

    def _fill(self, outline, fill, opacity=1):
        clear = f' fill-opacity="{opacity:g}"' if opacity < 1 else ""
        self._document.add(f'<path d="{self._data(outline)}" fill="{fill}"{clear}/>')

    def path(self, outline, colour, opacity=1):
        self._fill(outline, self.tone(colour), opacity)

    def solid(self, outline, colour):
        """A shape with its right side in shade, so that it looks round."""
        if self.distant:
            self.path(outline, colour)
            return
        stops = [(0.62, self.tone(colour), 1), (0.622, self.tone(colour, 0.24), 1)]
        self._fill(outline, self._document.gradient(stops, "across"))

    def wash(self, outline, top, bottom, opacities=(1, 1)):
        stops = [(0, self.tone(top), opacities[0]), (1, self.tone(bottom), opacities[1])]
        self._fill(outline, self._document.gradient(stops))

    def line(self, outline, colour, width=4, opacity=1):
        clear = f' stroke-opacity="{opacity:g}"' if opacity < 1 else ""
        self._document.add(
            f'<path d="{self._data(outline)}" fill="none" stroke="{self.tone(colour)}" '
            f'stroke-width="{number(width * math.hypot(*self._up))}"{clear}/>'
        )

    def _circle(self, x, y, radius, paint):
        cx, cy = self._place(x, y)
        r = radius * math.hypot(*self._up)
        self._document.add(f'<circle cx="{number(cx)}" cy="{number(cy)}" r="{number(r)}" {paint}/>')

    def disc(self, x, y, radius, colour):
        """Discs, rings and halos are placed by their centre."""
        self._circle(x, y, radius, f'fill="{self.tone(colour)}"')

    def ring(self, x, y, radius, colour, width=4):
        width = number(width * math.hypot(*self._up))
        self._circle(x, y, radius, f'fill="none" stroke="{self.tone(colour)}" stroke-width="{width}"')

    def halo(self, x, y, radius, colour=LAMP, strength=0.5):
        stops = [(0, colour, strength), (0.45, colour, strength * 0.35), (1, colour, 0)]
        self._circle(x, y, radius, f'fill="{self._document.gradient(stops, "outward")}"')

    def box(self, x, y, w, h, colour):
        self.path(square(x, y, w, h), colour)

    def block(self, x, y, w, h, colour):
        self.solid(square(x, y, w, h), colour)

    def taper(self, x, y, foot, top, h, colour):
        self.at(x, y).turned([(foot / 2, 0), (top / 2, h)], colour)

    def turned(self, profile, colour):
        """A symmetrical solid, from the (radius, height) points of its right edge."""
        self.solid(polyline([*profile, *((-r, y) for r, y in reversed(profile))]) + " Z", colour)

    def spire(self, x, y, w, h, colour):
        self.solid(wedge(x, y, w, h), colour)

    def flare(self, x, y, foot, top, h, colour):
        """A taper with hollow sides, like a tent or a temple roof."""
        a, b = foot / 2, top / 2
        c = b + (a - b) * 0.22
        self.at(x, y).solid(f"M{-a} 0 Q{-c} {h * 0.25} {-b} {h} H{b} Q{c} {h * 0.25} {a} 0 Z", colour)

    def dome(self, x, y, w, h, colour):
        r = w / 2
        side = f"{-r} {h * 0.58} {-r * 0.52} {h} 0 {h} {r * 0.52} {h} {r} {h * 0.58} {r} 0"
        self.at(x, y).solid(f"M{-r} 0 C{side} Z", colour)

    def onion(self, x, y, w, h, colour):
        foot, belly, neck = w * 0.38, w * 0.78, w * 0.1
        left = f"{-belly} {h * 0.48} {-neck} {h * 0.66} 0 {h}"
        right = f"{neck} {h * 0.66} {belly} {h * 0.48} {foot} 0"
        self.at(x, y).solid(f"M{-foot} 0 C{left} {right} Z", colour)

    def row(self, x, y, span, count, w, h, colour=GLASS, shape=arch, floors=1, pitch=0):
        """`count` like shapes across `span`, repeated on `floors` floors that are `pitch` apart."""
        if self.distant and colour == GLASS and floors > 3:
            return
        places = [(cx, y + i * pitch) for i in range(floors) for cx in spread(span, count, x)]
        self.path(" ".join(shape(cx, cy, w, h) for cx, cy in places), colour)

    def opening(self, x, y, w, h, colour=GLASS, shape=arch):
        self.path(shape(x, y, w, h), colour)

    def storey(self, x, y, w, h, colour, bays=0, floors=1, shape=arch):
        """A wall with a cornice and evenly spaced windows. A tall one is shaded as a tower."""
        (self.block if w < 260 else self.box)(x, y, w, h, colour)
        self.box(x, y + h - 7, w + 12, 8, lighter(colour))
        if bays:
            pitch = (h - 10) / floors
            width = min(w * 0.9 / bays * 0.46, pitch * 0.42)
            self.row(x, y + pitch * 0.22, w * 0.9, bays, width, pitch * 0.58, GLASS, shape, floors, pitch)

    def colonnade(self, x, y, w, h, count, colour):
        width = w / count * 0.52
        recess = darker(colour, 0.62)
        self.wash(
            square(x, y, w - width, h), recess, Glow("#f0a04c") if self.mood.lamps else darker(colour, 0.4)
        )
        self.row(x, y, w, count, width, h, colour, square)
        self.row(x, y, w, count, width * 1.35, 6, lighter(colour), square, 2, h - 6)
        self.box(x, y + h, w + 6, h * 0.1 + 4, colour)

    def pediment(self, x, y, w, h, colour):
        self.opening(x, y, w, h, lighter(colour), wedge)
        self.opening(x, y + h * 0.13, w * 0.72, h * 0.66, darker(colour, 0.2), wedge)

    def rampart(self, x, y, w, h, colour, tooth=26):
        count = max(3, round(w / tooth))
        self.row(x, y + h - 1, w + w / count * 0.4, count, w / count * 0.62, tooth * 0.6, colour, square)
        (self.block if w < 260 else self.box)(x, y, w, h, colour)

    def finial(self, x, y, h, colour):
        self.line(f"M{x} {y - 3} V{y + h}", colour, 4)
        self.disc(x, y + h * 0.35, 3 + h * 0.08, colour)

    def cross(self, x, y, h, colour):
        self.line(f"M{x} {y - 3} V{y + h} M{x - h * 0.24} {y + h * 0.68} H{x + h * 0.24}", colour, 4)
