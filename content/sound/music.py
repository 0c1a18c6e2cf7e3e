"""Mixes the parts of a score in a hall, closes the loop and writes it as Ogg Vorbis."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

import audio
from audio import faded, filtered, frames, gain
from performance import LEAD_IN, RING_OUT, perform
from score import Score
from synth import clock, dying, noise

LOUDNESS = -28
HEADROOM = 4  # dB above the average, from where a loud moment is held back.
REVERB = gain(-8)
VORBIS_QUALITY = "3"
SMOOTH_JOIN = 0.4

SCORES = {score.name: score for score in map(Score, sorted(Path(__file__).parent.glob("scores/*.toml")))}


def path_of(name):
    """The loops have a folder of their own; the menu music lies beside the effects."""
    return audio.SOUNDS / ("bgmusics" if SCORES[name].loops else "") / f"{name}.ogg"


def playing_loudness(samples):
    """How loud a part is while it plays, however long it rests."""
    window = frames(0.4)
    power = audio.heard_power(samples)
    stretches = power[:len(power) // window * window].reshape(-1, window).mean(axis=1)
    return 10 * np.log10(np.percentile(stretches[stretches > stretches.max() / 100], 80))


def placed(samples, pan):
    angle = (pan + 1) * np.pi / 4
    return np.outer(samples, (np.cos(angle), np.sin(angle)))


def evened(samples):
    """With its loudest moments held back, so that no plucked chord is taken for an effect."""
    window = frames(0.1)
    power = audio.heard_power(samples)
    excess = ndimage.uniform_filter1d(power, window) / power.mean() / gain(HEADROOM) ** 2
    fader = ndimage.uniform_filter1d(np.maximum(excess, 1) ** -0.35, window)
    return samples * fader[:, None]


def hall_echo(ring, seed):
    """The answer of a hall to one click. Its treble dies sooner than its middle."""
    time, hiss = clock(ring), noise(ring, seed)
    echo = (filtered(hiss, "bandpass", (200, 2000)) * dying(time, ring)
            + 0.5 * filtered(hiss, "bandpass", (2000, 6000)) * dying(time, ring / 2))
    _, response = signal.freqz(echo, worN=np.linspace(300, 1500, 200), fs=audio.RATE)
    return np.pad(faded(echo, 0.015, 0.1), (frames(0.02), 0)) / np.sqrt((np.abs(response) ** 2).mean())


def mixed(score):
    length = frames(LEAD_IN + score.seconds(score.length) + RING_OUT)
    dry = np.zeros((length, 2))
    for part in score.parts:
        samples = placed(perform(score, part)[:length], part.pan)
        dry[:len(samples)] += samples * gain(part.level - playing_loudness(samples))
    dry = evened(dry)
    echoes = [signal.fftconvolve(dry.mean(axis=1), hall_echo(score.hall, seed))[:length] for seed in (1, 2)]
    return faded(dry + REVERB * np.column_stack(echoes), 0.01, 1.5)


def cuts(loop):
    """The loop begun at each of its quietest frames before the first beat, where a pause cannot click."""
    height = np.abs(loop[:frames(LEAD_IN - 0.01)]).max(axis=1)
    for frame in np.argsort(height[:-1] + height[1:], kind="stable")[:20]:
        yield np.roll(loop, -1 - frame, axis=0)


def write_ogg(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder, "mix.wav")
        audio.write_wav(wav, samples * gain(LOUDNESS - audio.loudness(samples)))
        # Left to itself the encoder draws a random serial number, and the file would change on every run.
        subprocess.run(["oggenc", "--quiet", "--quality", VORBIS_QUALITY, "--serial", "1",
                        "--output", path, wav], check=True)


def make(name):
    score, path = SCORES[name], path_of(name)
    if not score.loops:
        write_ogg(path, mixed(score))
        return
    # Vorbis rounds the two ends of a file separately, so only the decoded file shows whether they meet.
    for loop in cuts(audio.wrapped(mixed(score), frames(score.seconds(score.length)))):
        write_ogg(path, loop)
        if audio.join_step(audio.read(path, 2)) < SMOOTH_JOIN:
            break
