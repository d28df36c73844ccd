"""The two mascots. Each is a tomato of radius 1 about the origin that faces +X."""

import math

from mathutils import Vector

from models.decals import SIDES, on_ball, oval, patch, spot, stroke
from models.mascots import glove
from models.people.face import grin
from models.tomato import calyx, tomato_body
from studio.palette import (BLUE, CREAM, INK, ORANGE, PINK, TOMATO, WHITE, YELLOW, Paint,
                            gloss, glow, matte)
from studio.shapes import cylinder, group, limb, sphere, torus, tube

VINE = "49ad2e"
BROW = "1f5c1a"
FACE = (1.035, 1.035, 0.9)
EYE = (0.15, 0.235, 0.335)
ROUND = 48
GLOVE = 0.37
SOLE = -1.26
HER_SKIN = "f5352c"


def rubico():
    rubico_head()
    _arm(((0.1, 0.92, -0.15), (0.2, 1.25, -0.3), (0.3, 1.5, -0.08)), glove.OPEN, 48)
    _arm(((0.1, -0.92, -0.2), (0.2, -1.12, -0.36), (0.35, -1.3, -0.28)), glove.THUMBS_UP, 158)
    _legs(BLUE)


def rubico_head():
    """Without arms and legs, as the game's icon shows him."""
    with group(rot=(5, -4, 0)):
        _body(TOMATO, iris="3d9be0", gaze=0.035)
        with group(scale=FACE):
            _brow(1, (40, 45, 41), 0.055)
            _brow(-1, (38, 40, 34), 0.055)
            _mouth(33, -14, 34, "b3120e")
            sphere((0.13, 0.15, 0.115), gloss("f23a26"), on_ball(0, -6, 1.02), sides=ROUND)


def rubica():
    with group(rot=(-7, -4, 0)):
        _body(HER_SKIN, iris="4fbf3c", gaze=-0.035, lashes=True)
        with group(scale=FACE):
            for side in SIDES:
                _brow(side, (41, 45, 40), 0.026)
            _mouth(24, -16, 27, "a50a34")
            sphere((0.08, 0.09, 0.07), gloss("fb4a3a"), on_ball(0, -7, 1.01), sides=ROUND)
        with spot(52, 44, 1.08):
            _blossom()
    _arm(((0.1, -0.92, -0.15), (0.2, -1.25, -0.32), (0.3, -1.5, -0.14)), glove.OPEN, 138)
    _arm(((0.1, 0.92, -0.2), (0.2, 1.32, -0.3), (0.3, 1.42, 0.08)), glove.POINTING, 86)
    _legs(PINK)


def _body(skin, iris, gaze, lashes=False):
    with group(rot=(0, 0, 36)):
        tomato_body(Paint(skin, "peel"))
    with group((-0.03, 0, -0.25), (0, 2, 20), (1.12, 1.12, 1.27)):
        calyx(VINE)
    with group(scale=FACE):
        for side in SIDES:
            patch(oval((side * 47, -11), 9, 6.5), matte("ff7466"), 0.992)
            with spot(side * 17.5, 14, 0.96, roll=-side * 4):
                _eye(side, iris, gaze, lashes)


def _eye(side, iris, gaze, lashes):
    sphere(EYE, gloss(WHITE), sides=ROUND)
    with group((0.085, gaze - side * 0.028, -0.03)):
        sphere((0.078, 0.15, 0.205), gloss(iris), sides=ROUND)
        sphere((0.06, 0.102, 0.145), matte(INK), (0.03, 0, 0), sides=ROUND)
        sphere((0.02, 0.045, 0.055), glow(WHITE), (0.078, -0.045, 0.07))
        sphere((0.015, 0.02, 0.024), glow(WHITE), (0.078, 0.05, -0.07))

    def rim(angle, reach=1.0):
        y, z, _ = on_ball(angle, 0, reach)
        return (0.05 * reach, side * y * EYE[1], z * EYE[2])

    tube([rim(angle) for angle in range(0, 181, 20)], 0.026 if lashes else 0.016, "4a0a0c")
    if lashes:
        for angle in (12, 34, 56):
            tube((rim(angle), rim(angle - 2, 1.24), rim(angle + 5, 1.45)), (0.028, 0.022, 0.006),
                 INK)


def _brow(side, latitudes, thickness):
    places = [(side * longitude, latitude) for longitude, latitude in zip((9, 23, 38), latitudes)]
    stroke(places, (thickness * 0.9, thickness * 1.15, thickness * 0.5), BROW, 1.04)


def _mouth(width, top, depth, lips):
    grin(width, top, depth)
    turns = [math.pi * step / 12 for step in range(13)]
    stroke([(width * math.cos(a), top - depth * 1.1 * abs(math.sin(a)) ** 1.1) for a in turns],
           0.022, gloss(lips))
    stroke([(width * math.cos(a), top - depth * 0.22 * math.sin(a) ** 2) for a in turns], 0.022,
           gloss(lips), 1.01)
    for side in SIDES:
        stroke([(side * (width + across), top + up) for across, up in ((-3, 3), (1, 1), (3, -3))],
               0.016, gloss(lips))


def _blossom():
    for petal in range(6):
        with group(rot=(petal * 60, 0, 0)):
            sphere((0.04, 0.115, 0.18), CREAM, (0.04, 0, 0.2), (0, 14, 0))
    sphere((0.09, 0.115, 0.115), YELLOW, (0.07, 0, 0))
    sphere(0.04, ORANGE, (0.14, 0, 0))


def _arm(points, gesture, aim):
    """`aim` is where the fingers point as we see it: 0 to our right, 90 up."""
    mirrored = aim > 90
    along = Vector((0, math.cos(math.radians(aim)), math.sin(math.radians(aim))))
    tube((*points, Vector(points[-1]) + along * 0.08), 0.075, VINE, sides=16, smooth=8)
    size = (GLOVE, GLOVE, -GLOVE if mirrored else GLOVE)
    with group(Vector(points[-1]) + along * 0.05, (0, -aim, 90), size):
        glove.glove(gesture)


def _legs(shoes):
    for side in SIDES:
        limb((0, side * 0.28, -0.7), (0, side * 0.34, SOLE + 0.2), 0.075, VINE)
        with group((0, side * 0.34, SOLE), (0, 0, side * 38)):
            sphere((0.35, 0.22, 0.18), gloss(shoes), (0.13, 0, 0.08), sides=ROUND)
            cylinder(0.37, 0.12, CREAM, (0.13, 0, -0.09), 0.04, ROUND, scale=(1, 0.66, 1))
            torus(0.09, 0.045, CREAM, (0, 0, 0.25))
            for x, z in ((0.19, 0.255), (0.28, 0.235)):
                limb((x, -0.07, z - 0.01), (x, 0.07, z - 0.01), 0.022, CREAM)
