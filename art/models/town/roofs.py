"""Roofs of barrel tiles, and what stands on them."""
import numpy as np

from models.nature.foliage import UP, compass
from models.park.furniture import MARBLE, UPRIGHT
from studio import painted
from studio.palette import CREAM, INK, ORANGE, WOOD, WOOD_DARK, YELLOW
from studio.shapes import (box, cone, cylinder, extrude, group, lathe, limb, mesh, sphere, torus,
                           tube)

# Tiles, from the shade between them to the palest.
CLAY = ("8a3018", "c9522a", "e2743a", "f4a05c")
OLD_CLAY = ("7a3a22", "b5623a", "d58a52", "ecb878")
RED_CLAY = ("7c1f16", "b53424", "d85034", "ee7c50")
BLUE_GLAZE = ("173a78", "2565b8", "3a8fdc", "7cc4f4")
GREEN_GLAZE = ("14544a", "1f8a70", "3cb48c", "8adcb0")
SLATES = ("303a5a", "4d5c86", "6a7ca8", "98a8cc")

PITCH = 0.56
EAVES = 0.13
TILE_WIDTH, TILE_LENGTH = 0.2, 0.28
# The rings of one tile, from its dark mouth to its upper end: (along, radius, lift, tone).
TILE_RINGS = np.array([(0, 0, 0.03, -0.6), (0, 0.098, 0.035, 0.1), (0.12, 0.098, 0.035, 0.14),
                       (1.1, 0.074, 0, -0.12)])


def _slope(width, run, rise, hip, colours, random):
    """Climbs from an eave along X towards +Y, drawing in by `hip` at each end."""
    length = np.hypot(run, rise)
    rows, columns = max(round(length / TILE_LENGTH), 1), round(width / TILE_WIDTH)
    across = np.linspace(0, np.pi, 6)
    along, radius, lift, tone = (np.repeat(values, len(across)) for values in TILE_RINGS.T)
    turn = np.tile(across, len(TILE_RINGS))
    tile = np.c_[radius * np.cos(turn), along * length / rows, lift + 0.8 * radius * np.sin(turn)]
    triangles = painted.grid_triangles(len(TILE_RINGS), len(across))[:, ::-1]
    tiles = []
    for row, column in np.ndindex(rows, columns):
        x, y = ((column + 0.5) / columns - 0.5) * width, row / rows * length
        if abs(x) < width / 2 - hip * (row + 0.6) / rows:
            shade = painted.gradient(colours, tone + random.normal(0.58, 0.11))
            tiles.append(painted.Painted(tile + (x, y, 0), triangles, shade))
    with group(rot=(np.degrees(np.arctan2(rise, run)), 0, 0)):
        mesh([(-width / 2, 0, 0), (width / 2, 0, 0), (width / 2 - hip, length, 0),
              (hip - width / 2, length, 0)], [(0, 1, 2, 3)], colours[0])
        painted.show(painted.joined(tiles))


def _ridge(start, end, colour):
    joints = np.linspace(start, end, round(np.linalg.norm(np.subtract(end, start)) / 0.3) + 2)
    for low, high in zip(joints, joints[1:]):
        limb(low + UP * 0.05, high + UP * 0.05, 0.095, colour, 0.075)


def roof(width, depth, at, colours=CLAY, gables=None, pitch=PITCH, turn=0):
    """Over walls of that size, ridge along X. Hipped, unless given the colour of its `gables`."""
    random = np.random.default_rng(round(width * 100 + depth * 10))
    reach, run = width / 2 + (0.04 if gables else EAVES), depth / 2 + EAVES
    rise, hip = run * pitch, 0 if gables else min(run, reach)
    with group(at, (0, 0, turn)):
        for side in (0, 180):
            with group(rot=(0, 0, side)):
                with group((0, -run, 0)):
                    _slope(2 * reach, run, rise, hip, colours, random)
                for end in (-1, 1):
                    _ridge((end * reach, -run, 0), (end * (reach - hip), 0, rise), colours[2])
                if not gables:
                    with group((reach, 0, 0), (0, 0, 90)):
                        _slope(2 * run, hip, rise, run, colours, random)
        _ridge((hip - reach, 0, rise), (reach - hip + 0.01, 0, rise), colours[3])
        if gables:
            extrude(((-run, -0.03), (run, -0.03), (0, rise - 0.03)), width - 0.1, gables,
                    rot=(90, 0, 90))


def dome(radius, at, colours=BLUE_GLAZE, swell=1.1):
    """Glazed, with pale ribs and a lantern."""
    angles = np.linspace(0, 1.4, 9)
    profile = np.c_[np.cos(angles), swell * np.sin(angles)]
    with group(at, scale=radius):
        for course in range(len(profile) - 1):
            lathe((profile[course] * (1.03, 1), profile[course + 1]), colours[1 + course % 2])
        for out in compass((np.arange(8) + 0.5) * np.pi / 4):
            tube([out * (r + 0.02) + UP * z for r, z in profile], 0.04, CREAM, smooth=1, sides=6)
        torus(1.02, 0.07, CREAM)
        cylinder(0.2, 0.34, CREAM, UP * (swell - 0.05), sides=8)
        cone(0.27, 0.02, 0.26, colours[1], UP * (swell + 0.29), sides=8)
        sphere(0.08, YELLOW, UP * (swell + 0.58), sides=10)


def chimney(at, colour):
    with group(at):
        box((0.3, 0.3, 0.9), colour, (0, 0, 0.35))
        box((0.4, 0.4, 0.07), MARBLE, (0, 0, 0.8))
        cone(0.11, 0.08, 0.2, CLAY[1], (0, 0, 0.83), sides=10)
        cylinder(0.055, 0.01, INK, (0, 0, 1.03), sides=8)


def dormer(at, wall, tiles):
    with group(at):
        box((0.56, 0.9, 0.56), wall, (0, 0.45, 0.28))
        cylinder(0.19, 0.03, CREAM, (0, 0, 0.3), rot=UPRIGHT)
        cylinder(0.135, 0.04, "35608f", (0, 0, 0.3), rot=UPRIGHT)
        roof(0.95, 0.5, (0, 0.42, 0.54), tiles, wall, turn=90)


def stork(at):
    """Standing on its nest."""
    with group(at):
        cylinder(0.27, 0.1, WOOD_DARK, sides=10)
        for index, out in enumerate(compass(np.arange(18) * 1.1)):
            middle, twig = out * 0.27 + UP * 0.008 * index, np.cross(out, UP) * 0.18
            limb(middle - twig, middle + twig + UP * 0.03, 0.03, (WOOD, "d9b070")[index % 2])
        for y in (-0.04, 0.04):
            limb((0, y, 0.1), (0, y, 0.5), 0.015, ORANGE)
        sphere((0.2, 0.12, 0.13), "ffffff", (0, 0, 0.56), (0, 20, 0))
        limb((0.1, -0.04, 0.54), (0.28, -0.02, 0.44), 0.08, INK, 0.025)
        tube([(-0.12, 0, 0.6), (-0.18, 0, 0.76), (-0.16, 0, 0.92)], (0.06, 0.04, 0.06), "ffffff")
        limb((-0.2, 0, 0.92), (-0.44, 0, 0.85), 0.028, ORANGE, 0.008)
