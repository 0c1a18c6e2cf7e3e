"""The few small instruments that the effects are played on."""

import numpy as np
from scipy import signal

from audio import RATE, faded, filtered, frames
from pitch import hertz

# What a struck thing is made of: (frequency ratio, strength, share of the ring time) for each partial.
WOOD = ((1, 1, 1), (3.93, 0.16, 0.3), (9.2, 0.02, 0.12))
TINE = ((1, 1, 1), (2, 0.2, 0.6), (3, 0.05, 0.4), (5.9, 0.04, 0.12))
GLASS = ((1, 1, 1), (1.003, 0.3, 1), (2.76, 0.13, 0.35), (5.4, 0.025, 0.15))
COIN = ((1, 1, 1), (1.51, 0.4, 0.7), (2.32, 0.25, 0.45), (3.4, 0.08, 0.25))
BLOCK = ((1, 1, 1), (1.58, 0.45, 0.6), (2.41, 0.22, 0.4))
FELT = ((1, 1, 1), (2, 0.4, 0.7), (3, 0.14, 0.45))

HIGHEST_PARTIAL = 11000


def clock(seconds):
    return np.arange(frames(seconds)) / RATE


def dying(time, ring):
    """An envelope that has lost 60 dB after `ring` seconds."""
    return 1000 ** (-time / ring)


def noise(seconds, seed=1):
    return np.random.RandomState(seed).standard_normal(frames(seconds))


def mix(*layers):
    """The sum of (start in seconds, strength, samples) layers."""
    total = np.zeros(max(frames(start) + len(samples) for start, _, samples in layers))
    for start, strength, samples in layers:
        total[frames(start):frames(start) + len(samples)] += strength * samples
    return total


def strike(material, note, ring, attack=0.003):
    time = clock(ring)
    partials = [strength * np.sin(2 * np.pi * hertz(note) * ratio * time) * dying(time, ring * share)
                for ratio, strength, share in material if hertz(note) * ratio < HIGHEST_PARTIAL]
    return faded(sum(partials), attack, ring / 8)


def run(material, notes, gap, ring, growth=1.0):
    """Notes struck `gap` seconds apart, each `growth` times as hard as the one before."""
    return mix(*((i * gap, growth ** i, strike(material, note, ring))
                 for i, note in enumerate(notes.split())))


def bubble(first, last, glide, ring):
    """A round tone that slides from one note to another in about `glide` seconds."""
    time = clock(ring)
    frequency = hertz(last) + (hertz(first) - hertz(last)) * np.exp(-3 * time / glide)
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return faded((np.sin(phase) + 0.1 * np.sin(2 * phase)) * dying(time, ring), 0.004, ring / 8)


def air(seconds, centres, crest=0.5, width=0.5, seed=1):
    """A whoosh: a band of noise, `width` octaves wide, that passes through the `centres` in hertz."""
    hiss = noise(seconds, seed)
    bins, times, spectrum = signal.stft(hiss, RATE, nperseg=512)
    path = np.interp(times, np.linspace(0, seconds, len(centres)), np.log2(centres))
    band = np.exp(-0.5 * ((np.log2(bins + 1)[:, None] - path) / width) ** 2) / np.sqrt(2 ** path)
    swept = signal.istft(spectrum * band, RATE, nperseg=512)[1][:len(hiss)]
    return faded(0.3 * swept / swept.std(), seconds * crest, seconds * (1 - crest))


def tap(low, high, ring, seed=1):
    """The dry contact of two things: a burst of noise between two frequencies."""
    burst = filtered(noise(ring, seed), "bandpass", (low, high))
    return faded(0.4 * burst / burst.std() * dying(clock(ring), ring), 0.002, ring / 8)


def room(samples, ring=0.5, wet=0.15):
    """With the echo of a small, soft room."""
    echo = filtered(noise(ring, seed=7), "bandpass", (300, 5000)) * dying(clock(ring), ring)
    echo /= np.sqrt((echo ** 2).sum())
    return mix((0, 1, samples), (0.014, wet / 2, signal.fftconvolve(samples, echo)))
