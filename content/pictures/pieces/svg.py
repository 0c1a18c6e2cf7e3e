"""Just enough SVG for Qt: paths, plain shapes and gradients, each returned as a string.

Qt ignores clip paths, masks and filters, and it fades a group's children one by one, so holes
are cut with the even-odd rule and see-through shapes are kept from overlapping.
"""

import math
import re
import zlib

INK = "#23264a"
PAPER = "#fff8ec"
WHITE = "#ffffff"
CORAL = "#f2545b"
GREEN = "#35b663"
BLUE = "#3d8bf2"
GOLD = "#ffc533"
PURPLE = "#8f5ce0"

_gradients = {}


def num(value):
    return f"{round(value, 2) or 0:g}"


def element(tag, content=None, **attributes):
    text = "".join(
        f' {name.replace("_", "-")}="{value if isinstance(value, str) else num(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{text}/>\n" if content is None else f"<{tag}{text}>\n{content}</{tag}>\n"


def flatten(parts):
    return parts if isinstance(parts, str) else "".join(flatten(part) for part in parts)


def document(parts, width=128, height=None):
    height = height or width
    body = flatten(parts)
    used = sorted(set(re.findall(r"url\(#(\w+)\)", body)))
    defs = element("defs", "".join(_gradients[name] for name in used)) if used else ""
    return element(
        "svg",
        defs + body,
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=f"0 0 {width} {height}",
    )


def group(*parts, **attributes):
    return element("g", flatten(parts), **attributes)


def place(x, y, *parts, scale=1, turn=0, mirror=False):
    """Puts the origin of `parts` at x, y."""
    steps = [f"translate({num(x)} {num(y)})"]
    if turn:
        steps.append(f"rotate({num(turn)})")
    if scale != 1 or mirror:
        steps.append(f"scale({-scale if mirror else scale:.4g} {scale:.4g})")
    return group(parts, transform=" ".join(steps))


def centred(x, y, size, piece, turn=0):
    """Draws a 128-square piece `size` across, with its centre at x, y."""
    return place(x, y, place(-64, -64, piece), scale=size / 128, turn=turn)


def path(d, fill=None, **more):
    return element("path", d=d, fill=fill, **more)


def holed(d, fill=None, **more):
    """A path whose inner outlines are holes."""
    return path(d, fill, fill_rule="evenodd", **more)


def line(d, colour, width, fill="none", **more):
    return path(
        d,
        fill,
        stroke=colour,
        stroke_width=width,
        stroke_linecap="round",
        stroke_linejoin="round",
        **more,
    )


def circle(x, y, r, fill=None, **more):
    return element("circle", cx=x, cy=y, r=r, fill=fill, **more)


def ring(x, y, r, colour, width, **more):
    return circle(x, y, r, "none", stroke=colour, stroke_width=width, **more)


def ellipse(x, y, rx, ry, fill=None, **more):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **more)


def rect(x, y, width, height, fill=None, r=None, **more):
    return element("rect", x=x, y=y, width=width, height=height, rx=r, fill=fill, **more)


def polar(x, y, r, degrees):
    """The point `r` away from x, y, at an angle counted clockwise from straight up."""
    return x + r * math.sin(math.radians(degrees)), y - r * math.cos(math.radians(degrees))


def pair(point):
    return f"{num(point[0])} {num(point[1])}"


def polyline_d(points):
    return "M" + "L".join(map(pair, points))


def polygon_d(points):
    return polyline_d(points) + "Z"


def rounded_d(points, r):
    """A polygon whose corners turn `r` before their tips."""

    def towards(corner, other):
        share = min(0.5, r / math.dist(corner, other))
        return pair([a + (b - a) * share for a, b in zip(corner, other)])

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return (
        "M"
        + "L".join(
            f"{towards(corner, before)}Q{pair(corner)} {towards(corner, after)}"
            for before, corner, after in corners
        )
        + "Z"
    )


def circle_d(x, y, r, ry=None):
    arc = f"a{pair((r, ry or r))} 0 1 0 "
    return f"M{pair((x - r, y))}{arc}{num(2 * r)} 0{arc}{num(-2 * r)} 0Z"


def box_d(x, y, width, height, r=0):
    points = [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]
    return rounded_d(points, r) if r else polygon_d(points)


def star_points(x, y, outer, inner, tips=5):
    return [polar(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips)]


def star_d(x, y, r):
    return rounded_d(star_points(x, y, r, r * 0.52), r * 0.15)


def twinkle_d(x, y, r):
    """A four-pointed glint."""
    return (
        f"M{pair((x, y - r))}"
        + "".join(
            f"Q{pair(polar(x, y, r * 0.12, angle - 45))} {pair(polar(x, y, r, angle))}"
            for angle in (90, 180, 270, 360)
        )
        + "Z"
    )


def perforated_d(x, y, width, height, pitch, bite):
    """The outline of a postage stamp."""
    corners = [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]
    d = f"M{pair(corners[0])}"
    for start, end in zip(corners, corners[1:] + corners[:1]):
        length = math.dist(start, end)
        holes = round(length / pitch)
        for i in range(holes):
            middle = (i + 0.5) * length / holes
            enter, leave = (
                [a + (b - a) * along / length for a, b in zip(start, end)]
                for along in (middle - bite, middle + bite)
            )
            d += f"L{pair(enter)}A{pair((bite, bite))} 0 0 0 {pair(leave)}"
        d += f"L{pair(end)}"
    return d + "Z"


def mix(colour, other, share):
    channels = [(int(colour[i : i + 2], 16), int(other[i : i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def lighter(colour, share=0.25):
    return mix(colour, WHITE, share)


def darker(colour, share=0.25):
    return mix(colour, "#2a1040", share)


def _gradient(tag, stops, **geometry):
    body = "".join(
        element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
        for offset, colour, opacity in stops
    )
    name = f"g{zlib.crc32((tag + body + repr(geometry)).encode()):08x}"
    _gradients[name] = element(tag, body, id=name, **geometry)
    return f"url(#{name})"


def shade(*colours, across=False):
    """A fill that runs through `colours` from top to bottom, or from left to right."""
    stops = [(i / (len(colours) - 1), colour, None) for i, colour in enumerate(colours)]
    return _gradient("linearGradient", stops, x1=0, y1=0, x2=int(across), y2=int(not across))


def glow(colour, x, y, r, strength=1):
    """A fill that fades to nothing `r` away from x, y."""
    stops = [(0, colour, strength), (0.5, colour, strength * 0.5), (1, colour, 0)]
    return _gradient("radialGradient", stops, cx=x, cy=y, r=r, gradientUnits="userSpaceOnUse")
