"""The times of day. The last four are pale, for the sections that have dark cells."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Mood:
    sky: str  # four colours, from the top of the picture down to the horizon
    water: str  # two colours, from the horizon down
    haze: str  # what distant things fade into
    shadow: str  # what the unlit side of things fades into
    light: str  # falls on everything
    floodlight: str  # falls on the main sight instead
    sun: str
    lamps: bool = False
    stars: int = 0
    moon: bool = False
    snow: bool = False
    pale: bool = False


DAY = Mood(
    sky="#155cb0 #2a86d4 #62b8ea #c4e9f0",
    water="#35a3d2 #10427e",
    haze="#7db4da",
    shadow="#2c4a86",
    light="#f4f6fa",
    floodlight="#fbf5ec",
    sun="#fff8d6",
)
LAGOON = Mood(
    sky="#0d5f86 #168fa8 #54c2bf #e0f2c8",
    water="#27b2b4 #0b4a6c",
    haze="#6cb8b8",
    shadow="#1f5470",
    light="#eef6ee",
    floodlight="#fbf4e2",
    sun="#fffbd8",
)
GOLDEN = Mood(
    sky="#174e8c #3488c0 #f2b47c #ffd070",
    water="#4a9cb8 #173a62",
    haze="#d19f84",
    shadow="#583c68",
    light="#f2d4b4",
    floodlight="#e8bea2",
    sun="#fff2c0",
)
SUNSET = Mood(
    sky="#35286f #84408e #ee7268 #ffc477",
    water="#b85a84 #261d58",
    haze="#bb5f84",
    shadow="#35205c",
    light="#946494",
    floodlight="#8c5a90",
    sun="#ffe9ae",
    lamps=True,
)
DUSK = Mood(
    sky="#171e5a #37388f #8f5cb4 #f79ba4",
    water="#6c54a8 #171a4c",
    haze="#7d5aa8",
    shadow="#261f5c",
    light="#8478c8",
    floodlight="#ecc8c8",
    sun="#ffe8d4",
    lamps=True,
    stars=24,
)
NIGHT = Mood(
    sky="#0a1236 #13286a #23549e #58a0c8",
    water="#1f5590 #091238",
    haze="#27508e",
    shadow="#181f52",
    light="#5a74c4",
    floodlight="#ecd0b4",
    sun="#f8f2d8",
    lamps=True,
    stars=60,
    moon=True,
)
DAWN = Mood(
    sky="#2c3f94 #5566c0 #b488cc #ffbfa8",
    water="#8c7cc8 #2e3478",
    haze="#9c7cbc",
    shadow="#483a86",
    light="#ccb4d8",
    floodlight="#ffe8e0",
    sun="#fff2d4",
)
PEACH = Mood(
    sky="#d47c74 #f6b89c #fbcfa8 #ffecc4",
    water="#94d2d4 #4c94b8",
    haze="#ecbba6",
    shadow="#7c5a7c",
    light="#fdeee4",
    floodlight="#ffffff",
    sun="#fffdf2",
    pale=True,
)
MIST = Mood(
    sky="#4f98c8 #a0d2ea #c0e4f0 #f4f6e4",
    water="#78ccdc #4a9cc0",
    haze="#b0d0de",
    shadow="#4c6c9c",
    light="#f6fafc",
    floodlight="#f8f6f2",
    sun="#fffef4",
    pale=True,
)
SNOW = Mood(
    sky="#728cc6 #b4c6ea #ced6f2 #fae4e2",
    water="#cfdcf0 #7f9ccc",
    haze="#bec6e4",
    shadow="#56609c",
    light="#f2f2fc",
    floodlight="#faf4f6",
    sun="#fffaf0",
    snow=True,
    pale=True,
)
BLOSSOM = Mood(
    sky="#b386c4 #eec4de #fbdfe4 #fff2e0",
    water="#dcd0ec #8490cc",
    haze="#d8b8d8",
    shadow="#66569c",
    light="#fcf0f6",
    floodlight="#fcf2f6",
    sun="#fffcf4",
    pale=True,
)
