"""Draws a level's paths, slots and no-splash rectangles over its picture, to check one by eye.

    cd art && /usr/bin/python3 -m battlefields.review LEVEL OUTPUT.jpg [PICTURE]
"""
import sys

from PIL import Image, ImageDraw, ImageFont

from levels import levelfile

WIDTH = 1600
RULER_STEP = 200
SLOT_HALF_SIZE = (81, 50)


def overlay(level, picture):
    scale = WIDTH / level.width
    picture = picture.convert("RGB").resize((WIDTH, round(level.height * scale)), Image.LANCZOS)
    draw = ImageDraw.Draw(picture, "RGBA")
    font = ImageFont.load_default()
    for x in range(0, level.width, RULER_STEP):
        draw.line([(x * scale, 0), (x * scale, picture.height)], "#00000030")
        draw.text((x * scale + 2, 2), str(x), "black", font)
    for y in range(0, level.height, RULER_STEP):
        draw.line([(0, y * scale), (WIDTH, y * scale)], "#00000030")
        draw.text((2, y * scale + 2), str(y), "black", font)
    for box in level.no_splash:
        draw.rectangle([edge * scale for edge in box], outline="blue", width=2)
    for path in level.paths:
        draw.line([(x * scale, y * scale) for x, y in path], "#d00000a0")
    across, down = SLOT_HALF_SIZE
    for x, y in level.slots:
        box = (x - across, y - down, x + across, y + down)
        draw.ellipse([edge * scale for edge in box], outline="white", width=2)
    return picture


def main(number, output, source=None):
    level = levelfile.load(int(number))
    source = source or levelfile.FOLDER.parent / level.fields["fondo"]
    overlay(level, Image.open(source)).save(output, quality=88)


if __name__ == "__main__":
    main(*sys.argv[1:])
