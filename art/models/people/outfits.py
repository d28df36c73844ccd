"""What is worn on the trunk, measured from the hips."""

import math

from models.decals import SIDES, on_ball
from studio import geometry
from studio.palette import (CREAM, GOLD, INK, IRON, ORANGE, STEEL, TOMATO, WOOD, WOOD_DARK,
                            WOOD_LIGHT, YELLOW, gloss, glow, matte, mix)
from studio.shapes import box, cone, group, lathe, limb, mesh, sphere, torus, tube

DUCK = gloss("ffd523")
STAVES = 14


def neckerchief(_):
    torus(0.115, 0.04, TOMATO, (0, 0, 0.27))
    for side in SIDES:
        limb((-0.14, 0, 0.26), (-0.25, side * 0.06, 0.24), 0.035, TOMATO, 0.012)


def duck_float(_):
    torus(0.23, 0.095, DUCK, (0, 0, 0.06))
    tube(((0.27, 0, 0.08), (0.36, 0, 0.14), (0.39, 0, 0.22)), 0.055, DUCK)
    sphere(0.09, DUCK, (0.4, 0, 0.25))
    sphere((0.07, 0.055, 0.025), gloss(ORANGE), (0.5, 0, 0.24))
    limb((-0.28, 0, 0.08), (-0.38, 0, 0.18), 0.06, DUCK, 0.02)
    for side in SIDES:
        sphere(0.018, INK, (0.45, side * 0.058, 0.29), sides=12)


def race_number(_):
    for side in SIDES:
        box((0.03, 0.12, 0.13), CREAM, (side * 0.088, 0, 0.19))
        box((0.02, 0.025, 0.08), INK, (side * 0.1, 0, 0.19))


def stripes(_):
    for z in (0.08, 0.17, 0.26):
        torus(0.08 + z * 0.06, 0.016, CREAM, (0, 0, z), scale=(1, 1, 1.5))


def rocket(_):
    """A firework strapped to the back."""
    with group((-0.18, 0, 0.02), (0, 18, 0)):
        cone(0.08, 0.08, 0.26, gloss(CREAM))
        cone(0.1, 0.01, 0.13, gloss(TOMATO), (0, 0, 0.26))
        for z in (0.04, 0.15):
            torus(0.075, 0.02, gloss(TOMATO), (0, 0, z))
        limb((0, 0, -0.03), (-0.03, 0, -0.24), 0.065, glow(ORANGE), 0.01)
        limb((0, 0, -0.02), (-0.01, 0, -0.1), 0.07, glow("ffe45c"), 0.03)


def champion_belt(look):
    giant = look.kind == "tochado"
    radius, z, buckle = (0.44, 0.2, 0.17) if giant else (0.135, 0.08, 0.085)
    with group((0.03 * giant, 0, z)):
        torus(radius, buckle * 0.3, WOOD_DARK if giant else CREAM, scale=(1, 1, 2), sides=32)
        sphere((buckle * 0.35, buckle * 1.2, buckle), GOLD, (radius + buckle * 0.25, 0, 0.01))
        sphere(buckle * 0.4, gloss(TOMATO), (radius + buckle * 0.45, 0, 0.01))
        for turn in range(40, 340, 28):
            sphere(buckle * 0.22, GOLD, on_ball(turn, 0, radius + buckle * 0.25), sides=12)


def pauldrons(look):
    x, y, z = look.build.shoulder
    size = look.build.arm_radius * 0.9 + 0.085
    for side in SIDES:
        with group((x, side * y, z + size * 0.35), (-side * 22, 0, 0), size):
            sphere((1.05, 1.05, 0.75), GOLD)
            torus(1, 0.14, IRON, (0, 0, -0.1))
            cone(0.3, 0.03, 0.65, STEEL, (0, 0, 0.68))


def sash(_):
    torus(0.425, 0.05, TOMATO, (0.03, 0, 0.17), scale=(1, 1, 1.9), sides=32)
    for side in SIDES:
        limb((-0.44, 0, 0.18), (-0.53, side * 0.08, 0.02), 0.05, TOMATO, 0.035)


def braces(look):
    arch = ((0.42, 0.22), (0.41, 0.42), (0.3, 0.62), (0.12, 0.74))
    for side in SIDES:
        tube([(0.03 + way * x, side * 0.21, z) for way in SIDES for x, z in arch[::way]], 0.032,
             look.shorts)


def barrel(look):
    profile = ((0.42, -0.04), (0.5, 0.12), (0.52, 0.28), (0.49, 0.48), (0.45, 0.48))
    for stave in range(STAVES):
        turns = [math.tau * (stave + share) / STAVES for share in (0.03, 0.5, 0.97)]
        points = [(0.03 + r * math.cos(a), r * math.sin(a), z) for r, z in profile for a in turns]
        faces = [(n, n + 1, n + 4, n + 3) for n in range(len(points) - 3) if n % 3 < 2]
        mesh(points, faces, mix(WOOD, WOOD_LIGHT, stave * 5 % 3 / 3))
    lathe([(radius - 0.02, z) for radius, z in profile], WOOD_DARK, (0.03, 0, 0))
    for radius, z in ((0.475, 0.06), (0.505, 0.39)):
        torus(radius, 0.018, IRON, (0.03, 0, z), scale=(1, 1, 2.2), sides=32)
    braces(look)


def cape(_):
    rows, columns = 8, 33
    points = []
    for row in range(rows):
        down = row / (rows - 1)
        for x, y in geometry.arc((0, 0), 1, 112, 248, columns - 1):
            reach = 0.24 + 0.34 * down ** 0.55 + 0.035 * down * math.cos(y * 13)
            points.append((x * reach - 0.06 * down, y * reach * 0.92, 0.82 - 0.8 * down ** 1.3))
    corners = (row * columns + column for row in range(rows - 1) for column in range(columns - 1))
    mesh(points, [(n, n + columns, n + columns + 1, n + 1) for n in corners], matte("b5162e"))
    tube(points[-columns:], 0.028, YELLOW, smooth=1)
    for turn in range(70, 291, 22):
        x, y, _ = on_ball(turn, 0, 0.26)
        sphere(0.085, matte(CREAM), (x + 0.05, y, 0.8), sides=12)
