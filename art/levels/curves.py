"""Plane geometry of roads: rounding a line of control points, lanes, even sampling."""

import math
from bisect import bisect_right
from itertools import accumulate, pairwise

from levels.levelfile import Point

LANE_GAP = 30
_CORNER_STEPS = 24
_PIN_REACH = 400  # px over which a lane eases over to a pinned end


def mix(a: Point, b: Point, share: float) -> Point:
    return (a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share)


def distances(line: list[Point]) -> list[float]:
    """The length of the line up to each of its points."""
    return [0.0, *accumulate(math.dist(a, b) for a, b in pairwise(line))]


def distance_to_segment(point: Point, a: Point, b: Point) -> float:
    along = (point[0] - a[0]) * (b[0] - a[0]) + (point[1] - a[1]) * (b[1] - a[1])
    return math.dist(point, mix(a, b, min(1, max(0, along / math.dist(a, b) ** 2))))


def rounded(controls: list[Point], bend: float) -> list[Point]:
    """The control line with each corner cut by a curve that starts at most `bend` before it."""

    def foot(corner, neighbour):
        return mix(corner, neighbour, min(0.499, bend / math.dist(corner, neighbour)))

    line = [controls[0]]
    for before, corner, after in zip(controls, controls[1:], controls[2:]):
        entry, way_out = foot(corner, before), foot(corner, after)
        for step in range(_CORNER_STEPS + 1):
            share = step / _CORNER_STEPS
            line.append(mix(mix(entry, corner, share), mix(corner, way_out, share), share))
    return [*line, controls[-1]]


def resampled(line: list[Point], count: int) -> list[Point]:
    """`count` points at equal distances along the line, from end to end."""
    marks = distances(line)
    points = []
    for index in range(count):
        distance = marks[-1] * index / (count - 1)
        end = min(bisect_right(marks, distance), len(line) - 1)
        share = (distance - marks[end - 1]) / (marks[end] - marks[end - 1])
        points.append(mix(line[end - 1], line[end], share))
    return points


def spaced(line: list[Point], gap: float) -> list[Point]:
    """Points about `gap` apart along the line."""
    return resampled(line, round(distances(line)[-1] / gap) + 1)


def headings(line: list[Point]) -> list[Point]:
    """The unit direction of travel at each point."""
    result = []
    for before, after in zip([line[0], *line], [*line[1:], line[-1]]):
        length = math.dist(before, after)
        result.append(((after[0] - before[0]) / length, (after[1] - before[1]) / length))
    return result


def beside(point: Point, heading: Point, lanes: float) -> Point:
    """The point so many lanes to the walker's right: lower on the screen when heading east."""
    return (point[0] - heading[1] * lanes * LANE_GAP, point[1] + heading[0] * lanes * LANE_GAP)


def shifted(line: list[Point], lanes: float) -> list[Point]:
    return [beside(point, heading, lanes) for point, heading in zip(line, headings(line))]


def pinned(line: list[Point], start: Point, end: Point) -> list[Point]:
    """The line eased over so that it begins and ends exactly at the two points."""

    def pull(distance):
        return max(0, 1 - distance / _PIN_REACH) ** 2

    marks = distances(line)
    return [
        tuple(
            point[axis]
            + (start[axis] - line[0][axis]) * pull(mark)
            + (end[axis] - line[-1][axis]) * pull(marks[-1] - mark)
            for axis in (0, 1)
        )
        for point, mark in zip(line, marks)
    ]
