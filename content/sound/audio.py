"""Sample arrays: their rate, their loudness and their files. Time runs along the first axis."""

import subprocess
import wave
from pathlib import Path

import numpy as np
from scipy import signal

RATE = 44100
SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "Sounds"


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    """The highest sample, in dB below full scale."""
    return 20 * np.log10(np.abs(samples).max())


def filtered(samples, kind, hertz):
    """Through a gentle "lowpass", "highpass" or "bandpass" filter."""
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), samples, axis=0)


def heard_power(samples):
    """Power per frame, weighted roughly as a broadcast meter does: less bass, 4 dB more treble."""
    channels = samples.reshape(len(samples), -1)
    body = signal.lfilter(*signal.butter(1, 70, "highpass", fs=RATE), channels, axis=0)
    treble = signal.lfilter(*signal.butter(1, 1900, "highpass", fs=RATE), body, axis=0)
    # A mono sound comes out of both speakers, so it counts twice.
    return 2 * ((body + 0.6 * treble) ** 2).mean(axis=1)


def loudness(samples):
    """The average loudness in dB; close to LUFS."""
    return 10 * np.log10(heard_power(samples).mean() + 1e-20) - 0.7


def loudest_moment(samples, seconds=0.1):
    """The loudness of the loudest stretch, which is what the ear judges a short sound by."""
    window = frames(seconds)
    energy = np.cumsum(np.pad(heard_power(samples), window))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window) - 0.7


def faded(samples, fade_in, fade_out):
    """With both ends brought smoothly to zero, over the given seconds."""
    shape = np.ones(len(samples))
    shape[:frames(fade_in)] *= np.sin(np.linspace(0, np.pi / 2, frames(fade_in))) ** 2
    shape[len(shape) - frames(fade_out):] *= np.cos(np.linspace(0, np.pi / 2, frames(fade_out))) ** 2
    return (samples.T * shape).T


def wrapped(samples, length):
    """A loop of `length` frames in which whatever rings on past the end sounds under the start."""
    loop = np.zeros((length, *samples.shape[1:]))
    for start in range(0, len(samples), length):
        turn = samples[start:start + length]
        loop[:len(turn)] += turn
    return loop


def join_step(samples):
    """The jump from a loop's last frame to its first, as a share of the largest step close by."""
    near = frames(0.02)
    steps = np.abs(np.diff(np.concatenate((samples[-near:], samples[:near])), axis=0)).max(axis=1)
    return steps[near - 1] / np.delete(steps, near - 1).max()


def write_wav(path, samples):
    if peak(samples) > -1:
        raise ValueError(f"{path.name} peaks at {peak(samples):.1f} dB")
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1 if samples.ndim == 1 else samples.shape[1])
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(samples * 32767).astype("<i2").tobytes())


def read(path, channels):
    """Any sound file, as a player would decode it."""
    raw = subprocess.run(["sox", str(path), "-t", "f32", "-"], check=True, capture_output=True).stdout
    return np.frombuffer(raw, np.float32).reshape(-1, channels).astype(float)
