"""The two rooms behind the shop's wares. The ware in view stands on the origin."""

import random

from models.park.festive import awning, barrel, crate, pennants
from models.tomato import tomato
from models.treasure import diamond
from shop.packs import coin_stack, heap
from studio.geometry import arc
from studio.palette import (BLUE, CREAM, GOLD, LEAF, NAVY, TOMATO, TOMATO_SKIN, WOOD, WOOD_DARK,
                            WOOD_LIGHT, YELLOW, gloss, glow, matte, mix)
from studio.shapes import box, cylinder, extrude, group, lathe, sphere, torus, tube

WIDTH = 7.4
WALL, FRONT = 1.6, -1.35
ARCH_RADIUS, ARCH_SPRING = 1.55, 1.2
RAYS = 17
UPRIGHT = (90, 0, 0)
JAR = ((0, 0), (0.12, 0), (0.14, 0.05), (0.14, 0.24), (0.09, 0.32), (0, 0.32))


def stall():
    """A market stall in a whitewashed street."""
    rng = random.Random(2)
    _wall(matte("ffe6b8"))
    _arch("58b4e8", "7ccaf2", (matte("c9603a"), matte("dd8652")))
    _counter([matte(mix(WOOD_LIGHT, WOOD, rng.uniform(0, 0.7))) for _ in range(7)],
             WOOD_DARK, WOOD)
    for side in (-1, 1):
        with group((side * 2.5, WALL, 0)):
            _tiles()
            _shelf(1.3, (TOMATO_SKIN, gloss(YELLOW), TOMATO_SKIN)[::side])
            _shelf(1.92, (gloss(LEAF), TOMATO_SKIN, TOMATO_SKIN)[::side])
        with group((side * 2.85, WALL - 0.45, 0), (0, 0, side * -8), 1.35):
            crate()
        with group((side * 2.1, WALL - 0.4, 0), scale=1.1):
            barrel()
        pennants((side * 3.5, WALL - 0.5, 2.95), (side * 1.2, WALL - 0.5, 3.25), sag=0.14)
    with group((0, WALL - 0.45, 3.55), scale=(1, 1, 1.7)):
        awning(WIDTH, 0.9, 0, (TOMATO, CREAM), 17)


def treasury():
    """A vault hung with velvet."""
    rng = random.Random(5)
    _wall(matte("3d2470"))
    _arch("6a3fc0", "8558dc", (GOLD, GOLD))
    _counter([matte("3450a4"), matte("2e4796")] * 4, "1b2352", GOLD)
    for side in (-1, 1):
        with group((side * 2.35, WALL - 0.45, 0), scale=0.95):
            heap("monedas", (0.62, 0.3, 0.42), (0, 0, 0), rng)
            for x, count in ((-0.5, 12), (0.35, 20), (0.62, 15)):
                coin_stack(count, (side * x, 0.12, 0), rng)
            for x, y, z in ((-0.3, -0.3, 0.3), (0.3, -0.42, 0.16)):
                diamond(0.14, (side * x, y, z), (-8, 70 * side * x, 0))
        with group((0, WALL - 0.25, 0), scale=(side, 1, 1)):
            _curtain()
    for index in range(7):
        _swag((index - 3) * 1.06)


def _wall(paint):
    box((WIDTH, 0.2, 4.2), paint, (0, WALL + 0.1, 2))


def _arch(dark, light, stones):
    """A niche that shows a burst of rays."""
    with group((0, WALL - 0.01, ARCH_SPRING), UPRIGHT):
        rim = arc((0, 0), ARCH_RADIUS, 0, 180, RAYS)
        rim = [(ARCH_RADIUS, -ARCH_SPRING + 0.3 * step) for step in range(4)] + rim
        rim += [(-x, y) for x, y in rim[3::-1]]
        for index, edge in enumerate(zip(rim, rim[1:] + rim[:1])):
            extrude(((0, -0.55), *edge), 0.01, glow((dark, light)[index % 2]), bevel=0)
        for index in range(RAYS):
            with group(rot=(0, 0, 180 * (index + 0.5) / RAYS)):
                box((0.3, 0.3, 0.22 + 0.03 * (index % 2)), stones[index % 2],
                    (ARCH_RADIUS + 0.1, 0, 0.05), bevel=0.04)
        for x in (-ARCH_RADIUS - 0.1, ARCH_RADIUS + 0.1):
            for index in range(4):
                box((0.3, 0.295, 0.22), stones[1 - index % 2], (x, -0.15 - 0.3 * index, 0.05), 0.04)


def _counter(boards, panel, moulding):
    depth = (WALL - FRONT) / len(boards)
    for index, paint in enumerate(boards):
        box((WIDTH, depth - 0.03, 0.14), paint, (0, FRONT + (index + 0.5) * depth, -0.07), 0.025)
    box((WIDTH, WALL - FRONT - 0.1, 1.4), panel, (0, (WALL + FRONT) / 2 + 0.05, -0.8))
    box((WIDTH, 0.1, 0.12), moulding, (0, FRONT, -0.1), bevel=0.045)
    for index in range(8):
        box((0.16, 0.08, 1.2), moulding, ((index - 3.5) * 0.95, FRONT + 0.08, -0.75), bevel=0.035)


def _tiles():
    for column in range(6):
        for row in range(3):
            with group(((column - 2.5) * 0.3, -0.01, 0.15 + row * 0.3)):
                box((0.29, 0.04, 0.29), gloss(CREAM), bevel=0.012)
                box((0.16, 0.05, 0.16), gloss((BLUE, NAVY)[(row + column) % 2]), rot=(0, 45, 0))
                sphere((0.035, 0.03, 0.035), YELLOW, (0, -0.01, 0), sides=12)
    box((1.8, 0.07, 0.07), gloss(BLUE), (0, -0.02, 0.94), bevel=0.03)


def _shelf(height, preserves):
    with group((0, -0.17, height)):
        box((1.15, 0.34, 0.06), WOOD, (0, 0, -0.03))
        for index, paint in enumerate(preserves):
            x = (index - 1) * 0.35
            lathe(JAR, paint, (x, 0, 0))
            cylinder(0.143, 0.12, CREAM, (x, 0, 0.09), bevel=0.004)
            cylinder(0.11, 0.06, GOLD, (x, 0, 0.31))
            tomato(0.045, (x, -0.135, 0.15))


def _curtain():
    """The right one, gathered by a cord."""
    for fold in range(7):
        tube([(2.05 + 0.24 * fold, 0, 3.8), (2.3 + 0.2 * fold, 0, 2.5),
              (2.95 + 0.08 * fold, -0.05, 1.45), (2.85 + 0.12 * fold, 0, 0)],
             (0.16, 0.14, 0.07, 0.11), ("c4161c", "a80f18")[fold % 2], sides=16)
    torus(0.32, 0.04, GOLD, (3.2, -0.05, 1.45), rot=(0, -12, 0), scale=(1, 0.5, 1))


def _swag(x):
    for fold, paint in enumerate(("c4161c", "a80f18", "c4161c", GOLD)):
        tube([(x - 0.53, WALL - 0.5, 3.62), (x - 0.3, WALL - 0.5, 3.56 - 0.09 * fold),
              (x, WALL - 0.5, 3.54 - 0.11 * fold), (x + 0.3, WALL - 0.5, 3.56 - 0.09 * fold),
              (x + 0.53, WALL - 0.5, 3.62)], 0.03 if paint == GOLD else 0.085, paint, sides=14)
