"""Turns a staged field into a Blender scene and renders it."""
import importlib
import tempfile
from functools import cache

import bpy
import numpy as np
from PIL import Image
from scipy.spatial import ConvexHull

from battlefields.field import Field
from studio import painted
from studio.materials import new_material
from studio.pictures import save_jpeg
from studio.scenery import render_scenery
from studio.shapes import place
from studio.view import HEIGHT_SCALE, PIXELS_PER_UNIT, ground_point

DRAFT_SCALE = 0.4
JPEG_QUALITY = 82
SAMPLES = 9
DRAFT_SAMPLES = 4
GROUND_STRIDE = 2
HULL_POINTS = 80
# Sun and sky together light level ground to 1.3 times its colour; the canvas is painted as seen.
GROUND_EXPOSURE = 0.8
PROP_EXPOSURES = (0.84, 0.96)
# Every surface glows faintly, so that the shade under trees stays coloured and cool.
AMBIENT = (0.05, 0.065, 0.09)
UNIT_SQUARE = np.array([(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)])


def battlefield(name, draft, number, module):
    """Saves the picture of a level, staged by the `stage(field)` of a module."""
    picture, size = picture_of(number, module, DRAFT_SCALE if draft else 1.0)
    save_jpeg(picture.resize(size, Image.LANCZOS), name, JPEG_QUALITY)


def picture_of(number, module, scale):
    """The render at a scale, and the level's full size."""
    field = Field(number, scale, _hull)
    importlib.import_module(module).stage(field)
    texture = field.canvas.image()
    with tempfile.NamedTemporaryFile(suffix=".bmp") as file:
        texture.save(file.name)
        _add_ground(field, bpy.data.images.load(file.name))
        for model, poses in field.poses.items():
            _add_props(field, model, poses)
        centre = ground_point(field.width / 2, field.height / 2)
        picture = render_scenery(texture.size, centre, texture.width / field.width,
                                 DRAFT_SAMPLES if scale < 1 else SAMPLES)
    return picture, (field.width, field.height)


def _world(x, y, height):
    """The points that show at pixels (x, y) and stand `height` screen pixels up."""
    across, away, _ = ground_point(x, y + height)
    return np.stack(np.broadcast_arrays(across, away, height / PIXELS_PER_UNIT / HEIGHT_SCALE), -1)


@cache
def _shape(model):
    return painted.flattened(model)


@cache
def _hull(model):
    """The outermost points of a model in a sample of directions."""
    vertices = _shape(model).vertices
    corners = vertices[ConvexHull(vertices, qhull_options="QJ").vertices]
    directions = np.random.default_rng(0).normal(size=(3, HULL_POINTS * 4))
    return corners[np.unique((corners @ directions).argmax(axis=0))]


def _diffuse(name):
    """A plain diffuse material, with the node that scales its colour (colour in, exposure in)."""
    material, tree, _ = new_material(name)
    exposure = tree.nodes.new("ShaderNodeVectorMath")
    exposure.operation = "SCALE"
    surface = tree.nodes.new("ShaderNodeBsdfDiffuse")
    tree.links.new(exposure.outputs[0], surface.inputs["Color"])
    glow = tree.nodes.new("ShaderNodeVectorMath")
    glow.operation, glow.inputs[1].default_value = "MULTIPLY", AMBIENT
    both = tree.nodes.new("ShaderNodeAddShader")
    tree.links.new(exposure.outputs[0], glow.inputs[0])
    tree.links.new(glow.outputs[0], both.inputs[0])
    tree.links.new(surface.outputs[0], both.inputs[1])
    tree.links.new(both.outputs[0], tree.nodes["Material Output"].inputs["Surface"])
    colour = tree.nodes.new("ShaderNodeAttribute")
    colour.attribute_name = "colour"
    return material, tree, colour.outputs["Color"], exposure


@cache
def _prop_material():
    """Each copy of a prop is a shade lighter or darker than its neighbours."""
    material, tree, colour, exposure = _diffuse("prop")
    shade = tree.nodes.new("ShaderNodeMapRange")
    shade.inputs["To Min"].default_value, shade.inputs["To Max"].default_value = PROP_EXPOSURES
    tree.links.new(tree.nodes.new("ShaderNodeObjectInfo").outputs["Random"], shade.inputs[0])
    tree.links.new(shade.outputs[0], exposure.inputs["Scale"])
    tree.links.new(colour, exposure.inputs[0])
    return material


def _add_ground(field, image):
    """The ground's vertex colours hold where each vertex lies on the canvas."""
    material, tree, position, exposure = _diffuse("ground")
    texture = tree.nodes.new("ShaderNodeTexImage")
    texture.image, texture.extension, texture.interpolation = image, "EXTEND", "Closest"
    exposure.inputs["Scale"].default_value = GROUND_EXPOSURE
    tree.links.new(position, texture.inputs[0])
    tree.links.new(texture.outputs["Color"], exposure.inputs[0])
    x, y, heights = (values[::-GROUND_STRIDE, ::GROUND_STRIDE]
                     for values in np.broadcast_arrays(field.x, field.y, field.relief.heights))
    on_canvas = np.stack([x / field.width, 1 - y / field.height, 0 * x], -1)
    painted.show(painted.Painted(_world(x, y, heights).reshape(-1, 3),
                                 painted.grid_triangles(*x.shape), on_canvas.reshape(-1, 3)),
                 material)


def _add_props(field, model, poses):
    """Blender copies a child onto every face of its parent, turned and scaled like the face."""
    x, y, turn, size, lift = np.array([(p.x, p.y, p.turn, p.size, p.lift) for p in poses]).T
    spin = (size * np.exp(1j * np.radians(turn)))[:, None] * (UNIT_SQUARE @ (1, 1j))
    corners = (_world(x, y, field.relief.at(x, y) + lift)[:, None]
               + np.stack([spin.real, spin.imag, 0 * spin.real], -1))
    faces = bpy.data.meshes.new("poses")
    faces.from_pydata(corners.reshape(-1, 3).tolist(), [],
                      np.arange(4 * len(poses)).reshape(-1, 4).tolist())
    carrier = place(faces)
    carrier.instance_type, carrier.use_instance_faces_scale = "FACES", True
    carrier.show_instancer_for_render = False
    painted.show(_shape(model), _prop_material()).parent = carrier
