"""Reads a score of `scores/` into timed notes. The README explains the notation."""

import re
import tomllib
from dataclasses import dataclass, field
from fractions import Fraction
from typing import NamedTuple

import pitch
from instruments import DRUMS, INSTRUMENTS

# Semitones above the root.
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "5": (0, 7), "sus2": (0, 2, 7), "sus4": (0, 5, 7),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "m7b5": (0, 3, 6, 10),
}
STRESSES = {"": 0, "!": 1, "?": -1}
WORD = re.compile(r"(?P<grace>~)?(?P<names>[^:!?]+)(?::(?P<length>[\d./]+))?(?P<stress>[!?]?)")


class Note(NamedTuple):
    start: Fraction  # In quavers, as is the length.
    length: Fraction
    keys: tuple
    stress: int = 0
    grace: int | None = None


class Chord(NamedTuple):
    start: Fraction
    end: Fraction
    root: int
    intervals: tuple

    def voicing(self, floor):
        """The chord's notes, as close as they lie, from `floor` upward."""
        return [key for key in range(floor, floor + 36) if (key - self.root) % 12 in self.intervals]

    def keys(self, name, floor):
        """What one name of a pattern stands for under this chord."""
        if name == "x":
            return self.voicing(floor)[:len(self.intervals)]
        if name.isalpha():
            return [self.voicing(floor)["abcdef".index(name)]]
        third = self.intervals[1]
        fifth = 7 if 7 in self.intervals else 6
        degrees = {"1": 0, "3": third, "5": fifth, "8": 12, "10": 12 + third, "12": 12 + fifth}
        return [floor + (self.root - floor) % 12 + degrees[name]]


@dataclass
class Part:
    instrument: str
    level: float = 0
    pan: float = 0
    melody: str = ""
    pattern: str = ""
    floor: str = "C3"
    bars: tuple | None = None
    ring: bool = False
    strum: float = 0
    tremolo: bool = False
    notes: list = field(default_factory=list)


class Score:
    def __init__(self, path):
        text = tomllib.loads(path.read_text(encoding="utf-8"))
        self.name = text["name"]
        self.loops = text.get("loops", True)
        self.hall = text.get("hall", 1.8)
        self.swing = text.get("swing", 0)
        self.cents = {pitch.pitch_class(name): cents for name, cents in text.get("tuning", {}).items()}
        self.quaver = 30 / text["tempo"]
        self.bar = 8 * Fraction(text["metre"])
        self.chords = list(self._read_chords(text["chords"]))
        self.length = self.chords[-1].end
        self.parts = [Part(**part) for part in text["part"]]
        for part in self.parts:
            part.notes = list(self._read_melody(part) if part.melody else self._read_pattern(part))

    def seconds(self, quavers):
        """When a moment of the score is played; swing delays the second quaver of each pair."""
        lateness = self.swing * (1 - abs(quavers % 2 - 1))
        return float(quavers + lateness) * self.quaver

    def chord_at(self, quavers):
        return next(chord for chord in self.chords if chord.start <= quavers < chord.end)

    def _read_chords(self, text):
        for number, bar in enumerate(split_bars(text)):
            share = self.bar / len(bar)
            for index, symbol in enumerate(bar):
                root, quality = re.fullmatch(r"([A-G][#b]?)(.*)", symbol).groups()
                start = number * self.bar + index * share
                yield Chord(start, start + share, pitch.pitch_class(root), QUALITIES[quality])

    def _read_bar(self, number, words, keys_of):
        """The notes of the bar of that number. `keys_of(name, time)` gives what a name stands for."""
        now, grace = (number - 1) * self.bar, None
        for word in map(WORD.fullmatch, words):
            if word["grace"]:
                grace = pitch.key(word["names"])
                continue
            length = Fraction(word["length"] or 1)
            if word["names"] != "-":
                keys = tuple(key for name in word["names"].split("+") for key in keys_of(name, now))
                yield Note(now, length, keys, STRESSES[word["stress"]], grace)
            now, grace = now + length, None
        if now != number * self.bar or now > self.length:
            raise ValueError(f"{self.name}: bar {number} does not fit: {' '.join(words)}")

    def _read_melody(self, part):
        number = 1
        for words in split_bars(part.melody):
            if words[0].startswith("@"):
                number = int(words.pop(0)[1:])
            yield from self._read_bar(number, words, lambda name, _: [pitch.key(name)])
            number += 1

    def _read_pattern(self, part):
        def keys_of(name, time):
            if INSTRUMENTS[part.instrument].is_kit:
                return [DRUMS[name]]
            return self.chord_at(time).keys(name, pitch.key(part.floor))

        first, last = part.bars or (1, self.length // self.bar)
        if part.pattern == "hold":
            yield from self._held_chords(pitch.key(part.floor), (first - 1) * self.bar, last * self.bar)
            return
        cycle = split_bars(part.pattern)
        for number in range(first, last + 1):
            for note in self._read_bar(number, cycle[(number - first) % len(cycle)], keys_of):
                yield note._replace(length=self.chord_at(note.start).end - note.start) if part.ring else note

    def _held_chords(self, floor, start, end):
        """Sustained harmony, in which a note that two chords share is tied over."""
        held = {}
        for chord in self.chords:
            if start <= chord.start < end:
                keys = chord.keys("x", floor)
                for key in [key for key in held if key not in keys]:
                    since = held.pop(key)
                    yield Note(since, chord.start - since, (key,))
                for key in keys:
                    held.setdefault(key, chord.start)
        for key, since in held.items():
            yield Note(since, end - since, (key,))


def split_bars(text):
    """The words of each bar. A bar ends at a bar line or with its line."""
    return [bar.split() for bar in re.split(r"[|\n]", text) if bar.strip()]
