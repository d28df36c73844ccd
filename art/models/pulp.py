"""Tomato pulp: splats that cling to any model, and puddles."""

import math
import random

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from models.tomato import tomato
from studio import geometry
from studio.painted import flattened
from studio.palette import SEED, TOMATO_SKIN, gloss
from studio.shapes import ORIGIN, cylinder, group, mesh, sphere

JUICE = gloss("ec2d12")
FLESH = gloss("ff5f33")
OUTLINE_POINTS = 84
FINGERS = 7
# From the rim inwards: share of the radius, and share of the thickness.
SECTION = ((1, -0.2), (0.98, 0.5), (0.9, 0.85), (0.75, 1), (0.6, 1), (0.45, 1), (0.3, 1.1),
           (0.15, 1.2), (0, 1.2))
THICKNESS = 0.11
LUMPS = 4
CHAMBERS = 5
FAR = 50


def surface_of(build):
    """What `build()` models, as something to throw tomatoes at."""
    model = flattened(build)
    return BVHTree.FromPolygons(model.vertices.tolist(), model.triangles.tolist())


def splat(surface, target, source, radius, seed=0):
    """A tomato thrown at the point `target` from the direction `source`, where it lands.

    Even seeds leave the squashed fruit in the middle.
    """
    source = Vector(source).normalized()
    hit, normal, _, _ = surface.ray_cast(Vector(target) + source * FAR, -source)
    if hit is None:
        return
    normal = (normal * math.copysign(1, normal.dot(source)) + source * 0.5).normalized()
    turn = normal.to_track_quat("Z", "Y")

    def cling(x, y, z):
        above = hit + turn @ Vector((x, y, radius * 0.3))
        nearest = surface.find_nearest(above)[0]
        return nearest + (above - nearest).normalized() * z

    _spread(cling, radius, radius * THICKNESS, seed)
    if seed % 2 == 0:
        tomato(radius * 0.4, hit, [math.degrees(a) for a in turn.to_euler()]).scale.z *= 0.7


def slice_of_tomato(radius, at=ORIGIN, rot=ORIGIN):
    with group(at, rot, radius):
        cylinder(1, 0.3, TOMATO_SKIN, bevel=0.1)
        for chamber in range(CHAMBERS):
            with group((0, 0, 0.3), (0, 0, chamber * 360 / CHAMBERS)):
                sphere((0.32, 0.25, 0.05), "ff8f4a", (0.52, 0, 0), sides=12)
                sphere((0.16, 0.08, 0.08), SEED, (0.52, 0, 0), sides=12)


def puddle(radius, at=ORIGIN, seed=0):
    with group(at, scale=radius):
        _spread(lambda *point: point, 1, THICKNESS / 2, seed)


def _spread(lay, radius, thickness, seed):
    """A many-fingered blot with lumps and seeds; `lay` takes its points to where they belong."""
    chance = random.Random(seed)
    lengths = [chance.uniform(0.05, 0.22) + 0.18 * (finger % 3 == 0) for finger in range(FINGERS)]
    start = chance.uniform(0, math.tau)
    outline = []
    for index in range(OUTLINE_POINTS):
        finger, along = divmod(index * FINGERS / OUTLINE_POINTS, 1)
        reach = radius * (0.66 + lengths[int(finger)] * math.sin(along * math.pi) ** 0.8)
        angle = start + math.tau * (finger + along - 0.2 * math.sin(along * math.tau)) / FINGERS
        outline.append((reach * math.cos(angle), reach * math.sin(angle)))
    rings = [[lay(x * share, y * share, thickness * height) for x, y in outline]
             for share, height in SECTION]
    mesh(*geometry.skin(rings), JUICE, crease=180)
    for _ in range(LUMPS):
        for paint, size, height in ((FLESH, 0.13, 0.7), (SEED, 0.05, 1.15)):
            x, y = chance.choice(outline)
            share = chance.uniform(0.15, 0.7)
            sphere(radius * size, paint, lay(x * share, y * share, thickness * height),
                   (0, 0, chance.uniform(0, 180)), (1.3, 0.9, 0.8), sides=12)
