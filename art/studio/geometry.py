"""Vertices and faces of the primitive shapes."""

import math

import bmesh
from mathutils import Vector

BEVEL_SEGMENTS = 3


def skin(rings, closed=False):
    """Joins equally long rings of points; `closed` joins the last ring to the first."""
    sides = len(rings[0])
    faces = []
    for ring in range(len(rings) - (not closed)):
        low, high = ring * sides, (ring + 1) % len(rings) * sides
        faces += [(low + side, low + (side + 1) % sides, high + (side + 1) % sides, high + side)
                  for side in range(sides)]
    return [point for ring in rings for point in ring], faces


def revolve(profile, sides, closed=False):
    """Turns (radius, z) points about Z."""
    angles = [math.tau * side / sides for side in range(sides)]
    return skin([[(radius * math.cos(a), radius * math.sin(a), z) for a in angles]
                 for radius, z in profile], closed)


def arc(centre, radius, start, end, steps):
    """Points of the plane along a circle, from one angle to another in degrees."""
    angles = (math.radians(start + (end - start) * step / steps) for step in range(steps + 1))
    return [(centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)) for a in angles]


def cylinder_profile(bottom, top, height, bevel):
    """From z = 0 up, with both rims rounded. The extra points keep the faces looking flat."""
    bevel = min(bevel, height * 0.49)
    low, high = min(bevel, bottom * 0.9), min(bevel, top * 0.9)
    lower = arc((bottom - low, low), low, -90, 0, BEVEL_SEGMENTS)
    upper = arc((top - high, height - high), high, 0, 90, BEVEL_SEGMENTS)
    wall = [tuple(a + (b - a) * t for a, b in zip(lower[-1], upper[0])) for t in (0.03, 0.97)]
    return [(0, 0), (lower[0][0] * 0.97, 0), *lower, *wall, *upper,
            (upper[-1][0] * 0.97, height), (0, height)]


def rounded_box(size, bevel):
    """A cube's grid pushed out to the bevel, with a support line that keeps each face flat."""
    bevel = min(bevel, min(size) * 0.49)
    inner = [side / 2 - bevel for side in size]
    cuts = [[sign * value for sign in (-1, 1)
             for value in (half * 0.98, half, half + bevel * 0.45, half + bevel)[::sign]]
            for half in inner]
    vertices, faces = [], []
    for axis in range(3):
        across, along = (axis + 1) % 3, (axis + 2) % 3
        for sign in (-1, 1):
            first, count = len(vertices), len(cuts[0])
            for u in cuts[across]:
                for v in cuts[along]:
                    point = Vector()
                    point[axis], point[across], point[along] = sign * size[axis] / 2, u, v
                    core = Vector([max(-half, min(half, c)) for c, half in zip(point, inner)])
                    vertices.append(core + (point - core).normalized() * bevel)
            corners = (first + i * count + j for i in range(count - 1) for j in range(count - 1))
            faces += [(c, c + count, c + count + 1, c + 1)[::sign] for c in corners]
    return vertices, faces


def prism(outline, depth, bevel):
    """An outline of the XY plane, `depth` thick about z = 0."""
    solid = bmesh.new()
    vertices, faces = skin([[(x, y, z) for x, y in outline] for z in (-depth / 2, depth / 2)])
    count = len(outline)
    corners = [solid.verts.new(vertex) for vertex in vertices]
    for face in (*faces, range(count)[::-1], range(count, 2 * count)):
        solid.faces.new([corners[index] for index in face])
    bmesh.ops.recalc_face_normals(solid, faces=solid.faces)
    if bevel:
        rims = [edge for edge in solid.edges if edge.calc_face_angle(0) > math.radians(50)]
        bmesh.ops.bevel(solid, geom=rims, offset=min(bevel, depth * 0.45), affect="EDGES",
                        segments=BEVEL_SEGMENTS, profile=0.5, clamp_overlap=True)
    solid.verts.index_update()
    result = ([tuple(vertex.co) for vertex in solid.verts],
              [[vertex.index for vertex in face.verts] for face in solid.faces])
    solid.free()
    return result


def spline(points, steps):
    """A Catmull-Rom curve through points of any dimension."""
    padded = [Vector(point) for point in (points[0], *points, points[-1])]
    curve = []
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            curve.append(b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d
                                                     + t * (3 * (b - c) + d - a))))
    return [*curve, padded[-1]]


def sweep(path, sides):
    """A round-ended tube along (x, y, z, radius) points."""
    centres = [Vector(point[:3]) for point in path]
    last = len(path) - 1
    normal = (centres[1] - centres[0]).orthogonal()
    cap = arc((0, 0), 1, 0, 90, 3)
    rings = []
    for index, centre in enumerate(centres):
        tangent = (centres[min(index + 1, last)] - centres[max(index - 1, 0)]).normalized()
        normal = (normal - tangent * normal.dot(tangent)).normalized()
        binormal = tangent.cross(normal)
        sections = {0: [(r, -z) for r, z in reversed(cap)], last: cap}.get(index, [(1, 0)])
        for radius, shift in sections:
            rings.append([centre + (tangent * shift + normal * x + binormal * y) * path[index][3]
                          for x, y in arc((0, 0), radius, 0, 360, sides)[:-1]])
    return skin(rings)
