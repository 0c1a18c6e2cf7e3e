"""The coloured pieces. Each is lit from the upper left and stands on a darker lip."""

from glyphs import PLANE_D, keyhole_d, play_d
from svg import (
    BLUE,
    CORAL,
    GOLD,
    GREEN,
    INK,
    PAPER,
    PURPLE,
    WHITE,
    box_d,
    centred,
    circle,
    darker,
    document,
    glow,
    lighter,
    line,
    path,
    perforated_d,
    place,
    polar,
    polygon_d,
    rect,
    rounded_d,
    shade,
    star_d,
    star_points,
    twinkle_d,
)

GOLD_LIGHT = "#ffe27a"
GOLD_DEEP = "#f5a31a"
GOLD_LIP = "#cf7f0a"
GOLD_PALE = "#fff4c4"
GOLD_FACE = shade(GOLD_LIGHT, GOLD, "#ffb321")
STEEL = shade("#f1f4fb", "#aab3d0")

# The paper and the ribbon of each gift.
GIFTS = [(CORAL, GOLD), (BLUE, "#ff9f45"), (GREEN, CORAL), (PURPLE, GOLD)]


def face(colour):
    return shade(lighter(colour, 0.22), colour)


def lipped(d, fill, lip, depth=5):
    return [place(0, depth, path(d, lip)), path(d, fill)]


def gleam(d, width=4, opacity=0.7):
    return line(d, WHITE, width, stroke_opacity=opacity)


def glint(x, y, r, colour=WHITE):
    return path(twinkle_d(x, y, r), colour)


def coin():
    return [
        circle(64, 67, 57, GOLD_LIP),
        circle(64, 61, 57, GOLD_FACE),
        circle(64, 61, 43, "#e08e0e"),
        circle(64, 63, 41, shade(GOLD_DEEP, "#ffbb29")),
        lipped(star_d(64, 63, 33), shade("#fffbe6", "#ffe999"), "#d9860b", 4),
        gleam("M17 45A50 50 0 0 1 46 14.5", 4.5),
    ]


def star():
    tips = star_points(64, 66, 64, 33)
    facets = "".join(
        polygon_d([(64, 66), polar(64, 66, 52, i * 72), polar(64, 66, 28, i * 72 + 36)])
        for i in range(5)
    )
    return [
        lipped(rounded_d(tips, 10), GOLD_FACE, GOLD_LIP, 6),
        path(facets, "#ee9410", fill_opacity=0.33),
        gleam("M21 52L46 46L59 21", 4),
    ]


def plain_star(fill, lip):
    return lipped(rounded_d(star_points(64, 66, 64, 33), 10), fill, lip, 6)


def bulb():
    glass = "M64 6A39 39 0 0 1 92 72C86 79 83 83 82 91H46C45 83 42 79 36 72A39 39 0 0 1 64 6Z"
    return [
        rect(54, 108, 20, 15, "#7780a8", 7),
        rect(46, 88, 36, 28, STEEL, 8),
        line("M48 101H80M48 109H80", "#8a93b8", 3),
        lipped(glass, GOLD_FACE, GOLD_LIP, 4),
        circle(64, 46, 30, glow("#fffbe6", 64, 46, 30)),
        line("M58 89V70L51 54L58 59L64 52L70 59L77 54L70 70V89", "#e08e0e", 4),
        gleam("M35 42A30 30 0 0 1 55 17", 6, 0.85),
    ]


def stars():
    return [
        centred(50, 74, 94, star(), -10),
        centred(100, 28, 48, star(), 14),
        centred(108, 96, 34, star(), 20),
        glint(22, 24, 13, GOLD_PALE),
    ]


def target_gold():
    return [
        circle(64, 67, 56, GOLD_LIP),
        circle(64, 62, 56, GOLD_FACE),
        circle(64, 62, 45, CORAL),
        circle(64, 62, 32, PAPER),
        circle(64, 62, 19, CORAL),
        circle(64, 62, 7, PAPER),
        line("M64 12V34M64 90V112M14 62H36M92 62H114", INK, 7),
    ]


def trophy():
    cup = "M31 16H97V44C97 66 83 80 64 80S31 66 31 44Z"
    metal = shade(GOLD_LIGHT, GOLD, GOLD_DEEP, across=True)
    return [
        line("M33 28H14C13 50 22 60 39 63M95 28H114C115 50 106 60 89 63", GOLD_DEEP, 9),
        path("M56 76H72C71 90 76 94 84 99H44C52 94 57 90 56 76Z", shade(GOLD_LIP, GOLD)),
        lipped(cup, metal, GOLD_LIP, 3),
        lipped(box_d(26, 8, 76, 12, 6), GOLD_LIGHT, GOLD_DEEP, 3),
        lipped(star_d(64, 49, 20), "#fffbe6", "#e08e0e", 2.5),
        gleam("M40 31V45Q40 55 45 62"),
        lipped(box_d(33, 98, 62, 20, 7), face("#a85a38"), "#6f3623", 4),
        rect(50, 104, 28, 9, GOLD_LIGHT, 3),
    ]


