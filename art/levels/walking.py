"""How far the battle's walking rule takes an enemy off its path, and vertices that avoid it.

An enemy starts each segment one step past the vertex, along the previous segment, and has
arrived only when it has covered the segment on both axes. On a segment that is almost, but not
quite, parallel to an axis, that small sideways offset takes long to make up: the enemy runs far
past the vertex and is then snapped back.
"""

import math
from itertools import product

from levels.curves import distance_to_segment
from levels.levelfile import Point

MAX_STRAY = 12
_COMFORTABLE_STRAY = 8
_PX_PER_FRAME = 102 / 60
# The fastest enemy and the ordinary one, each at both game speeds.
_STEPS = [speed * factor * _PX_PER_FRAME for speed in (1.95, 1) for factor in (2, 1)]
_NUDGES = sorted(product(range(-3, 4), repeat=2), key=lambda nudge: math.hypot(*nudge))


def stray(before: Point, start: Point, end: Point) -> float:
    """The farthest any enemy is seen from the segment start-end, coming from `before`."""
    return max(_stray_at(step, before, start, end) for step in _STEPS)


def worst_stray(path: list[Point]) -> float:
    return max(map(stray, path, path[1:], path[2:]), default=0)


def steadied(line: list[Point]) -> list[Point]:
    """The line in whole pixels, with inner vertices moved a few pixels where enemies stray."""
    path = [(round(x), round(y)) for x, y in line]
    for index in range(2, len(path) - 1):
        x, y = path[index]
        # The last vertex may not move, so the one before it answers for two segments.
        fixed_end = path[-1:] if index == len(path) - 2 else []
        for dx, dy in _NUDGES:
            stretch = [*path[index - 2 : index], (x + dx, y + dy), *fixed_end]
            if worst_stray(stretch) <= _COMFORTABLE_STRAY:
                path[index] = (x + dx, y + dy)
                break
    return path


def _stride(start: Point, end: Point, step: float) -> Point:
    share = step / math.dist(start, end)
    return ((end[0] - start[0]) * share, (end[1] - start[1]) * share)


def _stray_at(step: float, before: Point, start: Point, end: Point) -> float:
    dx, dy = end[0] - start[0], end[1] - start[1]
    x, y = first = _stride(before, start, step)
    step_x, step_y = _stride(start, end, step)
    while abs(x + step_x) < abs(dx) or abs(y + step_y) < abs(dy):
        x, y = x + step_x, y + step_y
    return max(distance_to_segment(seen, (0, 0), (dx, dy)) for seen in (first, (x, y)))
