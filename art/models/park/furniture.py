"""Benches, lamps, fences and signs."""
from models.nature import plants
from models.nature.foliage import UP, compass
from studio.palette import CREAM, TOMATO, WOOD, WOOD_LIGHT, YELLOW
from studio.shapes import box, cone, cylinder, extrude, group, lathe, limb, sphere, torus, tube

IRONWORK = "2b5a55"
MARBLE = "ece4d2"
TERRACOTTA = "d8733f"
UPRIGHT = (90, 0, 0)
FENCE_LENGTH = 0.8


def bench(colour=WOOD_LIGHT):
    for y in (-0.15, -0.02, 0.11):
        box((1.15, 0.11, 0.05), colour, (0, y, 0.32))
    for y, z in ((0.2, 0.47), (0.235, 0.63)):
        box((1.15, 0.05, 0.125), colour, (0, y, z), rot=(-12, 0, 0))
    for x in (-0.5, 0.5):
        tube([(x, -0.2, 0), (x, -0.19, 0.42), (x, -0.05, 0.48), (x, 0.22, 0.46)], 0.032, IRONWORK)
        tube([(x, 0.26, 0), (x, 0.21, 0.3), (x, 0.29, 0.7)], 0.032, IRONWORK)


def lamp():
    lathe(((0.17, 0), (0.16, 0.08), (0.09, 0.14), (0.08, 0.42), (0.045, 0.5), (0.04, 1.5),
           (0.12, 1.58), (0, 1.58)), IRONWORK, sides=12)
    torus(0.065, 0.028, YELLOW, (0, 0, 0.48), sides=12)
    cone(0.11, 0.18, 0.34, "fff2a8", (0, 0, 1.58), sides=6)
    cone(0.2, 0.04, 0.17, IRONWORK, (0, 0, 1.92), sides=6)
    sphere(0.045, YELLOW, (0, 0, 2.12), sides=10)


def litter_bin():
    cone(0.14, 0.18, 0.42, "3c9a6a", sides=14)
    torus(0.17, 0.03, CREAM, (0, 0, 0.42), sides=14)
    cylinder(0.15, 0.01, "1d3630", (0, 0, 0.42), sides=14)


def queue_rope():
    """Like the fences, a length along X that joins the next."""
    end = FENCE_LENGTH / 2
    tube([(-end, 0, 0.34), (0, 0, 0.2), (end, 0, 0.34)], 0.026, TOMATO)
    for x in (-end, end):
        lathe(((0.08, 0), (0.07, 0.03), (0.025, 0.06), (0.025, 0.36)), YELLOW, (x, 0, 0), sides=10)
        sphere(0.05, YELLOW, (x, 0, 0.4), sides=10)


def railing():
    """Iron, on a low wall."""
    box((FENCE_LENGTH + 0.02, 0.2, 0.24), MARBLE, (0, 0, 0.12))
    for z in (0.36, 0.8):
        box((FENCE_LENGTH, 0.035, 0.04), IRONWORK, (0, 0, z))
    for bar in range(5):
        x = (bar - 2) * FENCE_LENGTH / 5
        cylinder(0.02, 0.95, IRONWORK, (x, 0, 0), sides=6)
        cone(0.042, 0.005, 0.12, YELLOW, (x, 0, 0.93), sides=6)


def picket_fence():
    pale = ((-0.055, 0), (0.055, 0), (0.055, 0.44), (0, 0.53), (-0.055, 0.44))
    for z in (0.14, 0.34):
        box((FENCE_LENGTH, 0.03, 0.055), CREAM, (0, 0.03, z))
    for index in range(5):
        extrude(pale, 0.035, CREAM, ((index - 2) * FENCE_LENGTH / 5, 0, 0), 0.008, rot=UPRIGHT)


def gate_pier():
    """Brick, under a stone tomato."""
    box((0.56, 0.56, 0.2), MARBLE, (0, 0, 0.1))
    for course in range(6):
        box((0.46, 0.46, 0.18), (TERRACOTTA, "e8925a")[course % 2], (0, 0, 0.28 + 0.18 * course))
    box((0.6, 0.6, 0.12), MARBLE, (0, 0, 1.33), 0.04)
    sphere((0.22, 0.22, 0.19), TOMATO, (0, 0, 1.56))
    for leaf in range(5):
        limb(UP * 1.77, UP * 1.71 + compass(leaf * 1.26) * 0.13, 0.035, "3f9b2c", 0.015)


def signpost():
    arrow = ((-0.28, -0.09), (0.26, -0.09), (0.4, 0), (0.26, 0.09), (-0.28, 0.09))
    cylinder(0.045, 1.15, WOOD, sides=10)
    for z, turn, colour in ((0.98, 8, TOMATO), (0.73, 170, WOOD_LIGHT)):
        with group((0, -0.06, z), (90, 0, turn)):
            extrude(arrow, 0.05, colour, bevel=0.012)
            box((0.36, 0.035, 0.06), CREAM, bevel=0.01)


def urn(bloom=plants.RED):
    box((0.36, 0.36, 0.22), MARBLE, (0, 0, 0.11))
    lathe(((0.13, 0.22), (0.07, 0.3), (0.2, 0.42), (0.22, 0.54), (0.28, 0.6)), MARBLE, smooth=3)
    with group((0, 0, 0.53), scale=0.55):
        plants.bush(3, bloom=bloom)


def statue():
    """A reveller in bronze, about to throw."""
    bronze = "5fb8a0"
    box((0.9, 0.9, 0.16), MARBLE, (0, 0, 0.08), 0.04)
    box((0.6, 0.6, 0.6), MARBLE, (0, 0, 0.45))
    box((0.74, 0.74, 0.1), MARBLE, (0, 0, 0.78), 0.04)
    box((0.32, 0.02, 0.2), YELLOW, (0, -0.3, 0.42))
    for side in (-1, 1):
        limb((side * 0.17, side * 0.05, 0.88), (side * 0.08, 0, 1.25), 0.085, bronze)
    sphere((0.22, 0.18, 0.28), bronze, (0, 0, 1.42))
    sphere(0.2, bronze, (0, -0.02, 1.83))
    sphere(0.05, bronze, (0, -0.22, 1.82))
    tube([(0.18, 0, 1.56), (0.4, 0, 1.7), (0.42, 0, 2)], 0.06, bronze)
    tube([(-0.18, 0, 1.56), (-0.36, -0.04, 1.42), (-0.2, -0.08, 1.28)], 0.06, bronze)
    sphere(0.13, TOMATO, (0.42, 0, 2.12))
