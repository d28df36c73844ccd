"""Renders the scene to PIL images: a still, a big picture in strips, or a grid of frames."""

import fcntl
import math
import tempfile
import time
from pathlib import Path

import bpy
import numpy as np
from mathutils import Vector
from PIL import Image

from studio import scene
from studio.packing import pack
from studio.pictures import visible_box
from studio.shapes import ORIGIN, group
from studio.target import CACHE
from studio.view import ELEVATION, PIXELS_PER_UNIT

SAMPLES = 40
DRAFT_SAMPLES = 8
PIXELS_PER_RENDER = 2_500_000
# Each cell of a grid stands this many cell sizes nearer the camera than its neighbours to the
# left and above. The camera cannot tell, but no cell is then between another and the sun.
CELL_STAGGER = 3


def render_still(size, centre=ORIGIN, zoom=1.0, elevation=ELEVATION, azimuth=0, distance=None,
                 draft=False, samples=SAMPLES, strips=1):
    """The scene on a transparent ground, with `centre` in the middle of the picture.

    At `zoom` 1 a unit is 100 pixels. A `distance` gives perspective. Several `strips` let
    other renders take their turn in between.
    """
    scene.aim_camera(centre, size[0] / PIXELS_PER_UNIT / zoom, elevation, azimuth, distance)
    settings = bpy.context.scene.render
    settings.resolution_x, settings.resolution_y = size
    settings.resolution_percentage = 100
    settings.film_transparent = True
    settings.use_persistent_data = settings.use_border = strips > 1
    bpy.context.scene.cycles.samples = min(samples, DRAFT_SAMPLES) if draft else samples
    picture = Image.new("RGBA", size)
    rows = [size[1] * strip // strips for strip in range(strips + 1)]
    for top, bottom in zip(rows, rows[1:]):
        settings.border_min_y = max(0, 1 - (bottom + 1) / size[1])
        settings.border_max_y = min(1, 1 - (top - 1) / size[1])
        picture.paste(render_in_turn().crop((0, top, size[0], bottom)), (0, top))
    return picture


def render_fitted(size, margin=0.04, elevation=ELEVATION, azimuth=0, **options):
    """A still zoomed and centred so that the models fill it, less a share on each side."""
    axes = np.array(scene.camera_axes(elevation, azimuth))
    low, high = _bounds(axes)
    zoom = min(np.array(size) * (1 - 2 * margin) / (high - low)[:2]) / PIXELS_PER_UNIT
    return render_still(size, tuple((low + high) / 2 @ axes), zoom, elevation, azimuth, **options)


def render_frames(builders, box, window=None, zoom=1.0, elevation=ELEVATION, **options):
    """One picture of size `box` for each builder, whose origin lands on the box's centre.

    A builder is called without arguments and models one frame. Empty pixels cost time too:
    `window` (left, top, right, bottom) is the part of the box worth rendering. A frame that
    touches its edge is an error. The scene is emptied first.
    """
    left, top, right, bottom = window = window or (0, 0, *box)
    renders = math.ceil(len(builders) * (right - left) * (bottom - top) / PIXELS_PER_RENDER)
    batch = math.ceil(len(builders) / renders)
    frames = []
    for first in range(0, len(builders), batch):
        some = builders[first:first + batch]
        frames += render_windows(some, box, [window] * len(some), zoom, elevation, **options)
    return frames


def render_windows(builders, box, windows, zoom=1.0, elevation=ELEVATION, **options):
    """Like `render_frames`, but in one render, and each builder has a window of its own."""
    scene.clear()
    cells = [(right - left, bottom - top) for left, top, right, bottom in windows]
    corners, size = pack(cells)
    right, up, backward = scene.camera_axes(elevation)
    for build, corner, window in zip(builders, corners, windows):
        origin = Vector(corner) + Vector(box) / 2 - Vector(window[:2])
        x, y = (origin - Vector(size) / 2) / (PIXELS_PER_UNIT * zoom)
        with group(right * x - up * y + backward * (x + y) * CELL_STAGGER):
            build()
    grid = render_still(size, zoom=zoom, elevation=elevation, **options)
    scene.clear()
    frames = []
    for (x, y), (width, height), window in zip(corners, cells, windows):
        picture = grid.crop((x, y, x + width, y + height))
        _check_unclipped(picture, len(frames))
        frames.append(Image.new("RGBA", box))
        frames[-1].paste(picture, window[:2])
    return frames


def _check_unclipped(picture, index):
    seen = visible_box(picture)
    if seen and (0 in seen[:2] or seen[2] == picture.width or seen[3] == picture.height):
        picture.save(CACHE / "clipped.png")
        raise ValueError(f"frame {index} is clipped: it covers {seen} of {picture.size}; "
                         f"see {CACHE / 'clipped.png'}")


def _bounds(axes):
    """The least and greatest coordinates of all models along three axes."""
    extremes = []
    for points in scene.vertices():
        seen = points @ axes.T
        extremes += [seen.min(axis=0), seen.max(axis=0)]
    return np.min(extremes, axis=0), np.max(extremes, axis=0)


def render_in_turn():
    """A render takes every core, so builds that run side by side take turns."""
    CACHE.mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory() as folder, open(CACHE / "render.lock", "w") as lock:
        path = Path(folder) / "render.png"
        bpy.context.scene.render.filepath = str(path)
        fcntl.flock(lock, fcntl.LOCK_EX)
        start = time.monotonic()
        bpy.ops.render.render(write_still=True)
        fcntl.flock(lock, fcntl.LOCK_UN)
        print(f"  rendered in {time.monotonic() - start:.1f} s", flush=True)
        return Image.open(path).convert("RGBA")
