"""Contact sheets, for judging pictures at the size and on the grounds they are seen.

From art/:  /usr/bin/python3 -m studio.contact OUT.png [--scale S] [--frames N] NAME...
"""

import argparse

from PIL import Image

from studio.palette import ROAD, STONE, rgb
from studio.pictures import visible_box
from studio.sheets import read_sheet
from studio.target import ASSETS

GROUNDS = ("74b436", ROAD, STONE)
PADDING = 6
WIDTH = 1600


def contact_sheet(pictures, scale=1.0, width=WIDTH):
    """The pictures, trimmed, in rows on grass, road and stone by turns."""
    rows, x = [[]], PADDING
    for picture in pictures:
        picture = picture.convert("RGBA")
        picture = picture.crop(visible_box(picture))
        picture = picture.resize([max(1, round(side * scale)) for side in picture.size],
                                 Image.LANCZOS)
        if rows[-1] and x + picture.width > width:
            rows.append([])
            x = PADDING
        rows[-1].append((x, picture))
        x += picture.width + PADDING
    heights = [max(picture.height for _, picture in row) + 2 * PADDING for row in rows]
    sheet, bottom = Image.new("RGB", (width, sum(heights))), 0
    for index, (row, height) in enumerate(zip(rows, heights)):
        sheet.paste(rgb(GROUNDS[index % len(GROUNDS)]), (0, bottom, width, bottom + height))
        bottom += height
        for x, picture in row:
            sheet.paste(picture, (x, bottom - PADDING - picture.height), picture)
    return sheet


def _pictures(patterns, frames_per_sheet):
    for pattern in patterns:
        for path in sorted({*ASSETS.glob(f"{pattern}.png"), *ASSETS.glob(f"{pattern}/**/*.png")}):
            if path.with_suffix(".json").exists():
                frames = list(read_sheet(path.relative_to(ASSETS).with_suffix("")).values())
                count = min(frames_per_sheet, len(frames))
                step = (len(frames) - 1) / max(1, count - 1)
                yield from (frames[round(index * step)] for index in range(count))
            else:
                yield Image.open(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out")
    parser.add_argument("names", nargs="+", metavar="NAME")
    parser.add_argument("--scale", type=float, default=0.5)
    parser.add_argument("--frames", type=int, default=12, help="frames shown of each sheet")
    arguments = parser.parse_args()
    contact_sheet(_pictures(arguments.names, arguments.frames), arguments.scale).save(arguments.out)


if __name__ == "__main__":
    main()
