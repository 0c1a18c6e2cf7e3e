#!/usr/bin/env python3
"""Draws every icon, piece and stamp into assets/Images."""

from pathlib import Path

import glyphs
import logo
import passport
import shop
import stamps
import toys

IMAGES = Path(__file__).resolve().parents[3] / "assets" / "Images"


def main():
    for family in (glyphs, toys, shop, logo, passport, stamps):
        for name, picture in family.pictures().items():
            target = IMAGES / f"{name}.svg"
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(picture, encoding="utf-8")


if __name__ == "__main__":
    main()