def hand():
    palm = (
        "M34 20A10 10 0 0 1 54 20V50C57 42 71 44 72 54C76 47 88 49 89 59C94 53 104 57 104 66"
        "V84C104 94 99 100 96 108H49C43 98 29 91 17 75C11 66 22 57 30 65L34 70Z"
    )
    return [
        place(3, 4, path(palm, INK, fill_opacity=0.25)),
        line(palm, INK, 4, shade(WHITE, WHITE, "#d9def2")),
        line("M54 50V65M72 54V67M89 59V69M34 70V77", INK, 3.5),
        line(box_d(44, 105, 57, 17, 7), INK, 4, face(CORAL)),
        circle(90, 113.5, 3, PAPER),
    ]


def sparkle():
    return [
        circle(64, 64, 50, glow(GOLD_LIGHT, 64, 64, 50, 0.8)),
        place(64, 64, glint(0, 0, 40, GOLD), turn=45),
        glint(64, 64, 62, GOLD_LIGHT),
        glint(64, 64, 46),
    ]


def rays():
    beams = "".join(
        polygon_d(
            [
                (64, 64),
                polar(64, 64, 64, i * 22.5 - (6 if i % 2 else 3.5)),
                polar(64, 64, 64, i * 22.5 + (6 if i % 2 else 3.5)),
            ]
        )
        for i in range(16)
    )
    return [
        path(beams, glow(GOLD_LIGHT, 64, 64, 63)),
        circle(64, 64, 46, glow(GOLD_PALE, 64, 64, 46, 0.9)),
    ]


def padlock(shackle):
    return [
        line(shackle, "#8a93b8", 15),
        place(-1, -1.5, line(shackle, "#dfe4f3", 9)),
        lipped(box_d(20, 54, 88, 62, 17), GOLD_FACE, GOLD_LIP, 6),
        path(keyhole_d(64, 79), "#7a4208"),
        gleam("M29 80V72Q29 63 39 63H46"),
    ]


def shield(colour, rim, lip):
    outline = (
        "M60 5Q64 3 68 5Q88 14 111 15Q117 15 117 21V62C117 91 96 110 64 120"
        "C32 110 11 91 11 62V21Q11 15 17 15Q40 14 60 5Z"
    )
    return [
        lipped(outline, rim, lip),
        centred(64, 63.7, 110, path(outline, face(colour))),
        path("M64 13Q42 23 19 24V62C19 86 37 103 64 111Z", WHITE, fill_opacity=0.1),
    ]


def daily_stamp():
    paper = perforated_d(10, 8, 108, 108, 18, 5)
    return [
        place(0, 4, path(paper, "#b9443f")),
        line(paper, CORAL, 2.5, PAPER),
        rect(23, 21, 82, 82, shade("#2f74dd", "#7cc4fb"), 5),
        path(
            "M23 98V92A9 9 0 0 1 38 88A12 12 0 0 1 61 91A8 8 0 0 1 73 95A13 13 0 0 1 96 86"
            "A9 9 0 0 1 105 85V98Q105 103 100 103H28Q23 103 23 98Z",
            WHITE,
            fill_opacity=0.5,
        ),
        centred(65, 61, 72, path(PLANE_D, INK, fill_opacity=0.25), -35),
        centred(64, 58, 72, path(PLANE_D, WHITE), -35),
    ]


def gift_box(colour, ribbon):
    dots = [
        circle(x, y, 3, WHITE, fill_opacity=0.35)
        for x, y in (
            (31, 76),
            (44, 87),
            (31, 98),
            (44, 108),
            (97, 76),
            (84, 87),
            (97, 98),
            (84, 108),
        )
    ]
    return [
        lipped(
            "M20 56H108V108Q108 118 98 118H30Q20 118 20 108Z", face(colour), darker(colour, 0.35)
        ),
        dots,
        rect(54, 56, 20, 62, face(ribbon)),
        rect(54, 118, 20, 5, darker(ribbon, 0.3)),
        rect(20, 56, 88, 10, darker(colour, 0.7), fill_opacity=0.22),
    ]


def gift_lid(colour, ribbon):
    loop = [
        path(
            "M0 0C-6 -22 -24 -36 -34 -26C-44 -14 -30 3 0 2Z",
            face(ribbon),
            stroke=darker(ribbon, 0.2),
            stroke_width=1.5,
        ),
        path("M-4 -2C-10 -13 -20 -21 -25 -17C-29 -11 -18 -3 -4 -2Z", darker(ribbon, 0.3)),
    ]
    return [
        place(64, 37, loop),
        place(64, 37, loop, mirror=True),
        lipped(box_d(12, 38, 104, 21, 7), face(lighter(colour, 0.1)), darker(colour, 0.2), 3),
        rect(52, 38, 24, 24, face(ribbon)),
        gleam("M20 44H42", 3.5, 0.55),
        rect(55, 26, 18, 16, face(ribbon), 7, stroke=darker(ribbon, 0.2), stroke_width=1.5),
    ]


