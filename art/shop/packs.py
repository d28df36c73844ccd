"""Packs of coins or diamonds: a small pile, a small box, a big chest and a safe."""

import math

from models.towers.parts import around
from models.treasure import COIN_THICKNESS, coin, diamond
from studio.geometry import arc
from studio.palette import GOLD, INK, IRON, STEEL, WOOD, WOOD_LIGHT, gloss, matte
from studio.shapes import box, cylinder, extrude, group, limb, sphere, torus

PIECE = 0.125
TURN = -18
GOLDEN_ANGLE = math.pi * (3 - math.sqrt(5))
# What shows between the pieces of a heap.
DEPTHS = {"monedas": "b86e08", "diamantes": "4a020e"}
CROWDING = {"monedas": 2.3, "diamantes": 1.15}
CHEST_PLANKS = {"monedas": ("b3261a", "9c1d14"), "diamantes": ("2877b4", "2168a2")}
SAFE_PAINT = {"monedas": gloss("1d8a66"), "diamantes": gloss("5c6f94")}
LINING = "f3e2c0"
UPRIGHT = (90, 0, 0)


def pack(kind, slot, rng):
    (_pile, _small_box, _chest, _safe)[slot - 1](kind, rng)


def heap(kind, radii, at, rng):
    """A mound with the given half width, half depth and height."""
    across, deep, high = radii
    count = round(across * (deep + high) / PIECE ** 2 * CROWDING[kind])
    with group(at):
        sphere((across * 0.78, deep * 0.7, high * 0.42), matte(DEPTHS[kind]), (0, 0, high * 0.3))
        for index in range(count):
            out, angle = ((index + 0.5) / count) ** 0.6, index * GOLDEN_ANGLE
            x, y = out * math.cos(angle), out * math.sin(angle)
            _piece(kind, (x * across, y * deep, high * (1 - out ** 1.7) + 0.05),
                   (rng.uniform(-8, 38) - 22 * y, 28 * x + rng.uniform(-18, 18), 0), rng)


def coin_stack(count, at, rng, radius=PIECE):
    for index in range(count):
        coin(radius, (at[0] + rng.uniform(-0.1, 0.1) * radius, at[1],
                      at[2] + (index + 0.5) * radius * COIN_THICKNESS * 1.12))


def _piece(kind, at, rot, rng):
    if kind == "monedas":
        coin(PIECE, at, rot)
    else:
        diamond(PIECE * rng.uniform(0.9, 1.15), at, (rng.uniform(-30, 10), rot[1] * 1.3, 0))


def _spill(kind, spots, rng):
    """Stacks of coins on the floor, or diamonds as large as the stacks are tall."""
    for x, y, count in spots:
        if kind == "monedas":
            coin_stack(count, (x, y, 0), rng)
        else:
            radius = 0.09 + 0.012 * count
            diamond(radius, (x, y, radius * 0.95), (-4, math.copysign(28, x), 0))


def _pile(kind, rng):
    if kind == "monedas":
        _spill(kind, ((-0.1, 0.12, 13), (0.17, 0.14, 9), (-0.33, 0, 6), (0.38, 0, 4),
                      (-0.22, -0.24, 2), (0.3, -0.27, 1)), rng)
        coin(0.16, (0.04, -0.16, 0.155), (72, -10, 8))
    else:
        diamond(0.27, (0, 0.05, 0.3), (-6, 6, 0))
        _spill(kind, ((-0.36, -0.05, 6), (0.38, -0.02, 5), (-0.13, -0.3, 1), (0.2, -0.28, 2)), rng)


def _planked(size, planks, rows):
    width, depth, height = size
    for row in range(rows):
        box((width, depth, height / rows - 0.004), planks[row % 2],
            (0, 0, (row + 0.5) * height / rows), bevel=0.016)


def _lock(at, size):
    with group(at, scale=size):
        box((1, 0.3, 1.15), GOLD, bevel=0.14)
        sphere((0.17, 0.05, 0.17), INK, (0, -0.15, 0.12))
        box((0.14, 0.08, 0.4), INK, (0, -0.14, -0.12))


def _small_box(kind, rng):
    with group(rot=(0, 0, TURN)):
        _planked((0.8, 0.56, 0.42), (WOOD_LIGHT, "c48a48"), 3)
        for x in (-0.37, 0.37):
            for y in (-0.25, 0.25):
                box((0.11, 0.11, 0.46), WOOD, (x, y, 0.23))
            for z in (0.07, 0.21, 0.35):
                sphere(0.018, IRON, (x, -0.305, z))
        _piece(kind, (0, -0.3, 0.22), UPRIGHT if kind == "monedas" else (0, 0, 0), rng)
        box((0.7, 0.47, 0.02), matte(DEPTHS[kind]), (0, 0, 0.415))
        heap(kind, (0.34, 0.22, 0.24), (0, 0, 0.42), rng)
    _spill(kind, ((-0.6, -0.15, 5), (0.62, -0.1, 7), (0.42, -0.45, 2)), rng)


