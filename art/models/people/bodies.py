"""Trunks and limbs of the four builds. A trunk rises from the hips; a limb hangs from its joint."""

from models.decals import SIDES
from studio.palette import CREAM, TOMATO, mix
from studio.shapes import cylinder, lathe, limb, sphere, torus


def trunk(look):
    TRUNKS[look.kind](look)


def thigh(look):
    build = look.build
    knee = (0, 0, -build.leg / 2)
    limb((0, 0, 0), knee, build.leg_radius, look.skin)
    length = 0.5 if look.kind == "tochado" else 0.26
    limb((0, 0, 0), (0, 0, -build.leg * length), build.leg_radius + 0.02, look.shorts)


def shin(look):
    build = look.build
    length, foot = build.leg / 2, build.foot
    limb((0, 0, 0), (0, 0, foot * 0.5 - length), build.leg_radius * 0.92, look.skin)
    limb((0, 0, foot * 0.85 - length), (0, 0, foot * 0.5 - length), build.leg_radius * 1.08, CREAM)
    sphere((foot, foot * 0.66, foot * 0.55), look.shoes, (foot * 0.35, 0, foot * 0.25 - length))
    cylinder(foot, foot * 0.32, mix(look.shoes, CREAM, 0.75),
             (foot * 0.35, 0, -foot * 0.32 - length), scale=(1.02, 0.68, 1))


def upper_arm(look):
    length, radius = look.build.arm / 2, look.build.arm_radius
    limb((0, 0, 0), (0, 0, -length), radius, look.skin)
    if look.kind == "ciclado":
        sphere(radius * 1.7, look.skin)
        sphere((radius * 1.5, radius * 1.6, length * 0.48), look.skin, (0.02, 0, -length * 0.62))
    elif look.kind != "tirillas":
        limb((0, 0, 0), (0, 0, -length * 0.4), radius * 1.35, look.shirt)


def forearm(look):
    build = look.build
    length, radius, hand = build.arm / 2, build.arm_radius, build.hand
    limb((0, 0, 0), (0, 0, -length), radius * (1.15 if look.kind == "ciclado" else 1), look.skin,
         radius * 0.9)
    sphere(hand, look.skin, (0, 0, -length))
    sphere(hand * 0.45, look.skin, (hand * 0.8, 0, hand * 0.1 - length))
    if look.kind in ("ciclado", "tirillas"):
        torus(radius * 0.9, radius * 0.4, look.shoes, (0, 0, hand - length), scale=(1, 1, 1.4))


def _chubby(look):
    sphere((0.14, 0.155, 0.11), look.shorts, (0, 0, 0.02))
    lathe(((0, 0.04), (0.15, 0.04), (0.168, 0.1), (0.15, 0.22), (0.09, 0.3), (0, 0.31)),
          look.shirt, smooth=3)
    torus(0.148, 0.028, TOMATO, (0, 0, 0.05))


def _lanky(look):
    sphere((0.09, 0.105, 0.08), look.shorts)
    limb((0, 0, 0.09), (0, 0, 0.25), 0.088, look.shirt, 0.1)
    limb((0, 0, 0.3), (0.04, 0, 0.46), 0.036, look.skin)


def _muscular(look):
    sphere((0.125, 0.16, 0.11), look.shorts, (0, 0, 0.01))
    lathe(((0, 0.04), (0.13, 0.06), (0.16, 0.2), (0.27, 0.38), (0.27, 0.5), (0.12, 0.6),
           (0, 0.62)), look.shirt, smooth=3, scale=(0.72, 1, 1))
    limb((0.02, 0, 0.52), (0.06, 0, 0.64), 0.11, look.skin)
    for side in SIDES:
        sphere((0.11, 0.135, 0.105), look.shirt, (0.13, side * 0.112, 0.42))
        sphere((0.09, 0.12, 0.14), look.shirt, (-0.12, side * 0.11, 0.41))
        for x, z in ((0.085, 0.16), (0.11, 0.255)):
            sphere((0.05, 0.055, 0.05), look.shirt, (x, side * 0.05, z))


def _portly(look):
    sphere((0.39, 0.4, 0.24), look.shorts, (0.01, 0, 0.1))
    lathe(((0, 0.1), (0.4, 0.12), (0.465, 0.3), (0.43, 0.52), (0.3, 0.73), (0, 0.83)),
          look.shirt, (0.03, 0, 0), smooth=4, sides=32)
    sphere((0.21, 0.24, 0.12), look.skin, (0.15, 0, 0.77))


TRUNKS = {"cabezon": _chubby, "tirillas": _lanky, "ciclado": _muscular, "tochado": _portly}
