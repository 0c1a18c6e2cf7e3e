"""One-colour landmarks. Each stands on the origin, at most 260 wide and 165 high; see `inked`."""

from svg import (
    box_d,
    circle,
    circle_d,
    flatten,
    holed,
    line,
    pair,
    path,
    place,
    polar,
    polygon_d,
    polyline_d,
    rect,
    ring,
    star_points,
)

_INK = "currentColor"


def inked(colour, *parts):
    return flatten(parts).replace(_INK, colour)


def solid(*outlines):
    """The first outline, with the others cut out of it."""
    return holed(flatten(outlines), _INK)


def wash(d):
    return path(d, _INK, fill_opacity=0.22)


def pen(d, width=3):
    return line(d, _INK, width)


def both_sides(*parts):
    return [parts, place(0, 0, parts, mirror=True)]


def block(x, base, width, height):
    return box_d(x - width / 2, base - height, width, height)


def arch(x, base, width, height):
    r = width / 2
    return f"M{pair((x - r, base))}v{r - height:g}a{r:g} {r:g} 0 0 1 {width:g} 0V{base:g}Z"


def row(shape, x, count, pitch, base, width, height):
    return [shape(x + (i - (count - 1) / 2) * pitch, base, width, height) for i in range(count)]


def spire(x, base, width, height):
    return polygon_d([(x - width / 2, base), (x, base - height), (x + width / 2, base)])


def onion(x, base, r, striped=False):
    bulb = "M-13 0C-27 -12 -20 -26 -8 -33Q-2 -37 0 -44Q2 -37 8 -33C20 -26 27 -12 13 0Z"
    stripes = "M-12 -4Q-11 -22 1 -33Q-16 -23 -12 -4ZM-3 -3Q10 -14 5 -30Q4 -15 -3 -3ZM8 -3Q20 -12 13 -24Q15 -12 8 -3Z"
    return place(x, base, solid(bulb, stripes * striped), pen("M0 -42V-53", 2.5), scale=r / 20)


def minaret(x, height):
    return [
        solid(block(x, 0, 8, height - 30)),
        solid(spire(x, 31 - height, 10, 33)),
        [solid(block(x, -height * share, 15, 4)) for share in (0.42, 0.62)],
    ]


