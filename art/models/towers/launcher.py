"""The launcher: a green rack of tomato-nosed rockets, raised at the sky."""

from models.tomato import tomato
from models.towers.parts import (ALONG_X, DECK, SLATE, TOP_LEVEL, around, badge, both_sides, crown,
                                 livery, plinth)
from studio.palette import CREAM, GOLD, INK, IRON, TOMATO_SKIN, YELLOW, gloss
from studio.shapes import box, cylinder, extrude, group, lathe, limb, rod, sphere, torus

COLOUR = "0b9a84"
# With this pivot and pitch the noses lie where the battle starts its missiles.
PIVOT_HEIGHT = 0.98
PITCH = 20
# By level: the size of the rockets, and where each lies across and above the rack.
RACKS = {1: (0.98, ((0, 0.08),)),
         2: (0.9, ((-0.145, 0.07), (0.145, 0.07))),
         3: (0.86, ((-0.235, 0.02), (0.235, 0.02), (0, 0.15))),
         4: (0.84, ((-0.125, -0.07), (0.125, -0.07), (-0.125, 0.17), (0.125, 0.17))),
         5: (0.8, ((-0.22, -0.08), (0.22, -0.08), (-0.2, 0.15), (0.2, 0.15), (-0.41, 0.04),
                   (0.41, 0.04)))}
FUSELAGE = ((0, -0.44), (0.07, -0.44), (0.1, -0.3), (0.12, -0.05), (0.115, 0.2), (0.09, 0.32))
FIN = ((0.05, -0.14), (0.22, -0.34), (0.22, -0.5), (0.05, -0.41))


def rocket(level, fins=True):
    """One unit long, centred, flying along +X."""
    paints = livery(COLOUR, level)
    with group(rot=ALONG_X):
        lathe(FUSELAGE, GOLD if level == TOP_LEVEL else CREAM, smooth=3)
        tomato(0.145, (0, 0, 0.38))
        cylinder(0.124, 0.07, gloss(COLOUR), (0, 0, 0.16))
        for band in range(min(level - 1, 3)):
            cylinder(0.124 - 0.003 * band, 0.04, TOMATO_SKIN, (0, 0, 0.07 - 0.08 * band))
        lathe(((0, -0.47), (0.085, -0.49), (0.06, -0.42)), paints.trim)
        for _ in around(4, 45) if fins else ():
            extrude(FIN, 0.035, gloss(COLOUR), bevel=0.012, rot=(90, 0, 0))


def stand(level):
    paints = livery(COLOUR, level)
    plinth(level, COLOUR)
    with group((0, 0, DECK)):
        cylinder(0.1 + 0.015 * level, 0.5, SLATE)
        for _ in around(4, 45):
            extrude(((0.05, 0), (0.36, 0), (0.36, 0.09), (0.17, 0.46), (0.05, 0.46)),
                    0.09 + 0.012 * level, paints.body, bevel=0.025, rot=(90, 0, 0))
            box((0.13, 0.13 + 0.012 * level, 0.1), paints.trim, (0.32, 0, 0.05), bevel=0.03)
        cylinder(0.23, 0.1, INK, (0, 0, 0.44))
        for _ in around(8):
            box((0.04, 0.095, 0.085), YELLOW, (0.215, 0, 0.49), bevel=0.01)


def head(level):
    paints = livery(COLOUR, level)
    cylinder(0.2, 0.06, paints.body, (0, 0, DECK + 0.53))
    for _ in both_sides():
        limb((0, 0.1, DECK + 0.58), (-0.03, 0.1, PIVOT_HEIGHT - 0.1), 0.06, IRON)
    size, places = RACKS[level]
    with group((0, 0, PIVOT_HEIGHT), (0, -PITCH, 0)):
        for y, z in places:
            with group((0.04 if level < 4 else 0.09, y, z), scale=size):
                rocket(level, fins=level < 4)
        (_rails, _rails, _sleeves, _pod, _twin_pods)[level - 1](places, paints)


def _rails(places, paints):
    box((0.3, 0.2 + 2 * places[-1][0], 0.13), paints.body, (-0.02, 0, -0.11), bevel=0.04)
    for y, z in places:
        box((0.66, 0.17, 0.08), paints.body, (0.02, y, z - 0.125), bevel=0.03)
        rod((-0.1, y, z), (0.08, y, z), 0.135, paints.body)
        torus(0.13, 0.02, paints.trim, (-0.01, y, z), rot=ALONG_X)


def _sleeves(places, paints):
    box((0.34, 0.5, 0.16), SLATE, (0, 0, -0.06), bevel=0.04)
    for y, z in places:
        rod((-0.14, y, z), (0.24, y, z), 0.128, paints.body)
        for x in (-0.13, 0.23):
            torus(0.122, 0.024, paints.trim, (x, y, z), rot=ALONG_X)


def _pod(_places, paints):
    box((0.6, 0.54, 0.52), paints.body, (0, 0, 0.05), bevel=0.08)
    box((0.07, 0.57, 0.55), paints.trim, (0.25, 0, 0.05), bevel=0.034)
    box((0.09, 0.555, 0.535), paints.accent, (0.1, 0, 0.05), bevel=0.044)
    for _ in both_sides():
        badge(0.13, (-0.1, 0.268, 0.05))
    _radar((-0.12, -0.1, 0.3), paints)


def _twin_pods(places, paints):
    sphere((0.27, 0.17, 0.22), paints.accent, (-0.02, 0, 0.04))
    crown(0.135, (-0.04, 0, 0.24))
    for y, z in places:
        rod((-0.3, y, z), (0.28, y, z), 0.125, paints.body, bevel=0.04)
        rod((-0.1, y, z), (0.08, y, z), 0.133, paints.accent)
        torus(0.118, 0.025, paints.trim, (0.27, y, z), rot=ALONG_X)


def _radar(at, paints):
    with group(at):
        cylinder(0.03, 0.12, IRON)
        with group((0, 0, 0.13), (0, 50, 0)):
            lathe(((0, -0.02), (0.08, 0), (0.14, 0.06), (0.125, 0.06), (0.07, 0.02), (0, 0.01)),
                  paints.accent)
            limb((0, 0, 0), (0, 0, 0.1), 0.012, IRON, 0.024)
