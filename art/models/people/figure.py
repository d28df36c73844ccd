"""Puts a festival-goer together in a pose."""

from functools import cache

from models import pulp
from models.decals import SIDES
from models.people import bodies, face, hair, hats, outfits, props
from studio.shapes import group, instance, prototype

SHOULDERS_FOLLOW = 0.55


def figure(look, pose, glance=0, splattered=False):
    """Stands on the origin. `glance` turns the head to the left, in degrees."""
    build, wide = look.build, look.size / pose.stretch ** 0.5
    twist = pose.twist + glance * SHOULDERS_FOLLOW
    with group(scale=(wide, wide, look.size * pose.stretch)), \
            group(pose.hips, (pose.roll, pose.lean, 0)):
        for side, leg in zip(SIDES, pose.legs):
            with group((0, side * build.hip_width, 0), (side * leg.spread, -leg.swing, 0)):
                instance(_part(bodies.thigh, look))
                instance(_part(bodies.shin, look), (0, 0, -build.leg / 2), (0, -leg.bend, 0))
        with group(rot=(0, 0, twist)):
            instance(_part(_trunk, look, splattered))
            for side, arm, prop in zip(SIDES, pose.arms, (look.left, look.right)):
                _arm(look, side, arm, prop)
            with group(build.neck, (-pose.roll / 2, pose.nod, glance - twist + pose.twist * 0.3),
                       build.head):
                instance(_part(head, look, splattered))
                if look.hat:
                    instance(_part(_hat, look, splattered), (0, 0, pose.hat_lift))


def head(look, splattered=False):
    """Of radius 1, without the hat."""
    def clean():
        face.face(look, splattered)
        for name in look.on_head:
            getattr(hair, name)(look)

    _splatter(clean, splattered, (((0, 0, 0), (0.6, 0.55, 0.7), 0.85),
                                  ((0, 0, 0), (-0.8, -0.3, 0.5), 0.8)))


def _hat(look, splattered):
    _splatter(lambda: getattr(hats, look.hat)(look), splattered,
              (((0, 0, 0.3), (0.3, 0.3, 1), 0.8),))


def _trunk(look, splattered):
    def clean():
        bodies.trunk(look)
        for name in look.on_body:
            getattr(outfits, name)(look)

    _, width, height = look.build.shoulder
    _splatter(clean, splattered, (((0, 0, height * 0.5), (1, -0.6, 0.1), width * 0.75),
                                  ((0, 0, height * 0.3), (0.5, 1, 0), width * 0.6)))


def _splatter(build, splattered, throws):
    build()
    if splattered:
        surface = pulp.surface_of(build)
        for seed, throw in enumerate(throws):
            pulp.splat(surface, *throw, seed)


def _arm(look, side, arm, prop):
    build = look.build
    x, y, z = build.shoulder
    joint = (0, 0, -build.arm / 2)
    with group((x, side * y, z), (side * arm.spread, -arm.swing, 0)):
        instance(_part(bodies.upper_arm, look))
        with group(joint, (side * arm.curl, -arm.bend, 0)):
            instance(_part(bodies.forearm, look))
            if prop:
                instance(_part(getattr(props, prop)), joint, (0, 92, 0), build.hand)


@cache
def _part(build, *arguments):
    return prototype(build, *arguments)
