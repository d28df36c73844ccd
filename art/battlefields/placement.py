"""Decides where a prop may stand, so that it cuts through nothing and hides nothing."""
from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageDraw
from scipy.spatial import ConvexHull

from battlefields.region import CELL, SQUASH
from studio.view import PIXELS_PER_UNIT

# A shrub may overlap a landmark by this many cells; a tree's crown is far more than that.
GLIMPSE = 60


@dataclass(frozen=True)
class Pose:
    """Where a prop's origin shows on the screen, its turn in degrees, its scale, and its
    height above the ground in pixels."""
    x: float
    y: float
    turn: float = 0
    size: float = 1
    lift: float = 0


class Placement:
    def __init__(self, grid, in_play):
        self.grid = grid
        self._in_play = in_play.mask
        self.taken = in_play.mask
        self._built_on = np.zeros(grid.shape, bool)
        # For each cell that shows a landmark, the screen height of that landmark's foot.
        self._landmark_foot = np.full(grid.shape, np.inf, np.float32)

    def reserve(self, region):
        self.taken |= region.mask

    def keep_in_view(self, region):
        self._landmark_foot[region.mask] = -np.inf

    def objection(self, hull, pose, crowd=1.0, ground=None):
        """Why a prop with this convex hull cannot take the pose, or None if it can.

        `crowd` shrinks the footprint, for crowns that may mingle. `ground` replaces the mask of
        what is reserved, for props that belong on reserved ground, such as boats.
        """
        barred = self.taken if ground is None else ground
        foot = self.grid.index(pose.x, pose.y)
        if barred[foot] or self._built_on[foot]:
            return "stands on taken ground"
        footprint = self._outline(hull * (crowd, crowd, 0), pose)
        if barred[footprint].any() or self._built_on[footprint].any():
            return "cuts through something"
        silhouette = self._outline(hull, pose)
        if self._in_play[silhouette].any():
            return "covers a road or a slot"
        if ground is None and (self._landmark_foot[silhouette] < pose.y).sum() > GLIMPSE:
            return "hides a landmark"
        return None

    def covers_play(self, hull, pose):
        return self._in_play[self._outline(hull, pose)].any()

    def occupy(self, hull, pose, crowd=1.0, landmark=False):
        footprint = self._outline(hull * (crowd, crowd, 0), pose)
        self.taken[footprint] = self._built_on[footprint] = True
        if landmark:
            self._landmark_foot[self._outline(hull, pose)] = pose.y

    def _outline(self, points, pose):
        """The (rows, columns) of the cells that the points' hull covers on the screen."""
        cos, sin = np.cos(np.radians(pose.turn)), np.sin(np.radians(pose.turn))
        x, y, z = points.T * pose.size * PIXELS_PER_UNIT
        screen = np.c_[x * cos - y * sin, -(x * sin + y * cos + z) * SQUASH] / CELL
        corners = screen[ConvexHull(screen, qhull_options="QJ").vertices]
        low = np.floor(corners.min(axis=0))
        picture = Image.new("1", tuple(int(v) + 2 for v in corners.max(axis=0) - low))
        ImageDraw.Draw(picture).polygon([tuple(p) for p in np.rint(corners - low)], 1, 1)
        rows, columns = np.nonzero(np.asarray(picture))
        # From a whole cell: halves round to even, which would leave every other cell uncovered.
        left, top = (np.rint(np.array((pose.x, pose.y)) / CELL) + low) * CELL
        return self.grid.index(left + columns * CELL, top + rows * CELL)
