"""The passport's rubber stamps, one for each city."""

import random
from typing import Callable, NamedTuple

import landmarks as sights
from glyphs import PLANE_D
from landmarks import birds, cloud, inked, sun
from lettering import arched, straight
from svg import (
    PAPER,
    box_d,
    centred,
    circle_d,
    document,
    line,
    pair,
    path,
    perforated_d,
    place,
    polar,
    polygon_d,
    rounded_d,
    star_d,
    star_points,
)

SIZE = 400
MIDDLE = SIZE / 2

# The game writes the date between these heights, so nothing is drawn there from x 110 to 290.
DATE_TOP = 290
DATE_BOTTOM = 335


def regular(corners, r, turn=0):
    return [polar(MIDDLE, MIDDLE, r, turn + i * 360 / corners) for i in range(corners)]


def scalloped(lobes, r, bulge):
    points = regular(lobes, r)
    return (
        f"M{pair(points[-1])}" + "".join(f"A{bulge} {bulge} 0 0 1 {pair(p)}" for p in points) + "Z"
    )


def double(outline, inner=None, dashes=None):
    """A heavy border with a fine one inside it."""

    def draw(ink):
        shrunk = place(
            MIDDLE,
            MIDDLE,
            place(-MIDDLE, -MIDDLE, line(outline, ink, 2.6, stroke_dasharray=dashes)),
            scale=0.94,
        )
        return [
            line(outline, ink, 7, ink, fill_opacity=0.05),
            line(inner, ink, 2.5, stroke_dasharray=dashes) if inner else shrunk,
        ]

    return draw


def disc(r):
    return circle_d(MIDDLE, MIDDLE, r)


DOTS = "0.1 7"
DASHES = "9 7"


def name_on_arc(stamp):
    height = 24 if len(stamp.name) > 9 else 32
    return [arched(stamp.name, MIDDLE, MIDDLE, 140, height, stamp.ink), scene(stamp, 266, 0.96)]


def name_on_top(stamp):
    return [straight(stamp.name, MIDDLE, 76, 38, stamp.ink, room=260), scene(stamp, 268, 1)]


def name_on_bar(stamp):
    return [
        path(box_d(48, 46, 304, 58, 8), stamp.ink),
        straight(stamp.name, MIDDLE, 77, 29, PAPER, room=272),
        scene(stamp, 270, 1),
    ]


def name_on_ribbon(stamp):
    ribbon = polygon_d([(30, 230), (370, 230), (356, 256), (370, 282), (30, 282), (44, 256)])
    return [
        scene(stamp, 222, 1, ground=False),
        path(ribbon, stamp.ink),
        straight(stamp.name, MIDDLE, 258, 26, PAPER, room=268),
    ]


def name_below(stamp):
    return [scene(stamp, 220, 1), straight(stamp.name, MIDDLE, 264, 31, stamp.ink, room=280)]


def scene(stamp, base, scale, ground=True):
    waves = "M-130 9" + "q6.5 6 13 0t13 0" * 10
    floor = [sights.pen("M-134 0H134", 4), sights.pen(waves, 2.5) if stamp.by_water else ""]
    return place(MIDDLE, base, inked(stamp.ink, stamp.sight, floor if ground else ""), scale=scale)


class Stamp(NamedTuple):
    name: str
    country: str
    ink: str
    border: Callable
    layout: Callable
    sight: list
    by_water: bool = False


