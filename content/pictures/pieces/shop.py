"""What the shop sells: coin packs that grow from a few coins to a hoard, and the bundles."""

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
    ellipse,
    glow,
    lighter,
    line,
    path,
    place,
    rect,
    rounded_d,
    shade,
    star_d,
)
from toys import (
    GOLD_DEEP,
    GOLD_FACE,
    GOLD_LIGHT,
    GOLD_LIP,
    bulb,
    coin,
    face,
    gift_box,
    gleam,
    glint,
    lipped,
    star,
    target_gold,
)

WOOD = "#b4643a"
SACKING = "#d9a066"


def shadow(half_width):
    return ellipse(64, 116, half_width, 7, INK, fill_opacity=0.16)


def flat_coin(x, y, size=1, turn=0):
    edge = shade(GOLD_DEEP, GOLD, GOLD_DEEP, GOLD_LIP, across=True)
    return place(
        x,
        y,
        path("M-20 0V7A20 8 0 0 0 20 7V0Z", edge, stroke="#bd7008", stroke_width=0.8),
        line("M-14 7V11M-7 9V13M0 9.5V13.5M7 9V13M14 7V11", GOLD_LIP, 1),
        ellipse(0, 0, 20, 8, GOLD_LIGHT),
        ellipse(0, 0, 14, 5, "#ffbb29"),
        scale=size,
        turn=turn,
    )


def stack(x, floor, count, size=1):
    wobble = (0, 1.5, -1, 1, -1.5)
    return [
        flat_coin(x + wobble[i % 5] * size, floor - (15 + i * 8) * size, size) for i in range(count)
    ]


def heap(x, floor, rows, size=1):
    """A mound of coins, `rows` of them along its foot."""
    tilts = (-14, 9, 18, -6, 12, -20, 4)
    coins = []
    for row in reversed(range(rows)):
        count = rows - row
        for i in range(count):
            coins.append(
                flat_coin(
                    x + (i - (count - 1) / 2) * 27 * size,
                    floor - (10 + row * 12) * size,
                    size,
                    tilts[(row * 3 + i) % 7],
                )
            )
    half, top = rows * 13 * size, floor - rows * 12 * size
    return [path(rounded_d([(x - half, floor), (x, top), (x + half, floor)], 3), GOLD_LIP), coins]


def sack(colour):
    belly = "M46 46H82C100 58 110 74 110 92C110 110 94 115 64 115S18 110 18 92C18 74 28 58 46 46Z"
    return [
        ellipse(64, 26, 31, 9, darker(colour, 0.45)),
        heap(64, 35, 2, 0.75),
        centred(66, 15, 26, coin(), 12),
        path(
            "M33 25Q42 34 52 31Q64 38 76 31Q86 34 95 25Q94 38 81 49H47Q34 38 33 25Z", face(colour)
        ),
        lipped(belly, face(colour), darker(colour, 0.3), 4),
        line("M52 53L46 63M76 53L82 63", darker(colour, 0.2), 2.5),
        line("M45 48Q64 53 83 48", CORAL, 7),
        gleam("M27 90Q27 76 37 66", 4, 0.4),
        circle(64, 86, 19, darker(colour, 0.22)),
        path(star_d(64, 87, 16), GOLD_LIGHT),
    ]


def chest(colour, contents):
    """An open chest, with `contents` drawn between its lid and its front."""
    return [
        line(
            "M22 66L17 30Q17 14 34 14H94Q111 14 111 30L106 66Z",
            GOLD_DEEP,
            6,
            shade(darker(colour, 0.3), darker(colour, 0.6)),
        ),
        line("M22 30H106M24 45H104", darker(colour, 0.6), 1.5),
        contents,
        lipped(box_d(17, 70, 94, 43, 7), face(colour), darker(colour, 0.4), 4),
        line("M19 89H109M19 101H109", darker(colour, 0.25), 1.5),
        [
            [
                rect(x, 72, 11, 44, GOLD_FACE, 2),
                circle(x + 5.5, 92, 1.8, GOLD_LIP),
                circle(x + 5.5, 107, 1.8, GOLD_LIP),
            ]
            for x in (24, 93)
        ],
        lipped(box_d(13, 67, 102, 10, 4), GOLD_LIGHT, GOLD_LIP, 3),
        lipped("M53 69H75V88Q75 97 64 100Q53 97 53 88Z", GOLD_FACE, GOLD_LIP, 2),
        circle(64, 82, 4, "#7a4208"),
        rect(62, 83, 4, 9, "#7a4208", 2),
    ]


