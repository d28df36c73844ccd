"""A fountain of two bowls."""
import numpy as np

from models.nature.foliage import UP, balls, compass
from models.park.furniture import MARBLE
from models.tomato import tomato
from studio.shapes import cylinder, lathe, torus, tube

WATER = "45bfe6"
SPRAY = ("a8e8fa", "ffffff")


def _jets(count, start, end):
    """Arcs of water from a (radius, z) to a lower one, where they foam."""
    for out in compass((np.arange(count) + 0.5) * 2 * np.pi / count):
        top, foot = (out * radius + UP * z for radius, z in (start, end))
        tube([top, top + (foot - top) * (0.5, 0.5, 0.08), foot], (0.018, 0.028, 0.034), SPRAY[0])
        torus(0.11, 0.014, SPRAY[0], foot, sides=12)
        balls(foot + compass(np.arange(3) * 2.1) * 0.04, 0.045, SPRAY)


def fountain():
    cylinder(1.36, 0.08, "d8ccb4", sides=48)
    lathe(((1.2, 0), (1.17, 0.24), (1.24, 0.27), (1.24, 0.35), (1.02, 0.35), (1, 0.1)), MARBLE,
          sides=48)
    cylinder(1.185, 0.1, "2d8fd0", (0, 0, 0.12), 0.001, sides=48)
    cylinder(1.05, 0.25, WATER, sides=48)
    lathe(((0.3, 0.2), (0.16, 0.42), (0.13, 0.7), (0.42, 0.84), (0.58, 1.02)), MARBLE, smooth=4)
    torus(0.56, 0.045, MARBLE, (0, 0, 1.02))
    cylinder(0.54, 0.04, WATER, (0, 0, 0.98))
    lathe(((0.14, 1), (0.07, 1.2), (0.09, 1.36), (0.2, 1.46)), MARBLE, smooth=4)
    tomato(0.24, (0, 0, 1.62))
    _jets(8, (0.58, 1.03), (0.86, 0.26))