STAMPS = {
    "ISTANBUL": Stamp(
        "İSTANBUL",
        "TÜRKİYE",
        "#c8323f",
        double(scalloped(28, 184, 27), disc(175)),
        name_on_arc,
        [sun(0, -98, 56), sights.mosque()],
        True,
    ),
    "MOSCOW": Stamp(
        "MOSKOVA",
        "RUSYA",
        "#2b4fa8",
        double(
            "M200 10C230 40 372 40 372 170V366Q372 386 352 386H48Q28 386 28 366V170C28 40 170 40 200 10Z"
        ),
        name_below,
        [sun(0, -84, 72), sights.saint_basil()],
    ),
    "SAN FRANCISCO": Stamp(
        "SAN FRANCİSCO",
        "ABD",
        "#d9541e",
        double(box_d(18, 18, 364, 368, 44)),
        name_on_bar,
        [sun(0, -96, 34), cloud(-108, -112), birds(98, -136), sights.golden_gate()],
        True,
    ),
    "PARIS": Stamp(
        "PARİS",
        "FRANSA",
        "#6b3fa8",
        double(disc(190), disc(178), DOTS),
        name_on_ribbon,
        [
            sun(0, -76, 70),
            cloud(-96, -44),
            cloud(92, -84),
            birds(-104, -110),
            place(0, 0, sights.eiffel_tower(), scale=1.12),
        ],
    ),
    "LONDON": Stamp(
        "LONDRA",
        "İNGİLTERE",
        "#1f3a70",
        double(rounded_d(regular(8, 203, 22.5), 10)),
        name_below,
        [cloud(62, -112), birds(-66, -140), sights.westminster()],
        True,
    ),
    "TOKYO": Stamp(
        "TOKYO", "JAPONYA", "#d22f5a", double(scalloped(12, 180, 80)), name_on_arc, [sights.fuji()]
    ),
    "NEW YORK": Stamp(
        "NEW YORK",
        "ABD",
        "#12806f",
        double(
            "M20 46Q110 40 200 12Q290 40 380 46V250C380 350 300 384 200 390C100 384 20 350 20 250Z"
        ),
        name_on_ribbon,
        [sun(0, -104, 52), sights.manhattan()],
    ),
    "ARGA": Stamp(
        "AGRA",
        "HİNDİSTAN",
        "#b8560f",
        double(
            "M200 10Q222 34 258 34Q300 34 308 72Q352 76 352 124Q380 138 378 178V386H22V178"
            "Q20 138 48 124Q48 76 92 72Q100 34 142 34Q178 34 200 10Z",
            dashes=DOTS,
        ),
        name_below,
        [sun(0, -98, 62), sights.taj_mahal()],
    ),
    "BARCELONA": Stamp(
        "BARSELONA",
        "İSPANYA",
        "#a82a7c",
        double(
            rounded_d(
                [(200, 8), (380, 84), (380, 330), (270, 388), (130, 388), (20, 330), (20, 84)], 14
            )
        ),
        name_on_ribbon,
        [sun(0, -88, 74), birds(88, -112), cloud(-108, -84), sights.sagrada_familia()],
    ),
    "GIZA": Stamp(
        "GİZE",
        "MISIR",
        "#9a6a12",
        double(rounded_d([(62, 18), (338, 18), (392, 386), (8, 386)], 16)),
        name_on_top,
        [sun(66, -104, 32), birds(-86, -116), sights.giza()],
    ),
    "ROME": Stamp(
        "ROMA",
        "İTALYA",
        "#8f2a2a",
        double("M26 386V186A174 174 0 0 1 374 186V386Z"),
        name_on_arc,
        [sun(66, -106, 32), sights.colosseum()],
    ),
    "BANGKOK": Stamp(
        "BANGKOK",
        "TAYLAND",
        "#7a35b5",
        double(polygon_d(star_points(MIDDLE, MIDDLE, 195, 183, 32)), disc(174)),
        name_on_ribbon,
        [sun(0, -86, 66), birds(62, -136), sights.wat_arun()],
    ),
    "AMSTERDAM": Stamp(
        "AMSTERDAM",
        "HOLLANDA",
        "#dc6410",
        double(perforated_d(16, 14, 368, 374, 28, 7), box_d(34, 32, 332, 338)),
        name_on_top,
        [cloud(6, -132), sights.canal_houses()],
        True,
    ),
    "SYDNEY": Stamp(
        "SİDNEY",
        "AVUSTRALYA",
        "#1474b8",
        double(disc(190), disc(179)),
        name_on_arc,
        [sun(52, -96, 36), birds(-96, -122), sights.opera_house()],
        True,
    ),
    "PRAGUE": Stamp(
        "PRAG",
        "ÇEKYA",
        "#6e4023",
        double(
            "M56 16H344A36 36 0 0 0 380 52V350A36 36 0 0 0 344 386H56A36 36 0 0 0 20 350V52A36 36 0 0 0 56 16Z"
        ),
        name_below,
        [sun(84, -122, 26), cloud(-96, -110), sights.old_prague()],
        True,
    ),
    "ANTALYA": Stamp(
        "ANTALYA",
        "TÜRKİYE",
        "#0b8a9c",
        double(rounded_d(star_points(MIDDLE, MIDDLE, 200, 180, 14), 22), disc(174), DOTS),
        name_on_arc,
        [place(0, 0, sights.old_antalya(), scale=0.94)],
        True,
    ),
    "HAVANA": Stamp(
        "HAVANA",
        "KÜBA",
        "#d63d34",
        double(
            "M40 18H360Q382 18 382 40V180A20 20 0 0 0 382 220V364Q382 386 360 386H40Q18 386 18 364"
            "V220A20 20 0 0 0 18 180V40Q18 18 40 18Z",
            dashes=DASHES,
        ),
        name_on_top,
        [sights.havana()],
    ),
    "VIENNA": Stamp(
        "VİYANA",
        "AVUSTURYA",
        "#8a2456",
        double(
            "M200 12Q240 40 300 26Q310 70 366 66Q392 200 366 334Q316 332 300 376Q240 380 200 392"
            "Q160 380 100 376Q84 332 34 334Q8 200 34 66Q90 70 100 26Q160 40 200 12Z"
        ),
        name_below,
        [cloud(88, -112), sights.vienna()],
    ),
    "CAPE": Stamp(
        "CAPE TOWN",
        "GÜNEY AFRİKA",
        "#2a7d36",
        double(box_d(14, 14, 372, 374, 150), dashes=DASHES),
        name_on_arc,
        [sun(70, -106, 26), cloud(-36, -104), birds(4, -134), sights.table_mountain()],
        True,
    ),
    "TORONTO": Stamp(
        "TORONTO",
        "KANADA",
        "#b81f2e",
        double(
            polygon_d(
                [
                    (48, 16),
                    (352, 16),
                    (384, 48),
                    (384, 354),
                    (352, 386),
                    (48, 386),
                    (16, 354),
                    (16, 48),
                ]
            )
        ),
        name_on_bar,
        [cloud(74, -116), place(0, 0, sights.toronto(), scale=0.95)],
        True,
    ),
    "BUENOS": Stamp(
        "BUENOS AİRES",
        "ARJANTİN",
        "#2f7fc9",
        double(rounded_d(regular(12, 196, 15), 5)),
        name_on_ribbon,
        [cloud(62, -108), sights.obelisk()],
    ),
}


def wear(city):
    """Flecks where the rubber took no ink. They are the page's colour, so they show only on ink."""
    chance = random.Random(city)
    flecks = []
    for _ in range(34):
        x, y = chance.uniform(30, 370), chance.uniform(30, 370)
        for _ in range(11):
            fleck_x, fleck_y = x + chance.uniform(-18, 18), y + chance.uniform(-18, 18)
            r = chance.uniform(0.5, 1.4)
            if not (105 < fleck_x < 295 and DATE_TOP - 3 < fleck_y < DATE_BOTTOM + 3):
                flecks.append(circle_d(fleck_x, fleck_y, r))
    return path("".join(flecks), PAPER, fill_opacity=0.6)


def draw(city, stamp):
    beside_date = [
        centred(94, 304, 24, path(PLANE_D, stamp.ink), -35),
        path(star_d(306, 304, 11), stamp.ink),
    ]
    return [
        stamp.border(stamp.ink),
        stamp.layout(stamp),
        beside_date,
        straight(stamp.country, MIDDLE, 350, 14, stamp.ink, room=124),
        wear(city),
    ]


def pictures():
    return {f"Stamps/{city}": document(draw(city, stamp), SIZE) for city, stamp in STAMPS.items()}