def halo():
    return circle(64, 60, 62, glow(GOLD_LIGHT, 64, 60, 62, 0.8))


def coin_packs():
    return [
        [shadow(40), stack(50, 114, 3, 1.2), centred(82, 92, 50, coin(), 10)],
        [
            shadow(54),
            stack(60, 104, 8),
            stack(96, 112, 5),
            stack(30, 114, 4),
            centred(66, 99, 42, coin(), -8),
            glint(98, 40, 9, GOLD),
        ],
        [
            shadow(56),
            centred(60, 66, 112, sack(SACKING)),
            stack(104, 119, 3, 0.85),
            centred(22, 105, 30, coin(), -12),
        ],
        [
            shadow(60),
            centred(88, 56, 92, sack(BLUE), 7),
            centred(44, 68, 100, sack(SACKING), -5),
            stack(106, 119, 4, 0.8),
            stack(80, 122, 2, 0.8),
            glint(14, 26, 9, GOLD),
        ],
        [
            shadow(58),
            chest(WOOD, [heap(64, 74, 4, 0.76), centred(80, 44, 26, coin(), 14)]),
            centred(108, 108, 28, coin(), 12),
            glint(40, 40, 9),
        ],
        [
            halo(),
            shadow(62),
            centred(
                64,
                56,
                116,
                chest(
                    PURPLE,
                    [
                        heap(64, 74, 5, 0.68),
                        centred(64, 30, 36, star()),
                        centred(36, 52, 24, coin(), -14),
                        centred(92, 50, 24, coin(), 14),
                    ],
                ),
            ),
            stack(16, 116, 6, 0.68),
            stack(112, 116, 7, 0.68),
            heap(42, 121, 2, 0.68),
            heap(88, 121, 2, 0.68),
            centred(64, 110, 28, coin()),
            glint(10, 44, 9, GOLD),
            glint(119, 32, 8, GOLD),
            glint(90, 26, 7),
        ],
    ]


def hints():
    """The three hints, fanned out as they stick up from a bag."""
    return [
        centred(32, 42, 46, bulb(), -22),
        centred(96, 42, 38, target_gold(), 12),
        centred(64, 28, 48, star()),
    ]


def starter():
    return [
        shadow(54),
        place(0, 2, hints()),
        heap(64, 68, 3, 0.7),
        place(0, -2, gift_box(GREEN, GOLD)),
        centred(106, 105, 32, coin(), 10),
    ]


def daily():
    return [
        shadow(54),
        hints(),
        line("M38 66C38 44 90 44 90 66", darker(CORAL, 0.3), 6),
        lipped(box_d(18, 58, 92, 55, 14), face(CORAL), darker(CORAL, 0.35)),
        lipped(
            "M18 70Q18 58 30 58H98Q110 58 110 70V76Q110 90 94 90H34Q18 90 18 76Z",
            face(lighter(CORAL, 0.15)),
            darker(CORAL, 0.25),
            3,
        ),
        [
            [rect(x, 58, 9, 42, "#8a4a2c", 3), rect(x - 2, 84, 13, 10, GOLD_FACE, 3)]
            for x in (34, 85)
        ],
        centred(64, 88, 28, coin()),
    ]


def weekly():
    corners = "M10 72V68Q10 56 22 56H26Q26 72 10 72ZM118 72V68Q118 56 106 56H102Q102 72 118 72Z"
    return [
        shadow(60),
        place(0, -3, hints()),
        heap(64, 64, 3, 0.7),
        lipped(box_d(10, 56, 108, 57, 12), face(BLUE), darker(BLUE, 0.35)),
        path(corners, GOLD_FACE),
        [[rect(x, 56, 10, 62, "#8a4a2c"), rect(x - 2, 70, 14, 11, GOLD_FACE, 3)] for x in (29, 89)],
        place(57, 80, rect(-13, -10, 26, 20, PAPER, 3), path(star_d(0, 0.5, 9), CORAL), turn=-12),
        circle(73, 98, 11, PAPER),
        circle(73, 98, 8, GREEN),
        stack(111, 123, 3, 0.7),
        centred(17, 109, 26, coin(), -10),
    ]


