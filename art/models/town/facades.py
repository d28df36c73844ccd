"""What is fixed to a wall. The wall is the plane y = 0, and `at` is the middle of a sill."""
from typing import NamedTuple

import numpy as np

from models.nature import plants
from models.nature.foliage import balls, crown, stud
from models.nature.trees import GREEN
from models.park.festive import awning
from models.park.furniture import MARBLE, TERRACOTTA, UPRIGHT
from models.park.pavilions import arch
from models.town.signs import board
from studio import geometry, painted
from studio.palette import CREAM, TOMATO, WOOD, WOOD_DARK, YELLOW, mix
from studio.shapes import box, cone, extrude, group, limb, mesh, sphere, tube

GLASS, GLINT = "2f5686", "86bce6"
IRON = "2c3442"
SHADE = "4a2c2c"
BLOOMS = (plants.RED, plants.PINK, plants.RED, plants.YELLOW, plants.VIOLET)
WARES = (plants.RED, plants.ORANGE, GREEN[2:], plants.VIOLET, plants.YELLOW)
TARPAULIN = ("1a5cb0", "2f86dc", "6ab8f4")


class Shop(NamedTuple):
    name: str
    colour: str
    is_grocer: bool = False


def opening(width, height, at, frame, inside, border=0.09):
    """A round-headed doorway or window."""
    with group(at):
        extrude(arch(width + 2 * border, height + border), 0.08, frame, rot=UPRIGHT)
        extrude(arch(width, height), 0.1, inside, bevel=0.005, rot=UPRIGHT)


def slat(size, colour, at, rot=(0, 0, 0)):
    """A box without a bevel. A street has thousands, and bevelled they would take gigabytes."""
    corners = [(x - 0.5, y - 0.5, z - 0.5) for x, y, z in np.ndindex(2, 2, 2)]
    faces = ((0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3))
    mesh(corners, faces, colour, at, rot=rot, scale=size)


def _panes(width, height, frame):
    slat((width + 0.13, 0.07, height + 0.13), frame, (0, 0, height / 2))
    slat((width, 0.08, height), GLASS, (0, 0, height / 2))
    slat((0.07, 0.085, height * 0.5), GLINT, (-width * 0.2, 0, height * 0.6), rot=(0, 18, 0))
    slat((0.035, 0.1, height), CREAM, (0, 0, height / 2))
    slat((width, 0.1, 0.035), CREAM, (0, 0, height * 0.62))


def _shutters(width, height, colour):
    for side in (-1, 1):
        x = side * (width / 2 + 0.12)
        slat((0.19, 0.11, height), mix(colour, "000000", 0.25), (x, 0, height / 2))
        for z in np.arange(0.07, height - 0.03, 0.115):
            slat((0.18, 0.14, 0.07), colour, (x, 0, z))


def blooms(at, radius, random):
    """A ball of leaves and flowers."""
    clumps = np.array([(*at, radius)])
    crown(clumps, GREEN, random, 0.05)
    stud(clumps, BLOOMS[random.integers(len(BLOOMS))], random, round(radius * 90), 0.045, 0.03)


def flowerpot(at, random, colour=TERRACOTTA, size=1.0):
    with group(at, scale=size):
        cone(0.07, 0.11, 0.17, colour, sides=10)
        blooms((0, 0, 0.24), 0.1, random)


def window(at, frame, shutters, random):
    with group(at):
        _panes(0.38, 0.68, frame)
        _shutters(0.38, 0.68, shutters)
        box((0.62, 0.2, 0.06), frame, (0, -0.04, -0.06))
        if random.random() < 0.3:
            box((0.42, 0.15, 0.3), "d9b060", (0, 0, 0.55))
            limb((-0.2, -0.09, 0.4), (0.2, -0.09, 0.4), 0.045, "c0903c")
        if random.random() < 0.55:
            box((0.54, 0.16, 0.12), TERRACOTTA, (0, -0.16, -0.06))
            for x in (-0.17, 0, 0.17):
                blooms((x, -0.17, 0.04), 0.08, random)


def balustrade(width, depth, colour=IRON, bar=0.014):
    """A slab that juts from the wall, and its railing."""
    box((width + 0.08, depth + 0.04, 0.08), MARBLE, (0, -depth / 2, -0.04))
    half = width / 2
    tube([(-half, 0, 0.42), (-half, -depth, 0.42), (half, -depth, 0.42), (half, 0, 0.42)],
         bar * 1.7, colour, smooth=1, sides=6)
    for x in np.linspace(-half, half, round(width / (0.07 + 2.5 * bar)) + 1):
        slat((2 * bar, 2 * bar, 0.42), colour, (x, -depth, 0.21))


def hanging(at, width, colour):
    """A pleated fan of cloth, tied to a railing."""
    with group(at, (76, 0, 0)):
        for layer, (share, shade) in enumerate(((1, colour), (0.68, CREAM), (0.38, colour))):
            extrude(geometry.arc((0, 0), share * width / 2, 180, 360, 10), 0.02, shade,
                    (0, 0, 0.03 + 0.012 * layer), 0)


