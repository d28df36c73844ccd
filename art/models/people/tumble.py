"""A fall with all that goes with it: the bursting tomato, the puddle and the stars."""

import random
from functools import cache

from models import pulp
from models.decals import SIDES, on_ball
from models.people import poses
from models.people.figure import figure
from studio.palette import glow
from studio.shapes import extrude, group, instance, prototype, sphere

DROPS = 18
SPRAY_ENDS = 0.6
PUDDLE_STARTS = 0.35
STARS_START = 0.78
STARS = 4
STAR = [on_ball(36 * point, 0, 0.5 if point % 2 else 1)[:2] for point in range(10)]


def tumble(look, progress):
    figure(look, poses.fall(look, progress), splattered=True)
    build = look.build
    height = build.leg + build.neck[2]
    with group(scale=look.size):
        if progress < SPRAY_ENDS:
            _spray(height, progress / SPRAY_ENDS)
        if progress > PUDDLE_STARTS:
            spread = ((progress - PUDDLE_STARTS) / (1 - PUDDLE_STARTS)) ** 0.4
            instance(_puddle(), scale=spread * (0.3 + build.shoulder[1]))
        if progress > STARS_START:
            crown = (-0.1, 0, build.seat + build.neck[2] + build.head[2] + 0.1)
            _stars(crown, build.head[0] + 0.13, progress)


def _spray(height, age):
    chance = random.Random(1)
    for drop in range(DROPS):
        x, y, z = on_ball(drop * 360 / DROPS, chance.uniform(0, 65),
                          height * chance.uniform(0.35, 0.55) * (0.7 + 0.4 * age))
        size = chance.uniform(0.04, 0.08) * (1.15 - 0.7 * age) * height ** 0.5
        sphere(size, pulp.JUICE if drop % 3 else pulp.FLESH,
               (x + 0.05, y, z + height * (0.8 - 0.7 * age * age)), sides=12)


def _stars(centre, radius, progress):
    with group(centre, (0, 0, progress * 300)):
        for star in range(STARS):
            extrude(STAR, 0.4, glow("ffe23a"), on_ball(star * 360 / STARS, 0, radius),
                    bevel=0, scale=0.085)


@cache
def _puddle():
    def build():
        pulp.puddle(1.1, seed=4)
        for side in SIDES:
            pulp.slice_of_tomato(0.2, (side * 0.15, side * 0.75, 0.06), (side * 10, 0, 0))

    return prototype(build)
