"""Picnics and playgrounds."""
import numpy as np

from models.nature.foliage import UP, compass
from models.park.festive import parasol
from models.park.furniture import UPRIGHT
from models.tomato import tomato
from studio.palette import BLUE, CREAM, INK, LEAF, TOMATO, WOOD, WOOD_LIGHT, YELLOW, mix
from studio.shapes import box, cone, cylinder, extrude, group, lathe, limb, sphere, torus, tube

WICKER = "d9a050"


def _gingham(colour, columns, rows, z, check=0.17):
    shades = (CREAM, mix(colour, CREAM, 0.45), colour)
    for column, row in np.ndindex(columns, rows):
        at = ((column - (columns - 1) / 2) * check, (row - (rows - 1) / 2) * check, z)
        box((check, check, 0.02), shades[2 - column % 2 - row % 2], at, 0.001)


def _plate(at, food):
    cylinder(0.13, 0.025, "ffffff", at, sides=14)
    sphere((0.085, 0.085, 0.045), food, np.add(at, UP * 0.03), sides=12)


def _bottle(at):
    lathe(((0.05, 0), (0.05, 0.17), (0.02, 0.23), (0.02, 0.31), (0, 0.31)), "2c7a48", at, sides=10)


def hamper():
    for course in range(4):
        box((0.4 + course * 0.02, 0.28 + course * 0.015, 0.065), (WICKER, WOOD)[course % 2],
            (0, 0, 0.04 + course * 0.055), 0.03)
    torus(0.16, 0.018, WICKER, (0, 0, 0.24), rot=(90, 0, 60))
    limb((-0.12, 0, 0.22), (-0.26, 0.06, 0.38), 0.045, "f0bc6a")
    for x in (0.02, 0.14):
        tomato(0.07, (x, x * 0.4 - 0.04, 0.25))


def blanket(colour=TOMATO):
    _gingham(colour, 9, 7, 0.025)
    with group((-0.38, 0.25, 0.03), (0, 0, 15)):
        hamper()
    _plate((-0.35, -0.28, 0.035), YELLOW)
    _plate((0.08, -0.18, 0.035), TOMATO)
    _bottle((0.12, 0.26, 0.03))
    with group((0.47, 0.05, 0.15), (15, -15, 0)):
        lathe(((0, -0.13), (0.13, -0.09), (0.18, 0.04), (0, 0.04)), LEAF)
        cylinder(0.165, 0.01, CREAM, (0, 0, 0.035))
        cylinder(0.145, 0.015, "ff4a5a", (0, 0, 0.04))


def picnic_table(colour=TOMATO):
    box((1.4, 0.6, 0.06), WOOD_LIGHT, (0, 0, 0.5))
    _gingham(colour, 5, 5, 0.54, 0.125)
    _plate((0.42, 0, 0.53), YELLOW)
    _plate((-0.05, -0.05, 0.55), LEAF)
    _bottle((-0.45, 0.05, 0.53))
    for side in (-1, 1):
        box((1.4, 0.2, 0.05), WOOD_LIGHT, (0, side * 0.54, 0.28))
        box((0.07, 1.2, 0.06), WOOD, (side * 0.52, 0, 0.23))
        for lean in (-1, 1):
            limb((side * 0.52, lean * 0.42, 0), (side * 0.52, lean * 0.15, 0.48), 0.04, WOOD)


def cafe_table(colour=YELLOW):
    cylinder(0.32, 0.04, CREAM, (0, 0, 0.45))
    for place in compass(np.radians((10, 170, 270))) * 0.52:
        cone(0.1, 0.14, 0.28, colour, place, sides=12)
    parasol(colour)


def paella():
    """A great pan of rice over a wood fire."""
    for out in compass(np.arange(7) * 0.9):
        limb(out * 0.2 + UP * 0.1, out * 0.78 + UP * 0.05, 0.06, WOOD)
        cone(0.13, 0.01, 0.3, "ff8a1c", out * 0.56, sides=8)
    cone(0.6, 0.72, 0.12, "3a3f4a", (0, 0, 0.3), sides=32)
    cylinder(0.66, 0.03, "ffc226", (0, 0, 0.4), sides=32)
    for side in (-1, 1):
        torus(0.12, 0.025, TOMATO, (side * 0.76, 0, 0.41))
    for index, out in enumerate(compass(np.arange(16) * np.pi / 8)):
        reach = 0.42 if index % 2 else 0.18
        limb(out * reach + UP * 0.43, out * (reach + 0.15) + UP * 0.43, 0.034,
             (TOMATO, LEAF, "ff8a5a", INK)[index % 4])


def swings():
    limb((-0.95, 0, 1.45), (0.95, 0, 1.45), 0.055, YELLOW)
    for side, colour in ((-1, BLUE), (1, LEAF)):
        for y in (-0.5, 0.5):
            limb((side * 1.05, y, 0), (side * 0.9, 0, 1.45), 0.05, TOMATO)
        box((0.44, 0.2, 0.05), colour, (side * 0.4, side * 0.15, 0.35))
        for x in (side * 0.22, side * 0.58):
            limb((x, side * 0.15, 0.35), (x, 0, 1.45), 0.014, CREAM)


def slide():
    chute = [(-0.3, 0.9), (0, 0.84), (0.7, 0.22), (1.15, 0.1)]
    extrude([*[(x, z - 0.06) for x, z in chute], *chute[::-1]], 0.42, YELLOW, rot=UPRIGHT)
    box((0.55, 0.55, 0.06), WOOD_LIGHT, (-0.55, 0, 0.88))
    for y in (-0.24, 0.24):
        tube([(x, y, z + 0.04) for x, z in chute], 0.04, TOMATO)
        limb((-1.2, y, 0), (-0.82, y, 0.9), 0.03, CREAM)
        for x in (-0.8, -0.3):
            cylinder(0.04, 1.55, CREAM, (x, y, 0), sides=8)
    for rung in (0.25, 0.5, 0.75):
        x = -1.2 + 0.38 * rung
        limb((x, -0.24, 0.9 * rung), (x, 0.24, 0.9 * rung), 0.025, CREAM)
    cone(0.55, 0.02, 0.45, BLUE, (-0.55, 0, 1.5), sides=4, rot=(0, 0, 45))


def seesaw():
    cone(0.18, 0.08, 0.3, BLUE)
    with group((0, 0, 0.32), (0, 14, 0)):
        box((1.6, 0.18, 0.06), TOMATO)
        for side in (-1, 1):
            cylinder(0.13, 0.05, YELLOW, (side * 0.7, 0, 0.02))
            torus(0.08, 0.018, CREAM, (side * 0.48, 0, 0.1), rot=(90, 0, 70))


def ball():
    for turn, colour in ((0, TOMATO), (60, CREAM), (120, BLUE)):
        sphere((0.15, 0.135, 0.15), colour, (0, 0, 0.15), (0, 0, turn))
