"""Colour arithmetic and the building materials. Materials are given as they look at noon."""


class Glow(str):
    """A colour that gives its own light, so the time of day leaves it alone."""


def _channels(colour):
    return [int(colour[i : i + 2], 16) for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(value):02x}" for value in channels)


def mix(first, second, share):
    return _colour(a + (b - a) * share for a, b in zip(_channels(first), _channels(second)))


def multiply(colour, light):
    return _colour(a * b / 255 for a, b in zip(_channels(colour), _channels(light)))


def darker(colour, share=0.25):
    return mix(colour, "#33274f", share)


def lighter(colour, share=0.35):
    return mix(colour, "#fffaf0", share)


# Dark by day and lit after sunset.
GLASS = "glass"
LAMP = Glow("#ffdf8e")

WHITE = "#f7f1e6"
MARBLE = "#ece0d0"
CREAM = "#f0d7a8"
SAND = "#e6bb7c"
STONE = "#cdb496"
GREY = "#a9abb8"
SLATE = "#5d6f94"
LEAD = "#8198b4"
IRON = "#3b3a5a"
WOOD = "#855039"
BRICK = "#b9553f"
TILE = "#d4673f"
RED = "#dc4038"
ROSE = "#e8998a"
PINK = "#f6a9c2"
ORANGE = "#f0903c"
GOLD = "#f6bf3a"
YELLOW = "#f7d35e"
COPPER = "#5db8a0"
TEAL = "#2aa5ad"
BLUE = "#3f7fd0"
STEEL = "#86aed2"
VIOLET = "#9a7ad6"
GRASS = "#6fb257"
LEAF = "#3f9460"
PINE = "#27694f"
ROCK = "#a5877a"
FOAM = "#dff4f7"

PASTELS = (ROSE, YELLOW, COPPER, CREAM, STEEL, ORANGE, PINK)
BRIGHTS = (RED, GOLD, TEAL, ORANGE, BLUE, GRASS, PINK, VIOLET)
