"""Livestock, heading along X."""
import numpy as np

from models.nature.foliage import balls, spread
from studio.palette import CREAM, INK, YELLOW
from studio.shapes import group, limb, sphere

FLEECE = ("cfc8c4", "fff8ea", "ffffff")
SOOT = "463c48"


def _legs(length, width, height, radius, colour):
    for x, y in np.ndindex(2, 2):
        foot = ((x - 0.5) * length, (y - 0.5) * width)
        limb((*foot, radius), (*foot, height), radius, colour)


def _head(radius, colour, ears):
    sphere((radius * 1.25, radius, radius), colour)
    for side in (-1, 1):
        sphere(np.array((0.3, 0.55, 0.2)) * radius, ears, (-0.03, side * radius * 1.25, 0.04))
        eye = np.array((0.55, side * 0.62, 0.5)) * radius
        sphere(radius * 0.26, "ffffff", eye, sides=8)
        sphere(radius * 0.15, INK, eye * 1.18, sides=8)


def sheep(grazing=False):
    _legs(0.3, 0.2, 0.25, 0.035, SOOT)
    fleece = spread(34) * (0.24, 0.16, 0.13)
    balls(fleece + (0, 0, 0.38), 0.1, FLEECE, 0.6 + fleece[:, 2] * 2)
    with group((0.37, 0, 0.2 if grazing else 0.48), (0, 50 if grazing else 10, 0)):
        _head(0.11, SOOT, SOOT)
        balls([(-0.05, 0, 0.1)], 0.075, FLEECE, 0.8)


def cow(patches=SOOT):
    _legs(0.5, 0.28, 0.4, 0.06, CREAM)
    limb((-0.2, 0, 0.54), (0.2, 0, 0.54), 0.27, CREAM)
    for at in ((-0.22, -0.1, 0.62), (0.14, 0.06, 0.66), (0.1, -0.12, 0.5), (-0.2, 0.12, 0.54)):
        sphere(0.175, patches, at)
    limb((-0.46, 0, 0.66), (-0.55, 0, 0.34), 0.022, patches)
    sphere(0.05, YELLOW, (0.47, 0, 0.44), sides=8)
    with group((0.54, 0, 0.7), (0, 15, -20)):
        _head(0.17, CREAM, patches)
        sphere((0.11, 0.15, 0.11), "ffa8b0", (0.16, 0, -0.04))
        for side in (-1, 1):
            limb((-0.03, side * 0.1, 0.13), (-0.03, side * 0.16, 0.26), 0.03, "f2d8a0", 0.012)
