"""The colour of the ground, painted pixel by pixel as it will show in full sun."""
import numpy as np
from PIL import Image

from battlefields.region import CELL, MARGIN, SQUASH, noise, smoothstep
from studio import palette


def rgb(colour):
    return np.array(palette.rgb(colour), np.float32) / 255


class Patch:
    """The pixels that one coat of paint touches, as flat arrays.

    `x` and `y` are on the ground (`y` is stretched), so patterns lie down in perspective by
    themselves. `depth` is how far each pixel lies inside the region.
    """

    def __init__(self, window, scale, touched, depth):
        self._window, self._touched, self.depth = window, touched, depth
        left, top, _, _ = window
        rows, columns = np.nonzero(touched)
        self.x = left + columns.astype(np.float32) / scale
        self.y = (top + rows.astype(np.float32) / scale) / SQUASH

    def noise(self, size, seed, stretch=1.0):
        """Noise in bumps `size` across and `stretch` times as deep."""
        left, top, right, bottom = self._window
        cells = ((bottom - top) / (size * SQUASH * stretch), (right - left) / size)
        return noise(self._touched.shape, cells, seed)[self._touched]


class Canvas:
    def __init__(self, grid, scale):
        self.grid, self.scale = grid, scale
        self.pixels = np.zeros((round(grid.height * scale), round(grid.width * scale), 3), "f4")

    def paint(self, region, paint, soft=1.2, opacity=1.0):
        """Lays a hex colour or a paint (see paints.py) on a region, blurring its edge by `soft`."""
        soft = max(soft, 0.8 / self.scale)
        bounds = self._bounds(region.distance < soft + CELL)
        if bounds is None:
            return
        left, top, right, bottom = (round(edge * self.scale) for edge in bounds)
        view = self.pixels[top:bottom, left:right]
        box = [(edge / self.scale + MARGIN) / CELL + 0.5 for edge in (left, top, right, bottom)]
        field = Image.fromarray(region.distance.astype(np.float32))
        distance = np.asarray(field.resize(view.shape[1::-1], Image.BILINEAR, box=box))
        touched = distance < soft
        depth = -distance[touched]
        if callable(paint):
            colour = paint(Patch(bounds, self.scale, touched, depth))
        else:
            colour = rgb(paint)
        under = view[touched]
        cover = opacity * smoothstep(-soft, soft, depth)
        view[touched] = under + (colour - under) * cover[:, None]

    def image(self):
        return Image.fromarray((np.clip(self.pixels, 0, 1) * 255 + 0.5).astype(np.uint8))

    def _bounds(self, mask):
        """The (left, top, right, bottom) of the mask within the picture, if any of it is."""
        if not mask.any():
            return None
        xs, ys = self.grid.x[0, mask.any(axis=0)], self.grid.y[mask.any(axis=1), 0]
        left, top = max(float(xs[0]), 0), max(float(ys[0]), 0)
        right, bottom = min(float(xs[-1]), self.grid.width), min(float(ys[-1]), self.grid.height)
        return (left, top, right, bottom) if min(right - left, bottom - top) > CELL else None