def super_bundle():
    return [
        halo(),
        shadow(60),
        chest(CORAL, [place(0, 2, hints()), heap(64, 76, 4, 0.66)]),
        stack(15, 122, 4, 0.66),
        stack(113, 122, 3, 0.66),
        centred(92, 112, 24, coin(), 12),
        glint(9, 18, 8, GOLD),
        glint(120, 58, 7, GOLD),
    ]


def sweet(x, y, colour, turn, size=1):
    twist = [
        path(
            "M12 0L28 -11Q26 -4 30 0Q26 4 28 11Z",
            lighter(colour, 0.25),
            stroke=darker(colour, 0.15),
            stroke_width=1,
        )
    ]
    return place(
        x,
        y,
        twist,
        place(0, 0, twist, mirror=True),
        ellipse(0, 1.5, 16, 12, darker(colour)),
        ellipse(0, 0, 16, 12, face(colour)),
        line("M-5 -9Q-10 0 -7 8M6 -9Q1 0 4 9", PAPER, 3.2),
        turn=turn,
        scale=size,
    )


def seker():
    swirl = (
        "M0 0a3 3 0 0 1 6 0a7 7 0 0 1 -14 0a11 11 0 0 1 22 0a15 15 0 0 1 -30 0a18 18 0 0 1 22 -17"
    )
    bowl = "M12 72H116C114 94 94 104 74 105L78 112H50L54 105C34 104 14 94 12 72Z"
    return [
        shadow(44),
        line("M76 34L68 72", "#e6d8bc", 5),
        place(
            78,
            28,
            circle(0, 1.5, 23, darker(CORAL)),
            circle(0, 0, 22, face(CORAL)),
            line(swirl, PAPER, 3.6),
        ),
        sweet(38, 44, PURPLE, -50),
        sweet(96, 60, GREEN, -28, 0.9),
        sweet(32, 65, GOLD, 14, 0.9),
        sweet(63, 62, BLUE, -10),
        path(bowl, shade("#2cc1c4", "#14858f")),
        lipped(box_d(9, 69, 110, 7, 3.5), GOLD_LIGHT, GOLD_LIP, 2),
        rect(42, 110, 44, 8, GOLD_FACE, 4),
        [path(f"M{x} 82l5 7l-5 7l-5 -7Z", PAPER) for x in (36, 50, 64, 78, 92)],
        glint(114, 22, 8, GOLD),
    ]


def delight(x, y, colour):
    """One sugared cube, its nearest top corner at x, y."""
    sugar = [
        circle(side * (2 + i * 1.15), 3 - i * 0.55 + i * 7 % 5 * 1.5, 0.6, WHITE)
        for side in (-1, 1)
        for i in range(14)
    ]
    nut = place(-9, 12, ellipse(0, 0, 4, 2.2, "#6fa83c"), ellipse(0, 0, 2.4, 1, "#b9dc7a"), turn=35)
    outline = [(0, -17), (19, -9), (19, 14), (0, 23), (-19, 14), (-19, -9)]
    return place(
        x,
        y,
        path(rounded_d(outline, 5), colour, stroke=darker(colour, 0.22), stroke_width=1),
        path(rounded_d([(0, 0), (19, -9), (19, 14), (0, 23)], 4), darker(colour, 0.14)),
        path(
            rounded_d([(0, -17), (19, -8.5), (0, 1), (-19, -8.5)], 5),
            shade(WHITE, lighter(colour, 0.7)),
        ),
        sugar,
        nut,
    )


def lokum():
    rose, lemon, mint = "#f7799a", "#ffcd57", "#9bd67a"
    return [
        shadow(50),
        ellipse(64, 102, 60, 17, GOLD_LIP),
        ellipse(64, 98, 60, 17, GOLD_FACE),
        ellipse(64, 97, 51, 12, GOLD_DEEP),
        delight(29, 77, mint),
        delight(99, 77, rose),
        delight(64, 85, lemon),
        delight(45, 55, rose),
        delight(83, 55, lemon),
        delight(64, 29, rose),
        glint(106, 28, 10, GOLD),
        glint(20, 38, 7, GOLD),
    ]


def pictures():
    pieces = {f"coin_pack_{number}": pack for number, pack in enumerate(coin_packs(), 1)}
    pieces |= {
        "bundle_starter": starter(),
        "bundle_daily": daily(),
        "bundle_weekly": weekly(),
        "bundle_super": super_bundle(),
        "bundle_seker": seker(),
        "bundle_lokum": lokum(),
    }
    return {name: document(piece) for name, piece in pieces.items()}