def _chest(kind, rng):
    with group(rot=(0, 0, TURN)):
        _planked((1.1, 0.66, 0.5), CHEST_PLANKS[kind], 4)
        for z in (0.04, 0.48):
            box((1.15, 0.71, 0.08), GOLD, (0, 0, z), bevel=0.025)
        for x in (-0.43, 0.43):
            box((0.12, 0.7, 0.48), GOLD, (x, 0, 0.25))
            for z in (0.17, 0.34):
                sphere(0.025, GOLD, (x, -0.35, z))
        torus(0.09, 0.02, GOLD, (0.58, 0, 0.27), rot=(0, 80, 0))
        _lock((0, -0.35, 0.35), 0.19)
        with group((0, 0.33, 0.52), (-100, 0, 0)):
            _lid(CHEST_PLANKS[kind][0])
        box((1.02, 0.58, 0.02), matte(DEPTHS[kind]), (0, 0, 0.515))
        heap(kind, (0.5, 0.28, 0.3), (0, 0, 0.52), rng)
    _spill(kind, ((-0.78, -0.1, 9), (-0.62, -0.4, 4), (0.8, -0.08, 8), (0.62, -0.5, 5),
                  (0.2, -0.66, 1), (-0.28, -0.56, 2)), rng)


def _lid(paint):
    """Hinged on the X axis, and closed towards -Y."""
    for x, width, grown, finish in ((0, 1.1, 0, paint), (-0.43, 0.12, 0.02, GOLD),
                                    (0.43, 0.12, 0.02, GOLD)):
        extrude(arc((-0.33, 0), 0.33 + grown, 0, 180, 16), width, finish, (x, 0, 0),
                rot=(90, 0, 90), scale=(1, 0.7, 1))
    box((1.15, 0.71, 0.07), GOLD, (0, -0.33, 0), bevel=0.025)
    for column in range(5):
        for y in (-0.195, -0.465):
            box((0.2, 0.275, 0.09), LINING, ((column - 2) * 0.196, y, -0.025), bevel=0.04)


def _safe(kind, rng):
    paint = SAFE_PAINT[kind]
    with group((0.18, 0.1, 0), (0, 0, TURN / 2)):
        with group((0, 0, 0.66)):
            box((1.0, 0.1, 1.0), matte(INK), (0, 0.3, 0))
            for _ in around(4, rot=UPRIGHT):
                box((1.16, 0.16, 0.8), paint, (0, 0.5, 0), bevel=0.07)
                box((0.92, 0.05, 0.05), GOLD, (0, 0.44, 0.4))
                sphere(0.035, GOLD, (0.51, 0.51, 0.39))
        for x in (-0.42, 0.42):
            cylinder(0.09, 0.1, GOLD, (x, -0.28, 0))
        box((0.86, 0.66, 0.035), STEEL, (0, -0.04, 0.72))
        with group((0, 0, 0.74)):
            _spill(kind, ((-0.27, -0.25, 5), (0.01, -0.27, 7), (0.28, -0.25, 4)), rng)
        heap(kind, (0.36, 0.26, 0.3), (0, -0.25, 0.22), rng)
        with group((-0.54, -0.43, 0.66), (0, 0, 48)):
            _door(paint)
        heap(kind, (0.28, 0.2, 0.14), (0, -0.05, 1.24), rng)
    heap(kind, (0.5, 0.26, 0.2), (0.2, -0.62, 0), rng)
    _spill(kind, ((0.9, -0.3, 10), (0.82, -0.66, 4), (-0.42, -0.8, 3)), rng)


def _door(paint):
    """Hinged on the Z axis and swung wide, so that its wheel shows."""
    with group((-0.42, 0, 0)):
        box((0.86, 0.14, 0.9), paint, bevel=0.05)
        box((0.7, 0.16, 0.74), "aab6c6", bevel=0.03)
        with group((0, -0.14, 0), UPRIGHT):
            torus(0.21, 0.032, GOLD, sides=36)
            sphere(0.08, GOLD)
            for _ in around(6):
                limb((0, 0, 0), (0.29, 0, 0), 0.022, GOLD, 0.034)
