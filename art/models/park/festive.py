"""Bunting, stalls and all else that comes out for the festival."""
import numpy as np

from models.nature.foliage import UP, compass, spread
from models.tomato import tomato, tomato_heap
from studio.palette import (BLUE, CREAM, LEAF, ORANGE, PINK, TOMATO, WOOD, WOOD_DARK, WOOD_LIGHT,
                            YELLOW)
from studio.shapes import (box, cone, cylinder, extrude, group, lathe, limb, mesh, rod, sphere,
                           torus, tube)

CARNIVAL = (TOMATO, YELLOW, BLUE, CREAM, PINK, LEAF, ORANGE)
PENNANT = ((-0.1, 0), (0, -0.28), (0.1, 0))


def canopy(radius, rise, z, colours=(TOMATO, CREAM), gores=12, swell=1.0):
    """A round roof in stripes, with a scalloped hem. A `swell` over 1 domes it; under 1 it sags."""
    half = np.pi / gores
    steps = np.linspace(1, 0, 7)
    vertices = [compass(side) * radius * t + UP * rise * (1 - t ** swell)
                for t in steps for side in (-half, half)]
    faces = [(i, i + 1, i + 3, i + 2) for i in range(0, len(vertices) - 2, 2)]
    width = radius * np.sin(half)
    for gore in range(gores):
        with group((0, 0, z), (0, 0, 360 * gore / gores)):
            colour = colours[gore % len(colours)]
            mesh(vertices, faces, colour)
            sphere((0.02, width, width * 0.7), colour, (radius * np.cos(half), 0, -width * 0.3),
                   sides=12)
    sphere(0.05 + radius * 0.03, YELLOW, (0, 0, z + rise + 0.03), sides=12)


def awning(width, depth, z, colours=(TOMATO, CREAM), stripes=7):
    """Stripes that slope down to a scalloped hem at the front."""
    stripe = width / stripes
    with group((0, 0, z), (16, 0, 0)):
        for index in range(stripes):
            x, colour = (index + 0.5) * stripe - width / 2, colours[index % 2]
            box((stripe, depth, 0.04), colour, (x, 0, 0), 0.01)
            sphere((stripe / 2, 0.025, 0.12), colour, (x, -depth / 2, -0.04), sides=12)


def pennants(start, end, sag=0.3):
    """A string of flags between two points."""
    start, end = np.array(start, float), np.array(end, float)
    t = np.linspace(0, 1, round(np.linalg.norm(end - start) / 0.24) + 1)[:, None]
    points = start + (end - start) * t - UP * sag * 4 * t * (1 - t)
    tube(points, 0.012, CREAM, smooth=1, sides=5)
    heading = np.degrees(np.arctan2(*(end - start)[1::-1]))
    for index, point in enumerate(points[1:-1]):
        extrude(PENNANT, 0.01, CARNIVAL[index % len(CARNIVAL)], point, 0, rot=(68, 0, heading))


def bunting(length=3.0):
    for x in (-length / 2, length / 2):
        cylinder(0.04, 1.8, CREAM, (x, 0, 0), sides=10)
        sphere(0.075, YELLOW, (x, 0, 1.84), sides=12)
    pennants((-length / 2, 0, 1.75), (length / 2, 0, 1.75))


def flag(colour=TOMATO, height=2.0):
    cone(0.04, 0.025, height, CREAM, sides=8)
    sphere(0.06, YELLOW, (0, 0, height), sides=10)
    run = np.linspace(0, 1, 12)
    cloth = [(t * 0.75, 0.07 * np.sin(t * 7), height - 0.28 + edge * 0.21 * (1.03 - t))
             for t in run for edge in (-1, 1)]
    mesh(cloth, [(i, i + 2, i + 3, i + 1) for i in range(0, len(cloth) - 2, 2)], colour)


def balloons():
    cone(0.1, 0.06, 0.12, WOOD_DARK, sides=10)
    for colour, direction in zip(CARNIVAL, spread(10)):
        centre = direction * (0.27, 0.27, 0.36) + UP * 1.3
        limb(UP * 0.1, centre, 0.006, CREAM)
        sphere((0.15, 0.15, 0.18), colour, centre, sides=16)


def parasol(colour=TOMATO):
    with group(rot=(-8, 6, 0)):
        cylinder(0.025, 1.45, CREAM, sides=8)
        canopy(0.68, 0.3, 1.2, (colour, CREAM), 10, 1.9)


def crate():
    """Full of tomatoes."""
    for z in (0.07, 0.21):
        for side in (-1, 1):
            box((0.56, 0.03, 0.11), WOOD_LIGHT, (0, side * 0.2, z), 0.01)
            box((0.03, 0.4, 0.11), WOOD_LIGHT, (side * 0.27, 0, z), 0.01)
    box((0.52, 0.37, 0.18), WOOD_DARK, (0, 0, 0.1))
    for column, row in np.ndindex(3, 2):
        tomato(0.092, (column * 0.165 - 0.165, row * 0.17 - 0.085, 0.26),
               (row * 20, 0, column * 50))


def barrel():
    """Heaped with tomatoes."""
    lathe(((0.2, 0), (0.26, 0.26), (0.21, 0.52)), WOOD, smooth=4, sides=14)
    for z in (0.12, 0.4):
        torus(0.238, 0.018, "4d5563", (0, 0, z), sides=14)
    tomato_heap(0.12, 0.085, (0, 0, 0.52))


def wheel(radius, at, colour=WOOD):
    """Spoked, on an axle along Y."""
    with group(at, (90, 0, 0)):
        torus(radius, 0.035, colour)
        sphere(0.06, YELLOW, sides=10)
        for spoke in compass(np.arange(4) * np.pi / 4) * radius:
            rod(-spoke, spoke, 0.016, colour, sides=6)


def stall(colour=TOMATO):
    for plank in range(8):
        box((0.19, 0.7, 0.5), (WOOD, WOOD_LIGHT)[plank % 2], (plank * 0.19 - 0.665, -0.1, 0.25))
    box((1.64, 0.82, 0.06), CREAM, (0, -0.1, 0.52))
    for x in (-0.74, 0.74):
        cylinder(0.035, 1.5, WOOD, (x, 0, 0), sides=8)
        cylinder(0.035, 1.68, WOOD, (x, 0.6, 0), sides=8)
    for x in (-0.5, 0, 0.5):
        with group((x, -0.25, 0.55), (12, 0, 0), 0.78):
            crate()
    with group((0, 0.28, 0)):
        awning(1.75, 0.85, 1.6, (colour, CREAM))


def cart(colour=PINK):
    """An ice-cream seller's."""
    box((1, 0.55, 0.5), CREAM, (0, 0, 0.5), 0.07)
    box((1.02, 0.57, 0.14), colour, (0, 0, 0.56), 0.03)
    for y in (-0.32, 0.32):
        wheel(0.25, (-0.18, y, 0.28), colour)
        limb((0.5, y * 0.7, 0.62), (0.8, y * 0.7, 0.72), 0.022, WOOD)
    cylinder(0.03, 0.3, WOOD, (0.4, 0, 0), sides=8)
    for x, flavour in ((-0.3, "ffb0d4"), (-0.03, "9be0a8"), (0.24, "8a5230")):
        cone(0.02, 0.08, 0.2, WOOD_LIGHT, (x, -0.12, 0.74), sides=10)
        sphere(0.1, flavour, (x, -0.12, 0.98), sides=12)
    with group((0, 0.24, 0.5), scale=0.92):
        parasol(colour)
