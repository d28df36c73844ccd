"""Parked along X, heading right."""
import numpy as np

from models.park.furniture import UPRIGHT
from models.tomato import tomato
from models.town.facades import GLASS
from studio.palette import CREAM, INK, LEAF, TOMATO, WOOD, WOOD_LIGHT, YELLOW
from studio.shapes import box, cylinder, group, limb, sphere, torus



def _wheel(radius, at):
    torus(radius * 0.7, radius * 0.32, INK, at, 16, rot=UPRIGHT)
    sphere((radius * 0.5, radius * 0.36, radius * 0.5), CREAM, at, sides=12)


def _axle(x, track, radius=0.18):
    for side in (-1, 1):
        _wheel(radius, (x, side * track / 2, radius))


def car(colour):
    box((1.45, 0.72, 0.38), colour, (0, 0, 0.36), 0.17)
    box((0.84, 0.62, 0.5), GLASS, (-0.1, 0, 0.6), 0.14)
    box((0.72, 0.58, 0.1), CREAM, (-0.1, 0, 0.84), 0.05)
    box((0.06, 0.635, 0.34), colour, (-0.1, 0, 0.64))
    for side in (-1, 1):
        _axle(side * 0.43, 0.68)
        sphere(0.075, "fff2a8", (0.68, side * 0.22, 0.43), sides=10)
        limb((side * 0.74, -0.28, 0.24), (side * 0.74, 0.28, 0.24), 0.04, CREAM)


def scooter(colour):
    for x in (-0.28, 0.33):
        _wheel(0.13, (x, 0, 0.13))
    sphere((0.27, 0.15, 0.16), colour, (-0.22, 0, 0.3))
    box((0.5, 0.2, 0.05), colour, (0.08, 0, 0.17))
    sphere((0.06, 0.16, 0.26), colour, (0.28, 0, 0.38), (0, -12, 0))
    limb((-0.34, 0, 0.47), (-0.08, 0, 0.47), 0.065, WOOD)
    limb((0.23, -0.17, 0.68), (0.23, 0.17, 0.68), 0.022, INK)
    sphere(0.06, "fff2a8", (0.27, 0, 0.67), sides=10)


def trailer():
    """Brimming with tomatoes."""
    random = np.random.default_rng(0)
    box((1.5, 0.8, 0.36), WOOD, (0, 0, 0.5))
    for z in (0.4, 0.55, 0.7):
        box((1.56, 0.86, 0.11), WOOD_LIGHT, (0, 0, z))
    for x in (-0.7, 0, 0.7):
        box((0.08, 0.9, 0.5), LEAF, (x, 0, 0.53))
    _axle(-0.1, 0.98, 0.26)
    limb((0.75, 0, 0.36), (1.2, 0, 0.3), 0.035, INK)
    cylinder(0.03, 0.3, INK, (1.1, 0, 0), sides=6)
    for column, row in np.ndindex(8, 4):
        x, y = 0.18 * (column - 3.5), 0.19 * (row - 1.5)
        tomato(0.11, (x, y, 1 - 0.36 * x * x - 1.1 * y * y), random.uniform(-35, 35, 3))


def bus():
    """For sightseers, with seats on its roof."""
    box((2.7, 0.9, 1.0), TOMATO, (0, 0, 0.68), 0.14)
    box((2.72, 0.92, 0.1), YELLOW, (0, 0, 0.52), 0.04)
    box((2.4, 0.7, 0.04), CREAM, (0, 0, 1.18))
    for x in np.linspace(-1.05, 1.05, 6):
        box((0.33, 0.93, 0.34), GLASS, (x, 0, 0.84), 0.04)
        with group((x, 0, 1.24)):
            box((0.2, 0.56, 0.06), YELLOW)
            box((0.05, 0.56, 0.2), YELLOW, (-0.1, 0, 0.08))
    for x in (-0.85, 0.85):
        _axle(x, 0.86, 0.22)
