"""Modelling primitives.

Each adds one object to the innermost open `group` and returns it. All take `at`, `rot` (XYZ
degrees) and `scale` (one number or three). A paint is a colour, a palette.Paint or a Blender
material. Equal shapes share one mesh, whatever their colour.
"""

import math
from contextlib import contextmanager

import bmesh
import bpy
from mathutils import Vector

from studio import geometry
from studio.materials import finish_material, shadow_material
from studio.palette import Paint, linear

ORIGIN = (0, 0, 0)
SIDES = 24
BEVEL = 0.02
CREASE_ANGLE = 50
WELD_DISTANCE = 1e-5

_meshes = {}
_parents = [None]
_collections = []


def place(data, at=ORIGIN, rot=ORIGIN, scale=1):
    """Adds an object with any Blender data, or an empty for None."""
    thing = bpy.data.objects.new(f"part{len(bpy.data.objects)}", data)
    thing.location = at
    thing.rotation_euler = [math.radians(angle) for angle in rot]
    thing.scale = _triple(scale)
    thing.parent = _parents[-1]
    (_collections[-1] if _collections else bpy.context.scene.collection).objects.link(thing)
    return thing


@contextmanager
def group(at=ORIGIN, rot=ORIGIN, scale=1):
    """Whatever is made inside the `with` block is placed relative to this."""
    _parents.append(place(None, at, rot, scale))
    try:
        yield _parents[-1]
    finally:
        _parents.pop()


def prototype(build, *args, **kwargs):
    """Builds a model once, off stage, for `instance` to show any number of times."""
    _collections.append(bpy.data.collections.new("prototype"))
    _parents.append(None)
    build(*args, **kwargs)
    _parents.pop()
    return _collections.pop()


def instance(model, at=ORIGIN, rot=ORIGIN, scale=1):
    thing = place(None, at, rot, scale)
    thing.instance_type, thing.instance_collection = "COLLECTION", model
    return thing


def box(size, paint, at=ORIGIN, bevel=BEVEL, **pose):
    """Centred on `at`."""
    return _shape(paint, geometry.rounded_box, (_triple(size), max(bevel, 1e-3)), at, **pose)


def sphere(radius, paint, at=ORIGIN, rot=ORIGIN, scale=1, sides=SIDES):
    """Three radii make an ellipsoid."""
    radii = [r * s for r, s in zip(_triple(radius), _triple(scale))]
    return _shape(paint, _unit_sphere, (sides,), at, rot=rot, scale=radii)


def cylinder(radius, height, paint, at=ORIGIN, bevel=BEVEL, sides=SIDES, **pose):
    """Stands on `at`."""
    return cone(radius, radius, height, paint, at, bevel, sides, **pose)


def cone(bottom, top, height, paint, at=ORIGIN, bevel=BEVEL, sides=SIDES, **pose):
    """Stands on `at`; `bottom` and `top` are radii."""
    return lathe(geometry.cylinder_profile(bottom, top, height, bevel), paint, at, sides, **pose)


def torus(radius, thickness, paint, at=ORIGIN, sides=SIDES, **pose):
    """Lies flat about `at`; `thickness` is the radius of its tube."""
    profile = tuple(geometry.arc((radius, 0), thickness, 0, 360, 12)[:-1])
    return _shape(paint, geometry.revolve, (profile, sides, True), at, **pose)


def lathe(profile, paint, at=ORIGIN, sides=SIDES, smooth=1, **pose):
    """Turns (radius, z) points, bottom first, about Z. `smooth` > 1 curves through them."""
    profile = geometry.spline(profile, smooth) if smooth > 1 else profile
    return _shape(paint, geometry.revolve, (_frozen(profile), sides), at, **pose)


def limb(start, end, radius, paint, end_radius=None):
    """A capsule between two points."""
    length, pose = _span(start, end)
    path = ((0, 0, 0, radius), (0, 0, length, radius if end_radius is None else end_radius))
    return _shape(paint, geometry.sweep, (path, 16), start, **pose)


