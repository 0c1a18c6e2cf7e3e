"""White icons for the dark round buttons. Their holes are real, so any ground shows through."""

from svg import (
    WHITE,
    box_d,
    centred,
    circle,
    circle_d,
    document,
    ellipse,
    holed,
    line,
    path,
    polar,
    rect,
    ring,
    rounded_d,
)

# An airliner from above, its nose to the right.
PLANE_D = (
    "M120 64C120 58 110 55 101 55H80L54 16Q52 13 48 13H43Q39 13 40 17L55 55L31 57L21 43"
    "Q19 41 17 41H13Q10 41 11 44L17 64L11 84Q10 87 13 87H17Q19 87 21 85L31 71L55 73L40 111"
    "Q39 115 43 115H48Q52 115 54 112L80 73H101C110 73 120 70 120 64Z"
)


def stroke(d, width=11):
    return line(d, WHITE, width)


def solid(*outlines):
    return holed("".join(outlines), WHITE)


def play_d(x, y, r):
    return rounded_d([polar(x, y, r, angle) for angle in (90, 210, 330)], r * 0.3)


def gear():
    tooth = ((-15, 38), (-10, 52), (10, 52), (15, 38))
    points = [polar(64, 64, r, i * 45 + angle) for i in range(8) for angle, r in tooth]
    return solid(rounded_d(points, 4.5), circle_d(64, 64, 17))


def passport():
    return [
        solid(box_d(24, 12, 80, 104, 13), circle_d(64, 54, 26), box_d(44, 92, 40, 8, 4)),
        ring(64, 54, 18.5, WHITE, 4),
        ellipse(64, 54, 7.5, 18, "none", stroke=WHITE, stroke_width=4),
        stroke("M47 54H81", 4),
    ]


def tasks():
    rows = [[stroke(f"M41 {y}l5 5l9 -10", 6), stroke(f"M66 {y}H87", 7)] for y in (55, 82)]
    return [line(box_d(25, 23, 78, 90, 13), WHITE, 9), rect(44, 10, 40, 23, WHITE, 8), rows]


def calendar():
    days = [
        box_d(30 + 25 * column, 58 + 23 * row, 18, 16, 4) for row in range(2) for column in range(3)
    ]
    return [solid(box_d(16, 24, 96, 88, 15), *days), stroke("M42 16V30M86 16V30", 11)]


def music():
    return [
        ellipse(35, 95, 18, 15, WHITE),
        ellipse(89, 85, 18, 15, WHITE),
        stroke("M48 94V32M102 84V22", 10),
        line("M48 29L102 18V36L48 47Z", WHITE, 10, WHITE),
    ]


def speaker():
    return solid(rounded_d([(12, 45), (36, 45), (68, 16), (68, 112), (36, 83), (12, 83)], 8))


def bell():
    return solid(
        "M64 12Q72 12 72 21C88 25 96 37 96 54C96 74 100 80 107 87Q112 96 101 96H27"
        "Q16 96 21 87C28 80 32 74 32 54C32 37 40 25 56 21Q56 12 64 12Z",
        "M50 103H78A14 14 0 0 1 50 103Z",
    )


def crossed(glyph):
    """`glyph`, switched off."""
    return [centred(48, 62, 98, glyph), stroke("M96 52L118 74M118 52L96 74", 9)]


def keyhole_d(x, y):
    return f"M{x - 4} {y + 9}a10 10 0 1 1 8 0l2 15h-12Z"


