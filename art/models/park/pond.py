"""What floats on water or stands in it."""
import numpy as np

from studio import geometry
from studio.palette import CREAM, INK, ORANGE, TOMATO, WOOD, WOOD_DARK, WOOD_LIGHT, mix
from studio.shapes import box, cone, cylinder, extrude, group, limb, mesh, sphere, torus, tube

RIPPLE = "bdeefa"


def _ripple(length, width):
    torus(1, 0.035, RIPPLE, scale=(length, width, 0.1))


def _bird(body, head, neck):
    _ripple(0.3, 0.22)
    sphere((0.2, 0.135, 0.12), body, (0, 0, 0.05))
    limb((-0.1, 0, 0.08), (-0.24, 0, 0.17), 0.06, body, 0.02)
    for side in (-1, 1):
        sphere((0.13, 0.04, 0.07), mix(body, head, 0.2), (-0.03, side * 0.11, 0.11), (0, 15, 0))
        sphere(0.015, INK, (0.18, side * 0.06, neck + 0.03), sides=6)
    tube([(0.12, 0, 0.08), (0.16, 0, neck * 0.5), (0.11, 0, neck * 0.9)], 0.04, head)
    sphere(0.075, head, (0.14, 0, neck))
    sphere((0.065, 0.04, 0.02), ORANGE, (0.24, 0, neck - 0.01))


def swan():
    with group(scale=1.4):
        _bird("ffffff", "ffffff", 0.36)


def ducks():
    """A mother, with her brood in tow."""
    _bird("fff6e2", "fff6e2", 0.22)
    for index in range(3):
        with group((-0.5 - 0.32 * index, 0.1 * np.sin(index * 2), 0), scale=0.55):
            _bird("ffdc3a", "ffdc3a", 0.22)


def _hull(colour):
    """Along X, bow to the right."""
    half = [(-0.62, 0.2), (-0.3, 0.29), (0.1, 0.3), (0.45, 0.2), (0.72, 0.01)]
    half = geometry.spline(half, 3)
    outline = [*[(x, -y) for x, y in half], *[(x, y) for x, y in half[::-1]]]
    rings = [[(x * size, y * size, z) for x, y in outline] for size, z in ((0.95, 0), (1, 0.24))]
    _ripple(0.82, 0.42)
    mesh(*geometry.skin(rings), colour)
    extrude(outline, 0.02, WOOD, (0, 0, 0.07), 0, scale=0.95)
    tube([*rings[1], rings[1][0]], 0.032, CREAM, smooth=1)
    for x in (-0.38, 0.12):
        box((0.16, 0.52, 0.035), WOOD_LIGHT, (x, 0, 0.19))


def rowing_boat(colour=TOMATO):
    _hull(colour)
    for side in (-1, 1):
        limb((0.05, side * 0.1, 0.3), (-0.25, side * 0.58, 0.08), 0.018, WOOD_LIGHT)
        sphere((0.05, 0.12, 0.015), WOOD_LIGHT, (-0.28, side * 0.63, 0.06), (0, 0, side * 30))


def sailing_boat(colour=TOMATO):
    _hull(colour)
    cylinder(0.025, 1.6, WOOD, (0.12, 0, 0), sides=8)
    extrude(((-0.62, 0.45), (0.08, 0.42), (0.08, 1.58)), 0.02, CREAM, bevel=0, rot=(90, 0, 0))
    extrude(((0.17, 0.42), (0.7, 0.36), (0.17, 1.35)), 0.02, colour, bevel=0, rot=(90, 0, 0))


def jetty(length=1.8):
    """From the origin along +X."""
    for index, x in enumerate(np.arange(0, length, 0.19)):
        box((0.175, 0.72, 0.05), mix(WOOD_LIGHT, WOOD, index * 7 % 4 / 8), (x, 0, 0.17),
            rot=(0, 0, index * 5 % 3 - 1))
    for x in (length * 0.35, length - 0.15):
        for y in (-0.38, 0.38):
            cylinder(0.06, 0.62, WOOD_DARK, (x, y, -0.22), sides=10)


def duck_house():
    _ripple(0.66, 0.6)
    cylinder(0.5, 0.07, WOOD_LIGHT, sides=8)
    cylinder(0.3, 0.5, CREAM, sides=8)
    sphere((0.12, 0.04, 0.2), WOOD_DARK, (0, -0.28, 0.13))
    cone(0.42, 0.02, 0.4, TOMATO, (0, 0, 0.48), sides=8)


def frog():
    skin = "8fd83a"
    sphere((0.15, 0.14, 0.11), skin, (0, 0, 0.12))
    for side in (-1, 1):
        sphere((0.06, 0.1, 0.06), "5cb82c", (side * 0.15, 0, 0.07))
        sphere(0.05, CREAM, (side * 0.07, -0.06, 0.23), sides=10)
        sphere(0.024, INK, (side * 0.07, -0.095, 0.245), sides=8)
