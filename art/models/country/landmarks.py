"""Mills, a castle and a bridge."""
import numpy as np

from models.country import buildings
from models.nature.foliage import UP, balls, compass
from models.park.festive import flag
from models.park.fountain import SPRAY
from models.park.furniture import UPRIGHT
from models.park.pavilions import arch
from studio import geometry
from studio.palette import CREAM, TOMATO, WOOD, WOOD_DARK, WOOD_LIGHT, mix
from studio.shapes import box, cone, cylinder, extrude, group, rod, sphere, torus

CASTLE_STONE = ("d8bc90", "f6e8c8")
BRIDGE_STONE = ("8e8680", "c4b8a4")
COURSE = 0.24


def windmill(spin=20, cap=buildings.SLATES[1]):
    cone(0.88, 0.72, 2.3, CREAM, sides=32)
    cone(0.9, 0.88, 0.3, "5aa0d8", sides=32)
    cone(0.84, 0.04, 0.85, cap, (0, 0, 2.28), sides=32)
    buildings.door((0, -0.86, 0))
    with group((0, -0.9, 2.45), (68, 0, 0)):
        rod((0, 0, -0.5), (0, 0, 0.1), 0.09, WOOD_DARK)
        sphere(0.15, TOMATO, (0, 0, 0.08))
        for sail in range(4):
            with group(rot=(0, 0, spin + 90 * sail)):
                box((1.9, 0.08, 0.08), WOOD_DARK, (0.95, 0, 0))
                box((1.4, 0.46, 0.02), "fff0d0", (1.15, 0.25, -0.02))
                box((1.44, 0.04, 0.05), WOOD, (1.15, 0.48, 0))
                for x in np.linspace(0.45, 1.85, 6):
                    box((0.035, 0.48, 0.05), WOOD, (x, 0.24, 0))


def watermill():
    """With its wheel at the front right, for water that lies on that side."""
    buildings.cottage("f2d8a0", "2f8f6a", 2)
    with group((1.75, -0.5, 0.7), (90, 0, 20)):
        rod((0, 0, -0.3), (0, 0, 0.3), 0.12, WOOD_DARK)
        for z in (-0.2, 0.2):
            torus(0.72, 0.055, WOOD_DARK, (0, 0, z))
        for paddle in range(12):
            with group(rot=(0, 0, 30 * paddle)):
                box((0.3, 0.05, 0.46), WOOD_LIGHT, (0.76, 0, 0))
                box((0.7, 0.05, 0.05), WOOD, (0.35, 0, 0.2))
    balls(np.random.default_rng(1).normal((1.9, -0.6, 0), (0.3, 0.16, 0.02), (22, 3)), 0.1, SPRAY)


def _block(size, at, colours, random, turn=0):
    box(size, mix(*colours, random.random()), at, 0.035, rot=(0, 0, turn))


def masonry(length, courses, colours=BRIDGE_STONE, thickness=0.3, foot=0.0):
    """A wall of dressed blocks along X."""
    random = np.random.default_rng(courses)
    count = round(length / 0.42)
    for course in range(courses):
        joints = np.unique(np.clip(np.arange(count + 2) - course % 2 / 2, 0, count)) / count - 0.5
        for left, right in zip(joints * length, joints[1:] * length):
            _block((right - left, thickness, COURSE),
                   ((left + right) / 2, 0, foot + (course + 0.5) * COURSE), colours, random)


def _turret(radius, courses):
    random = np.random.default_rng(courses)
    count = round(radius * 8) * 2
    cylinder(radius, courses * COURSE - 0.1, "b98a54")
    for course in range(courses + 1):
        reach = radius + 0.08 * (course > courses - 2)
        for index in range(0, count, 1 + (course == courses)):
            turn = (index + course % 2 / 2) * 360 / count
            _block((0.18, 6.6 * reach / count, COURSE),
                   compass(np.radians(turn)) * reach + UP * (course + 0.5) * COURSE, CASTLE_STONE,
                   random, turn)
    extrude(arch(0.16, 0.42), 0.1, WOOD_DARK, (0, -radius - 0.07, courses * COURSE * 0.55),
            rot=UPRIGHT)


def castle():
    for turn in range(0, 360, 90):
        with group(rot=(0, 0, turn)), group((0, -1.15, 0)):
            masonry(2, 5, CASTLE_STONE)
            for x in (-0.44, 0, 0.44):
                box((0.26, 0.3, COURSE), CASTLE_STONE[1], (x, 0, 5.5 * COURSE), 0.035)
    for corner in compass(np.radians((45, 135, 225, 315))) * 1.6:
        with group(corner):
            _turret(0.42, 7)
            cone(0.46, 0.02, 0.95, buildings.CLAY_TILES[1], UP * 7 * COURSE)
    buildings.door((0, -1.31, 0), 0.66, 0.92, WOOD_DARK)
    with group((0, 0.2, 0)):
        _turret(0.62, 12)
        with group(UP * 2.7):
            flag(TOMATO, 1.2)


def parapet(length, foot=0.0):
    masonry(length, 1, foot=foot)
    for x in (-length / 2, length / 2):
        box((0.42, 0.42, foot + 0.42), BRIDGE_STONE[1], (x, 0, foot / 2 + 0.21), 0.05)


def bridge_face(length):
    """The near side of a bridge: two arches under a parapet."""
    masonry(length, 4)
    parapet(length, 4 * COURSE)
    radius = 0.52
    for x in (-length / 4.6, length / 4.6):
        extrude(arch(2 * radius, 0.72), 0.34, "123c5c", (x, 0, 0), rot=UPRIGHT)
        for index, (across, z) in enumerate(geometry.arc((x, 0.2), radius + 0.08, 0, 180, 8)):
            box((0.22, 0.4, 0.22), "e0d0b0", (across, 0, z), 0.03, rot=(0, -22.5 * index, 0))


def well():
    random = np.random.default_rng(2)
    cylinder(0.34, 0.3, "1f6fa8")
    for course, index in np.ndindex(2, 9):
        turn = (index + course / 2) * 40
        _block((0.16, 0.28, 0.2), compass(np.radians(turn)) * 0.38 + UP * (0.1 + 0.2 * course),
               BRIDGE_STONE, random, turn)
    for side in (-1, 1):
        box((0.07, 0.07, 1.3), WOOD, (side * 0.42, 0, 0.65))
        box((1.1, 0.36, 0.06), buildings.CLAY_TILES[1], (0, side * 0.14, 1.3),
            rot=(side * -35, 0, 0))
    rod((-0.5, 0, 0.85), (0.5, 0, 0.85), 0.05, WOOD_LIGHT)
