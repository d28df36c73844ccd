"""Renders big opaque pictures cheaply: few samples, in strips, with the grain filtered out."""

import math
import tempfile
from pathlib import Path

import bpy
import numpy as np
from PIL import Image

from studio import scene
from studio.denoise import denoise
from studio.render import render_in_turn
from studio.view import ELEVATION, PIXELS_PER_UNIT

SAMPLES = 12
BOUNCES = 2
PIXELS_PER_STRIP = 5_600_000
PASSES = ("Image", "DiffCol", "Normal")


def render_scenery(size, centre, zoom=1.0, samples=SAMPLES):
    """An RGB picture of a scene of diffuse surfaces, with `centre` in its middle."""
    scene.aim_camera(centre, size[0] / PIXELS_PER_UNIT / zoom, ELEVATION)
    settings, cycles = bpy.context.scene.render, bpy.context.scene.cycles
    settings.resolution_x, settings.resolution_y = size
    settings.resolution_percentage = 100
    settings.use_persistent_data = settings.use_border = settings.use_crop_to_border = True
    cycles.samples, cycles.max_bounces, cycles.use_adaptive_sampling = samples, BOUNCES, False
    cycles.use_auto_tile = False
    count = math.ceil(size[0] * size[1] / PIXELS_PER_STRIP)
    rows = [size[1] * strip // count for strip in range(count + 1)]
    with tempfile.TemporaryDirectory() as folder:
        _write_passes_to(folder)
        strips = [_strip(Path(folder), low, high) for low, high in zip(rows, rows[1:])]
    colour = denoise(*(np.concatenate(layers)[::-1] for layers in zip(*strips)))
    return Image.fromarray(_srgb_bytes(colour))


def _write_passes_to(folder):
    layer = bpy.context.view_layer
    layer.use_pass_diffuse_color = layer.use_pass_normal = True
    bpy.context.scene.use_nodes = True
    tree = bpy.context.scene.node_tree
    output = tree.nodes.new("CompositorNodeOutputFile")
    output.base_path = folder
    output.format.file_format, output.format.exr_codec = "OPEN_EXR", "NONE"
    for name in PASSES:
        tree.links.new(tree.nodes["Render Layers"].outputs[name], output.file_slots.new(name))


def _strip(folder, low, high):
    """The passes of the rows from `low` to `high`, counted from the bottom as Blender does."""
    settings = bpy.context.scene.render
    # A quarter of a row keeps Blender's rounding off the neighbouring row.
    settings.border_min_y, settings.border_max_y = (
        (row + 0.25) / settings.resolution_y for row in (low, high))
    render_in_turn()
    return [_load(next(folder.glob(name + "*.exr"))) for name in PASSES]


def _load(path):
    picture = bpy.data.images.load(str(path))
    width, height = picture.size
    pixels = np.empty((height, width, 4), np.float32)
    picture.pixels.foreach_get(pixels.ravel())
    bpy.data.images.remove(picture)
    return pixels[..., :3]


def _srgb_bytes(colour):
    levels = np.linspace(0, 1, 4096)
    encoded = np.where(levels < 0.0031308, levels * 12.92, 1.055 * levels ** (1 / 2.4) - 0.055)
    return np.rint(encoded * 255).astype(np.uint8)[(np.clip(colour, 0, 1) * 4095).astype(np.uint16)]
