"""Shrubs, hedges, flowers and other low growth."""
import numpy as np

from models.nature.foliage import GOLDEN_ANGLE, UP, balls, compass, crown, leaves, stud
from models.nature.trees import DEEP, GREEN
from studio.palette import CREAM, TOMATO
from studio.shapes import cone, cylinder, extrude, group, limb, sphere

WHITE = ("e4e6f2", "ffffff")
YELLOW = ("f5a81c", "ffe34a")
RED = ("c9160f", "ff4b33")
PINK = ("ee4f9a", "ffb0d4")
VIOLET = ("6a45cf", "b79bff")
BLUE = ("2f7fe0", "8fd0ff")
ORANGE = ("ee6a12", "ffb040")
BLADES = ("4aa02c", "84cc3c", "d0ee68")
DRY_BLADES = ("7f8c2c", "c0b846", "f0dc7c")
HEDGE_LENGTH = 0.7


def _disc_points(count, radius):
    index = np.arange(count)
    return compass(index * GOLDEN_ANGLE) * (radius * np.sqrt((index + 0.3) / count))[:, None]


def bush(seed=0, colours=GREEN, bloom=None):
    random = np.random.default_rng(seed)
    around = compass(np.arange(4) * 1.6 + random.normal(0, 0.35, 4)) * (0.32, 0.24, 0) + UP * 0.17
    clumps = np.r_[[(0, 0, 0.3, 0.34)], np.c_[around, random.uniform(0.18, 0.28, 4)]]
    crown(clumps, colours, random, 0.075)
    if bloom:
        stud(clumps, bloom, random, 34, 0.052, 0.03)


def hedge(seed=0, colours=DEEP, height=0.62, width=0.24):
    """A clipped length along X, which joins up with the next."""
    random = np.random.default_rng(seed)
    clumps = [(x, 0, z, width) for x in np.linspace(-0.5, 0.5, 6) * HEDGE_LENGTH
              for z in np.linspace(0.1, height - width, 3)]
    crown(clumps, colours, random, 0.06)


def topiary(seed=0):
    """Clipped balls on a stem, in a terracotta pot."""
    cone(0.17, 0.25, 0.32, "cf6a3a")
    cylinder(0.28, 0.07, "e0824c", (0, 0, 0.28))
    cylinder(0.035, 1, "70421f")
    crown([(0, 0, 0.72, 0.29), (0, 0, 1.24, 0.19)], GREEN, np.random.default_rng(seed), 0.055)


def tuft(seed=0, colours=BLADES, height=0.2, count=7):
    random = np.random.default_rng(seed)
    feet = _disc_points(count, height * 0.35)
    along = UP + feet / height * 1.7 + random.normal(0, 0.1, feet.shape)
    size = random.uniform(0.7, 1.2, (count, 1)) * (0.02, 0.012, height * 0.62)
    leaves(feet + along * size[:, 2:] * 0.7, along, feet + (0.01, 0, 0), size, colours, tip=0.4,
           detail=(5, 5))


def rosette(centre, radius, colours, count=6, tones=0.5, cup=0.3):
    """A ring of leaves or petals, which stand up more the greater the `cup`."""
    out = compass(np.arange(count) * 6.283 / count + centre[0] * 40) + UP * cup
    leaves(centre + out * radius * 0.55, out, UP, np.array((2.1 / count, 0.12, 0.5)) * radius,
           colours, tones, tip=0.3, detail=(5, 6))


def flowers(seed=0, colours=WHITE, count=3):
    """A few open flowers over their leaves."""
    random = np.random.default_rng(seed)
    for foot in _disc_points(count, 0.085 * np.sqrt(count)):
        rosette(foot + UP * 0.03, 0.13, GREEN, 4)
        head = foot + UP * random.uniform(0.12, 0.22)
        rosette(head, random.uniform(0.07, 0.09), colours, 5, 0.6)
        balls([head + UP * 0.02], 0.027, ORANGE if colours == YELLOW else YELLOW, detail=(5, 6))


def cushion(seed=0, colours=RED):
    """A bedding plant, all but hidden by its flowers."""
    random = np.random.default_rng(seed)
    rosette(UP * 0.04, 0.16, GREEN, 7)
    for foot in _disc_points(5, 0.1):
        head = foot + UP * (0.17 - np.linalg.norm(foot) * 0.5 + random.normal(0, 0.01))
        rosette(head, 0.062, colours, 5, random.uniform(0.3, 0.7), 0.5)


def spikes(seed=0, colours=VIOLET):
    """Lavender or lupins."""
    random = np.random.default_rng(seed)
    tuft(seed, DEEP[1:], 0.26, 14)
    feet = _disc_points(11, 0.2)
    leaves(feet + UP * random.uniform(0.26, 0.42, (11, 1)), UP + feet * 1.6, (0, 1, 0),
           (0.038, 0.038, 0.12), colours, tip=0.45)


def fern(seed=0):
    rosette(UP * 0.08, 0.36, GREEN, 9, 0.45, 0.35)
    rosette(UP * 0.14 + seed * 0.01, 0.24, GREEN, 7, 0.65, 0.9)


def sunflower():
    limb((0, 0, 0), (0, 0, 0.85), 0.022, GREEN[1])
    rosette(UP * 0.3, 0.24, GREEN, 5)
    with group((0, -0.04, 0.86), (42, 0, -15)):
        rosette(UP * 0, 0.21, YELLOW, 12, 0.6, 0.1)
        sphere((0.085, 0.085, 0.045), "5f3418", (0, 0, 0.02), sides=10)


def reeds(seed=0):
    random = np.random.default_rng(seed)
    tuft(seed, GREEN, 0.55, 16)
    for foot in _disc_points(4, 0.16):
        top = foot * 1.5 + UP * random.uniform(0.6, 0.85)
        limb(foot, top, 0.012, GREEN[2])
        limb(top, top + UP * 0.13, 0.036, "7a4420")


def lily_pad(bloom=None):
    notched = [(0, 0), *(compass(np.linspace(0.3, 5.98, 14))[:, :2] * 0.2)]
    extrude(notched, 0.025, "58b83c", (0, 0, 0.015), bevel=0.008)
    if bloom:
        rosette(UP * 0.05, 0.14, bloom, 8, 0.5, 0.5)
        rosette(UP * 0.08, 0.08, bloom, 6, 0.9, 1.2)
        balls([UP * 0.1], 0.03, YELLOW)


def toadstools(cap=TOMATO):
    for at, size in (((0, 0, 0), 1), ((0.2, -0.08, 0), 0.65), ((-0.13, -0.14, 0), 0.45)):
        with group(at, scale=size):
            cone(0.055, 0.04, 0.18, CREAM, sides=8)
            sphere((0.15, 0.15, 0.09), cap, (0, 0, 0.19), sides=14)
            spots = _disc_points(7, 0.13)
            spots[:, 2] = 0.18 + 0.09 * np.sqrt(1 - (spots ** 2).sum(1) / 0.15 ** 2)
            balls(spots, 0.024, WHITE, detail=(5, 6))
