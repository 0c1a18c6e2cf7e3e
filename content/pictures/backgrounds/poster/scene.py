"""One picture, built from the back to the front. Its origin is the middle of the horizon."""

import random

from .colours import Glow, LAMP, LEAF, lighter, mix
from .ground import Ground
from .pen import Pen, square
from .svg import HORIZON, WIDTH, Document

# Section name to (mood, sun position, drawing function).
PICTURES = {}


def picture(section, mood, sun):
    """Registers a function that draws everything but the sky of a section's picture."""

    def register(draw):
        PICTURES[section] = (mood, sun, draw)
        return draw

    return register


def render(section):
    mood, sun, draw = PICTURES[section]
    scene = Scene(section, mood, sun)
    draw(scene)
    return scene.finish()


class Scene:
    """Offers a pen for each depth: `far`, `middle`, `near`, and `hero` for the main sight."""

    def __init__(self, section, mood, sun):
        self.mood = mood
        self.sun = sun
        self.random = random.Random(section)
        self.document = Document()
        self.far = Pen(
            self.document, mood, self.random, mood.floodlight if mood.moon else mood.light, haze=0.68
        )
        self.middle = Pen(self.document, mood, self.random, mood.light, haze=0.32)
        self.near = Pen(self.document, mood, self.random, mood.light)
        self.hero = Pen(self.document, mood, self.random, mood.floodlight)
        self.ground = Ground(self)
        self._sky()
        self._land_starts = self.document.mark()

    def _sky(self):
        colours = self.mood.sky.split()
        offsets = (0, 0.26 if self.mood.pale else 0.36, 0.7, 0.95)
        fill = self.document.gradient([(offset, colour, 1) for offset, colour in zip(offsets, colours)])
        self.document.add(f'<rect width="{WIDTH}" height="{HORIZON + 4}" fill="{fill}"/>')
        if self.mood.stars:
            self._specks(self.mood.stars, 420 if self.mood.moon else 760, 2, 6, 0.65)
        self._sun_or_moon()
        side = self.random.choice((-1, 1))
        for height in (470, 680, 930):
            side = -side
            x, y = side * self.random.randint(330, 560), height + self.random.randint(-50, 50)
            self._cloud(self.near.at(x, y, self.random.uniform(0.8, 1.3), flip=self.random.random() < 0.5))
        if not self.mood.stars and not self.mood.snow:
            x, y = -self.sun[0], self.random.randint(600, 720)
            for dx, dy, scale in ((0, 0, 1), (66, 38, 0.75), (-44, 58, 0.6)):
                bird = self.near.at(x + dx, y + dy, scale)
                bird.line("M-22 4 Q-10 16 0 0 10 16 22 4", Glow(self.mood.shadow), 4, 0.55)

    def _specks(self, count, lowest, smallest, largest, opacity):
        for size in (smallest + 1, largest):
            places = [
                (self.random.randint(-720, 720), self.random.randint(lowest, HORIZON))
                for _ in range(count // 2)
            ]
            self.near.line(
                " ".join(f"M{x} {y} H{x + 0.5}" for x, y in places), Glow("#ffffff"), size, opacity
            )

    def _sun_or_moon(self):
        p, colour = self.near.at(*self.sun), Glow(self.mood.sun)
        if self.mood.stars:
            p.halo(0, 0, 230, colour, 0.26)
            p.path("M14 54 C-68 62 -78 -52 0 -56 Q34 -56 52 -26 C-6 -50 -44 20 14 54 Z", colour)
        else:
            p.halo(0, 0, 480, colour, 0.7)
            p.disc(0, 0, 130 if self.sun[1] < 330 else 78, colour)

    def _cloud(self, p):
        outline = (
            "M-200 0 Q-190 34 -136 30 C-130 76 -76 82 -54 60 -36 128 66 122 76 56 Q122 72 138 28 "
            "Q200 34 214 0 Z"
        )
        colour = Glow("#ffffff" if self.mood.pale else lighter(self.mood.sky.split()[3], 0.4))
        strength = 0.7 if self.mood.pale else 0.16 if self.mood.stars else 0.36
        p.wash(outline, colour, colour, (strength, strength / 4))

    def hills(self, height=220):
        for share, fade in ((1, 0.5), (0.62, 0.2)):
            a, b, c = (height * share * self.random.uniform(0.55, 1.1) for _ in range(3))
            outline = (
                f"M-720 0 V{a} C-520 {a * 1.4} -330 {b * 0.5} -60 {b * 0.85} 220 {b * 1.25} 430 "
                f"{c * 0.5} 720 {c} V0 Z"
            )
            self.near.path(outline, Glow(mix(self.mood.haze, self.mood.sky.split()[3], fade)))

    def skyline(self, *sights, height=130, towers=False):
        """Two hazy rows of rooftops, with the city's other sights, as (draw, x, scale), between them."""
        haze = self.mood.haze
        self._rooftops(height, towers, mix(haze, self.mood.sky.split()[3], 0.14))
        for draw, x, scale in sights:
            draw(self.far.at(x, 0, scale))
        windows = self._rooftops(height * 0.6, towers, mix(haze, self.mood.shadow, 0.24))
        self.near.path(windows, LAMP if self.mood.lamps else Glow(lighter(haze)), 0.75)

    def _rooftops(self, height, towers, colour):
        outline, windows, x = "M-730 0", "", -730
        while x < 720:
            w, h = self.random.randint(44, 84), height * self.random.uniform(0.5, 1.15)
            if self.random.random() < 0.35:
                outline += f" V{h} H{x + w * 0.25} V{h + 16} H{x + w * 0.6} V{h} H{x + w}"
            else:
                outline += f" V{h} L{x + w / 2} {h + (0 if towers else 22)} {x + w} {h}"
            for y in range(16, int(h) - 16, 32):
                if self.random.random() < 0.7:
                    windows += square(x + self.random.choice((12, w / 2, w - 12)), y, 8, 12)
            x += w
        self.near.path(outline + " V0 Z", Glow(colour))
        return windows

    def woods(self, height=90, colour=LEAF):
        for pen, share in ((self.far, 1), (self.middle, 0.62)):
            outline, x = "M-760 0 V30", -760
            while x < 720:
                w, h = self.random.randint(70, 130), height * share * self.random.uniform(0.6, 1)
                outline += f" C{x} {h + 44} {x + w} {h + 50} {x + w} {h * 0.85}"
                x += w
            pen.path(outline + " V0 Z", colour)

    def plant(self, draw, *places, y=0, scale=1):
        for x in places:
            draw(self.near.at(x, y, scale * self.random.uniform(0.85, 1.15), flip=x > 0))

    def mirror_land(self):
        """Draws all that stands on the horizon once more, upside down below it."""
        self.document.group_since(self._land_starts, "land")
        self.near.box(0, -960, WIDTH, 960, Glow(self.mood.sky.split()[2]))
        self.document.add(f'<use xlink:href="#land" transform="matrix(1 0 0 -.75 0 {HORIZON * 1.75:g})"/>')

    def finish(self):
        if self.mood.snow:
            self._specks(110, -900, 5, 10, 0.8)
        return self.document.text()
