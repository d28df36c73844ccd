"""The park's buildings and rides."""
import numpy as np

from models.nature.foliage import UP, compass
from models.park.festive import CARNIVAL, canopy, flag, pennants
from models.park.furniture import IRONWORK, MARBLE, TERRACOTTA, UPRIGHT
from models.tomato import tomato
from studio import geometry
from studio.palette import BLUE, CREAM, NAVY, TOMATO, WOOD_LIGHT, YELLOW
from studio.shapes import (box, cone, cylinder, extrude, group, lathe, limb, rod, sphere, torus,
                           tube)

TEAL = ("2fa8a0", "6fd0bc")
DOORWAY = "4a2230"


def arch(width, height):
    """The outline of a round-headed opening."""
    return [(-width / 2, 0), (width / 2, 0),
            *geometry.arc((0, height - width / 2), width / 2, 0, 180, 10)]


def _around(count, radius, phase=0.5):
    return compass((np.arange(count) + phase) * 2 * np.pi / count) * radius


def _instruments():
    cylinder(0.2, 0.26, TOMATO, (-0.42, -0.55, 0))
    cylinder(0.21, 0.04, CREAM, (-0.42, -0.55, 0.25))
    with group((0.36, -0.6, 0.2), (25, 0, 20)):
        torus(0.13, 0.05, YELLOW, rot=UPRIGHT)
        lathe(((0.05, 0), (0.07, 0.25), (0.19, 0.4), (0, 0.3)), YELLOW, (0.13, 0, 0))


def bandstand():
    with group(rot=(0, 0, 22.5)):
        cylinder(1.5, 0.4, TERRACOTTA, sides=8)
        cylinder(1.58, 0.09, MARBLE, (0, 0, 0.38), sides=8)
        cylinder(1.36, 0.1, "f0c080", (0, 0, 0.385), sides=8)
    for step in range(3):
        box((0.95, 0.22, 0.36 - 0.12 * step), MARBLE, (0, -1.54 - 0.2 * step, 0.18 - 0.06 * step))
    posts = _around(8, 1.38)
    for post, following in zip(posts, np.roll(posts, -1, axis=0)):
        cylinder(0.055, 1.85, CREAM, post + UP * 0.45, sides=10)
        sphere(0.09, YELLOW, post + UP * 0.96, sides=10)
        pennants(post + UP * 1.98, following + UP * 1.98, 0.12)
        if post[1] + following[1] > -2.4:
            limb(post + UP * 0.9, following + UP * 0.9, 0.035, CREAM)
            for t in np.linspace(0, 1, 8)[1:-1]:
                cylinder(0.022, 0.45, CREAM, post + (following - post) * t + UP * 0.45, sides=6)
    with group((0, 0, 0.48)):
        _instruments()
    canopy(1.6, 0.85, 2.3, (TOMATO, CREAM), 16, 0.8)
    cylinder(0.3, 0.35, CREAM, (0, 0, 2.85), sides=8)
    canopy(0.46, 0.42, 3.2, (TOMATO,), 10, 1.7)


def ticket_booth(colour=TOMATO):
    for plank, side in enumerate(_around(18, 0.52)):
        box((0.06, 0.19, 1.45), (CREAM, colour)[plank % 2], side + UP * 0.72,
            rot=(0, 0, (plank + 0.5) * 20))
    cylinder(0.62, 0.12, MARBLE)
    extrude(arch(0.62, 0.68), 0.2, YELLOW, (0, -0.48, 0.5), rot=UPRIGHT)
    extrude(arch(0.48, 0.58), 0.2, DOORWAY, (0, -0.495, 0.53), rot=UPRIGHT)
    box((0.74, 0.28, 0.06), WOOD_LIGHT, (0, -0.66, 0.52))
    canopy(0.7, 0.7, 1.62, (colour, CREAM), 12, 0.75)
    cylinder(0.54, 0.25, colour, (0, 0, 1.4))
    limb((0, 0, 2.2), (0, -0.25, 2.4), 0.03, YELLOW)
    with group((0, -0.3, 2.42), (50, -8, 0), 1.15):
        _ticket()


def _ticket():
    notched = [(-0.4, -0.2), (0.4, -0.2), *geometry.arc((0.4, 0), 0.07, 270, 90, 5),
               (0.4, 0.2), (-0.4, 0.2), *geometry.arc((-0.4, 0), 0.07, 90, -90, 5)]
    extrude(notched, 0.05, "ffd23e", bevel=0.01)
    sphere((0.11, 0.1, 0.05), TOMATO, (-0.15, 0, 0.02))
    for y in (-0.07, 0.06):
        box((0.24, 0.045, 0.07), "a8140f", (0.15, y, 0), 0.01)


