"""Cottages, barns and a chapel."""
import numpy as np

from models.nature import plants
from models.nature.foliage import UP, leaves
from models.park.furniture import UPRIGHT
from models.park.pavilions import arch
from studio.palette import BLUE, CREAM, WOOD, WOOD_DARK, YELLOW, mix
from studio.shapes import box, cone, cylinder, extrude, group, limb, rod, sphere, torus

CLAY_TILES = ("a8401e", "d9642e", "f2924c")
SLATES = ("3c4a70", "5a6c98", "8698c0")
PLINTH = "b0a698"
PANE = "27405e"
BARN_RED = "cf3a28"
PITCH = 0.62


def gabled(width, depth, height, walls, tiles=CLAY_TILES):
    """Four walls under a tiled roof whose ridge runs along X."""
    ridge, eave = height + depth / 2 * PITCH, depth / 2 + 0.14
    extrude(((-depth / 2, 0), (depth / 2, 0), (depth / 2, height), (0, ridge),
             (-depth / 2, height)), width, walls, rot=(90, 0, 90))
    box((width + 0.05, depth + 0.05, 0.24), PLINTH, (0, 0, 0.12))
    x, y = (a.ravel() for a in np.meshgrid(np.arange(-width / 2 - 0.08, width / 2 + 0.14, 0.16),
                                           np.arange(eave - 0.08, 0.05, -0.2)))
    tones = np.random.default_rng(len(x)).normal(0.55, 0.13, len(x))
    for side in (-1, 1):
        box((width + 0.24, eave * np.hypot(1, PITCH), 0.06), tiles[0],
            (0, side * eave / 2, ridge - eave / 2 * PITCH + 0.03),
            rot=(-side * np.degrees(np.arctan(PITCH)), 0, 0))
        leaves(np.c_[x, side * y, ridge - y * PITCH + 0.08], (0, side, 0.15 - PITCH), UP,
               (0.085, 0.06, 0.2), tiles, tones, detail=(7, 8))
    limb((-width / 2 - 0.1, 0, ridge + 0.1), (width / 2 + 0.1, 0, ridge + 0.1), 0.085, tiles[2])


def window(at, shutters=BLUE, turn=0):
    with group(at, (0, 0, turn)):
        box((0.3, 0.05, 0.38), PANE)
        box((0.03, 0.07, 0.38), CREAM, bevel=0.005)
        for side in (-1, 1):
            box((0.14, 0.06, 0.4), shutters, (side * 0.22, 0, 0))
        box((0.42, 0.14, 0.09), WOOD, (0, -0.06, -0.24))
        for x in (-0.1, 0.1):
            with group((x, -0.08, -0.25), scale=0.8):
                plants.cushion()


def door(at, width=0.48, height=0.85, colour=WOOD):
    extrude(arch(width + 0.16, height + 0.08), 0.08, PLINTH, at, rot=UPRIGHT)
    extrude(arch(width, height), 0.12, colour, at, rot=UPRIGHT)
    sphere(0.03, YELLOW, np.add(at, (width * 0.28, -0.07, height * 0.45)), sides=8)


def cottage(walls=CREAM, shutters=BLUE, storeys=1, tiles=CLAY_TILES):
    height = 0.55 + 0.8 * storeys
    gabled(2.3, 1.6, height, walls, tiles)
    door((0, -0.81, 0), colour=shutters)
    for z in 0.72 + 0.8 * np.arange(storeys):
        for side in (-1, 1):
            window((side * 0.72, -0.81, z), shutters)
            window((side * 1.16, 0, z), shutters, side * 90)
    box((0.28, 0.28, 0.7), walls, (0.6, 0.25, height + 0.55))
    cone(0.28, 0.03, 0.18, tiles[1], (0.6, 0.25, height + 0.9), sides=4, rot=(0, 0, 45))


def barn():
    with group(rot=(0, 0, 90)):
        gabled(2.6, 2.4, 1.5, BARN_RED, SLATES)
    with group((0, -1.32, 0)):
        for x in np.arange(-1, 1.1, 0.2):
            box((0.02, 0.02, 1.5), mix(BARN_RED, WOOD_DARK, 0.5), (x, 0.02, 0.75), 0.004)
        box((1.2, 0.06, 1.1), "a82a1c", (0, 0, 0.55))
        for x, height in ((-1.17, 1.5), (-0.6, 1.1), (0, 1.1), (0.6, 1.1), (1.17, 1.5)):
            box((0.08, 0.1, height), CREAM, (x, 0, height / 2))
        for x, lean in ((-0.3, 28), (-0.3, -28), (0.3, 28), (0.3, -28)):
            box((0.06, 0.08, 1.2), CREAM, (x, 0, 0.55), rot=(0, lean, 0))
        box((1.3, 0.1, 0.08), CREAM, (0, 0, 1.12))
        torus(0.2, 0.04, CREAM, (0, 0, 1.6), rot=UPRIGHT)
        sphere((0.2, 0.04, 0.2), "f2c84a", (0, 0, 1.6))


def silo():
    cylinder(0.62, 2.5, "dfe4e6")
    for z in np.arange(0.3, 2.6, 0.55):
        torus(0.62, 0.03, "8698c0", (0, 0, z))
    sphere((0.66, 0.66, 0.5), BARN_RED, (0, 0, 2.5))
    for z in np.arange(0.15, 2.4, 0.18):
        rod((-0.12, -0.67, z), (0.12, -0.67, z), 0.02, WOOD_DARK, sides=6)


def chapel():
    with group(rot=(0, 0, 90)):
        gabled(2.3, 1.7, 1.4, CREAM)
    with group((0, -1.22, 0)):
        front = ((-0.95, 0), (0.95, 0), (0.95, 1.55), (0.42, 2), (0.42, 2.75), (0, 3.05),
                 (-0.42, 2.75), (-0.42, 2), (-0.95, 1.55))
        extrude(front, 0.22, CREAM, rot=UPRIGHT)
        for start, end in zip(front[2:], front[3:]):
            limb((start[0], 0, start[1]), (end[0], 0, end[1]), 0.12 if start[0] != end[0] else 0.05,
                 CLAY_TILES[1])
        door((0, -0.1, 0), 0.66, 1.1)
        torus(0.17, 0.04, YELLOW, (0, -0.11, 1.55), rot=UPRIGHT)
        sphere((0.17, 0.03, 0.17), BLUE, (0, -0.11, 1.55))
        extrude(arch(0.46, 0.62), 0.25, PANE, (0, 0, 2.05), rot=UPRIGHT)
        cone(0.17, 0.07, 0.3, YELLOW, (0, -0.12, 2.18), 0.05)
    for side in (-1, 1):
        window((side * 0.86, 0, 0.85), WOOD, side * 90)
