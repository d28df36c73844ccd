"""What all trucks share: wheels, and a cab with a face. Heights count from the floor of the bed."""

from models.decals import SIDES, on_ball
from studio.palette import CREAM, INK, IRON, ORANGE, STEEL, TOMATO, WHITE, gloss, glow, matte
from studio.shapes import box, cylinder, extrude, group, limb, sphere, torus

HALF_WIDTH = 0.47
TAIL, NOSE = -1.12, 1.1
CAB_LENGTH = 0.62
ROOF = 0.66
TYRE = matte("2c2a35")
WINDOW = gloss("8fdcff")
TREADS = 14


def floor_height(truck):
    return truck.wheel * 1.5 + 0.04


def cab_middle(truck):
    return 0.38 if truck.bonnet else 0.74


def wheel(truck):
    """Lies flat, outer face up."""
    with group(scale=truck.wheel):
        cylinder(0.97, 0.8, TYRE, (0, 0, -0.4), bevel=0.28, sides=32)
        for tread in range(TREADS):
            turn = tread * 360 / TREADS
            box((0.2, 0.26, 0.62), TYRE, on_ball(turn, 0, 0.92), 0.07, rot=(0, 0, turn))
        cylinder(0.56, 0.84, truck.trim, (0, 0, -0.42), bevel=0.08)
        sphere((0.28, 0.28, 0.18), truck.paint, (0, 0, 0.42))


def frame(truck):
    box((NOSE - TAIL - 0.1, 0.6, 0.16), IRON, (0, 0, -0.1))
    limb((NOSE + 0.02, -0.42, -0.12), (NOSE + 0.02, 0.42, -0.12), 0.065, STEEL)
    box((0.04, 0.26, 0.11), CREAM, (NOSE + 0.08, 0, -0.13))
    for side in SIDES:
        sphere(0.055, gloss(TOMATO), (TAIL, side * 0.36, -0.07))
        with group((truck.axles[0], side * (HALF_WIDTH - 0.04), truck.wheel - floor_height(truck))):
            sphere((truck.wheel * 1.3, 0.15, truck.wheel * 0.62), truck.paint,
                   (0, 0, truck.wheel * 0.72))


def cab(truck, wrecked):
    with group((cab_middle(truck), 0, 0)):
        box((CAB_LENGTH + 0.04, 0.88, 0.44), truck.paint, (0, 0, 0.1), 0.1)
        box((CAB_LENGTH - 0.05, 0.77, 0.36), WINDOW, (0, 0, 0.43), 0.07)
        box((CAB_LENGTH - 0.02, 0.86, 0.13), truck.paint, (-0.02, 0, ROOF - 0.05), 0.06)
        box((CAB_LENGTH - 0.16, 0.7, 0.08), truck.trim, (-0.02, 0, ROOF), 0.04)
        box((0.14, 0.82, 0.4), truck.paint, (0.07 - CAB_LENGTH / 2, 0, 0.42), 0.05)
        for side in SIDES:
            limb((0.28, side * 0.37, 0.3), (0.24, side * 0.37, 0.6), 0.04, truck.paint)
            _door(truck, side)
            limb((0.29, side * 0.14 - 0.05, 0.38), (0.29, side * 0.14 + 0.05, 0.5), 0.014,
                 glow(WHITE))
    if truck.bonnet:
        _bonnet(truck, wrecked)
    _face(truck, wrecked)


def _door(truck, side):
    with group((0, side * 0.44, 0)):
        box((CAB_LENGTH - 0.08, 0.03, 0.05), truck.trim, (0, 0, 0.25))
        sphere((0.1, 0.02, 0.1), CREAM, (-0.06, 0, 0.09))
        sphere((0.065, 0.03, 0.06), gloss(TOMATO), (-0.06, 0, 0.085))
        sphere((0.025, 0.05, 0.07), STEEL, (0.27, side * 0.05, 0.38))
        limb((0, -side * 0.052, 0.38), (0.1, -side * 0.052, 0.5), 0.014, glow(WHITE))


def _bonnet(truck, wrecked):
    box((0.5, 0.66, 0.34), truck.paint, (NOSE - 0.25, 0, 0.04), 0.09)
    if wrecked:
        box((0.3, 0.42, 0.1), IRON, (NOSE - 0.22, 0, 0.2))
    with group((NOSE - 0.44, 0, 0.22), (0, -58, 0) if wrecked else (0, 5, 0)):
        box((0.47, 0.64, 0.14), truck.paint, (0.21, 0, 0), 0.07)
        box((0.42, 0.12, 0.04), truck.trim, (0.21, 0, 0.06))


def _face(truck, wrecked):
    """Headlamps for eyes, and a grille for teeth."""
    grin = [(x * 0.25, z * 0.17) for x, z, _ in (on_ball(turn, 0) for turn in range(180, 361, 20))]
    extrude(grin, 0.08, INK, (NOSE - 0.02, 0, 0.12), rot=(90, 0, 90))
    for y in (-0.15, -0.05, 0.05, 0.15):
        box((0.03, 0.075, 0.11 - abs(y) * 0.25), STEEL, (NOSE + 0.02, y, 0.06))
    for side in SIDES:
        height, tilt = (0.03, 120) if wrecked and side > 0 else (0.2, 80)
        with group((NOSE - 0.04, side * 0.34, height), (0, tilt, 0)):
            sphere(0.1, truck.trim, (0, 0, -0.02))
            torus(0.09, 0.022, STEEL, (0, 0, 0.05))
            sphere((0.085, 0.085, 0.055), gloss(INK) if wrecked else glow("fff2a8"), (0, 0, 0.06))
        sphere(0.035, gloss(ORANGE), (NOSE - 0.06, side * 0.43, 0.02))
