"""Lettering, boards and clocks."""
from functools import cache

import bpy
import numpy as np

from models.nature.foliage import compass
from studio.palette import CREAM, INK, YELLOW
from studio.shapes import ORIGIN, box, cylinder, group, limb, mesh, sphere, torus

FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
# Boards lean back towards the camera, which would otherwise squash their letters.
LEANING = (66, 0, 0)


@cache
def _letters(text):
    """The vertices and faces of a text in the XY plane, centred and 1 high."""
    curve = bpy.data.curves.new("letters", "FONT")
    curve.body, curve.font = text, bpy.data.fonts.load(FONT, check_existing=True)
    curve.resolution_u, curve.offset, curve.space_character = 4, 0.012, 1.06
    carrier = bpy.data.objects.new("letters", curve)
    shape = carrier.to_mesh()
    points = np.array([vertex.co for vertex in shape.vertices])
    faces = [tuple(face.vertices) for face in shape.polygons]
    bpy.data.objects.remove(carrier)
    return (points - (points.min(0) + points.max(0)) / 2) / np.ptp(points[:, 1]), faces


def board(text, width, height, colour, at=ORIGIN, ink=CREAM, frame=CREAM):
    """A framed sign, centred on `at`."""
    points, faces = _letters(text)
    size = min(0.62 * height, 0.86 * width / np.ptp(points[:, 0]))
    with group(at, LEANING):
        box((width + 0.08, height + 0.08, 0.05), frame)
        box((width, height, 0.07), colour)
        mesh(points, faces, ink, (0, 0, 0.04), scale=size)


def clock(radius, at):
    """At five to eleven, just before the first tomato flies."""
    with group(at, (78, 0, 0), radius):
        cylinder(1, 0.08, "ffffff")
        torus(1, 0.11, YELLOW, (0, 0, 0.08))
        for hour in compass(np.arange(12) * np.pi / 6):
            sphere(0.06, INK, hour * 0.74 + (0, 0, 0.08), sides=6)
        for tip in ((-0.34, 0.56, 0.12), (-0.3, 0.3, 0.12)):
            limb((0, 0, 0.12), tip, 0.055, INK)
