"""Pieces of architecture that turn up in several cities."""

from .colours import (
    FOAM,
    GLASS,
    GOLD,
    Glow,
    IRON,
    LAMP,
    LEAD,
    MARBLE,
    PASTELS,
    RED,
    SLATE,
    TILE,
    WHITE,
    darker,
    lighter,
)
from .pen import arch, lancet, pebble, polar, polyline, spread, square


def clock(p, x, y, radius, rim=GOLD):
    p.disc(x, y, radius, rim)
    p.disc(x, y, radius * 0.82, Glow("#fff2c8") if p.mood.lamps else WHITE)
    p.line(f"M{x} {y + radius * 0.62} V{y} L{x + radius * 0.4} {y - radius * 0.2}", IRON, radius * 0.13)


def rose_window(p, x, y, radius, colour):
    p.disc(x, y, radius, GLASS)
    p.line(spokes(x, y, radius, 12), colour, 3)
    p.ring(x, y, radius, lighter(colour), 6)
    p.disc(x, y, radius * 0.28, colour)


def spokes(x, y, radius, count):
    return " ".join(polyline([(x, y), polar(radius, 360 * i / count, x, y)]) for i in range(count))


def star(p, x, y, radius, colour):
    points = [polar(radius * (0.42 if i % 2 else 1), 90 + 36 * i, x, y) for i in range(10)]
    p.path(polyline(points) + " Z", colour)


def flag(p, x, y, colour=RED, height=70):
    p.line(f"M{x} {y} V{y + height}", IRON, 3)
    p.at(x, y + height).path("M0 0 Q12 6 24 0 36 -6 48 0 V-28 Q36 -34 24 -28 12 -22 0 -28 Z", colour)


def statue(p, colour, wings=False):
    """A robed figure, 60 high."""
    if wings:
        p.path("M0 34 Q-26 40 -28 68 Q-10 58 0 44 Q10 58 28 68 Q26 40 0 34 Z", colour)
    p.path("M-10 0 -6 28 -10 44 Q0 52 10 44 L6 28 10 0 Z", colour)
    p.disc(0, 54, 6, colour)
    p.line("M8 43 13 32 19 36 M-8 43 -13 30", colour, 4)
    p.line("M19 2 V62", colour, 2)


def horse(p, colour):
    p.path("M-34 30 Q-36 50 -14 48 H14 L26 72 34 74 48 58 42 53 33 58 28 32 Q0 22 -34 30 Z", colour)
    p.line(
        "M-28 32 -32 0 M-20 30 -14 16 -18 0 M18 30 V0 M26 36 42 32 40 18 M-33 44 Q-46 42 -44 20", colour, 6
    )


def horseman(p, colour):
    horse(p, colour)
    p.line("M2 34 -2 50 V70 L16 78", colour, 9)
    p.disc(-2, 82, 6, colour)


def minaret(p, height, colour=MARBLE, cap=LEAD, balconies=2):
    p.taper(0, 0, 26, 16, height - 84, colour)
    p.spire(0, height - 86, 21, 86, cap)
    for i in range(balconies):
        y = height - 140 - i * 68
        p.taper(0, y - 12, 18, 36, 12, darker(colour, 0.15))
        p.box(0, y, 36, 9, LAMP if p.mood.lamps else lighter(colour))


def cupola(p, w, colour, roof, drum=None, rise=0.62):
    """A ribbed dome with a lantern, on a drum of columns."""
    drum = drum or w * 0.4
    p.colonnade(0, 0, w * 1.12, drum, max(4, round(w / 19)), colour)
    foot, h = drum * 1.1 + 4 + w * 0.1, w * rise
    p.storey(0, drum * 1.1 + 3, w, w * 0.1 + 2, colour)
    p.dome(0, foot + 2, w, h, roof)
    ribs = [f"M{x} {foot + 4} Q{x} {foot + h * 0.75} {x * 0.15} {foot + h - 2}" for x in spread(w, 5)]
    p.line(" ".join(ribs), lighter(roof), 3)
    p.storey(0, foot + h - 4, w * 0.17, w * 0.22, colour, 2)
    p.flare(0, foot + h + w * 0.22 - 3, w * 0.22, 2, w * 0.24, roof)


def gothic_tower(p, w, h, roof_height, colour, roof=SLATE, floors=3):
    """A square tower under a steep roof, with a turret at each corner."""
    p.storey(0, 0, w, h, colour, 2, floors, lancet)
    p.spire(0, h, w * 0.86, roof_height, roof)
    p.finial(0, h + roof_height - 6, 26, GOLD)
    for side in p.both(w * 0.46, h - w * 0.2):
        side.block(0, 0, w * 0.19, w * 0.4, colour)
        side.spire(0, w * 0.4, w * 0.25, roof_height * 0.42, roof)


def arched_bridge(p, span, count, h, colour):
    bay = span / count
    outline = f"M{-span / 2} 0"
    for x in spread(span, count):
        a, b = x - bay * 0.4, x + bay * 0.4
        outline += f" H{a} C{a} {h * 0.92} {b} {h * 0.92} {b} 0"
    p.path(f"{outline} H{span / 2} V{h} H{-span / 2} Z", colour)
    p.row(0, 0, span + bay, count + 1, bay * 0.13, h * 0.7, darker(colour), lancet)
    p.box(0, h - 6, span, 12, lighter(colour, 0.25))


