#!/usr/bin/env python3
"""Draws the background of every section in content/cities.json into assets/Prefabs/."""

import importlib
import json
from pathlib import Path

from poster.scene import render

ROOT = Path(__file__).resolve().parents[3]


def main():
    folder = ROOT / "assets" / "Prefabs"
    folder.mkdir(parents=True, exist_ok=True)
    for city in json.loads((ROOT / "content" / "cities.json").read_text(encoding="utf-8")):
        names = [section["name"] for section in city["sections"]]
        importlib.import_module("cities." + names[0].rstrip("0123456789"))
        for name in names:
            (folder / f"{name}.svg").write_text(render(name), encoding="utf-8")


if __name__ == "__main__":
    main()
