"""Turns the squads of a wave plan into single releases.

A squad reads "30: 8 cabezon1 every 12 on west": from tick 30 of the wave, eight enemies, twelve
ticks apart, on the road "west". Kinds, intervals and ways may be lists with commas, which repeat.
"""

import re
from dataclasses import dataclass
from itertools import cycle, pairwise

_SQUAD = re.compile(r"(\d+): (\d+) (\S+)(?: every ([\d,]+))? on (\S+)")
_LEVELS = {"cabezon": 3, "tirillas": 3, "ciclado": 3, "tochado": 3, "camion": 5}
_PLAIN_COLOURS, _TOUGH_COLOURS = ("azulito", "rosita"), ("naranja", "verde")

# The name of a kind in a plan -> the (class, level, colour) that take turns under it.
KINDS = {
    **{
        f"{name}{level}": [(name, level, "normal")]
        for name, top in _LEVELS.items()
        for level in range(1, top + 1)
    },
    **{colour: [("cabezon", 1, colour)] for colour in _PLAIN_COLOURS + _TOUGH_COLOURS},
    "cabezon1": [("cabezon", 1, colour) for colour in _PLAIN_COLOURS],
    "cabezon1+": [("cabezon", 1, colour) for colour in _TOUGH_COLOURS],
    "tirillas1+": [("tirillas", 1, "rosita")],
}


@dataclass(frozen=True)
class Release:
    interval: int
    enemy_class: str
    level: int
    colour: str
    path: int


@dataclass(frozen=True)
class Way:
    """The path numbers that a name in a squad stands for."""

    walkers: list[int]
    trucks: list[int]


def releases(squads: list[str], crowd: float, ways: dict[str, Way]) -> list[Release]:
    """The wave in release order. `crowd` scales the size of every squad but not its duration."""
    timed = sorted(
        (member for squad in squads for member in _members(squad, crowd, ways)),
        key=lambda member: member[0],
    )
    ticks = [0]
    for tick, _, _ in timed:
        ticks.append(max(round(tick), ticks[-1] + 1))  # the clock releases one enemy a tick
    return [
        Release(tick - previous, *kind, path)
        for (previous, tick), (_, kind, path) in zip(pairwise(ticks), timed)
    ]


def _members(squad: str, crowd: float, ways: dict[str, Way]):
    match = _SQUAD.fullmatch(" ".join(squad.split()).replace(", ", ","))
    if not match:
        raise ValueError(f"cannot read the squad {squad!r}")
    start, planned, kind_names, every, way_names = match.groups(default="0")
    count = max(1, round(int(planned) * crowd))
    kinds = _in_turn(kind_names, KINDS)
    walker_paths = _in_turn(way_names, {name: way.walkers for name, way in ways.items()})
    truck_paths = _in_turn(way_names, {name: way.trucks for name, way in ways.items()})
    intervals = cycle(map(int, every.split(",")))
    tick = int(start)
    for _ in range(count):
        kind, walker_path, truck_path = next(kinds), next(walker_paths), next(truck_paths)
        yield tick, kind, truck_path if kind[0] == "camion" else walker_path
        tick += next(intervals) * int(planned) / count


def _in_turn(names: str, meanings: dict[str, list]):
    """Goes round the names for ever, and for each name round what it stands for."""
    turns = {name: cycle(meanings[name]) for name in names.split(",")}
    return (next(turns[name]) for name in cycle(names.split(",")))