def balcony(at, frame, shutters, random):
    with group(at):
        _panes(0.4, 0.92, frame)
        _shutters(0.4, 0.92, shutters)
        balustrade(0.76, 0.27)
        if random.random() < 0.4:
            hanging((0, -0.28, 0.43), 0.74, TOMATO)
        else:
            for x in (-0.26, 0.26):
                flowerpot((x, -0.34, 0.1), random)


def door(at, frame, colour, width=0.58, height=1.3):
    opening(width, height, at, frame, colour)
    with group(at):
        box((width + 0.26, 0.3, 0.08), MARBLE, (0, -0.1, 0.04))
        box((0.02, 0.11, height - 0.02), mix(colour, "000000", 0.5), (0, 0, height / 2), 0.004)
        for x in (-width / 4, width / 4):
            for z in (0.24, 0.6):
                box((width * 0.3, 0.12, height * 0.22), mix(colour, CREAM, 0.18),
                    (x, 0, z * height))
            sphere(0.03, YELLOW, (x / 2.5, -0.07, height * 0.43), sides=8)


def lantern(at):
    with group(at):
        tube([(0, 0, -0.1), (0, -0.14, -0.16), (0, -0.2, 0)], 0.018, IRON, sides=6)
        cone(0.06, 0.1, 0.2, "fff2a8", (0, -0.2, 0), sides=6)
        cone(0.12, 0.02, 0.1, IRON, (0, -0.2, 0.2), sides=6)


def produce(at, colours, random):
    """A tilted tray of fruit or loaves."""
    with group(at, (18, 0, 0)):
        box((0.46, 0.38, 0.1), "d29a58")
        heap = [(0.135 * (x - 1), 0.11 * (y - 1), 0.08) for x, y in np.ndindex(3, 3)]
        balls(heap + random.normal(0, 0.012, (9, 3)), 0.072, colours, random.uniform(0.3, 0.9, 9))


def shopfront(width, shop, random):
    """Fills a ground floor."""
    name, colour, is_grocer = shop
    box((width - 0.12, 0.1, 1.3), mix(colour, "000000", 0.2), (0, 0, 0.65))
    box((width - 0.34, 0.12, 1.1), SHADE, (0, 0, 0.55))
    board(name, min(width - 0.3, 0.6 + 0.2 * len(name)), 0.42, colour, (0, -0.2, 1.66))
    with group((0, -0.25, 0)):
        awning(width - 0.1, 0.42, 1.24, (colour, CREAM), 2 * round(width * 2.2) + 1)
    if not is_grocer:
        for x in np.linspace(0.5 - width / 2, width / 2 - 0.5, round(width / 0.75)):
            with group((x, -0.04, 0.16)):
                _panes(0.52, 0.85, colour)
        for side in (-1, 1):
            flowerpot((side * (width / 2 - 0.16), -0.24, 0), random, size=1.4)
        return
    for index, x in enumerate(np.arange(0.4 - width / 2, width / 2 - 0.8, 0.5)):
        box((0.44, 0.3, 0.24), WOOD, (x, -0.25, 0.12))
        produce((x, -0.27, 0.28), WARES[(index + len(name)) % len(WARES)], random)


def tarpaulin(width, top, random):
    """Hung from a balcony to the ground against the tomatoes, and much too late."""
    down, across = np.meshgrid(np.linspace(1, 0, 16), np.linspace(-0.5, 0.5, 60), indexing="ij")
    folds = np.sin(across * width * 11 + 2 * np.sin(down * 3 + across * 5)) * (0.3 + down)
    sag = 0.13 * np.abs(np.sin((across + 0.5) * 3 * np.pi)) * (1 - down)
    points = np.stack([across * width, -0.36 - 0.12 * down - 0.035 * folds,
                       top * (1 - down) - sag + 0.04], -1)
    painted.show(painted.Painted(points.reshape(-1, 3), painted.grid_triangles(*down.shape),
                                 painted.gradient(TARPAULIN, 0.5 + 0.2 * folds.ravel())))
    for x in np.linspace(-0.5, 0.5, 4) * width:
        limb((x, -0.36, top + 0.04), (x, 0, top + 0.2), 0.018, CREAM)
        sphere(0.04, CREAM, (x, -0.38, top), sides=8)
    for x, z in random.uniform((-0.4, 0.3), (0.4, 0.75), (3, 2)) * (width, top):
        splat((x, -0.53 + 0.12 * z / top, z), random)


def splat(at, random):
    with group(at):
        sphere((0.11, 0.02, 0.12), TOMATO, sides=10)
        for x, z in random.normal(0, 0.1, (5, 2)):
            sphere((0.04, 0.02, 0.05), TOMATO, (x, 0, z), sides=8)
        limb((0.03, 0, 0), (0.03, -0.02, -0.28), 0.022, TOMATO)


def creeper(x, height, reach, colours, random):
    """Bougainvillea that climbs at `x`, then spreads along the wall."""
    stem = [(x, -0.1, 0), (x + 0.06, -0.08, height / 2), (x, -0.1, height)]
    tube(stem, 0.04, WOOD_DARK)
    spray = [(x + reach * t, -0.14, height + random.normal(0, 0.09), 0.25 - 0.11 * t)
             for t in np.linspace(0, 1, 6)]
    trail = [(x + random.normal(0, 0.05), -0.1, height * t, 0.2 * t) for t in (0.55, 0.7, 0.85)]
    crown(spray + trail, colours, random, 0.055)
