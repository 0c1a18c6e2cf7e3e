"""The sound effects. All that is good news is in C major pentatonic, so any two may overlap."""

from typing import Callable, NamedTuple

import numpy as np

import audio
from audio import RATE, faded, filtered, frames, gain
from synth import BLOCK, COIN, FELT, GLASS, TINE, WOOD, air, bubble, clock, mix, room, run, strike, tap

LOUDNESS = -15

# Counters are stopped at quarter seconds, which at this spacing fall in the silence between ticks.
TICK = 1 / 16


def collect_letter():
    return mix((0, 1, strike(WOOD, "G5", 0.16)), (0, 0.3, strike(FELT, "G4", 0.1)))


def release_letter():
    return mix((0, 1, bubble("G5", "C5", 0.05, 0.15)), (0, 0.2, strike(WOOD, "C4", 0.08)))


def button_click():
    return mix((0, 1, strike(BLOCK, "E5", 0.075, attack=0.002)), (0, 0.25, tap(1200, 3200, 0.02)))


def pop():
    return bubble("C4", "A5", 0.07, 0.18)


def correct_word():
    """Every note is struck within the quarter second before the letters take off."""
    return room(mix((0, 1, run(TINE, "C5 E5 G5 C6", 0.05, 0.6, 1.1)),
                    (0.15, 0.25, strike(GLASS, "G6", 0.5))))


def correct_word_but_found():
    """One note twice: neither praise nor blame."""
    return room(run(TINE, "A5 A5", 0.12, 0.3, 0.7), 0.3)


def wrong_word():
    """A soft shake of the head, since trying words is how the game is played."""
    return mix((0, 0.9, strike(FELT, "Eb4", 0.22, attack=0.008)),
               (0.12, 1, strike(FELT, "C4", 0.34, attack=0.008)))


def words_go_to_puzzle():
    """The letters fly for 0.2 s more and then land 0.05 s apart."""
    return room(mix((0, 0.4, air(0.3, (600, 2200), crest=0.6)),
                    (0.2, 1, run(WOOD, "G5 A5 C6 D6 E6", 0.05, 0.2, 0.88))), 0.3)


def hint_letter_appear():
    return room(mix((0, 0.45, strike(GLASS, "A5", 0.35)), (0.06, 1, strike(GLASS, "E6", 0.75))), wet=0.25)


def shuffle_or_postcard():
    flicks = ((0.03 + 0.04 * i, 0.5 + 0.5 * np.sin(i / 2), tap(700 + 90 * i, 2200 + 180 * i, 0.06, seed=i))
              for i in range(7))
    return mix((0, 0.55, air(0.4, (500, 1500, 800), crest=0.4)), *flicks)


def page_turn():
    """The page lifts, swings over and settles as the two halves of the turn end."""
    return mix((0, 0.5, tap(1500, 4500, 0.07)),
               (0.01, 0.7, air(0.38, (1100, 2800, 1500), crest=0.55, width=0.7, seed=2)),
               (0.39, 1, tap(300, 1600, 0.12, seed=3)))


def stamp():
    """The stamp lands 0.05 s after the sound starts, and rocks once."""
    return room(mix((0, 0.12, air(0.06, (1500, 700), crest=0.8)),
                    (0.05, 0.8, bubble("G4", "C3", 0.04, 0.26)),
                    (0.05, 0.7, strike(BLOCK, "D4", 0.16)),
                    (0.05, 0.7, tap(350, 1800, 0.09)),
                    (0.16, 0.2, strike(BLOCK, "A4", 0.08))), 0.25)


def lock():
    """A ratchet while the lock spins for 0.7 s, then the shackle springs open."""
    ratchet = ((0.075 * i, 0.25 + 0.03 * i, strike(BLOCK, ("A5", "C6")[i % 2], 0.045)) for i in range(8))
    return room(mix(*ratchet, (0.66, 0.8, strike(BLOCK, "G4", 0.12)), (0.66, 0.5, tap(900, 3500, 0.04)),
                    (0.72, 0.6, run(GLASS, "G5 D6", 0.05, 0.5))), 0.3)


def start():
    """A cabin chime, turned upward for take-off."""
    return room(mix((0, 0.3, air(0.55, (350, 1800), crest=0.55)),
                    (0, 0.8, strike(TINE, "G4", 0.5)), (0.12, 0.8, strike(TINE, "D5", 0.6)),
                    (0.24, 1, strike(TINE, "G5", 0.9)), (0.24, 0.4, strike(FELT, "G4", 0.8))))


def finish_puzzle():
    return room(mix((0, 0.8, run(TINE, "E5 G5 A5", 0.11, 0.5)),
                    (0, 0.4, run(FELT, "C4 G4", 0.22, 0.5)),
                    (0.33, 0.9, run(TINE, "D6 A5", 0.17, 0.5, 0.8)),
                    (0.66, 0.55, run(TINE, "E5 G5 C6", 0.015, 1.5, 1.3)),
                    (0.66, 0.4, run(FELT, "C4 G4", 0.01, 1.4)),
                    (0.8, 0.22, run(GLASS, "E6 G6 A6 C7", 0.08, 0.8, 0.85))), 0.8, 0.25)


