"""How the cast runs, cheers and falls. Angles are degrees."""

import math
from typing import NamedTuple

import numpy as np


class Limb(NamedTuple):
    """`swing` is forwards and `spread` outwards; `bend` and `curl` do the same at the joint."""

    swing: float = 0
    spread: float = 0
    bend: float = 0
    curl: float = 0


class Pose(NamedTuple):
    """Pairs of limbs are (left, right). `stretch` below 1 squashes the whole figure."""

    hips: tuple
    arms: tuple
    legs: tuple = (Limb(), Limb())
    lean: float = 0
    roll: float = 0
    twist: float = 0
    nod: float = 0
    stretch: float = 1
    hat_lift: float = 0


class Gait(NamedTuple):
    stride: float
    kick: float
    bounce: float
    lean: float
    roll: float
    twist: float
    arm: Limb
    arm_swing: Limb


GAITS = {
    "cabezon": Gait(52, 75, 0.07, 6, 6, 10, Limb(5, 32, 65), Limb(62, 0, 15)),
    "tirillas": Gait(56, 105, 0.07, 15, 2, 16, Limb(-5, 16, 75), Limb(72, 0, 20)),
    "ciclado": Gait(48, 72, 0.07, 5, 5, 14, Limb(-8, 52, 88, -8), Limb(46, 0, 14)),
    "tochado": Gait(34, 42, 0.06, 0, 7, 9, Limb(4, 40, 58), Limb(26, 0, 10)),
}
CHIN_UP = -13

# A fall, picture by picture: how far from standing (0) to sitting (1) the hips are, their leap,
# how far the body has tipped back, its stretch, the hat's jump, the arms and the legs.
FALL = (
    (0.0, 0.00, 12, 0.86, 0.1, Limb(60, 40, 30), Limb(15, 8, -20)),
    (0.1, 0.14, 30, 1.10, 0.5, Limb(80, 70, 10), Limb(20, 14, -10)),
    (0.3, 0.30, 58, 1.04, 0.9, Limb(30, 120, 20), Limb(35, 22, -30)),
    (0.6, 0.36, 88, 1.00, 1.0, Limb(70, 95, 30), Limb(50, 26, -15)),
    (0.9, 0.22, 108, 1.00, 0.8, Limb(85, 60, 10), Limb(55, 18, -35)),
    (1.0, 0.03, 84, 0.80, 0.3, Limb(10, 100, 0), Limb(85, 24, -5)),
    (1.0, 0.12, 52, 1.08, 0.6, Limb(45, 100, 25), Limb(55, 30, -25)),
    (1.0, 0.00, 8, 0.92, 0.0, Limb(20, 55, 20), Limb(84, 26, -5)),
    (1.0, 0.00, 20, 1.00, 0.1, Limb(-15, 42, 15), Limb(72, 28, -8)),
)
LANDING = 5 / (len(FALL) - 1)
FLAIL = 24
SOMERSAULTERS = ("cabezon",)


def run(look, phase):
    """`phase` goes from 0 to 1 over two steps."""
    gait, angle = GAITS[look.kind], math.tau * phase
    arms, legs = [], []
    for turn in (angle, angle + math.pi):
        forwards, lifted = math.sin(turn), max(0, math.cos(turn + 0.55))
        legs.append(Limb(gait.stride * (forwards + 0.3 * lifted), 4, -12 - gait.kick * lifted))
        arms.append(Limb(*(rest - forwards * swing
                           for rest, swing in zip(gait.arm, gait.arm_swing))))
    airborne, lagging = (math.sin(angle + delay) ** 2 for delay in (0.3, -0.4))
    return Pose((0, 0, look.build.leg * 0.96 + gait.bounce * airborne), tuple(arms), tuple(legs),
                lean=gait.lean, roll=gait.roll * math.cos(angle),
                twist=gait.twist * math.sin(angle), nod=CHIN_UP - gait.lean + 7 * (lagging - 0.5),
                stretch=0.96 + 0.08 * airborne, hat_lift=0.12 * lagging)


def cheer(look, variant):
    """Standing, with one arm or both in the air."""
    high, low = Limb(20, 125, 10, 25), Limb(30, 25, 60)
    arms = ((high, high), (high, low), (low, high))[variant % 3]
    return Pose((0, 0, look.build.leg), arms, lean=-4, roll=(5, -6, 3)[variant % 3], nod=CHIN_UP)


def fall(look, progress):
    """From the hit, at `progress` 0, to sitting dazed on the ground at 1."""
    table = np.array([(*row[:5], *row[5], *row[6]) for row in FALL])
    row = [np.interp(progress, np.linspace(0, 1, len(FALL)), column) for column in table.T]
    down, leap, tipped, stretch, hat_lift = row[:5]
    build = look.build
    forwards = down * build.neck[2] * 0.3 * math.sin(math.radians(tipped))
    if look.kind in SOMERSAULTERS and progress < LANDING:
        # The heavy head is what the body turns about.
        tipped += 360 * (progress / LANDING) ** 1.2
        swung = math.sin(math.pi * progress / LANDING) ** 0.5 * build.neck[2] * 0.7
        forwards += swung * math.sin(math.radians(tipped))
        leap = leap * 0.8 + swung * (1 - math.cos(math.radians(tipped)))
    flail = FLAIL * math.sin(progress * 4 * math.pi) * (1 - progress ** 4)
    arms, legs = (tuple(Limb(swing + side * flail, *rest) for side in (1, -1))
                  for swing, *rest in (row[5:9], row[9:]))
    hips = (forwards, 0, build.leg + (build.seat - build.leg) * down + leap)
    return Pose(hips, arms, legs, lean=-tipped, roll=9 * progress ** 6, nod=CHIN_UP * (1 - down),
                stretch=stretch, hat_lift=hat_lift)
