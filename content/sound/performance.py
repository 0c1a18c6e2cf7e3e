"""Plays one part of a score as a musician would, and has FluidSynth sound it."""

import random
import subprocess
import tempfile
from math import pi, sin
from pathlib import Path
from typing import NamedTuple

import mido
import numpy as np

from audio import RATE, filtered
from instruments import INSTRUMENTS

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")

LEAD_IN = 0.1  # Seconds before the first bar, for grace notes and early fingers.
RING_OUT = 4
GRACE = 0.07
TREMOLO = 0.095
PHRASE_BARS = 4
TICKS_PER_SECOND = 1000

# MIDI bends and swells a whole channel, so each of the twelve notes gets its own.
KIT_CHANNEL = 9
NOTE_CHANNELS = [channel for channel in range(13) if channel != KIT_CHANNEL]
BEND_PER_CENT = 8192 / 200
BANK, EXPRESSION = 0, 11


class Stroke(NamedTuple):
    start: float
    end: float
    key: int
    velocity: float


def velocity_of(score, note):
    """Louder on the downbeat and toward the middle of each phrase."""
    phrase = PHRASE_BARS * score.bar
    arch = sin(pi * (note.start % phrase) / phrase)
    return 66 + 8 * arch + 5 * (note.start % score.bar == 0) + 14 * note.stress


def strokes_of(score, part):
    chance = random.Random(f"{score.name} {part.instrument}")
    for note in part.notes:
        start = LEAD_IN + score.seconds(note.start) + chance.uniform(-0.005, 0.008)
        end = LEAD_IN + score.seconds(note.start + note.length)
        velocity = velocity_of(score, note) + chance.uniform(-3, 3)
        if note.grace:
            yield Stroke(start - GRACE, start, note.grace, velocity - 14)
        for index, key in enumerate(note.keys):
            if part.tremolo and note.length >= 2:
                for count, time in enumerate(np.arange(start, end - TREMOLO, TREMOLO)):
                    softer = 10 + 6 * (count % 2) + count / 2 if count else 0
                    yield Stroke(time, end, key, velocity - softer + chance.uniform(-3, 3))
            else:
                yield Stroke(start + index * part.strum, end, key, velocity)


def without_overlaps(strokes):
    """A key is let go before it is struck again, or the late release would stop the new note."""
    next_start = {}
    for stroke in sorted(strokes, reverse=True):
        yield stroke._replace(end=min(stroke.end, next_start.get(stroke.key, np.inf) - 0.003))
        next_start[stroke.key] = stroke.start


def breath(stroke, channel):
    """A held note opens a little and then eases off; the longer it is, the more."""
    length = stroke.end - stroke.start
    for share in np.arange(0, 1, 0.03 / length):
        value = 112 + min(length / 1.5, 1) * (14 * sin(pi * share) - 34 * share ** 2)
        yield (stroke.start + share * length,
               mido.Message("control_change", channel=channel, control=EXPRESSION, value=round(value)))


def timed_messages(score, part):
    instrument = INSTRUMENTS[part.instrument]
    if instrument.is_kit:
        yield 0, mido.Message("program_change", channel=KIT_CHANNEL, program=instrument.program)
    else:
        for pitch_class, channel in enumerate(NOTE_CHANNELS):
            bend = round(score.cents.get(pitch_class, 0) * BEND_PER_CENT)
            yield 0, mido.Message("control_change", channel=channel, control=BANK, value=instrument.bank)
            yield 0, mido.Message("program_change", channel=channel, program=instrument.program)
            yield 0, mido.Message("pitchwheel", channel=channel, pitch=bend)
    for stroke in without_overlaps(strokes_of(score, part)):
        channel = KIT_CHANNEL if instrument.is_kit else NOTE_CHANNELS[stroke.key % 12]
        if instrument.sustains:
            yield from breath(stroke, channel)
        yield (stroke.start,
               mido.Message("note_on", channel=channel, note=stroke.key, velocity=round(stroke.velocity)))
        yield stroke.end, mido.Message("note_off", channel=channel, note=stroke.key)
    yield LEAD_IN + score.seconds(score.length) + RING_OUT, mido.MetaMessage("end_of_track")


def midi_file(score, part):
    track, now = mido.MidiTrack(), 0
    for seconds, message in sorted(timed_messages(score, part), key=lambda timed: timed[0]):
        tick = round(seconds * TICKS_PER_SECOND)
        track.append(message.copy(time=tick - now))
        now = tick
    # A file that names no tempo has two beats to the second.
    return mido.MidiFile(ticks_per_beat=TICKS_PER_SECOND // 2, tracks=[track])


def perform(score, part):
    """The part alone, dry and in mono, from `LEAD_IN` seconds before the first bar."""
    # Without its sound font FluidSynth would quietly take another.
    if not SOUND_FONT.exists():
        raise FileNotFoundError(f"{SOUND_FONT} is missing: install fluid-soundfont-gm")
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "part.mid"), Path(folder, "part.raw")
        midi_file(score, part).save(midi)
        subprocess.run(["fluidsynth", "-niq", "--reverb=0", "--chorus=0", f"--sample-rate={RATE}",
                        "-o", "synth.dynamic-sample-loading=1", "-T", "raw", "-O", "float", "-F", raw,
                        SOUND_FONT, midi], check=True)
        # One side only: the two sides of a stereo sample cancel on some notes when they are added.
        samples = np.fromfile(raw, np.float32)[::2].astype(float)
    return filtered(samples, "bandpass", (50, INSTRUMENTS[part.instrument].treble))
