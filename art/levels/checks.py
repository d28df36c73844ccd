"""The rules of a playable level, tried on the file as the game will read it."""

import math
from itertools import combinations, pairwise

from levels import curves, depth, walking
from levels.levelfile import Level, Point, items

SLOT_SPACING = 140
SHORTEST_RANGE = 290
ROAD_CLEARANCE = 100  # from the middle of a slot to the nearest lane
EDGE_CLEARANCE = 200  # room for the ring menu
HUD_SHARE = 0.125  # of the picture's height, when the camera rests against its top
TOWER_HEIGHT = 120
MARK_REACH = 600
MINUTES = (5, 12)
_TICKS_PER_MINUTE = 600
_MAX_TURN = 32  # degrees from one segment to the next
_MAX_UNEVENNESS = 1.3  # longest segment of a path over its shortest
_TUTORIAL_LEVEL = 1  # its slots huddle where the tutorial's hands point


def faults(level: Level) -> list[str]:
    rules = (_paths, _marks, _slots, _slot_pairs, _depth, _waves)
    return [fault for rule in rules for fault in rule(level)]


def towers(level: Level) -> list[depth.Tower]:
    groups = zip(items(level.fields["huecosX"]), items(level.fields["rTorreCapa"]))
    return list(zip(level.slots, [layer for slots, layer in groups for _ in slots]))


def segment_layers(level: Level, number: int) -> list[int]:
    """The layer of an enemy on each segment of a path."""
    vertices, layers = (
        items(level.fields[name].get(number, {}))
        for name in ("caminitosCapasPto", "caminitosCapasNum")
    )
    switches = dict(zip(vertices, layers))
    layer, result = level.fields["rEnemigoCapa"][number], []
    for vertex in range(2, len(level.paths[number - 1]) + 1):
        layer = switches.get(vertex, layer)
        result.append(layer)
    return result


def minutes(level: Level) -> float:
    """From Start to the last release."""
    waves = level.fields["oleadas"]
    ticks = sum(
        waves["tiempos"][number] + sum(intervals.values()) + waves["posTiempos"][number]
        for number, intervals in waves["frecuencias"].items()
    )
    return ticks / _TICKS_PER_MINUTE


def _in_picture(level: Level, point: Point) -> bool:
    return 0 <= point[0] <= level.width and 0 <= point[1] <= level.height


def _in_no_splash(level: Level, point: Point) -> bool:
    x, y = point
    return any(x0 < x < x1 and y0 < y < y1 for x0, y0, x1, y1 in level.no_splash)


def _turn(a: Point, b: Point, c: Point) -> float:
    change = math.atan2(c[1] - b[1], c[0] - b[0]) - math.atan2(b[1] - a[1], b[0] - a[0])
    return abs(math.degrees(math.remainder(change, math.tau)))


def _paths(level: Level):
    for number, path in enumerate(level.paths, 1):
        lengths = [math.dist(a, b) for a, b in pairwise(path)]
        if (stray := walking.worst_stray(path)) > walking.MAX_STRAY:
            yield f"enemies stray {stray:.0f} px from path {number}"
        if max(lengths) > _MAX_UNEVENNESS * min(lengths):
            yield f"path {number} is unevenly sampled"
        if (turn := max(map(_turn, path, path[1:], path[2:]))) > _MAX_TURN:
            yield f"path {number} has a kink of {turn:.0f} degrees"
        if _in_picture(level, path[0]) or _in_picture(level, path[-1]):
            yield f"path {number} begins or ends in view"
        if any(_in_no_splash(level, vertex) for vertex in path):
            yield f"path {number} crosses a no-splash rectangle"


def _marks(level: Level):
    for number, path in enumerate(level.paths, 1):
        if all(math.dist(path[0], mark) > MARK_REACH for mark in level.marks):
            yield f"the entrance of path {number} has no exclamation mark"


def _slots(level: Level):
    segments = [segment for path in level.paths for segment in pairwise(path)]
    top = level.height * HUD_SHARE + TOWER_HEIGHT
    for slot in level.slots:
        x, y = slot
        road = min(curves.distance_to_segment(slot, *segment) for segment in segments)
        if not ROAD_CLEARANCE <= road <= SHORTEST_RANGE:
            yield f"slot {slot} is {road:.0f} px from the road"
        if _in_no_splash(level, slot):
            yield f"slot {slot} is in a no-splash rectangle"
        if y < top or min(x, level.width - x, level.height - y) < EDGE_CLEARANCE:
            yield f"slot {slot} is under the HUD or too near the edge"


def _slot_pairs(level: Level):
    if level.number == _TUTORIAL_LEVEL:
        return
    for (slot, layer), other in combinations(towers(level), 2):
        if math.dist(slot, other[0]) < SLOT_SPACING:
            yield f"slots {slot} and {other[0]} are too close"
        if depth.misdrawn(slot, layer, [other]):
            yield f"the towers on {slot} and {other[0]} overlap in the wrong order"


def _depth(level: Level):
    standing = towers(level)
    for number, path in enumerate(level.paths, 1):
        wrong = {
            slot
            for segment, layer in zip(pairwise(path), segment_layers(level, number))
            for feet in segment
            for slot in depth.misdrawn(feet, layer, standing)
        }
        for slot in sorted(wrong):
            yield f"path {number} is drawn on the wrong side of slot {slot}"


def _waves(level: Level):
    waves = level.fields["oleadas"]
    *pauses, last_pause = items(waves["posTiempos"])[: len(waves["frecuencias"])]
    if 0 in pauses or last_pause != 0:
        yield "the last wave, and no other, must have a pause of 0"
    if not MINUTES[0] <= minutes(level) <= MINUTES[1]:
        yield f"the waves last {minutes(level):.1f} minutes"
