"""Round-ended capitals drawn as strokes, so a picture needs no font and a name can follow a curve."""

import math

from svg import line, place

# Width and strokes of each capital, which is 100 high and hangs from y = 0.
_O = "M42 0C-14 0 -14 100 42 100C98 100 98 0 42 0Z"
_C = "M70 10C40 -12 0 6 0 50S40 112 70 90"
_P = "M0 100V0H28C70 0 70 56 28 56H0"
_U = "M0 0V62C0 113 68 113 68 62V0"
LETTERS = {
    " ": (14, ""),
    "A": (76, "M0 100L38 0L76 100M13 70H63"),
    "B": (62, "M0 0H28C64 0 64 46 28 46H0H30C73 46 73 100 30 100H0Z"),
    "C": (70, _C),
    "Ç": (70, _C + "M44 102Q54 124 34 128"),
    "D": (72, "M0 0H24C88 0 88 100 24 100H0Z"),
    "E": (56, "M56 0H0V100H56M0 49H46"),
    "F": (54, "M54 0H0V100M0 50H44"),
    "G": (76, "M70 10C40 -12 0 6 0 50S44 110 76 90V56H48"),
    "H": (66, "M0 0V100M66 0V100M0 50H66"),
    "I": (0, "M0 0V100"),
    "İ": (0, "M0 0V100M0 -37V-33"),
    "J": (48, "M48 0V68C48 106 10 106 0 86"),
    "K": (64, "M0 0V100M60 0L0 62M22 42L64 100"),
    "L": (52, "M0 0V100H52"),
    "M": (86, "M0 100V0L43 66L86 0V100"),
    "N": (68, "M0 100V0L68 100V0"),
    "O": (84, _O),
    "P": (60, _P),
    "R": (62, _P + "M32 56L62 100"),
    "S": (60, "M56 10C30 -10 2 4 3 25C4 54 60 42 60 73C60 102 20 108 0 87"),
    "T": (68, "M0 0H68M34 0V100"),
    "U": (68, _U),
    "Ü": (68, _U + "M17 -35V-32M51 -35V-32"),
    "V": (74, "M0 0L37 100L74 0"),
    "W": (112, "M0 0L28 100L56 18L84 100L112 0"),
    "Y": (70, "M0 0L35 56L70 0M35 56V100"),
    "Z": (64, "M2 0H62L0 100H64"),
}
GAP = 38
TIGHT_PAIRS = {"TA", "AT", "VA", "AV", "YA", "AY", "LY", "PA"}
WEIGHT = 19


def _set(text):
    """Where the middle of each letter lies from the middle of the text, and the text's width."""
    middles, x = [], 0
    for i, letter in enumerate(text):
        if i:
            x += GAP - 18 * (text[i - 1 : i + 1] in TIGHT_PAIRS)
        middles.append(x + LETTERS[letter][0] / 2)
        x += LETTERS[letter][0]
    return [(letter, middle - x / 2) for letter, middle in zip(text, middles) if letter != " "], x


def _letter(letter, x, y, colour):
    width, strokes = LETTERS[letter]
    return place(x - width / 2, y - 50, line(strokes, colour, WEIGHT))


def straight(text, x, y, height, colour, room=math.inf):
    """Text centred on x, y, made smaller if it would be wider than `room`."""
    letters, width = _set(text)
    return place(
        x,
        y,
        [_letter(letter, middle, 0, colour) for letter, middle in letters],
        scale=min(height / 100, room / max(width, 1)),
    )


def arched(text, x, y, radius, height, colour):
    """Text along the top of the circle around x, y."""
    scale = height / 100
    return [
        place(
            x,
            y,
            _letter(letter, 0, -radius / scale, colour),
            scale=scale,
            turn=math.degrees(middle * scale / (radius - height / 4)),
        )
        for letter, middle in _set(text)[0]
    ]
