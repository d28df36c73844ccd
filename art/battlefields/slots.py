"""The ground that shows under a built tower."""
import math

import numpy as np

from models.nature import plants, rocks
from studio import geometry
from studio.palette import matte, mix
from studio.pictures import save_png
from studio.render import render_still
from studio.shapes import blob_shadow, cylinder, extrude, group

SIZE = (162, 100)
RADIUS = 0.72
# The pictures are flatter than a circle on the ground would be.
FLATTENING = 0.86


def slot_ground(name, draft, kind):
    with group(scale=(1, FLATTENING, 1)):
        blob_shadow(0.81, opacity=0.9)
        BUILDERS[kind]()
    save_png(render_still(SIZE, (0, 0, 0.02), draft=draft), name, quantise=False)


def _course(inner, outer, count, colours, height):
    """A ring of wedge-shaped blocks."""
    random = np.random.default_rng(count)
    half = 180 / count - 0.7 / outer
    wedge = [*geometry.arc((0, 0), outer, -half, half, 3),
             *geometry.arc((0, 0), inner, half, -half, 3)]
    for block in range(count):
        extrude(wedge, height, matte(mix(*colours, random.random())), (0, 0, height / 2), 0.014,
                rot=(0, 0, 360 * block / count))


def _earth():
    cylinder(RADIUS - 0.04, 0.03, matte("96683a"), sides=48)
    cylinder(RADIUS - 0.17, 0.04, matte("b08048"), sides=48)
    for index in range(22):
        angle, size = math.tau * index / 22, 0.088 + 0.012 * (index * 7 % 3)
        at = (0.66 * math.cos(angle), 0.66 * math.sin(angle), 0.01)
        rocks.stone(index, rocks.GREY, (size, size, 0.055), at, detail=12)
    for index, angle in enumerate((0.3, 2.7, 3.7, 5.3)):
        with group((0.72 * math.cos(angle), 0.69 * math.sin(angle), 0)):
            plants.tuft(index, height=0.11, count=5)


def _cement():
    cylinder(RADIUS, 0.03, matte("5f5e66"), sides=48)
    _course(0.56, RADIUS + 0.01, 14, ("9fa0a8", "bdbcbc"), 0.07)
    _course(0.22, 0.54, 8, ("8d8f98", "a3a4aa"), 0.05)
    cylinder(0.2, 0.05, matte("a3a4aa"))


def _brick():
    cylinder(RADIUS, 0.03, matte("c9b596"), sides=48)
    _course(0.55, RADIUS + 0.01, 26, ("97371f", "c05530"), 0.07)
    for inner, count in ((0.39, 13), (0.23, 9)):
        _course(inner, inner + 0.14, count, ("b85a34", "d27c4a"), 0.05)
    cylinder(0.21, 0.05, matte("b85a34"))


BUILDERS = {"tierra": _earth, "cemento": _cement, "ladrillo": _brick}
