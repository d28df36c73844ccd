"""Reads a level file. Standard library only, so that it also runs inside Blender.

Positions are background pixels, x to the right and y downwards.
"""

import re
from dataclasses import dataclass
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "niveles"
NUMBERS = range(1, 16)

Point = tuple[float, float]

_STEP = re.compile(r"\.\s*(\w+)|\[\s*(\d+)\s*\]")
_SCALAR = re.compile(r'"([^"]*)"|(-?\d+)')


@dataclass(frozen=True)
class Level:
    """What a picture of a level needs; `fields` has the whole record, lists keyed from 1."""

    number: int
    width: int
    height: int
    ground: str
    paths: list[list[Point]]
    slots: list[Point]
    marks: list[Point]
    no_splash: list[tuple[int, int, int, int]]  # left, top, right, bottom
    fields: dict


def file_of(number: int) -> Path:
    return FOLDER / f"nivel{number}.txt"


def load(number: int) -> Level:
    return parse(number, file_of(number).read_text(encoding="utf-8"))


def parse(number: int, text: str) -> Level:
    fields = _record(text)

    def columns(*names):
        return list(zip(*(items(fields[name]) for name in names)))

    def point_lists(xs, ys):
        return [list(zip(items(x), items(y))) for x, y in columns(xs, ys)]

    return Level(
        number=number,
        width=fields["fondoW"],
        height=fields["fondoH"],
        ground=fields["tipoHueco"],
        paths=point_lists("caminitosX", "caminitosY"),
        slots=[slot for group in point_lists("huecosX", "huecosY") for slot in group],
        marks=columns("exclamacionesX", "exclamacionesY"),
        no_splash=columns("xMin", "yMin", "xMax", "yMax"),
        fields=fields,
    )


def items(table: dict) -> list:
    """The entries of a list of the record: positions 1, 2, ... up to the first gap."""
    found = []
    while len(found) + 1 in table:
        found.append(table[len(found) + 1])
    return found


def _record(text: str) -> dict:
    record = {}
    for line in filter(str.strip, text.splitlines()):
        target, value = line.split("=", 1)
        *parents, last = [name or int(position) for name, position in _STEP.findall(target)]
        table = record
        for step in parents:
            table = table[step]
        table[last] = _value(value.strip())
    return record


def _value(text: str):
    scalars = [int(digits) if digits else words for words, digits in _SCALAR.findall(text)]
    return dict(enumerate(scalars, 1)) if text.startswith("{") else scalars[0]