def tower_block(x, width, height):
    windows = [row(block, x, int(width // 10), 8, -y, 4, 6) for y in range(8, height - 10, 12)]
    return solid(block(x, 0, width, height), windows)


def palm(x, scale=1, mirror=False):
    frond = solid("M0 0Q20 -20 42 2Q20 -7 0 0Z")
    crown = both_sides([place(0, 0, frond, turn=turn) for turn in (-48, -8, 32)])
    return place(
        x,
        0,
        solid("M-5 0Q-3 -50 8 -88H12Q4 -50 5 0Z"),
        place(10, -88, crown),
        scale=scale,
        mirror=mirror,
    )


def birds(x, y):
    bird = pen("M-9 -1Q-4 -6 0 1Q4 -6 9 -1", 2.4)
    return [place(x, y, bird), place(x + 20, y + 13, bird, scale=0.75)]


def sun(x, y, r):
    return wash(circle_d(x, y, r))


def cloud(x, y):
    return wash(f"M{x - 26} {y}a9 9 0 0 1 8 -13a15 15 0 0 1 28 -4a11 11 0 0 1 16 17Z")


def wheel(x, y, r):
    angles = range(15, 360, 30)
    return [
        ring(x, y, r, _INK, 3.5),
        ring(x, y, r * 0.78, _INK, 1.8),
        circle(x, y, 5, _INK),
        pen("".join(polyline_d([(x, y), polar(x, y, r, angle)]) for angle in angles), 1.5),
        pen(polyline_d([(x - r * 0.42, -2), (x, y), (x + r * 0.42, -2)]), 4),
        [place(*polar(x, y, r + 2, angle), rect(-6, -3, 12, 9, _INK, 2.5)) for angle in angles],
    ]


def mosque():
    return [
        solid(block(0, 0, 150, 32), row(arch, 0, 7, 19, -5, 10, 20)),
        solid(block(0, -31, 112, 24), row(arch, 0, 7, 14, -37, 6, 12)),
        solid(block(0, -54, 80, 20), row(arch, 0, 6, 12, -59, 5, 10)),
        solid("M-38 -77A38 36 0 0 1 38 -77Z"),
        pen("M0 -112V-128"),
        circle(0, -119, 3.5, _INK),
        both_sides(
            solid("M40 -54V-68A16 14 0 0 1 57 -54Z"),
            solid("M56 -31V-47A18 16 0 0 1 75 -31Z"),
            minaret(86, 142),
            minaret(112, 108),
        ),
    ]


def saint_basil():
    def chapel(x, height, r):
        return [
            solid(
                block(x, -29, r * 1.3, height - 29), row(arch, x, 2, r * 0.55, 20 - height, 4.5, 14)
            ),
            onion(x, -height - 2, r, striped=True),
        ]

    return [
        solid(block(0, 0, 200, 30), row(arch, 0, 9, 21, -4, 11, 19)),
        solid(block(0, -29, 38, 46), row(arch, 0, 3, 11, -54, 5, 15), arch(0, -33, 12, 16)),
        solid("M-20 -78L-5 -132H5L20 -78Z", spire(0, -85, 8, 24)),
        onion(0, -133, 11),
        both_sides(chapel(44, 70, 21), chapel(86, 50, 17)),
    ]


def golden_gate():
    tower = solid(
        block(62, 0, 24, 140),
        [block(62, -y, 10, 17) for y in (52, 74, 96, 117)],
        block(62, -5, 10, 26),
    )
    hangers = "".join(f"M{x} -42V{-60 - 76 * (x / 52) ** 2:.0f}" for x in (7, 21, 35))
    return both_sides(
        tower,
        pen("M0 -60Q26 -60 52 -136M72 -136Q94 -72 128 -48", 3.5),
        pen(hangers + "M86 -42V-102M100 -42V-77M114 -42V-60", 2),
        solid(block(64.5, -36, 131, 8)),
        solid(block(62, 0, 34, 6)),
    )


def eiffel_tower():
    return [
        solid("M-54 0Q-38 -20 -29 -38H29Q38 -20 54 0H31C26 -36 -26 -36 -31 0Z"),
        solid(block(0, -37, 72, 10), row(block, 0, 8, 8, -40, 4, 4)),
        solid("M-27 -46Q-18 -64 -14 -82H14Q18 -64 27 -46Z", "M-12 -49L-5 -76H5L12 -49Z"),
        solid(block(0, -81, 40, 7)),
        solid(
            "M-13 -87Q-5 -116 -3.5 -150H3.5Q5 -116 13 -87Z",
            spire(0, -91, 10, 14),
            spire(0, -108, 6, 16),
        ),
        solid(block(0, -148, 14, 7)),
        pen("M0 -154V-166"),
    ]


def big_ben():
    return [
        solid(block(0, 0, 32, 86), row(block, 0, 3, 8, -8, 3, 32), row(block, 0, 3, 8, -46, 3, 32)),
        solid(block(0, -84, 42, 38), circle_d(0, -103, 15)),
        pen("M0 -113V-103L7 -99", 2.6),
        solid(
            "M-18 -124L-9 -139V-146L0 -166L9 -146V-139L18 -124Z", row(block, 0, 2, 7, -137, 3, 7)
        ),
        both_sides(solid(spire(19, -121, 5, 13))),
    ]


def westminster():
    return [
        big_ben(),
        wheel(-74, -62, 44),
        solid(
            block(56, 0, 82, 42), row(arch, 57, 6, 12, -6, 5, 13), row(arch, 57, 6, 12, -23, 5, 13)
        ),
        [solid(shape) for shape in row(spire, 57, 6, 12, -41, 7, 14)],
        solid(block(108, 0, 26, 72), row(arch, 108, 2, 10, -42, 5, 22)),
        [solid(shape) for shape in row(spire, 108, 3, 10, -71, 6, 15)],
    ]


def pagoda():
    def storey(level):
        y, half = -level * 25, 36 - level * 4
        return [
            solid(block(0, y, half * 1.05, 17), row(block, 0, 2, 12, y - 3, 6, 9)),
            solid(
                f"M{-half - 4} {y - 22}Q{-half} {y - 15} {8 - half} {y - 15}H{half - 8}"
                f"Q{half} {y - 15} {half + 4} {y - 22}Q14 {y - 21} 8 {y - 28}H-8"
                f"Q-14 {y - 21} {-half - 4} {y - 22}Z"
            ),
        ]

    return [[storey(level) for level in range(4)], pen("M0 -100V-130M-4 -111H4M-3 -118H3")]


def fuji():
    snow = "M-46 -76L-30 -66L-20 -78L-6 -62L6 -78L20 -66L28 -76"
    torii = [pen("M-17 0L-15 -42M17 0L15 -42M-24 -31H24", 5.5), pen("M-29 -47Q0 -39 29 -47", 7)]
    return [
        wash("M-130 0Q-76 -36 " + snow[1:] + "Q56 -36 100 0Z"),
        pen("M-128 -2Q-60 -46 -27 -108Q-9 -102 9 -108Q24 -78 42 -58", 4),
        pen(snow),
        circle(-82, -104, 19, _INK),
        place(-18, 0, torii),
        place(82, 0, pagoda()),
    ]


def liberty():
    crown = "".join(
        polyline_d([polar(2, -116, 8, angle), polar(2, -116, 18, angle)])
        for angle in (-50, -20, 10, 40, 70)
    )
    return [
        solid(block(0, 0, 58, 10)),
        solid("M-21 -9L-17 -36H17L21 -9Z", row(block, 0, 3, 9, -17, 4, 13)),
        solid(block(0, -35, 42, 5)),
        solid(
            "M-15 -39C-11 -62 -14 -84 -12 -100L-22 -136L-16 -138L-4 -107H8Q16 -105 16 -94"
            "C12 -76 14 -58 17 -39Z",
            "M9 -100Q2 -80 -9 -74Q0 -84 9 -100Z",
            "M6 -78Q5 -58 -4 -44Q1 -60 6 -78Z",
        ),
        circle(2, -115, 8, _INK),
        pen(crown, 2.4),
        solid("M12 -82L18 -104L28 -101L22 -79Z"),
        pen("M-26 -140L-14 -143", 3.5),
        solid("M-21 -145C-31 -150 -23 -156 -23 -164C-15 -156 -12 -148 -21 -145Z"),
    ]


def manhattan():
    return [
        liberty(),
        tower_block(-52, 30, 62),
        tower_block(-86, 32, 88),
        solid("M-100 -87Q-98 -104 -90 -112L-86 -136L-82 -112Q-74 -104 -72 -87Z"),
        tower_block(-116, 22, 48),
        tower_block(48, 22, 50),
        tower_block(80, 36, 84),
        solid(block(80, -83, 24, 22), row(block, 80, 2, 8, -87, 3, 13)),
        solid(block(80, -104, 12, 12)),
        pen("M80 -114V-140"),
        tower_block(114, 26, 58),
    ]


def taj_mahal():
    def pointed(x, base, width, height):
        return (
            f"M{x - width / 2} {base}v{-height * 0.6:g}q0 {-height * 0.2:g} {width / 2} {-height * 0.4:g}"
            f"q{width / 2} {height * 0.2:g} {width / 2} {height * 0.4:g}V{base}Z"
        )

    niches = [row(pointed, x, 2, 19, base, 11, 19) for x in (-47, 47) for base in (-13, -37)]
    return [
        solid(block(0, 0, 236, 9)),
        solid("M-70 -8V-62H-26V-72H26V-62H70V-8Z", pointed(0, -12, 32, 52), niches),
        solid(pointed(0, -11, 14, 24)),
        solid(block(0, -74, 48, 7)),
        onion(0, -80, 33),
        both_sides(
            solid(block(50, -61, 22, 13), row(block, 50, 2, 8, -63, 4, 8)),
            onion(50, -74, 12),
            solid("M98 -8L101 -96H109L112 -8Z"),
            onion(105, -99, 8),
            [solid(block(105, -y, 18, 3.5)) for y in (36, 66, 94)],
        ),
    ]


def sagrada_familia():
    def steeple(x, height):
        slits = [row(block, x, 2, 6, -y, 2.6, 9) for y in range(48, height - 44, 14)]
        return [
            solid(
                f"M{x - 12} -38Q{x - 12} {50 - height} {x - 2} {10 - height}h4"
                f"Q{x + 12} {50 - height} {x + 12} -38Z",
                slits,
            ),
            circle(x, 6 - height, 4.5, _INK),
            pen(f"M{x} {12 - height}V{-height - 2}", 2),
        ]

    doors = [
        f"M{x - w} -3Q{x - w} {-h * 0.6:g} {x} {-h}Q{x + w} {-h * 0.6:g} {x + w} -3Z"
        for x, w, h in ((-34, 8, 28), (0, 12, 36), (34, 8, 28))
    ]
    return [
        solid(block(0, 0, 116, 40), doors),
        solid(spire(0, -39, 16, 62)),
        both_sides(
            steeple(18, 160),
            steeple(46, 134),
            solid(block(76, 0, 32, 34), row(arch, 76, 2, 13, -7, 6, 20)),
            [solid(shape) for shape in row(spire, 76, 2, 16, -33, 16, 28)],
        ),
    ]


def pyramid(x, half, height):
    ridge = x + half * 0.25
    courses = "".join(
        polyline_d(
            [
                (x - half * i / 6, height * (i / 6 - 1)),
                (x + (ridge - x) * i / 6, height * (i / 6 - 1)),
            ]
        )
        for i in range(1, 6)
    )
    return [
        wash(spire(x, 0, 2 * half, height)),
        pen(spire(x, -1, 2 * half, height), 3.5),
        pen(courses, 1.8),
        solid(polygon_d([(x, -height), (x + half, 0), (ridge, 0)])),
    ]


def giza():
    camel = [
        solid(
            "M-24 -30C-24 -40 -16 -42 -12 -49Q-6 -56 0 -47Q6 -37 12 -37Q17 -38 17 -50Q18 -57 25 -56"
            "L33 -52Q34 -47 25 -48C25 -34 19 -27 9 -25Q-8 -21 -24 -30Z"
        ),
        pen("M-21 -30L-24 -15L-23 -1M-15 -28L-15 -15L-11 -1M3 -27L2 -1M8 -27L12 -15L12 -1", 3.6),
        pen("M-24 -35Q-29 -30 -28 -22", 2),
    ]
    return [pyramid(4, 80, 112), pyramid(110, 24, 38), place(-104, 0, camel, scale=0.85)]


def colosseum():
    def tier(base, columns):
        # The arches narrow towards the sides, where the wall turns away.
        bays = (
            (-100, 7),
            (-85, 11),
            (-65, 14),
            (-41, 16),
            (-14, 17),
            (14, 17),
            (41, 16),
            (65, 14),
            (85, 11),
            (100, 7),
        )
        return [arch(x, base, width, 22) for x, width in bays[:columns]]

    return [
        solid(block(0, 0, 218, 32), tier(-3, 10)),
        solid("M-109 -35V-66H107L109 -35Z", tier(-38, 10)),
        solid("M-109 -69V-100H32L46 -86H70L76 -80H98L102 -69Z", tier(-72, 6)),
        solid(
            "M-109 -103V-120Q-56 -134 6 -131L12 -118L22 -114L29 -103Z",
            row(block, -52, 5, 22, -110, 7, 9),
        ),
    ]


def wat_arun():
    def prang(x, scale):
        tiers = [
            solid(block(0, -i * 13, width, 10.5)) for i, width in enumerate((64, 52, 42, 34, 28), 2)
        ]
        return place(
            x,
            0,
            solid("M-48 0L-38 -23H38L48 0Z", row(arch, 0, 3, 22, -3, 9, 15)),
            tiers,
            solid(
                "M-12 -91C-13 -116 -10 -138 0 -144C10 -138 13 -116 12 -91Z",
                arch(0, -96, 7, 18),
                block(0, -120, 14, 2.5),
                block(0, -128, 10, 2.5),
            ),
            pen("M0 -142V-164M-6 -158Q0 -146 6 -158", 2.4),
            scale=scale,
        )

    return [prang(0, 1), both_sides(prang(78, 0.6), prang(118, 0.25))]


def canal_houses():
    def house(x, height, gable):
        windows = [row(block, 0, 3, 11, -y, 6, 12) for y in range(26, height - 12, 19)]
        return place(
            x,
            0,
            solid(block(0, 0, 42, height), windows, arch(-8, -2, 10, 18), block(9, -8, 12, 11)),
            place(0, 1 - height, solid(gable, circle_d(0, -11, 4.5))),
        )

    stepped = "M-21 0V-9H-15V-18H-9V-27H-4V-34H4V-27H9V-18H15V-9H21V0Z"
    bell = "M-21 0Q-11 -4 -11 -20C-11 -36 11 -36 11 -20Q11 -4 21 0Z"
    sail = [
        pen("M0 0V-54"),
        solid(block(7, -14, 14, 40), [block(7.5, -y, 8, 6) for y in (17, 26, 35, 44)]),
    ]
    return [
        house(-102, 82, bell),
        house(-56, 101, stepped),
        house(-10, 82, spire(0, 0, 42, 34)),
        solid("M48 0L61 -74Q74 -96 87 -74L100 0Z", arch(74, -2, 13, 20), arch(74, -36, 7, 11)),
        pen("M42 -28H106"),
        [place(74, -84, sail, turn=turn) for turn in (40, 130, 220, 310)],
    ]


def opera_house():
    return [
        solid(block(0, 0, 250, 15), row(block, 0, 9, 26, -6, 17, 3.5)),
        solid("M-86 -19Q-94 -48 -120 -68Q-82 -70 -60 -48L-56 -19Z"),
        solid("M-51 -19Q-54 -68 -84 -98Q-42 -94 -16 -62L-15 -19Z"),
        solid(
            "M-10 -19Q-8 -88 -38 -128C14 -118 48 -76 54 -19Z",
            "M-16 -108Q16 -70 14 -24H17Q20 -74 -16 -108Z",
            "M-6 -108Q34 -76 34 -24H37Q36 -82 -6 -108Z",
        ),
        solid("M59 -19Q58 -38 53 -54Q72 -80 104 -84Q88 -56 86 -19Z"),
        solid("M91 -19L94 -42Q108 -54 126 -54Q114 -38 113 -19Z"),
    ]


def old_prague():
    tower = [
        solid(block(26, -34, 30, 62), arch(26, -70, 8, 18), arch(26, -46, 8, 15)),
        solid(spire(26, -98, 22, 58)),
        pen("M26 -152V-163", 2),
        circle(26, -156, 2.8, _INK),
        [solid(spire(x, -95, 8, 30)) for x in (12, 40)],
    ]
    statue = [solid("M-4 -34L-3 -46L-5 -53H5L3 -46L4 -34Z"), circle(0, -57, 3.4, _INK)]
    return [
        solid(block(0, 0, 250, 31), row(arch, 0, 5, 49, 0, 36, 23)),
        solid("M-9 -34V-70L0 -92L9 -70V-34Z", circle_d(0, -60, 5)),
        both_sides(
            tower,
            solid("M45 -34V-58L59 -76L73 -58V-34Z", row(block, 59, 2, 11, -43, 5, 11)),
            place(90, 0, statue),
            place(116, 0, statue),
        ),
    ]


def old_antalya():
    gate = [
        solid(block(0, 0, 124, 62), row(arch, 0, 3, 38, 0, 26, 50)),
        solid(block(0, -65, 134, 10), row(block, 0, 11, 11, -68, 5, 4)),
    ]
    fluted = [
        solid(block(0, 0, 30, 26)),
        solid(block(0, -28, 22, 70), row(block, 0, 3, 5.5, -32, 2, 62)),
        solid(block(0, -100, 29, 6)),
        solid(block(0, -105, 13, 17)),
        solid(spire(0, -123, 17, 28)),
    ]
    return [
        wash("M-72 -79L-36 -112L-18 -98L10 -126L62 -79Z"),
        place(-4, 0, gate),
        place(-92, 0, fluted),
        palm(88),
    ]


def havana():
    car = [
        solid(
            "M-66 -10V-24Q-70 -36 -66 -38L-38 -32L-28 -50Q-26 -53 -20 -53H10Q15 -53 18 -49L29 -33"
            "Q66 -33 67 -22L69 -10H56A16 16 0 0 0 24 -10H-22A16 16 0 0 0 -54 -10Z",
            "M-30 -34L-23 -48H-8V-34ZM-4 -34V-48H12L22 -34Z",
            "M-60 -30L20 -28L-20 -25Z",
            circle_d(61, -23, 3),
        ),
        [solid(circle_d(x, -11, 11.5), circle_d(x, -11, 5)) for x in (-38, 40)],
    ]
    capitol = [
        solid(block(0, -58, 112, 18), row(block, 0, 11, 9.5, -61, 4, 11)),
        solid(block(0, -78, 50, 24), row(block, 0, 5, 9, -82, 4, 16)),
        solid("M-22 -104C-22 -142 22 -142 22 -104Z"),
        solid(block(0, -130, 9, 14)),
        solid(spire(0, -143, 9, 16)),
    ]
    return [
        wash(block(0, 0, 112, 58)),
        capitol,
        car,
        palm(-104, 0.95),
        palm(104, 0.95, mirror=True),
    ]


def vienna():
    tiles = [f"M{x} -50l7 -10l7 10l-7 -4ZM{x} -62l7 -10l7 10l-7 -4Z" for x in (62, 78, 94)]
    return [
        wheel(-62, -72, 54),
        solid(block(84, 0, 74, 40), row(arch, 84, 4, 16, -7, 7, 26)),
        solid("M50 -43V-80H106L121 -43Z", tiles),
        solid(
            "M14 0V-62L19 -70L31 -164L43 -70L48 -62V0Z",
            arch(31, -8, 12, 32),
            arch(31, -50, 8, 26),
            spire(31, -86, 5, 26),
        ),
        [solid(spire(x, -60, 7, 34)) for x in (17, 45)],
    ]


def table_mountain():
    gullies = [
        f"M{x} -90l{lean} 36l{3 - lean} -36Z" for x, lean in ((-44, -8), (-22, -3), (0, 2), (22, 7))
    ]
    town = [row(block, 0, 13, 16, -5, 8, 7), row(block, -8, 8, 16, -17, 8, 7)]
    return [
        solid(
            "M-132 0L-102 -62L-90 -84L-72 -62L-60 -74L-54 -98H44L52 -72L76 -46L94 -66L100 -82L108 -66L132 0Z",
            gullies,
            town,
        )
    ]


def cn_tower():
    return [
        solid("M-13 0Q-5 -50 -4.5 -98H4.5Q5 -50 13 0Z", spire(0, -6, 4, 60)),
        solid("M-8 -94L-18 -102V-110L-9 -116H9L18 -110V-102L8 -94Z", block(0, -104, 28, 3.5)),
        solid(block(0, -115, 7, 22)),
        solid(block(0, -133, 12, 6)),
        pen("M0 -138V-165"),
    ]


def toronto():
    half = [
        (0, -30),
        (6, -18),
        (12, -21),
        (9, -3),
        (18, -11),
        (20, -5),
        (29, -7),
        (25, 4),
        (29, 7),
        (14, 18),
        (15, 24),
        (1.5, 21),
        (1.5, 32),
    ]
    leaf = solid(polygon_d(half + [(-x, y) for x, y in reversed(half)]))
    return [
        cn_tower(),
        solid(
            "M-104 0V-14C-94 -48 -30 -48 -20 -14V0Z",
            row(block, -62, 6, 12, -4, 7, 7),
            "M-88 -17Q-62 -42 -36 -17Q-62 -35 -88 -17Z",
        ),
        tower_block(34, 30, 62),
        tower_block(68, 32, 88),
        tower_block(100, 24, 50),
        place(-66, -92, leaf),
    ]


def obelisk():
    def avenue(x, height):
        return [
            tower_block(x, 34, height),
            solid(f"M{x - 17} {-height - 2}q3 -15 17 -16q14 1 17 16Z"),
        ]

    return [
        solid(
            "M-14 -6L-9 -142L0 -162L9 -142L14 -6Z",
            block(0, -132, 4, 6),
            "M3 -12L3 -124L5 -124L7 -12Z",
        ),
        solid(block(0, 0, 46, 7)),
        both_sides(avenue(60, 50), avenue(98, 62), circle(30, -17, 9, _INK), pen("M30 -10V-1")),
        place(
            -56,
            -112,
            solid(polygon_d(star_points(0, 0, 26, 16, 16)), circle_d(0, 0, 13)),
            circle(0, 0, 10, _INK),
        ),
    ]
