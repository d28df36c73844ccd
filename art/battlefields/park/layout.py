"""The paving and gates that the park's five battlefields have in common."""
import numpy as np

from battlefields import grounds, paints
from battlefields.region import SQUASH, curve, stations
from battlefields.site import union
from models.park import furniture

TERRACOTTA = ("d98a5c", "e8a878", "f2c398")
LIMESTONE = ("cfc6b4", "e2dac8", "f1ebdc")
JOINT = "a88462"


def round_plaza(field, x, y, radius, colours=TERRACOTTA):
    """Returns its region, which is reserved: props go `on=` it."""
    plaza = field.disc(x, y, radius)
    grounds.paved(field, plaza, paints.circles(colours, JOINT, x, y, 36, 24))
    field.reserve(plaza.grown(10))
    return plaza.grown(30)


def stepping_stones(field, points):
    stones = union(field.disc(x, y, 19) for x, y, _ in stations(curve(points), 50)).rough(4, 20)
    field.paint(stones.moved(1, 3), "2a5a20", opacity=0.55)
    field.paint(stones, paints.earth(*LIMESTONE))
    field.reserve(stones.grown(8))


def around(x, y, radius, headings):
    """Places on a circle, each turned to face its centre."""
    return [(x + radius * np.cos(np.radians(heading)),
             y - radius * SQUASH * np.sin(np.radians(heading)), heading - 90)
            for heading in headings]


def gate(field, *places):
    field.put_each(furniture.gate_pier, places, size=0.85, slack=50)
