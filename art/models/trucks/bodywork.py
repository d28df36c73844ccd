"""The beds that the passengers ride in, and each truck's finery. Heights count from the floor."""

from models.decals import SIDES
from models.people.hats import horns
from models.tomato import tomato
from models.trucks.chassis import CAB_LENGTH, HALF_WIDTH, NOSE, ROOF, TAIL, cab_middle
from studio.palette import (BLUE, CREAM, INK, IRON, LEAF, ORANGE, PINK, STEEL, TOMATO, WOOD,
                            WOOD_DARK, WOOD_LIGHT, YELLOW, gloss, glow)
from studio.shapes import box, cone, cylinder, extrude, group, lathe, limb, sphere, torus

FESTIVE = (TOMATO, YELLOW, BLUE, CREAM, LEAF, PINK)
PENNANT = ((-0.075, 0), (0, -0.17), (0.075, 0))


def _walls(truck, floor):
    """Lays the floor, then opens a group in the middle of each wall in turn and gives its length.

    In the group, X runs along the wall and -Y points outwards.
    """
    front = cab_middle(truck) - CAB_LENGTH / 2 - 0.04
    length, middle, width = front - TAIL, (front + TAIL) / 2, 2 * HALF_WIDTH
    box((length, width, 0.09), floor, (middle, 0, 0))
    for at, turn, span in (((middle, -HALF_WIDTH, 0), 0, length), ((front, 0, 0), 90, width),
                           ((middle, HALF_WIDTH, 0), 180, length), ((TAIL, 0, 0), 270, width)):
        with group(at, (0, 0, turn)):
            yield span


def _along(length, spacing):
    count = round(length / spacing)
    return [length * ((index + 0.5) / count - 0.5) for index in range(count)]


def _bunting(length, height):
    for index, x in enumerate(_along(length, 0.17)):
        extrude(PENNANT, 0.012, FESTIVE[index % len(FESTIVE)], (x, -0.07, height), 0,
                rot=(78, 0, 0))


def stake_bed(truck):
    for length in _walls(truck, WOOD):
        for z, paint in ((0.08, WOOD), (0.19, WOOD_LIGHT), (0.3, WOOD_LIGHT)):
            box((length, 0.045, 0.09), paint, (0, 0, z))
        for x in (-length / 2, 0):
            box((0.07, 0.08, 0.42), WOOD_DARK, (x, 0, 0.17))
        _bunting(length, 0.33)


def pool(truck):
    for length in _walls(truck, BLUE):
        for z, paint in ((0.06, "1fb0e8"), (0.17, CREAM), (0.28, "1fb0e8")):
            limb((-length / 2 + 0.03, 0.02, z), (length / 2 - 0.03, 0.02, z), 0.075, gloss(paint))
    box((1.1, 0.86, 0.1), gloss("4fdcf5"), (-0.55, 0, 0.2))
    for side in SIDES:
        with group((-0.2, side * (HALF_WIDTH + 0.06), 0.17), (90, 0, 0)):
            torus(0.11, 0.04, gloss(TOMATO))


def stage(truck):
    for length in _walls(truck, PINK):
        box((length + 0.05, 0.06, 0.2), truck.paint, (0, 0, 0.06))
        limb((-length / 2, 0, 0.34), (length / 2, 0, 0.34), 0.025, truck.trim)
        limb((length / 2, 0, 0), (length / 2, 0, 0.36), 0.035, truck.trim)
        _bunting(length, 0.33)
        for x in _along(length, 0.17):
            sphere(0.03, glow("fff2a8"), (x, -0.035, 0.05), sides=12)
    with group((0.2, 0, 0)):
        box((0.3, 0.8, 0.56), INK, (0, 0, 0.3), 0.04)
        for side in SIDES:
            for z, paint in ((0.44, PINK), (0.18, "2fe0d8")):
                with group((0, side * 0.4, z), (90, 0, 0)):
                    torus(0.1, 0.025, paint)
                    sphere(0.045, STEEL)
            cylinder(0.12, 0.03, PINK, (0, side * 0.2, 0.58))


