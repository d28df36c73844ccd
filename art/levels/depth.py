"""Layer switches that keep enemies behind the towers below them and in front of those above.

The layers without slots form bands between the slot groups. A road takes, at each point, the
band that suits its height on the screen and the towers beside it; its lanes share that band,
the lowest lane in front. Since the choice depends on the place alone, roads that merge agree.
"""

import math
from itertools import groupby, pairwise
from statistics import mean

from levels import curves
from levels.levelfile import Point

# An enemy and a tower overlap on the screen when their feet are within this ellipse.
_OVERLAP_X, _OVERLAP_Y = 130, 165
_SIDE_BY_SIDE = 30  # px of height within which either may be drawn in front
_SIDEWAYS = 0.3  # share of a heading along x from which one lane is lower than another
_LANES = (-1, 0, 1)

Tower = tuple[Point, int]  # a slot and its layer


def side(feet: Point, slot: Point) -> int:
    """1 if a figure at `feet` must be drawn in front of the slot's tower, -1 behind, else 0."""
    dx, dy = feet[0] - slot[0], feet[1] - slot[1]
    if abs(dy) < _SIDE_BY_SIDE or math.hypot(dx / _OVERLAP_X, dy / _OVERLAP_Y) >= 1:
        return 0
    return 1 if dy > 0 else -1


def misdrawn(feet: Point, layer: int, towers: list[Tower]) -> list[Point]:
    """The slots whose towers are drawn on the wrong side of a figure in that layer."""
    return [
        slot
        for slot, slot_layer in towers
        if (wanted := side(feet, slot)) and wanted * (layer - slot_layer) <= 0
    ]


def bands(layers: int, towers: list[Tower]) -> list[list[int]]:
    """The runs of layers without slots, each cut down to one layer per lane."""
    taken = {layer for _, layer in towers}
    runs = groupby(range(1, layers + 1), key=taken.__contains__)
    return [list(run)[-len(_LANES) :] for is_taken, run in runs if not is_taken]


def switches(
    path: list[Point], lane: float, start_layer: int, layers: int, towers: list[Tower]
) -> list[tuple[int, int]]:
    """The (vertex, layer) entries of a path that runs `lane` lanes off the middle of its road."""
    free = bands(layers, towers)
    headings = curves.headings(path)
    across = [
        [curves.beside(vertex, heading, other - lane) for other in _LANES]
        for vertex, heading in zip(path, headings)
    ]
    entries, current = [], start_layer
    eastwards = next((x > 0 for x, _ in headings if abs(x) > _SIDEWAYS), True)
    for index, (here, there) in list(enumerate(pairwise(across)))[1:]:
        if abs(headings[index][0]) > _SIDEWAYS:
            eastwards = headings[index][0] > 0
        band = _best_band(here + there, free, towers)
        rank = round(lane if eastwards else -lane) + 1
        layer = band[min(rank, len(band) - 1)]
        if layer != current:
            entries.append((index + 2, layer))
            current = layer
    return entries


def _best_band(feet: list[Point], free: list[list[int]], towers: list[Tower]) -> list[int]:
    near = [tower for tower in towers if any(side(point, tower[0]) for point in feet)]
    height = mean(y for _, y in feet)

    def cost(band):
        faults = sum(len(misdrawn(point, band[0], near)) for point in feet)
        out_of_order = sum((y < height) != (layer < band[0]) for (_, y), layer in towers)
        return faults, out_of_order

    return min(free, key=cost)