GLYPHS = {
    "back": stroke("M79 24L39 64L79 104", 16),
    "forward": stroke("M49 24L89 64L49 104", 16),
    "close": stroke("M31 31L97 97M97 31L31 97", 17),
    "plus": stroke("M64 24V104M24 64H104", 19),
    "check": stroke("M23 68L51 95L105 36", 18),
    "gear": gear(),
    "shuffle": stroke(
        "M16 39H26C58 39 56 89 88 89H110M16 89H26C36 89 42 84 46 79"
        "M68 49C73 43 79 39 88 39H110M97 23L113 39L97 55M97 73L113 89L97 105",
        10,
    ),
    "book": solid(
        "M60 35C48 24 30 22 15 25Q11 26 11 30V94Q11 99 16 98C32 96 48 98 60 108Z",
        "M68 35C80 24 98 22 113 25Q117 26 117 30V94Q117 99 112 98C96 96 80 98 68 108Z",
    ),
    "bag": [
        solid(
            "M50 28L40 13Q38 7 45 8Q54 12 64 7Q74 12 83 8Q90 7 88 13L78 28Z",
            "M48 43H80C98 54 112 72 112 92C112 112 94 120 64 120S16 112 16 92"
            "C16 72 30 54 48 43Z",
        ),
        stroke("M47 35.5H81", 8),
    ],
    "target": [
        ring(64, 64, 37, WHITE, 10),
        circle(64, 64, 13, WHITE),
        stroke("M64 12V34M64 94V116M12 64H34M94 64H116", 10),
    ],
    "map": solid(
        rounded_d([(13, 31), (42, 18), (42, 97), (13, 110)], 4),
        rounded_d([(49, 18), (79, 31), (79, 110), (49, 97)], 4),
        rounded_d([(86, 31), (115, 18), (115, 97), (86, 110)], 4),
    ),
    "passport": passport(),
    "tasks": tasks(),
    "share": [
        stroke("M92 30L33 64L92 98", 9),
        [circle(x, y, 18, WHITE) for x, y in ((92, 30), (33, 64), (92, 98))],
    ],
    "friends": solid(
        circle_d(47, 42, 20),
        circle_d(92, 48, 15),
        "M10 100C10 80 26 69 47 69S84 80 84 100Q84 106 78 106H16Q10 106 10 100Z",
        "M80 73C100 66 119 78 119 98Q119 103 114 103H92C93 90 89 80 80 73Z",
    ),
    "video": solid(
        box_d(10, 30, 80, 68, 17),
        play_d(48, 64, 23),
        rounded_d([(96, 54), (120, 36), (120, 92), (96, 74)], 6),
    ),
    "music": music(),
    "music_off": crossed(music()),
    "sound": [speaker(), stroke("M83 47Q95 64 83 81M98 31Q123 64 98 97", 9)],
    "sound_off": [speaker(), stroke("M86 50L114 78M114 50L86 78", 10)],
    "bell": bell(),
    "bell_off": crossed(bell()),
    "shield_privacy": solid(
        "M61 11Q64 9 67 11Q84 23 104 24Q108 24 108 28V60C108 88 90 108 64 119"
        "C38 108 20 88 20 60V28Q20 24 24 24Q44 23 61 11Z",
        "M41 65L49 57L59 67L80 45L88 53L59 83Z",
    ),
    "mail": solid(
        "M14 33Q17 26 26 26H102Q111 26 114 33L68 66Q64 69 60 66Z",
        "M12 42L57 74Q64 79 71 74L116 42V88Q116 102 102 102H26Q12 102 12 88Z",
    ),
    "cloud": solid(
        "M34 101A25 25 0 0 1 30 51A33 33 0 0 1 94 48A26.5 26.5 0 0 1 94 101Z",
        rounded_d([(63, 46), (84, 71), (70, 71), (70, 89), (56, 89), (56, 71), (42, 71)], 3),
    ),
    "restore": [stroke("M26 47A42 42 0 1 1 26 83", 12), stroke("M20 22L23 50L51 47", 12)],
    "lock": [
        stroke("M42 58V40A22 22 0 0 1 86 40V58", 12),
        solid(box_d(23, 54, 82, 62, 15), keyhole_d(64, 78)),
    ],
    "play": solid(play_d(56, 64, 58)),
    "home": solid(
        rounded_d(
            [
                (64, 11),
                (122, 66),
                (103, 66),
                (103, 112),
                (76, 112),
                (76, 78),
                (52, 78),
                (52, 112),
                (25, 112),
                (25, 66),
                (6, 66),
            ],
            7,
        )
    ),
    "clock": [ring(64, 64, 46, WHITE, 11), stroke("M64 38V66L83 78", 10)],
    "info": solid(circle_d(64, 64, 52), circle_d(64, 38, 9), box_d(56, 55, 16, 43, 8)),
    "no_ads": [
        ring(64, 64, 49, WHITE, 10),
        stroke("M30 30L98 98", 10),
        solid("M58 43H84Q92 43 92 51V77Z", "M36 51L70 85H44Q36 85 36 77Z"),
    ],
    "login": stroke("M68 20H94Q108 20 108 34V94Q108 108 94 108H68M16 64H76M56 42L78 64L56 86"),
    "logout": stroke("M58 20H32Q18 20 18 34V94Q18 108 32 108H58M50 64H110M90 42L112 64L90 86"),
    "cart": [
        stroke("M12 20H26L42 86H100", 10),
        line("M32 36H111L102 68H39Z", WHITE, 8, WHITE),
        circle(49, 106, 10, WHITE),
        circle(93, 106, 10, WHITE),
    ],
    "calendar": calendar(),
    "plane": path(PLANE_D, WHITE),
    "offline": [
        stroke("M14 48Q30 33 48 30M80 30Q98 33 114 48M31 69Q39 62 48 59M80 59Q89 62 97 69"),
        stroke("M64 24V74", 13),
        circle(64, 100, 10, WHITE),
    ],
}


def pictures():
    return {name: document(glyph) for name, glyph in GLYPHS.items()}