def marquee(colour=BLUE):
    for panel, side in enumerate(_around(20, 1.2)):
        box((0.05, 0.39, 1.15), (colour, CREAM)[panel % 2], side + UP * 0.57,
            rot=(0, 0, (panel + 0.5) * 18))
    extrude(((-0.42, 0), (0.42, 0), (0.1, 0.9), (-0.1, 0.9)), 0.12, DOORWAY, (0, -1.19, 0),
            rot=UPRIGHT)
    for side in (-1, 1):
        tube([(side * 0.06, -1.26, 0.95), (side * 0.36, -1.24, 0.4), (side * 0.44, -1.2, 0.03)],
             (0.05, 0.05, 0.08), YELLOW)
    canopy(1.4, 1.25, 1.2, (colour, CREAM), 20, 0.68)
    with group((0, 0, 2.4)):
        flag(YELLOW, 0.7)


def _horse(colour):
    limb((-0.16, 0, 0), (0.16, 0, 0), 0.11, CREAM)
    tube([(0.17, 0, 0.02), (0.25, 0, 0.26), (0.39, 0, 0.2)], (0.08, 0.075, 0.055), CREAM)
    tube([(0.1, 0, 0.12), (0.17, 0, 0.3), (0.26, 0, 0.34)], 0.035, colour)
    sphere((0.1, 0.125, 0.07), colour, (-0.02, 0, 0.07), sides=10)
    limb((-0.26, 0, 0.05), (-0.37, 0, -0.1), 0.035, colour)
    for side in (-1, 1):
        limb((side * 0.16, 0, 0), (side * 0.29, 0, -0.26), 0.045, CREAM)


def carousel():
    cylinder(1.55, 0.16, TOMATO, sides=32)
    cylinder(1.42, 0.24, "ffd98a", sides=32)
    cylinder(0.4, 2, TEAL[0])
    for index, place in enumerate(_around(8, 1.15)):
        cylinder(0.025, 2.1, YELLOW, place, sides=8)
        with group(place + UP * (0.62 + 0.2 * (index % 2)), (0, 0, index * 45 + 112), 1.1):
            _horse(CARNIVAL[index % 3])
    canopy(1.5, 0.9, 2.1, (YELLOW, TOMATO, CREAM, TEAL[0]), 16, 0.8)
    with group((0, 0, 2.95)):
        flag(BLUE, 0.65)


def big_wheel():
    """Stretched upwards, so that it looks round from the camera's height."""
    box((2.8, 1.2, 0.14), WOOD_LIGHT, (0, 0, 0.07), 0.05)
    with group(scale=(1, 0.6, 1.36)):
        _wheel()


def _wheel():
    hub, radius = UP * 2.7, 1.8
    rim = _around(10, radius)[:, (0, 2, 1)]
    for y in (-0.25, 0.25):
        centre = hub + (0, y, 0)
        torus(radius, 0.05, TOMATO, centre, sides=40, rot=UPRIGHT)
        torus(radius * 0.55, 0.035, YELLOW, centre, sides=32, rot=UPRIGHT)
        for end in rim:
            rod(centre, centre + end, 0.028, CREAM, sides=6)
        for x in (-1.1, 1.1):
            limb((x, y * 1.8, 0.1), hub + (0, y * 1.5, 0), 0.075, NAVY)
    tomato(0.32, hub + (0, -0.5, 0))
    for index, end in enumerate(rim):
        with group(hub + end - UP * 0.5, scale=(1.1, 1.7, 0.85)):
            colour = CARNIVAL[index % 5]
            lathe(((0, 0), (0.2, 0.02), (0.27, 0.24), (0.22, 0.24), (0, 0.1)), colour)
            cylinder(0.02, 0.6, CREAM, sides=6)
            cone(0.27, 0.03, 0.16, colour, (0, 0, 0.48))


def glasshouse():
    box((2.9, 1.5, 0.3), TERRACOTTA, (0, 0, 0.15))
    extrude(arch(1.36, 1.35), 2.7, "9fe0dc", (0, 0, 0.3), rot=(90, 0, 90))
    rib = [(0, y, z + 0.3) for y, z in arch(1.38, 1.36)[1:]] + [(0, -0.69, 0.3)]
    for x in np.linspace(-1.35, 1.35, 9):
        tube(rib, 0.03, CREAM, (x, 0, 0), smooth=1, sides=6)
    for _, y, z in rib[1:-1:2]:
        limb((-1.35, y, z), (1.35, y, z), 0.022, CREAM)
    extrude(arch(0.8, 1.25), 0.5, CREAM, (0, -0.65, 0), rot=UPRIGHT)
    extrude(arch(0.56, 1.05), 0.5, IRONWORK, (0, -0.67, 0), rot=UPRIGHT)
    cylinder(0.36, 0.25, CREAM, (0, 0, 1.55), sides=10)
    canopy(0.44, 0.42, 1.82, TEAL, 10, 1.9)
