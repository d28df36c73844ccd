"""A whole truck: on the road with its passengers, or wrecked and deserted."""

import math

from models import pulp
from models.decals import SIDES
from models.people.figure import figure
from models.people.poses import cheer
from models.trucks import bodywork, chassis
from studio.shapes import group, instance, prototype

# Where the tomatoes that wrecked it struck: (x, y, z) aimed at, whence they came, how wide.
HITS = (((0.45, 0.1, 0.6), (0.1, 0.1, 1), 0.42), ((0.9, -0.1, 0.2), (1, -0.4, 0.7), 0.3),
        ((-0.5, 0, 0), (0, 0, 1), 0.45), ((0.4, 0, 0.25), (0, -1, 0.2), 0.3),
        ((0.3, 0, 0.2), (0.1, 1, 0.2), 0.3), ((-0.6, 0, 0.3), (0, -1, 0.1), 0.3),
        ((-0.8, 0, 0.28), (0, 1, 0.1), 0.3), ((-1, 0.1, 0.28), (-1, 0, 0.2), 0.26),
        ((0.8, -0.2, 0.6), (0.2, -0.1, 1), 0.28))
LEAN_BACK = -10
GLANCE = 50


def on_the_road(truck):
    _wheels(truck, splay=0)
    with group((0, 0, chassis.floor_height(truck))):
        _coachwork(truck, wrecked=False)


def passengers(truck, heading):
    """They turn towards the player, given the truck's turn about Z."""
    glance = -GLANCE * math.cos(math.radians(heading))
    for index, (look, x, y) in enumerate(truck.riders):
        with group((x, y, chassis.floor_height(truck)), (0, 0, glance * 0.6),
                   truck.rider_size):
            figure(look, cheer(look, index)._replace(lean=LEAN_BACK), glance * 0.5)


def wreck(truck):
    _wheels(truck, splay=24)
    with group((0, 0, chassis.floor_height(truck) - 0.08), (6, 5, 0)):
        _coachwork(truck, wrecked=True)
        surface = pulp.surface_of(lambda: _coachwork(truck, wrecked=True))
        for seed, hit in enumerate(HITS):
            pulp.splat(surface, *hit, seed)
        pulp.slice_of_tomato(0.13, (-0.85, 0.15, 0.26), (10, 15, 0))


def _coachwork(truck, wrecked):
    chassis.frame(truck)
    chassis.cab(truck, wrecked)
    for name in (truck.body, *truck.extras):
        getattr(bodywork, name)(truck)


def _wheels(truck, splay):
    wheel = prototype(chassis.wheel, truck)
    for index, x in enumerate(truck.axles):
        for side in SIDES:
            instance(wheel, (x, side * (chassis.HALF_WIDTH - 0.02), truck.wheel),
                     (side * (splay - 90), 0, splay * 0.6 * (-1) ** index))