def skip(truck):
    for length in _walls(truck, WOOD_LIGHT):
        box((length + 0.05, 0.07, 0.36), gloss("59657d"), (0, 0, 0.19))
        for x in _along(length, 0.3):
            box((0.07, 0.11, 0.34), gloss("7887a3"), (x, -0.01, 0.18))
        for index, x in enumerate(_along(length - 0.1, 0.13)):
            box((0.125, 0.12, 0.08), INK if index % 2 else truck.paint, (x, 0, 0.39), 0.01)
        cylinder(0.075, 0.46, truck.paint, (length / 2, 0, 0))


def fortress(truck):
    for length in _walls(truck, IRON):
        box((length + 0.05, 0.08, 0.3), truck.paint, (0, 0, 0.15))
        limb((-length / 2, 0, 0.3), (length / 2, 0, 0.3), 0.045, truck.trim)
        cone(0.07, 0.01, 0.2, truck.trim, (length / 2, 0, 0.32))
        for x in _along(length, 0.3):
            with group((x, -0.04, 0.16), (90, 0, 0)):
                cylinder(0.105, 0.03, gloss("b5162e"))
                torus(0.105, 0.018, truck.trim, (0, 0, 0.02))
                cone(0.045, 0.005, 0.1, STEEL, (0, 0, 0.02))


def tomato_crate(truck):
    with group((cab_middle(truck) - 0.02, 0, ROOF + 0.06)):
        box((0.33, 0.48, 0.1), WOOD_LIGHT)
        for x in (-0.075, 0.075):
            for y in (-0.15, 0, 0.15):
                tomato(0.08, (x, y, 0.08), (y * 100, x * 200, y * 500))


def surfboard(truck):
    with group((cab_middle(truck) + 0.08, 0, ROOF + 0.08), (0, 0, 8)):
        sphere((0.52, 0.19, 0.04), gloss("19c9b8"))
        sphere((0.5, 0.06, 0.046), gloss(PINK))
        extrude(((0, 0), (0.16, 0), (-0.03, 0.14)), 0.03, YELLOW, (-0.36, 0, 0.02), rot=(90, 0, 0))


def loudspeakers(truck):
    for side in SIDES:
        with group((cab_middle(truck) - 0.16, side * 0.13, ROOF + 0.14), (0, 80, side * 28)):
            lathe(((0, 0), (0.06, 0.02), (0.06, 0.15), (0.1, 0.27), (0.17, 0.33), (0.15, 0.34),
                   (0, 0.2)), gloss(PINK), smooth=2)


def beacons(truck):
    for y in (-0.22, 0, 0.22):
        at = (cab_middle(truck) + 0.06, y, ROOF + 0.04)
        limb(at, (*at[:2], ROOF + 0.11), 0.07, glow(ORANGE) if y else gloss(TOMATO))


def stacks(truck):
    for side in SIDES:
        with group((cab_middle(truck) - CAB_LENGTH / 2, side * 0.46, 0)):
            cylinder(0.045, 0.88, STEEL)
            cylinder(0.068, 0.36, truck.trim, (0, 0, 0.3))
            cylinder(0.032, 0.02, INK, (0, 0, 0.87))


def bull_horns(truck):
    with group((cab_middle(truck) + 0.08, 0, ROOF - 0.12), (0, 22, 0), 0.28):
        horns()


def plough(truck):
    for side in SIDES:
        with group((NOSE + 0.06, side * 0.23, -0.2), (0, -25, side * 18)):
            box((0.06, 0.52, 0.24), gloss("b5162e"))
            for y in (-0.16, 0, 0.16):
                cone(0.05, 0.005, 0.13, truck.trim, (0.02, y, 0.02), rot=(0, 100, 0))