def disc(colour, *marks):
    return [circle(64, 67, 56, darker(colour, 0.3)), circle(64, 61, 56, face(colour)), marks]


def no_ads_badge():
    return [
        disc(CORAL),
        circle(64, 61, 43, PAPER),
        rect(33, 38, 62, 44, face(BLUE), 9),
        path(play_d(63, 60, 17), WHITE),
        line("M52 89H76", INK, 5),
        line("M34 91L94 31", PAPER, 17),
        line("M30 95L98 27", CORAL, 11),
        gleam("M18 44A49 49 0 0 1 45 15.5", 4, 0.5),
    ]


def video_reward():
    holes = [rect(x, y, 9, 7, PAPER, 2) for x in range(16, 100, 15) for y in (20, 81)]
    return [
        lipped(box_d(6, 14, 104, 80, 14), face(PURPLE), darker(PURPLE, 0.4), 6),
        holes,
        rect(14, 32, 88, 44, darker(PURPLE, 0.45), 7),
        path(play_d(55, 54, 20), WHITE),
        centred(98, 96, 58, coin(), 10),
    ]


def heart():
    outline = (
        "M64 32C72 10 120 6 120 48C120 76 88 100 68 113Q64 115 60 113C40 100 8 76 8 48"
        "C8 6 56 10 64 32Z"
    )
    return [lipped(outline, face(CORAL), darker(CORAL, 0.3), 6), gleam("M20 47Q20 28 38 27", 6)]


def globe():
    land = (
        "M31 19C40 19 50 20 52 27C54 34 44 36 43 43C42 49 34 48 35 54C37 60 48 58 55 66"
        "C61 73 53 81 49 89C46 96 45 104 40 102C35 99 37 88 32 81C27 74 31 66 26 61"
        "C20 56 13 52 12 43A55 55 0 0 1 31 19Z"
        "M86 12A55 55 0 0 1 119 63C113 66 111 56 105 57C101 59 107 68 103 76C99 83 98 95 90 96"
        "C83 96 85 82 82 75C79 69 68 71 67 61C66 50 77 47 86 48C92 48 92 41 85 41"
        "C76 42 70 39 73 31C75 25 84 23 86 12Z"
    )
    return [
        circle(64, 67, 55, darker(BLUE, 0.35)),
        circle(64, 62, 55, shade("#6cc0fb", BLUE)),
        path(land, shade("#7ddc8b", GREEN)),
        gleam("M21 43A47 47 0 0 1 50 17", 4.5, 0.6),
    ]


def ribbon():
    tail = path("M0 22H40V62H0L12 42Z", darker(CORAL, 0.22)) + path(
        "M24 50H40V62Z", darker(CORAL, 0.5)
    )
    return [
        place(2, 4, tail),
        place(254, 4, tail, mirror=True),
        lipped(box_d(26, 4, 204, 48, 7), face(CORAL), darker(CORAL, 0.3), 4),
    ]


def pictures():
    pieces = {
        "coin": coin(),
        "star": star(),
        "star_empty": plain_star(shade("#c3c2d2", "#a5a5bd"), "#7e7f9d"),
        "star_white": plain_star(shade(WHITE, "#eceef8"), "#b4b8d2"),
        "bulb": bulb(),
        "stars": stars(),
        "target_gold": target_gold(),
        "trophy": trophy(),
        "hand": hand(),
        "sparkle": sparkle(),
        "rays": rays(),
        "padlock": padlock("M42 60V37A22 22 0 0 1 86 37V60"),
        "padlock_open": padlock("M42 60V29A21 21 0 0 1 84 27V32"),
        "shield_white": shield(WHITE, WHITE, "#cfcfcf"),
        "shield_today": shield(CORAL, GOLD_FACE, GOLD_LIP),
        "shield_played": shield(BLUE, lighter(BLUE, 0.5), darker(BLUE, 0.3)),
        "shield_unplayed": shield("#e6d8bc", "#f3e8d3", "#cbbb9a"),
        "daily_stamp": daily_stamp(),
        "no_ads_badge": no_ads_badge(),
        "video_reward": video_reward(),
        "heart": heart(),
        "globe": globe(),
        "badge_notice": disc(GOLD, line("M64 31V66", INK, 15), circle(64, 90, 9, INK)),
        "badge_done": disc(GREEN, line("M37 63L56 82L91 43", WHITE, 15)),
    }
    for number, colours in enumerate(GIFTS, 1):
        pieces[f"gift_box_{number}"] = gift_box(*colours)
        pieces[f"gift_lid_{number}"] = gift_lid(*colours)
    return {name: document(piece) for name, piece in pieces.items()} | {
        "ribbon": document(ribbon(), 256, 70)
    }