def rod(start, end, radius, paint, end_radius=None, bevel=BEVEL, sides=SIDES):
    """A flat-ended cylinder or cone between two points."""
    length, pose = _span(start, end)
    top = radius if end_radius is None else end_radius
    return cone(radius, top, length, paint, start, bevel, sides, **pose)


def tube(points, radius, paint, at=ORIGIN, smooth=5, sides=10, **pose):
    """Curves through the points; `radius` is one number, or one for each point."""
    radii = radius if hasattr(radius, "__len__") else [radius] * len(points)
    path = geometry.spline([(*point, r) for point, r in zip(points, radii)], smooth)
    return _shape(paint, geometry.sweep, (_frozen(path), sides), at, **pose)


def extrude(outline, depth, paint, at=ORIGIN, bevel=BEVEL, **pose):
    """An (x, y) outline, `depth` thick about z = 0. rot=(90, 0, 0) stands it up facing us."""
    arguments = (_frozen(outline), depth, bevel)
    return _shape(paint, geometry.prism, arguments, at, crease=12, **pose)


def mesh(vertices, faces, paint, at=ORIGIN, crease=CREASE_ANGLE, **pose):
    """Any surface. Edges sharper than `crease` degrees stay sharp."""
    arguments = (_frozen(vertices), tuple(map(tuple, faces)))
    return _shape(paint, _as_given, arguments, at, crease=crease, **pose)


def blob_shadow(radius, at=ORIGIN, opacity=0.4, rot=ORIGIN):
    """A soft patch of shade on the ground; `radius` is one number or (x, y)."""
    radii = (*radius, 1) if hasattr(radius, "__len__") else radius
    blob = lathe(((1, 0), (0, 0)), shadow_material(opacity), at, rot=rot, scale=radii)
    blob.visible_shadow = blob.visible_diffuse = blob.visible_glossy = False
    return blob


def shadow_catcher(size=100):
    """Ground that shows only the true shadows cast on it. Renders several times slower."""
    ground = lathe(((size, 0), (0, 0)), "b0a080")
    ground.is_shadow_catcher = True
    return ground


def _shape(paint, generate, arguments, at, crease=CREASE_ANGLE, **pose):
    paint = Paint(paint) if isinstance(paint, str) else paint
    material = finish_material(paint.finish) if isinstance(paint, Paint) else paint
    key = (generate, arguments, crease, material.name)
    if key not in _meshes:
        _meshes[key] = _new_mesh(*generate(*arguments), material, crease)
    thing = place(_meshes[key], at, **pose)
    if isinstance(paint, Paint):
        thing["colour"] = linear(paint.colour)
    return thing


def _new_mesh(vertices, faces, material, crease):
    data = bpy.data.meshes.new(f"shape{len(_meshes)}")
    data.from_pydata([tuple(vertex) for vertex in vertices], [], faces)
    solid = bmesh.new()
    solid.from_mesh(data)
    bmesh.ops.remove_doubles(solid, verts=solid.verts, dist=WELD_DISTANCE)
    solid.normal_update()
    sharp = [edge for edge in solid.edges if edge.calc_face_angle(0) > math.radians(crease)]
    bmesh.ops.split_edges(solid, edges=sharp)
    solid.to_mesh(data)
    solid.free()
    data.polygons.foreach_set("use_smooth", [True] * len(data.polygons))
    data.materials.append(material)
    return data


def _unit_sphere(sides):
    return geometry.revolve(geometry.arc((0, 0), 1, -90, 90, sides // 2), sides)


def _as_given(vertices, faces):
    return vertices, faces


def _span(start, end):
    """The length of a segment and the pose that turns +Z along it."""
    axis = Vector(end) - Vector(start)
    turn = axis.to_track_quat("Z", "Y").to_euler()
    return max(round(axis.length, 3), 1e-3), {"rot": [math.degrees(angle) for angle in turn]}


def _triple(value):
    return tuple(value) if hasattr(value, "__len__") else (value,) * 3


def _frozen(points):
    return tuple(tuple(round(float(c), 5) for c in point) for point in points)
