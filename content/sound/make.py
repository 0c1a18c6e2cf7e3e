#!/usr/bin/python3
"""Makes the game's effects and music in assets/Sounds, and measures the files as they will be played."""

import argparse
import sys

import numpy as np

import audio
import effects
import music

HIGHEST_PEAK = -3
LOOP_SECONDS = (30, 60)


def measure(name):
    """Prints a sound's figures and returns what is wrong with it."""
    is_music = name in music.SCORES
    if is_music:
        samples, loops = audio.read(music.path_of(name), 2), music.SCORES[name].loops
    else:
        samples, loops = audio.read(effects.path_of(name), 1), effects.EFFECTS[name].loop > 0
    seconds = len(samples) / audio.RATE
    print(f"{name:20} {seconds:5.2f} s  peak {audio.peak(samples):5.1f}  "
          f"average {audio.loudness(samples):5.1f}  loudest {audio.loudest_moment(samples):5.1f}"
          + (f"  join {audio.join_step(samples):.2f}" if loops else ""), flush=True)
    faults = {
        "is too near clipping": audio.peak(samples) > HIGHEST_PEAK,
        "clicks where it joins": loops and audio.join_step(samples) > 1,
        "starts or ends abruptly": not loops and np.abs(samples[[0, -1]]).max() > audio.gain(-60),
        "is too short or too long": is_music and loops and not LOOP_SECONDS[0] <= seconds <= LOOP_SECONDS[1],
    }
    return [f"{name} {fault}" for fault, found in faults.items() if found]


def main():
    makers = dict.fromkeys(effects.EFFECTS, effects.make) | dict.fromkeys(music.SCORES, music.make)
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="the sounds to make (default: all)")
    parser.add_argument("--measure", action="store_true", help="only measure the files that are there")
    options = parser.parse_args()
    if unknown := [name for name in options.names if name not in makers]:
        parser.error(f"no such sound: {', '.join(unknown)}")

    faults = []
    for name in options.names or makers:
        if not options.measure:
            makers[name](name)
        faults += measure(name)
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