def sparkle():
    return room(run(GLASS, "E6 A6 G6 C7 A6 D7 C7 E7 G7", 0.055, 0.45, 0.88), 0.6, 0.35)


def coin_first():
    return room(mix((0, 0.7, strike(COIN, "G6", 0.15)), (0.045, 0.5, strike(COIN, "E6", 0.15)),
                    (0.1, 1, strike(COIN, "A6", 0.45))), 0.3)


def coin_count():
    notes = "A6 G6 C7 G6 A6 E6 C7 A6 G6 D7 A6 G6".split() * 2
    return mix(*((i * TICK, (1, 0.7, 0.85, 0.65)[i % 4], strike(COIN, note, TICK, attack=0.002))
                 for i, note in enumerate(notes)))


def no_coin():
    """Three knocks on an empty money box."""
    return room(run(BLOCK, "D5 Bb4 G4", 0.1, 0.16, 0.95), 0.25)


def increase_point():
    return run(TINE, "C6 D6 E6 G6 C6 D6 E6 G6", TICK, TICK)


def gift_box_bring():
    return room(mix((0, 0.7, air(0.5, (300, 1300), crest=0.6, seed=4)),
                    (0.04, 0.3, run(FELT, "C4 E4 G4 A4 C5 D5", 0.06, 0.3, 1.2))), 0.4)


def gift_box_open():
    return room(mix((0, 1, bubble("G3", "E5", 0.04, 0.14)), (0, 0.3, tap(500, 2200, 0.05)),
                    (0.07, 0.45, run(GLASS, "C5 G5 C6 D6 E6 G6", 0.035, 1.1, 0.95))), 0.7, 0.3)


def gift_coin_out_of_box():
    return room(mix((0, 0.6, bubble("C5", "C6", 0.08, 0.2)),
                    (0.05, 0.6, run(COIN, "C6 E6 G6", 0.06, 0.3)),
                    (0.23, 0.8, strike(COIN, "C7", 0.7)), (0.23, 0.5, strike(TINE, "C6", 0.7))))


def move_word():
    """The halves of the title rush in from both sides."""
    return mix((0, 1, air(0.4, (450, 1900, 900), crest=0.35, width=0.4, seed=5)),
               (0.26, 0.35, strike(WOOD, "C5", 0.2)))


def fly_by():
    """A propeller plane that drops in pitch as it passes, and is gone when its one-second flight ends."""
    time = clock(0.98)
    phase = 2 * np.pi * np.cumsum(175 - 30 * np.tanh((time - 0.35) / 0.16)) / RATE
    engine = sum(np.sin(n * phase) / n for n in range(1, 12)) * (1 + 0.3 * np.sin(phase / 6))
    return mix((0, 0.35, faded(filtered(engine, "lowpass", 1200), 0.3, 0.68)),
               (0, 0.7, air(0.98, (1300, 1900, 800, 500), crest=0.33, width=0.7, seed=6)))


class Effect(NamedTuple):
    play: Callable[[], np.ndarray]
    trim: float = 0  # dB. What is heard all the time, and what is shrill or hissy, is a little quieter.
    loop: float = 0  # The loop's length in seconds, if it is one.


EFFECTS = {
    "buttonClick": Effect(button_click, -4),
    "coinCount": Effect(coin_count, -4),
    "coinfirst": Effect(coin_first, -2),
    "collectLetter": Effect(collect_letter, -3),
    "correctWord": Effect(correct_word),
    "correctWordButFound": Effect(correct_word_but_found, -2),
    "dailygiftboxbring": Effect(gift_box_bring, -1),
    "dailygiftboxopen": Effect(gift_box_open),
    "dailygiftcoinoutbox": Effect(gift_coin_out_of_box, -1),
    "finishpuzzle": Effect(finish_puzzle),
    "flyby": Effect(fly_by, -2),
    "hintletterappear": Effect(hint_letter_appear, -1),
    "increasepoint": Effect(increase_point, -4, loop=8 * TICK),
    "lock": Effect(lock, -1),
    "moveword": Effect(move_word, -3),
    "nocoin": Effect(no_coin, -2),
    "pageturn": Effect(page_turn, -4),
    "pop": Effect(pop, -2),
    "releaseLetter": Effect(release_letter, -4),
    "shuffleorposcard": Effect(shuffle_or_postcard, -4),
    "sparkle2": Effect(sparkle, -2),
    "stamp": Effect(stamp, -2),
    "start": Effect(start),
    "wordsGotoPuzzle": Effect(words_go_to_puzzle, -2),
    "wrongWord": Effect(wrong_word, -2),
}


def path_of(name):
    return audio.SOUNDS / f"{name}.wav"


def without_silent_tail(samples):
    audible = np.flatnonzero(np.abs(samples) > np.abs(samples).max() * gain(-56))
    return samples[:audible[-1] + frames(0.01)]


def make(name):
    effect = EFFECTS[name]
    samples = filtered(effect.play(), "highpass", 60)
    if effect.loop:
        samples = audio.wrapped(samples, frames(effect.loop))
    else:
        samples = faded(without_silent_tail(samples), 0.001, 0.015)
    audio.write_wav(path_of(name), samples * gain(LOUDNESS + effect.trim - audio.loudest_moment(samples)))
