"""The instruments of the sound font that the scores may ask for."""

from typing import NamedTuple

KIT_BANK = 128


class Instrument(NamedTuple):
    program: int
    bank: int = 0
    sustains: bool = False  # Blown or bowed, so that a long note can swell and die away.
    treble: int = 7000  # Hz. Rolled off above this, to keep reeds and wires from nagging.

    @property
    def is_kit(self):
        return self.bank == KIT_BANK


INSTRUMENTS = {
    "piano": Instrument(0),
    "electric piano": Instrument(4),
    "harpsichord": Instrument(6, treble=3500),
    "celesta": Instrument(8),
    "music box": Instrument(10, treble=5000),
    "vibraphone": Instrument(11),
    "marimba": Instrument(12),
    "xylophone": Instrument(13, treble=3500),
    "dulcimer": Instrument(15, treble=4500),
    "reed organ": Instrument(20, sustains=True, treble=2500),
    "accordion": Instrument(21, sustains=True, treble=3200),
    "bandoneon": Instrument(23, sustains=True, treble=3200),
    "nylon guitar": Instrument(24),
    "steel guitar": Instrument(25, treble=5000),
    "mandolin": Instrument(25, bank=16, treble=4000),
    "jazz guitar": Instrument(26),
    "double bass": Instrument(32),
    "fretless bass": Instrument(35),
    "violin": Instrument(40, sustains=True, treble=4000),
    "cello": Instrument(42, sustains=True, treble=4000),
    "pizzicato": Instrument(45),
    "harp": Instrument(46),
    "strings": Instrument(49, treble=4000),
    "voices": Instrument(53, treble=3500),
    "muted trumpet": Instrument(59, sustains=True, treble=3000),
    "horn": Instrument(60, sustains=True),
    "oboe": Instrument(68, sustains=True, treble=4000),
    "cor anglais": Instrument(69, sustains=True, treble=4000),
    "bassoon": Instrument(70, sustains=True),
    "clarinet": Instrument(71, sustains=True, treble=4500),
    "flute": Instrument(73, sustains=True),
    "recorder": Instrument(74, sustains=True),
    "pan flute": Instrument(75, sustains=True, treble=5000),
    "bamboo flute": Instrument(77, sustains=True, treble=4500),
    "ocarina": Instrument(79, sustains=True),
    "warm pad": Instrument(89),
    "sitar": Instrument(104, treble=4500),
    "koto": Instrument(107, treble=5000),
    "kalimba": Instrument(108),
    "drums": Instrument(0, bank=KIT_BANK),
    "brushes": Instrument(40, bank=KIT_BANK),
}

DRUMS = {
    "rim": 37, "brush": 38, "tambourine": 54, "bongo": 60, "lowbongo": 61, "tek": 62, "conga": 63, "dum": 64,
    "clave": 75, "block": 77, "chap": 80, "ching": 81, "shaker": 82, "castanets": 85,
}
