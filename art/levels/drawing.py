"""A diagram of a level, to judge its layout and its layers.

    cd art && /usr/bin/python3 -m levels.drawing FOLDER [LEVEL...]
"""

import argparse
import colorsys
from itertools import pairwise
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from levels import checks, levelfile

_GRASS, _ROAD, _NO_SPLASH = "#6d9c4b", "#e0c896", "#1c3d7a80"
_ROAD_WIDTH = 90
_SLOT_RADII = (81, 50)
_GRID = 500
_FONT = ("DejaVuSans-Bold.ttf", 52)


def draw(level: levelfile.Level) -> Image.Image:
    """Paths and slots have the colour of their layer: red at the back, violet at the front."""
    picture = _bare_ground(level)
    pen = ImageDraw.Draw(picture, "RGBA")
    font = ImageFont.truetype(*_FONT)

    def colour(layer):
        hue = 0.8 * layer / level.fields["capas"]
        return tuple(round(255 * part) for part in colorsys.hsv_to_rgb(hue, 0.9, 0.9))

    for rectangle in level.no_splash:
        pen.rectangle(rectangle, fill=_NO_SPLASH, outline="blue")
    for number, path in enumerate(level.paths, 1):
        for segment, layer in zip(pairwise(path), checks.segment_layers(level, number)):
            pen.line(segment, fill=colour(layer), width=8)
    for (x, y), layer in checks.towers(level):
        rx, ry = _SLOT_RADII
        pen.ellipse((x - rx, y - ry, x + rx, y + ry), fill=colour(layer), outline="black", width=4)
        pen.text((x, y), str(layer), fill="black", font=font, anchor="mm")
    for mark in level.marks:
        pen.text(mark, "!", fill="red", font=font, anchor="mm", stroke_width=14, stroke_fill="#fff")
    pen.text((20, 20), f"{level.number}: {checks.minutes(level):.1f} min", fill="white", font=font)
    return picture


def _bare_ground(level: levelfile.Level) -> Image.Image:
    picture = Image.new("RGB", (level.width, level.height), _GRASS)
    pen = ImageDraw.Draw(picture)
    for offset in range(_GRID, level.width, _GRID):
        pen.line((offset, 0, offset, level.height), fill="white", width=2)
        pen.line((0, offset, level.width, offset), fill="white", width=2)
    for path in level.paths:
        pen.line(path, fill=_ROAD, width=_ROAD_WIDTH, joint="curve")
    return picture


def main() -> None:
    parser = argparse.ArgumentParser(description="Draws the layouts of levels.")
    parser.add_argument("folder", type=Path)
    parser.add_argument("levels", type=int, nargs="*", default=levelfile.NUMBERS)
    arguments = parser.parse_args()
    arguments.folder.mkdir(parents=True, exist_ok=True)
    for number in arguments.levels:
        draw(levelfile.load(number)).save(arguments.folder / f"nivel{number}.jpg")


if __name__ == "__main__":
    main()
