"""The scatterer: a purple fairground swing ride whose passengers are tomatoes."""

import math

from models.tomato import tomato, tomato_heap
from models.towers.parts import DECK, TOP_LEVEL, around, crown, livery, plinth
from studio import geometry
from studio.palette import CREAM, GOLD, IRON, PINK, WHITE, gloss, glow
from studio.shapes import cone, cylinder, group, limb, mesh, sphere, torus

COLOUR = "8a3fd6"
# The ride looks the same after a turn of this many degrees.
SYMMETRY = 90
EAVES = 0.8
GORES = 16
ROOF = ((1, 0), (0.86, 0.16), (0.55, 0.33), (0.24, 0.58), (0.04, 0.86))
CHAIN = 0.3
REST_SWING, FULL_SWING = 14, 76
# The warm pale stripe of the golden canopy.
IVORY = "fff0c2"


def stand(level):
    paints = livery(COLOUR, level)
    plinth(level, COLOUR)
    with group((0, 0, DECK)):
        cone(0.25, 0.2, 0.13, GOLD if level == TOP_LEVEL else gloss(COLOUR))
        torus(0.2, 0.03, paints.trim, (0, 0, 0.13))
        for ring in range(7):
            cylinder(0.075, 0.085, (paints.body, paints.accent)[ring % 2],
                     (0, 0, 0.12 + 0.08 * ring), bevel=0.01)
        tomato_heap(0.14, 0.062, (0, 0, 0.17))


def head(level, speed=0.0):
    """`speed`, from 0 to 1, swings the seats out."""
    paints = livery(COLOUR, level)
    radius = 0.29 + 0.018 * level
    with group((0, 0, EAVES)):
        _canopy(radius, _stripes(level, paints), paints.trim, bulbs=level >= 3)
        _finial(level, radius, paints)
        for _ in around(4 if level == 1 else 8, 45):
            _seat(level, radius + 0.05, REST_SWING + (FULL_SWING - REST_SWING) * speed, paints)
        if speed > 0.6:
            _slipstream(radius + 0.38, 130 * (speed - 0.6))


def _stripes(level, paints):
    """Purple is dark beside gold, so the top level's great canopy is gold and ivory, and leaves
    its colour to the little canopy above it and to the deck."""
    if level == TOP_LEVEL:
        return GOLD, gloss(IVORY)
    return paints.body, paints.accent


def _canopy(radius, stripes, trim, bulbs):
    """Striped gores that belly outwards, each ending in a scallop."""
    half = math.pi / GORES
    across = (-1, -0.5, 0, 0.5, 1)
    profile = geometry.spline(ROOF, 2)
    vertices = [(r * math.cos(half * part), r * math.sin(half * part),
                 z + 0.06 * r * (1 - part ** 2)) for r, z in profile for part in across]
    corners = [row * 5 + column for row in range(len(profile) - 1) for column in range(4)]
    faces = [(corner, corner + 1, corner + 6, corner + 5) for corner in corners]
    for index in around(GORES, scale=radius):
        paint = stripes[index % 2]
        mesh(vertices, faces, paint)
        sphere((0.07, 0.2, 0.24), paint, (0.97, 0, -0.07), sides=16)
        if bulbs:
            sphere(0.075, glow("fff3b0"), (1.02, 0.2, 0.09), sides=10)
    torus(radius, 0.018, trim if bulbs else CREAM, (0, 0, 0.008), sides=32)


def _finial(level, radius, paints):
    top = radius * 0.8
    if level >= 4:
        cylinder(0.1, 0.16, paints.accent, (0, 0, 0.12))
        with group((0, 0, 0.3), (0, 0, 360 / GORES)):
            _canopy(0.2, (paints.body, paints.accent), paints.trim, bulbs=False)
        top = 0.42
    if level == TOP_LEVEL:
        crown(0.105, (0, 0, top - 0.02))
    elif level == 1:
        sphere(0.055, CREAM, (0, 0, top))
    else:
        torus(0.05, 0.025, paints.trim, (0, 0, top - 0.02))
        sphere(0.05 + 0.01 * min(level, 3), GOLD if level > 2 else gloss(PINK), (0, 0, top + 0.05))


def _seat(level, reach, swing, paints):
    size = 0.086 + 0.003 * level
    limb((0.1, 0, -0.06), (reach, 0, -0.04), 0.02, paints.trim)
    with group((reach, 0, -0.04), (0, -swing, 0)):
        limb((0, 0, 0), (0, 0, -CHAIN), 0.012, IRON if level < 4 else GOLD)
        with group((0, 0, -CHAIN), scale=size):
            if level >= 3:
                torus(0.95, 0.16, paints.trim, sides=16)
            tomato(1)


def _slipstream(radius, sweep):
    """Streaks of air behind the seats, which say "fast" in a single frame."""
    steps = 8
    vertices = [(x, y, 0) for step in range(steps + 1) for edge in (-1, 1)
                for x, y in geometry.arc((0, 0), radius + edge * 0.022 * (1 - step / steps),
                                         -sweep * step / steps, 0, 1)[:1]]
    faces = [(2 * step, 2 * step + 2, 2 * step + 3, 2 * step + 1) for step in range(steps)]
    for _ in around(4, 32, at=(0, 0, -0.1)):
        mesh(vertices, faces, glow(WHITE)).visible_shadow = False
