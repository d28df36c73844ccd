"""Renders models in every direction of a set, and names the pictures."""

import math
from functools import partial

import numpy as np
from scipy.spatial import ConvexHull

from studio import scene
from studio.render import render_windows
from studio.shapes import group
from studio.sheets import frame_name
from studio.view import ELEVATION, PIXELS_PER_UNIT, directions, facing

MARGIN = 5
PIXELS_PER_RENDER = 4_000_000
# A pose may depend on its heading; these are enough to find how far it reaches.
TRIAL_HEADINGS = (0, 60, 120, 180)


def render_turned(poses, count, finish, box=None, every=1, elevation=ELEVATION, **options):
    """{frame name: finish(picture)} of each `pose(heading)` in `count` directions.

    With `every` 2 only alternate directions are rendered, and each stands for the next as well.
    Without a `box`, the frames are as small as will hold them all.
    """
    angles = directions(count)
    headings = [facing(angle) for angle in angles[::every]]
    hulls = [_hull(pose) for pose in poses]
    builders = [partial(_turned, pose, heading) for heading in headings for pose in poses]
    extents = np.array([_extent(hull, heading, elevation)
                        for heading in headings for hull in hulls])
    box = box or tuple(2 * int(half) for half in np.abs(extents).reshape(-1, 2).max(axis=0))
    windows = np.clip(extents + np.tile(box, 2) // 2, 0, np.tile(box, 2)).tolist()
    area = sum((right - left) * (bottom - top) for left, top, right, bottom in windows)
    batch = math.ceil(len(builders) / math.ceil(area / PIXELS_PER_RENDER))
    pictures = []
    for first in range(0, len(builders), batch):
        some = slice(first, first + batch)
        pictures += map(finish, render_windows(builders[some], box, windows[some],
                                               elevation=elevation, **options))
    return {frame_name(number + 1, angle): pictures[index // every * len(poses) + number]
            for index, angle in enumerate(angles) for number in range(len(poses))}


def _turned(pose, heading):
    with group(rot=(0, 0, heading)):
        pose(heading)


def _hull(pose):
    """The outermost points of a pose, in pixels."""
    scene.clear()
    for heading in TRIAL_HEADINGS:
        pose(heading)
    points = np.concatenate(list(scene.vertices())) * PIXELS_PER_UNIT
    return points[ConvexHull(points).vertices]


def _extent(hull, heading, elevation):
    """Left, top, right and bottom on the screen, from the origin."""
    right, up, _ = scene.camera_axes(elevation, -heading)
    seen = hull @ np.array([right, -up]).T
    return np.rint([*(seen.min(axis=0) - MARGIN), *(seen.max(axis=0) + MARGIN)]).astype(int)