def cables(p, half_span, top, deck, colour, width=6):
    """The main cable and hangers of a suspension bridge with towers at either end of its span."""
    sag = top - deck - 24

    def height(x):
        return top - sag * (1 - ((x - 2 * half_span * round(x / (2 * half_span))) / half_span) ** 2)

    p.line(" ".join(f"M{x} {deck} V{height(x)}" for x in range(-720, 721, 30)), colour, 2.5, 0.8)
    spans = [
        f"M{x - half_span} {top} Q{x} {top - 2 * sag} {x + half_span} {top}" for x in spread(6 * half_span, 3)
    ]
    p.line(" ".join(spans), colour, width)


def lattice(p, profile, colour, width=3):
    """Cross-bracing between the (radius, height) levels of a symmetrical tower."""
    bays = zip(profile, profile[1:])
    p.line(" ".join(f"M{-a} {y} {b} {z} {-b} {z} {a} {y}" for (a, y), (b, z) in bays), colour, width)


def ferris_wheel(p, radius, colour, cabins, count=20, shape=pebble):
    hub = radius + 50
    p.line(spokes(0, hub, radius, count), colour, 2.5)
    p.ring(0, hub, radius, colour, 7)
    p.ring(0, hub, radius * 0.9, colour, 4)
    p.line(f"M{-radius * 0.36} 0 0 {hub} {radius * 0.36} 0", WHITE, 13)
    p.disc(0, hub, 19, colour)
    for i in range(count):
        x, y = polar(radius + 8, 360 * i / count, 0, hub)
        p.opening(x, y - 16, 42, 28, cabins[i % len(cabins)], shape)
        p.box(x, y - 5, 26, 10, GLASS)


def house(p, w, h, colour, roof=TILE, floors=2):
    p.box(0, 0, w, h, colour)
    p.box(w * 0.39, 0, w * 0.22, h, darker(colour, 0.18))
    p.path(f"M{-w / 2 - 7} {h} {-w * 0.26} {h + 24} H{w * 0.26} L{w / 2 + 7} {h} Z", roof)
    p.row(-w * 0.1, h / floors * 0.3, w * 0.7, max(2, int(w / 36)), 11, 18, GLASS, square, floors, h / floors)


def houses(p, left, right, colours=PASTELS, roof=TILE, height=90):
    while left < right:
        w = p.random.randint(72, 104)
        h = height + p.random.randint(-20, 24)
        house(p.at(left + w / 2), w, h, p.random.choice(colours), roof, max(1, h // 42))
        left += w


def skyscraper(p, w, h, colour):
    p.block(0, h - 1, w * 0.6, 22, darker(colour, 0.15))
    p.block(0, 0, w, h, colour)
    places = [(x, y) for x in spread(w * 0.84, int(w / 24)) for y in range(20, h - 24, 34)]
    p.path(" ".join(square(x, y, 10, 16) for x, y in places if p.random.random() < 0.6), GLASS, 0.8)


def fountain(p, colour=MARBLE):
    for side in p.both():
        side.line("M0 70 Q14 190 44 60 M0 70 Q46 150 76 22", FOAM, 4, 0.8)
    p.turned([(16, 16), (7, 30), (7, 54), (40, 68), (40, 74), (4, 74), (4, 100)], colour)
    p.taper(0, 0, 170, 190, 22, colour)


def lighthouse(p, height, colour, cap=RED):
    if p.mood.lamps:
        for side in p.both(0, height + 24):
            for reach in (220, 380, 560):
                side.path(f"M0 0 {reach} {reach * 0.11} V{-reach * 0.11} Z", LAMP, 0.09)
        p.halo(0, height + 24, 130)
    p.taper(0, 0, 96, 60, height, colour)
    p.row(-4, height * 0.2, 20, 1, 13, 26, floors=3, pitch=height * 0.26)
    p.box(0, height, 50, 48, LAMP)
    p.row(0, height, 72, 3, 4, 48, cap, square)
    p.taper(0, height - 12, 64, 92, 20, cap)
    p.dome(0, height + 46, 62, 30, cap)
    p.finial(0, height + 76, 22, cap)


def waterfall(p, w, h):
    p.wash(
        f"M{-w / 2} 0 V{h - 30} Q{-w / 2} {h} {-w / 2 + 24} {h} H{w / 2 - 24} Q{w / 2} {h} "
        f"{w / 2} {h - 30} V0 Z",
        "#8cdce8",
        "#f0fafc",
    )
    streaks = [
        f"M{x} {h - p.random.uniform(12, h * 0.3)} V{p.random.uniform(20, h * 0.5)}"
        for x in spread(w - 16, int(w / 20))
    ]
    p.line(" ".join(streaks), WHITE, 5, 0.65)
    spray = [arch(x, 0, 96, p.random.randint(48, 76)) for x in spread(w + 50, int(w / 55) + 1)]
    p.path(" ".join(spray), FOAM)


def rainbow(p, radius):
    for i, colour in enumerate(("#ff8c9c", "#ffe27c", "#94f0bc", "#9cb4ff")):
        r = radius - i * 13
        p.line(f"M{-r} 0 C{-r} {r * 1.33} {r} {r * 1.33} {r} 0", Glow(colour), 13, 0.55)
