"""The sealed crates that stand for tower levels not yet bought, finer with every level."""

from typing import NamedTuple

from models.tomato import tomato
from models.towers.parts import TOP_LEVEL, around, crown
from models.treasure import diamond, star_outline
from studio.palette import BRASS, CREAM, GOLD, IRON, STEEL, WOOD, WOOD_DARK, WOOD_LIGHT, gloss
from studio.shapes import box, cylinder, extrude, group, sphere, torus

PLANKS = 5
BEAM = 0.15
FACING_OUT = (90, 0, 0)


class Finish(NamedTuple):
    planks: tuple
    beams: object
    fittings: object


FINISHES = {2: Finish((WOOD, "b97a3e"), WOOD_LIGHT, IRON),
            3: Finish(("2f86c4", "2877b4"), WOOD, STEEL),
            4: Finish(("7a3cc0", "6b31ae"), "39415a", GOLD),
            5: Finish((gloss("c81a14"), gloss("b0120e")), GOLD, GOLD)}


def crate(level):
    """A unit cube standing on the origin, with a star on its front for each level."""
    finish = FINISHES[level]
    box(0.86, WOOD_DARK, (0, 0, 0.5))
    for side in around(4, at=(0, 0, 0.5)):
        _wall(finish)
        _corner(level, finish)
        (_brace if side % 2 else _seal)(level, finish)
    with group((0, 0, 0.5), (-90, 0, 0)):
        _wall(finish)
    if level == TOP_LEVEL:
        crown(0.2, (0, 0, 0.95))


def _wall(finish):
    """The side that faces -Y, about the crate's centre."""
    width = 0.8 / PLANKS
    for index in range(PLANKS):
        box((0.8, 0.05, width - 0.006), finish.planks[index % 2],
            (0, -0.44, (index + 0.5) * width - 0.4), bevel=0.012)


def _corner(level, finish):
    edge = 0.5 - BEAM / 2
    box((BEAM, BEAM, 1), finish.beams, (edge, -edge, 0), bevel=0.022)
    for z in (-edge, edge):
        box((1 - 2 * BEAM, BEAM - 0.01, BEAM - 0.01), finish.beams, (0, -edge, z), bevel=0.02)
        if level > 2:
            box(0.22, finish.fittings, (edge - 0.015, 0.015 - edge, z * 0.965), bevel=0.04)
        for x in (-edge, edge):
            if level == TOP_LEVEL:
                diamond(0.058, (x * 0.965, -0.535, z * 0.965), FACING_OUT)
            else:
                sphere(0.026, finish.fittings, (x * 0.97, -0.5 - 0.015 * (level > 2), z * 0.97))


def _brace(_level, finish):
    for lean, y in ((45, -0.462), (-45, -0.456)):
        box((1.04, 0.06, 0.12), finish.beams, (0, y, 0), rot=(0, lean, 0))


def _seal(level, finish):
    with group((0, -0.465, 0.085), FACING_OUT):
        cylinder(0.215, 0.025, CREAM, bevel=0.008, sides=48)
        torus(0.215, 0.024, BRASS if level == 2 else finish.fittings, (0, 0, 0.02), sides=48)
    with group((0, -0.49, 0.07), scale=(1, 0.5, 1)):
        tomato(0.15, rot=(28, 0, 20))
    for index in range(level):
        offset = index - (level - 1) / 2
        extrude(star_outline(0.07), 0.04, GOLD, (offset * 0.128, -0.48, 0.012 * offset ** 2 - 0.25),
                bevel=0.01, rot=FACING_OUT)
