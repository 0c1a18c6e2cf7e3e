"""Note names, such as C4, F#5 or Bb3, as MIDI keys and as frequencies."""

import re

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def pitch_class(name):
    """0 for C up to 11 for B, from a name without an octave."""
    return (STEPS[name[0]] + ACCIDENTALS[name[1:]]) % 12


def key(name):
    parts = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not parts:
        raise ValueError(f"{name!r} is not a note")
    return STEPS[parts[1]] + ACCIDENTALS[parts[2]] + 12 * (int(parts[3]) + 1)


def hertz(name):
    return 440 * 2 ** ((key(name) - 69) / 12)
