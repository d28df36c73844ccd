"""The studio's models, posed for the buttons and emblems. Runs inside Blender."""

import math

from models.tomato import tomato, tomato_heap
from models.towers import tower
from models.treasure import coin, diamond, star_outline
from studio.palette import GOLD, TOMATO, WOOD_DARK, gloss
from studio.render import render_fitted
from studio.shapes import box, extrude, group, lathe, torus, tube
from studio.softboxes import add_softboxes

PORTRAIT_LEVEL = 2
CUP = ((0, 0.3), (0.5, 0.3), (0.46, 0.4), (0.2, 0.52), (0.13, 0.72), (0.24, 0.9), (0.62, 1.15),
       (0.84, 1.6), (0.9, 2.05), (0.82, 2.05), (0, 1.9))
HANDLE = ((0.82, 0, 1.8), (1.2, 0, 1.98), (1.44, 0, 1.7), (1.2, 0, 1.26), (0.6, 0, 1.08))
# Where each stack of the hoard stands, and its number of coins.
STACKS = ((-1.1, 1.2, 7), (0.9, 1.4, 10), (2.2, 0.1, 4), (-2.2, -0.3, 3))


def _coin_stacks():
    for x, y, count in STACKS:
        for index in range(count):
            coin(1, (x + 0.07 * math.sin(index * 2.4), y, index * 0.25), (0, 0, index * 20))
    coin(1.25, (0, -1.2, 1), (68, 0, -12))


def _diamonds():
    diamond(0.66, (-1.05, 0.5, -0.25), (12, -26, 10))
    diamond(0.6, (1.08, 0.5, -0.3), (12, 28, 0))
    diamond(1, (0, -0.4, 0), (4, 0, 0))


def _trophy():
    box((1.4, 1.1, 0.42), WOOD_DARK, (0, 0, 0.1), bevel=0.08)
    box((0.8, 0.06, 0.22), GOLD, (0, -0.55, 0.1), bevel=0.03)
    lathe(CUP, GOLD, sides=48, smooth=4)
    torus(0.88, 0.07, GOLD, (0, 0, 2.04), sides=48)
    torus(0.17, 0.08, gloss(TOMATO), (0, 0, 0.72))
    for side in (-1, 1):
        tube(HANDLE, 0.09, GOLD, scale=(side, 1, 1), sides=14)
    extrude(star_outline(0.38), 0.16, gloss(TOMATO), (0, -0.79, 1.53), bevel=0.04, rot=(108, 0, 0))
    tomato_heap(0.55, 0.33, (0, 0, 2.2))


def _squashed_tomato():
    with group(scale=(1.12, 1, 0.86)):
        tomato(1, rot=(6, 12, 30), leaves="7f9a2c")


# By name: what to build, the side of the render and the camera's elevation.
STILL_LIFES = {
    "tomato": (lambda: tomato(1, rot=(8, 0, 14)), 640, 22),
    "coin": (lambda: coin(1, rot=(58, 0, -18)), 300, 26),
    "diamond": (lambda: diamond(1, rot=(-22, 0, 0)), 300, 36),
    "coins": (_coin_stacks, 380, 24),
    "diamonds": (_diamonds, 380, 16),
    "trophy": (_trophy, 640, 12),
    "squashed": (_squashed_tomato, 520, 14),
}


def still_life(name):
    build, side, elevation = STILL_LIFES[name]
    add_softboxes()
    build()
    return render_fitted((side, side), elevation=elevation)


def tower_portrait(kind):
    add_softboxes()
    tower(kind, PORTRAIT_LEVEL, heading=-32)
    return render_fitted((360, 360), elevation=22)
