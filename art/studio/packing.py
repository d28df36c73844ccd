"""Packs rectangles into a sheet."""

import math

import numpy as np

MAX_SIDE = 4096
# Wide gaps keep neighbours from bleeding into each other when a sheet is drawn small.
GAPS = (6, 5, 4, 3, 2)
WIDTH_FACTORS = (1.0, 1.1, 1.2, 1.35)
PRIORITIES = (lambda width, height: (height, width), lambda width, height: (width, height),
              lambda width, height: width * height)


def pack(sizes, sheet_size=None):
    """Returns the corner of each (width, height) and the size of the sheet."""
    for gap in GAPS:
        widths = [sheet_size[0]] if sheet_size else _widths_to_try(sizes, gap)
        layouts = [_stack(sizes, width, gap, priority)
                   for width in widths for priority in PRIORITIES]
        tallest = sheet_size[1] if sheet_size else MAX_SIDE
        layouts = [layout for layout in layouts if layout[1][1] <= tallest]
        if layouts:
            corners, size = min(layouts, key=lambda layout: math.prod(layout[1]))
            return corners, sheet_size or size
    raise ValueError(f"{len(sizes)} frames do not fit a sheet of {sheet_size or MAX_SIDE}")


def _widths_to_try(sizes, gap):
    side = math.sqrt(sum((width + gap) * (height + gap) for width, height in sizes))
    narrowest = max(width for width, _ in sizes) + 2 * gap
    return [min(MAX_SIDE, max(narrowest, round(side * factor))) for factor in WIDTH_FACTORS]


def _stack(sizes, sheet_width, gap, priority):
    """Fills the lowest stretch of the skyline with the first rectangle that fits, over and over."""
    skyline = np.full(sheet_width - gap, gap)
    corners = [None] * len(sizes)
    waiting = sorted(range(len(sizes)), key=lambda index: priority(*sizes[index]), reverse=True)
    while waiting:
        x = int(skyline.argmin())
        y = int(skyline[x])
        end = x + int(np.append(skyline[x:] > y, True).argmax())
        index = next((index for index in waiting if sizes[index][0] + gap <= end - x), None)
        if index is None:
            skyline[x:end] = min(skyline[side] for side in (x - 1, end) if 0 <= side < len(skyline))
            continue
        waiting.remove(index)
        width, height = sizes[index]
        skyline[x:x + width + gap] = y + height + gap
        corners[index] = (x + gap, y)
    return corners, (sheet_width, int(skyline.max()))
