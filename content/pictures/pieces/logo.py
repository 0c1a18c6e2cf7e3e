"""The moving pieces of the logo, and the icons by which the game is known outside itself."""

import landmarks as sights
from landmarks import inked
from lettering import straight
from svg import (
    BLUE,
    CORAL,
    INK,
    PAPER,
    WHITE,
    box_d,
    centred,
    circle,
    darker,
    document,
    glow,
    holed,
    line,
    path,
    place,
    rect,
    shade,
)
from toys import face, glint, lipped


def skyline():
    stands = [
        (44, 1.12, sights.liberty()),
        (150, 0.62, sights.colosseum()),
        (290, 1.36, sights.eiffel_tower()),
        (502, 1.14, sights.mosque()),
        (672, 1.22, sights.big_ben()),
        (748, 1.1, sights.pagoda()),
        (842, 1, sights.pyramid(0, 48, 76)),
    ]
    return [
        [place(x, 249, inked(PAPER, sight), scale=scale) for x, scale, sight in stands],
        rect(4, 248, 892, 10, PAPER, 5),
    ]


def plane():
    wing = [
        rect(66, 31, 17, 9, "#aab3d0", 4.5),
        path("M82 58L54 12Q52 9 48 9H43Q39 9 40 13L55 58Z", "#e4e8f6"),
        path("M60 22L54 12Q52 9 48 9H43Q39 9 40 13L43 22Z", CORAL),
        path("M33 60L21 42Q19 40 17 40H13Q10 40 11 43L17 62Z", CORAL),
    ]
    fuselage = (
        "M123 64C123 57 110 53 99 53H54Q26 55 10 62Q8 64 10 66Q26 73 54 75H99C110 75 123 71 123 64Z"
    )
    return [
        wing,
        place(0, 128, place(0, 0, wing, mirror=True), turn=180),
        path(fuselage, shade(WHITE, PAPER, "#cdd3ea")),
        path("M104 57Q113 58 114 64Q113 70 104 71Q108 64 104 57Z", BLUE),
        line("M52 58.5H97M52 69.5H97", BLUE, 2.8, stroke_dasharray="0.1 6"),
        line("M12 64H32", darker(CORAL, 0.1), 3.5),
    ]


def tile(x, y, letter, colour, ink, turn):
    return place(
        x,
        y,
        lipped(box_d(-84, -84, 168, 168, 38), face(colour), darker(colour, 0.3), 14),
        straight(letter, 3 * (letter == "D"), 0, 92, ink),
        turn=turn,
    )


def app_icon():
    city = "#3a2763"
    return [
        path(
            "M0 330V112A112 112 0 0 1 112 0H400A112 112 0 0 1 512 112V330Z",
            shade("#33307c", "#a4509a", "#ff8a6b", "#ffc777"),
        ),
        circle(256, 236, 230, glow("#ffe3a3", 256, 236, 230, 0.7)),
        circle(256, 216, 112, "#ffe9b0"),
        place(256, 330, inked(city, sights.mosque()), scale=1.72),
        path(
            "M0 328H512V400A112 112 0 0 1 400 512H112A112 112 0 0 1 0 400Z", shade(city, "#22204e")
        ),
        tile(162, 376, "D", PAPER, INK, -7),
        tile(350, 378, "T", CORAL, WHITE, 6),
        line("M64 84Q160 30 284 54", PAPER, 7, stroke_dasharray="1 18"),
        centred(344, 62, 92, plane(), 8),
        glint(452, 104, 15),
        glint(44, 172, 10),
    ]


def icon_small():
    """White on nothing, as status bars want: a letter tile with a D cut out."""
    return holed(
        box_d(12, 12, 104, 104, 26) + "M41 34H61C102 34 102 94 61 94H41Z"
        "M55 47V81H61C83 81 83 47 61 47Z",
        WHITE,
    )


def pictures():
    return {
        "logo_skyline": document(skyline(), 900, 260),
        "logo_plane": document(plane()),
        "app_icon": document(app_icon(), 512),
        "icon_small": document(icon_small()),
        "icon_large": document(place(0, 0, app_icon(), scale=0.25)),
    }
