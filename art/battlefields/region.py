"""Areas of a battlefield, held as signed distances so that they combine and grow freely.

All positions and lengths are background pixels. A circle on the ground is an ellipse on the
screen, so distances are measured on the ground: a step down the screen counts 1 / SQUASH.
"""
import numpy as np
from contourpy import contour_generator
from PIL import Image, ImageDraw
from scipy import interpolate, ndimage

from studio.view import DEPTH_SCALE as SQUASH

CELL = 4
# The ground runs on past the picture, where trees stand whose crowns and shadows reach into it.
MARGIN = 320
FAR = 1e4


def noise(shape, cells, seed):
    """Smooth noise of about -1 to 1, with `cells` = (down, across) bumps over the array."""
    down, across = cells
    lattice = np.random.default_rng(seed).uniform(-1, 1, (int(down) + 2, int(across) + 2))
    picture = Image.fromarray(lattice.astype(np.float32))
    return np.asarray(picture.resize(shape[::-1], Image.BICUBIC, box=(0, 0, across, down)))


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def curve(points, closed=False):
    """A dense polyline that bends smoothly through the points."""
    points = np.array([*points, points[0]] if closed else points, float)
    along = np.r_[0, np.cumsum(np.hypot(*np.diff(points, axis=0).T))]
    spline = interpolate.CubicSpline(along, points, bc_type="periodic" if closed else "natural")
    return spline(np.linspace(0, along[-1], int(along[-1] / 8) + 2))


def stations(line, spacing):
    """Evenly spaced (x, y, heading) along a polyline; headings are degrees on the ground."""
    ground = np.array(line, float) / (1, SQUASH)
    along = np.r_[0, np.cumsum(np.hypot(*np.diff(ground, axis=0).T))]
    cuts = np.linspace(0, along[-1], max(round(along[-1] / spacing), 1) + 1)
    x, y = (np.interp(cuts, along, values) for values in ground.T)
    headings = np.degrees(np.arctan2(-np.diff(y), np.diff(x)))
    return list(zip((x[1:] + x[:-1]) / 2, (y[1:] + y[:-1]) / 2 * SQUASH, headings))


def ring(x, y, radius, start=0, end=360):
    """The polyline of a circle on the ground, or of its arc between two headings."""
    angles = np.radians(np.linspace(start, end, 97))
    return np.c_[x + radius * np.cos(angles), y - radius * SQUASH * np.sin(angles)]


class Grid:
    """The lattice that regions and heights are sampled on, and the shapes drawn on it."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.x = np.arange(-MARGIN, width + MARGIN + CELL, CELL, dtype=np.float32)[None, :]
        self.y = np.arange(-MARGIN, height + MARGIN + CELL, CELL, dtype=np.float32)[:, None]
        self.shape = (self.y.size, self.x.size)

    def index(self, x, y):
        """The (row, column) of the samples nearest to the positions."""
        row, column = (np.rint((np.asarray(v) + MARGIN) / CELL).astype(int) for v in (y, x))
        return np.clip(row, 0, self.shape[0] - 1), np.clip(column, 0, self.shape[1] - 1)

    def noise(self, size, seed):
        rows, columns = self.shape
        return noise(self.shape, (rows * CELL / size / SQUASH, columns * CELL / size), seed)

    def everywhere(self):
        return Region(self, np.full(self.shape, -FAR, np.float32))

    def nowhere(self):
        return ~self.everywhere()

    def disc(self, x, y, radius):
        return Region(self, np.hypot(self.x - x, (self.y - y) / SQUASH) - radius)

    def box(self, left, top, right, bottom, corner=0):
        across = np.maximum(left - self.x, self.x - right) + corner
        down = np.maximum(top - self.y, self.y - bottom) / SQUASH + corner
        outside = np.hypot(np.maximum(across, 0), np.maximum(down, 0))
        return Region(self, outside + np.minimum(np.maximum(across, down), 0) - corner)

    def polygon(self, points):
        return self.where(self._drawn("polygon", [points]))

    def blob(self, points):
        """The inside of a smooth loop through the points."""
        return self.polygon(curve(points, closed=True))

    def strokes(self, lines, width):
        distance = self._distance_to(self._drawn("line", lines))
        return Region(self, ndimage.gaussian_filter(distance, 1.5) - width / 2)

    def trail(self, points, width):
        """A band that bends smoothly through the points."""
        return self.strokes([curve(points)], width)

    def patches(self, size, share, seed):
        """Irregular islands about `size` across that cover `share` of the ground."""
        field = self.noise(size, seed) + 0.4 * self.noise(size / 2.7, seed + 1)
        return Region(self, (field - np.quantile(field[::4, ::4], share)) * size / 2)

    def where(self, mask):
        if not mask.any():
            return self.nowhere()
        distance = self._distance_to(mask) - self._distance_to(~mask)
        return Region(self, ndimage.gaussian_filter(distance, 1.2))

    def _drawn(self, shape, outlines):
        picture = Image.new("1", self.shape[::-1])
        draw = getattr(ImageDraw.Draw(picture), shape)
        for points in outlines:
            draw([(round((x + MARGIN) / CELL), round((y + MARGIN) / CELL)) for x, y in points], 1)
        return np.asarray(picture)

    @staticmethod
    def _distance_to(mask):
        distance = ndimage.distance_transform_edt(~mask, sampling=(CELL / SQUASH, CELL))
        return distance.astype(np.float32)


class Region:
    """An area: `distance` is negative inside it. Combine with |, &, - and ~."""

    def __init__(self, grid, distance):
        self.grid, self.distance = grid, distance

    def __or__(self, other):
        return Region(self.grid, np.minimum(self.distance, other.distance))

    def __and__(self, other):
        return Region(self.grid, np.maximum(self.distance, other.distance))

    def __invert__(self):
        return Region(self.grid, -self.distance)

    def __sub__(self, other):
        return self & ~other

    @property
    def mask(self):
        return self.distance < 0

    def contains(self, x, y):
        return self.distance[self.grid.index(x, y)] < 0

    def grown(self, amount):
        return Region(self.grid, self.distance - amount)

    def band(self, inner, outer):
        """What lies between two distances from the edge; negative distances are inside."""
        return self.grown(outer) - self.grown(inner)

    def moved(self, across, down):
        cells = (down / CELL, across / CELL)
        return Region(self.grid, ndimage.shift(self.distance, cells, order=1, mode="nearest"))

    def rough(self, amount, size, seed=0):
        """With an edge that wanders by `amount`, in bumps about `size` long."""
        return self.grown(amount * self.grid.noise(size, seed))

    def rounded(self, radius):
        """Without corners, necks or crumbs tighter than the radius."""
        opened = self.grid.where(self.grid.where(self.mask).distance < -radius).grown(radius)
        return self.grid.where(opened.distance < radius).grown(-radius)

    def fade(self, width):
        """0 outside, rising smoothly to 1 at `width` inside the edge."""
        return smoothstep(0, width, -self.distance)

    def outlines(self):
        """The edges as polylines."""
        lines = contour_generator(self.grid.x[0], self.grid.y[:, 0], self.distance).lines(0)
        return [line for line in lines if len(line) > 8]
