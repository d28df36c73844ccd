"""A canvas on which round blobs melt into one glossy, lit body."""
import math
from typing import NamedTuple

import numpy as np
from PIL import Image
from scipy.ndimage import gaussian_filter, shift

from studio.pictures import FAINTEST_ALPHA

OVERSAMPLING = 2
# Towards the lamp in picture space (x right, y down, z at the viewer): up and to the left.
LIGHT = np.array([-0.45, -0.6, 0.66])
HALF_VECTOR = (LIGHT + (0, 0, 1)) / np.linalg.norm(LIGHT + (0, 0, 1))
SHINE_EXPONENT = 70
# Blur radii in pixels whose sum rounds a small drop and a wide puddle alike.
BEVELS = (1.0, 2.4, 5.0)
SHADOW_COLOUR = (70, 18, 8)
SHADOW_OFFSET = (1.6, 0.8)


class Blob(NamedTuple):
    """An ellipse, in pixels from the centre of the picture with y downwards."""
    x: float
    y: float
    radius: float
    squash: float = 1.0
    angle: float = 0.0


class Substance(NamedTuple):
    """How a body looks: its colours, how far its blobs reach for each other, and its shine."""
    dark: tuple
    light: tuple
    melt: float
    gloss: float
    relief: float = 3.2


JUICE = Substance((168, 14, 10), (255, 58, 30), melt=1.7, gloss=0.95)
PUDDLE = Substance((166, 16, 10), (246, 54, 28), melt=2.2, gloss=0.75, relief=2.3)
PULP = Substance((236, 56, 26), (255, 126, 66), melt=1.6, gloss=0.35, relief=1.6)
SKIN = Substance((140, 8, 8), (238, 34, 24), melt=0.8, gloss=1.0, relief=4.0)
SEED = Substance((236, 170, 50), (255, 240, 160), melt=0.2, gloss=0.3)
LEAF = Substance((28, 100, 24), (104, 196, 56), melt=0.5, gloss=0.3)
GLINT = Substance((255, 190, 40), (255, 246, 170), melt=0.5, gloss=0.6)
SMOKE = Substance((206, 200, 208), (255, 255, 255), melt=2.5, gloss=0.0, relief=7.0)


class Canvas:
    """Bodies are painted back to front; colours are kept premultiplied by their alpha."""

    def __init__(self, size):
        self.size = size
        self.shape = (size[1] * OVERSAMPLING, size[0] * OVERSAMPLING)
        self.pixels = np.zeros(self.shape + (4,), np.float32)

    def paint(self, blobs, substance, shadow=0.0):
        """Melt the blobs into one body, above a contact shadow of the given strength."""
        cover = self._cover(blobs, substance.melt)
        rows, columns = np.nonzero(cover)
        if not len(rows):
            return
        margin = 6 * OVERSAMPLING
        window = np.s_[max(rows.min() - margin, 0):rows.max() + margin,
                       max(columns.min() - margin, 0):columns.max() + margin]
        cover = cover[window]
        if shadow:
            cast = shift(cover, np.multiply(SHADOW_OFFSET, OVERSAMPLING), order=0)
            self._lay(window, SHADOW_COLOUR, gaussian_filter(cast, OVERSAMPLING) * shadow)
        self._lay(window, _shade(cover, substance), cover)

    def image(self, opacity=1.0):
        """The finished picture at its true size."""
        width, height = self.size
        mean = self.pixels.reshape(height, OVERSAMPLING, width, OVERSAMPLING, 4).mean(axis=(1, 3))
        alpha = mean[..., 3:]
        if max(alpha[[0, -1]].max(), alpha[:, [0, -1]].max()) * 255 >= FAINTEST_ALPHA:
            raise ValueError(f"juice is clipped by its frame of {self.size}")
        straight = np.dstack([mean[..., :3] / np.maximum(alpha, 1e-4), alpha * 255 * opacity])
        return Image.fromarray(straight.clip(0, 255).round().astype(np.uint8), "RGBA")

    def _lay(self, window, colour, alpha):
        region = self.pixels[window]
        region *= 1 - alpha[..., None]
        region[..., :3] += np.asarray(colour, np.float32) * alpha[..., None]
        region[..., 3] += alpha

    def _cover(self, blobs, melt):
        """Coverage of the smooth union: a soft maximum of the depths inside each blob."""
        total = np.full(self.shape, 1e-30)
        for blob in blobs:
            if blob.radius < 0.35:
                continue
            reach = blob.radius + 4 * melt + 1
            rows, dy = self._span(blob.y, reach, self.size[1])
            columns, dx = self._span(blob.x, reach, self.size[0])
            cos, sin = math.cos(blob.angle), math.sin(blob.angle)
            along = dx[None, :] * cos + dy[:, None] * sin
            across = (dy[:, None] * cos - dx[None, :] * sin) / blob.squash
            total[rows, columns] += np.exp((blob.radius - np.hypot(along, across)) / melt)
        depth = melt * np.log(total)
        return (depth * OVERSAMPLING + 0.5).clip(0, 1).astype(np.float32)

    @staticmethod
    def _span(centre, reach, extent):
        """The samples of one axis within reach of a point, and their distances from it."""
        origin = centre + extent / 2
        first, last = (int(np.clip(edge, 0, extent) * OVERSAMPLING)
                       for edge in (origin - reach, origin + reach))
        return slice(first, last), (np.arange(first, last) + 0.5) / OVERSAMPLING - origin


def _shade(cover, substance):
    height = sum(gaussian_filter(cover, bevel * OVERSAMPLING) * bevel ** 0.6 for bevel in BEVELS)
    slope_y, slope_x = np.gradient(height * substance.relief * OVERSAMPLING)
    normal = np.dstack([-slope_x, -slope_y, np.ones_like(height)])
    normal /= np.linalg.norm(normal, axis=2, keepdims=True)
    lit = (0.2 + 0.92 * normal @ LIGHT).clip(0, 1)[..., None]
    colour = np.multiply(substance.dark, 1 - lit) + np.multiply(substance.light, lit)
    shine = ((normal @ HALF_VECTOR).clip(0, 1) ** SHINE_EXPONENT * 1.5 - 0.15).clip(0, 1)
    return colour + (255 - colour) * (shine * substance.gloss * 0.8)[..., None]


def star(x, y, radius, points, turn=0.0, squash=1.0, girth=0.2):
    """Blobs that make a star with tapering points: a tomato's crown, or a glint."""
    blobs = []
    for point in range(points):
        angle = turn + math.tau * point / points
        for part in np.linspace(0.1, 1, 7):
            blobs.append(Blob(x + math.cos(angle) * radius * part,
                              y + math.sin(angle) * radius * part * squash,
                              radius * girth * (1.1 - part) + 0.2))
    return blobs
