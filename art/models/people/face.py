"""Faces, on a head of radius 1."""

import math

from models.decals import SIDES, oval, patch, spot, stroke
from studio.palette import INK, WHITE, gloss, glow, matte, mix
from studio.shapes import group, limb, sphere, tube

MOUTH = matte("5c0f18")
TONGUE = "f2607a"
BLUSH = "ff6b62"
EYE_LONGITUDE = 23
EYE_LATITUDE = 10
EYE = (0.17, 0.29, 0.34)


def face(look, dazed):
    """A bare head: cheering, or seeing stars."""
    sphere(1, look.skin, sides=40)
    for side in SIDES:
        with spot(side * 88, -6):
            sphere((0.2, 0.14, 0.24), look.skin)
        patch(oval((side * 47, -16), 11, 8), mix(look.skin, BLUSH, 0.55), 1.004)
        with spot(side * EYE_LONGITUDE, EYE_LATITUDE, 0.92):
            _eye(look, side, dazed)
        _brow(look, side, look.fierce and not dazed)
    _nose(look)
    if look.kind == "ciclado":
        for side in SIDES:
            sphere((0.5, 0.42, 0.4), look.skin, (0.48, side * 0.2, -0.85))
    if dazed:
        _gasp()
    else:
        grin(30, -17, 30)


def grin(width, top, depth):
    """An open smile with teeth and tongue; sizes in degrees."""
    steps = [step / 8 - 1 for step in range(17)]
    upper = [(x * width, top - depth * 0.22 * (1 - x * x)) for x in steps]

    def below(share, reach):
        return [(x * width, top - depth * share * (1 - x * x) ** reach) for x in steps[1:-1]]

    patch(below(1.1, 0.55) + upper[::-1], MOUTH, 1.008)
    teeth = upper[2:-2]
    patch([(x * 0.94, y - depth * 0.25) for x, y in teeth] + teeth[::-1], WHITE, 1.02)
    patch(oval((0, top - depth * 0.88), width * 0.42, depth * 0.2), TONGUE, 1.016)


def _gasp():
    patch(oval((0, -32), 14, 12), MOUTH)
    patch(oval((0, -38), 9, 5), TONGUE, 1.02)


def _eye(look, side, dazed):
    sphere(EYE, gloss(WHITE))
    if dazed:
        turns = [(step / 13, side * step * 0.8) for step in range(14)]
        tube([(0.175 - 0.07 * out * out, 0.22 * out * math.cos(angle), 0.27 * out * math.sin(angle))
              for out, angle in turns], 0.034, INK, smooth=3)
    else:
        with group((0.105, -side * 0.04, 0)):
            sphere((0.085, 0.185, 0.225), gloss(INK))
            sphere(0.06, glow(WHITE), (0.055, -0.06, 0.09), sides=12)
    if look.girl:
        for angle in map(math.radians, (25, 50)):
            y, z = side * math.cos(angle), math.sin(angle)
            limb((0.07, y * 0.27, z * 0.32), (0.1, y * 0.42, z * 0.46), 0.04, INK, 0.015)


def _brow(look, side, frowning):
    heights = (24, 32, 35) if frowning else (35, 37, 31)
    thickness = 0.04 if look.girl else 0.09 if frowning else 0.065
    stroke([(side * longitude, height) for longitude, height in zip((9, 24, 40), heights)],
           thickness, mix(look.hair, INK, 0.45), 1.04 if frowning else 1.0)


def _nose(look):
    paint = mix(look.skin, BLUSH, 0.3)
    with spot(0, -8):
        if look.kind == "tirillas":
            limb((0, 0, 0.02), (0.25 if look.girl else 0.55, 0, 0), 0.15, paint, 0.11)
        else:
            sphere(0.25 if look.kind == "tochado" else 0.12 if look.girl else 0.17, paint,
                   (0.04, 0, 0), scale=(1, 1.1, 0.85))
