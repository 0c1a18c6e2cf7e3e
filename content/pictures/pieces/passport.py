"""The passport's cover, the inside of the cover, and a page. The spine is on the left."""

import math

from glyphs import PLANE_D
from lettering import straight
from svg import (
    INK,
    PAPER,
    WHITE,
    box_d,
    centred,
    circle,
    document,
    ellipse,
    line,
    path,
    place,
    polar,
    polygon_d,
    polyline_d,
    rect,
    ring,
    shade,
    star_d,
)

WIDTH = 880
HEIGHT = 1200
SHEET = "M8 0H836Q880 0 880 44V1156Q880 1200 836 1200H8Q0 1200 0 1192V8Q0 0 8 0Z"
LEATHER = shade("#a02c44", "#6d1832")
FOIL = "#f3cb6b"


def rosette(x, y, r, swing, lobes, strands, colour, opacity):
    """Interlaced waves around a circle, as on a banknote."""
    steps = lobes * 12
    d = "".join(
        polygon_d(
            [
                polar(
                    x,
                    y,
                    r + swing * math.sin(math.tau * (i / 12 + strand / strands)),
                    360 * i / steps,
                )
                for i in range(steps)
            ]
        )
        for strand in range(strands)
    )
    return line(d, colour, 1.5, stroke_opacity=opacity)


def braid(y, swing, strands, colour, opacity):
    d = "".join(
        polyline_d(
            [
                (x, y + swing * math.sin(math.tau * ((x - 60) / 190 + strand / strands)))
                for x in range(60, 821, 10)
            ]
        )
        for strand in range(strands)
    )
    return line(d, colour, 1.5, stroke_opacity=opacity)


def meridians(x, y, r, colour, width):
    parallels = "".join(
        polyline_d([polar(x, y, r, -angle), polar(x, y, r, angle)]) for angle in (58, 90, 122)
    )
    return [
        ring(x, y, r, colour, width * 1.4),
        line(f"{parallels}M{x} {y - r}V{y + r}", colour, width),
        ellipse(x, y, r * 0.55, r, "none", stroke=colour, stroke_width=width),
    ]


def gutter(strength):
    """The shadow that falls into the spine."""
    return [rect(0, 2, width, HEIGHT - 4, INK, fill_opacity=strength) for width in range(4, 44, 4)]


def cover():
    x, y = 460, 600
    stars = [
        path(star_d(*polar(x, y, 186, angle), 13), FOIL)
        for angle in range(0, 360, 24)
        if angle != 48
    ]

    def embossed(text, height, at):
        return [straight(text, x, at + 4, height, "#4d0f24"), straight(text, x, at, height, FOIL)]

    return [
        path(SHEET, LEATHER),
        gutter(0.035),
        line("M52 4V1196", "#4d0f24", 5, stroke_opacity=0.5),
        line("M57 4V1196", WHITE, 2, stroke_opacity=0.14),
        line(
            box_d(78, 28, 772, 1144, 28),
            "#e59a8f",
            3.5,
            stroke_dasharray="14 13",
            stroke_opacity=0.55,
        ),
        line(box_d(112, 64, 702, 1072, 20), FOIL, 5),
        line(box_d(126, 78, 674, 1044, 12), FOIL, 1.8),
        [path(star_d(sx, sy, 15), FOIL) for sx in (162, 764) for sy in (114, 1086)],
        embossed("PASAPORT", 68, 226),
        rosette(x, y, 246, 20, 20, 4, FOIL, 0.7),
        ring(x, y, 216, FOIL, 5),
        stars,
        circle(x, y, 150, "#4d0f24", fill_opacity=0.35),
        meridians(x, y, 150, FOIL, 6),
        centred(*polar(x, y, 186, 48), 58, path(PLANE_D, FOIL), 48),
        embossed("DUVERU TIRVALO", 38, 968),
        straight("KELİME GEZGİNİ", x, 1040, 22, FOIL),
    ]


def page():
    teal, rose = "#3a9ea5", "#e0808a"
    ripples = "".join(f"M60 {y}" + "q47.5 -18 95 0t95 0" * 4 for y in range(132, 1080, 24))
    return [
        path(SHEET, shade(PAPER, "#fbf0dc")),
        line(ripples, "#c9a86a", 1.3, stroke_opacity=0.2),
        rosette(440, 600, 280, 44, 16, 6, teal, 0.14),
        rosette(440, 600, 186, 40, 12, 6, rose, 0.16),
        meridians(440, 600, 116, "#e6e6d6", 4),
        [[braid(y, 20, 5, teal, 0.35), braid(y, 9, 3, rose, 0.4)] for y in (76, 1124)],
        line(box_d(40, 34, 800, 1132, 22), "#d9c49a", 2.5),
        gutter(0.014),
    ]


def inside_cover():
    """The back of the cover as it lies to the left of the first page, so its spine is on the right."""
    lining = [
        path(SHEET, LEATHER),
        path("M0 18H832Q862 18 862 48V1152Q862 1182 832 1182H0Z", "#f6e7cf"),
        gutter(0.014),
    ]
    ink = "#a02c44"
    return [
        place(WIDTH, 0, lining, mirror=True),
        braid(100, 20, 5, ink, 0.3),
        braid(1100, 20, 5, ink, 0.3),
        rosette(440, 520, 230, 40, 16, 6, ink, 0.3),
        meridians(440, 520, 160, "#d9a9a0", 5),
        centred(440, 520, 230, path(PLANE_D, ink), -35),
        straight("İYİ YOLCULUKLAR", 440, 910, 42, ink),
    ]


def pictures():
    sheets = {"passport_cover": cover(), "passport_inside": inside_cover(), "passport_page": page()}
    return {name: document(sheet, WIDTH, HEIGHT) for name, sheet in sheets.items()}
