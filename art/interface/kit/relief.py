"""Gives a flat mask a rounded edge and lights it from the upper left, like the studio's sun."""

import numpy as np
from PIL import ImageColor
from scipy import ndimage

LIGHT = np.array([-0.38, -0.62, 0.69], np.float32)
GLINT = np.array([-0.30, -0.52, 0.80], np.float32)
GLINT_TIGHTNESS = 46
WARM_WHITE = np.array([1.0, 0.97, 0.82], np.float32)
GRAIN_SEED = 7


def rgb(colour):
    return np.array(ImageColor.getrgb(colour), np.float32) / 255


def mix(first, second, amount):
    return first + (second - first) * amount[..., None]


def blurred(mask, radius):
    """Three box blurs: close to a Gaussian, at a cost that does not grow with the radius."""
    for _ in range(3):
        mask = ndimage.uniform_filter(mask, int(radius) * 2 + 1, mode="nearest")
    return mask


def lowered(mask, pixels):
    return ndimage.shift(mask, (round(pixels), 0), order=0, mode="nearest")


def extruded(mask, pixels):
    """The mask swept downwards."""
    swept = mask.copy()
    for step in range(1, round(pixels) + 1):
        np.maximum(swept[step:], mask[:-step], out=swept[step:])
    return swept


def _distance(region):
    return ndimage.distance_transform_edt(region).astype(np.float32)


def grown(mask, pixels):
    if pixels <= 0:
        return mask
    return np.clip(pixels + 1 - blurred(_distance(mask < 0.5), 1), 0, 1)


def swollen(mask, pixels, rounding):
    """Grown too far by `rounding` and shrunk back, which rounds the notches."""
    whole = ndimage.binary_fill_holes(grown(mask, pixels + rounding) > 0.5)
    return 1 - grown(1 - whole.astype(np.float32), rounding)


def streaks(mask, inset, width):
    """Lines `inset` inside the edge, which taper where the edge turns from the light."""
    inside = blurred(_distance(mask > 0.5), width / 3)
    slope_y, slope_x = np.gradient(blurred(inside, width / 2))
    facing = np.clip((0.6 * slope_x + 0.8 * slope_y - 0.5) / 0.5, 0, 1)
    return np.clip((facing * width / 2 - np.abs(inside - inset)) / 1.5, 0, 1)


def _rows(mask):
    """For each row, how far down the shape it lies, from 0 to 1."""
    used = np.flatnonzero(mask.any(axis=1))
    rows = (np.arange(len(mask), dtype=np.float32) - used[0]) / max(used[-1] - used[0], 1)
    return np.broadcast_to(np.clip(rows, 0, 1)[:, None], mask.shape)


def _grain(shape, unit):
    """Contour lines of noise stretched along the plank, from 0 to 1."""
    noise = np.random.default_rng([GRAIN_SEED, *shape])

    def field(across, along):
        cells = (int(shape[0] / (across * unit)) + 3, int(shape[1] / (along * unit)) + 3)
        zoom = (shape[0] / cells[0], shape[1] / cells[1])
        return ndimage.zoom(noise.random(cells, np.float32), zoom, order=2, mode="nearest")

    rings = (0.5 + 0.5 * np.sin(field(46, 330) * 27)) ** 5
    return 0.75 * rings + 0.5 * field(3, 110)


def base_colour(mask, paint, unit):
    colour = mix(rgb(paint.top), rgb(paint.bottom), _rows(mask))
    if paint.grain:
        colour = mix(colour, rgb(paint.side), _grain(mask.shape, unit) * paint.grain)
    return colour


def lit(mask, paint, bevel, unit, sheen):
    """The colours of a face whose edge is a quarter round of `bevel` pixels."""
    inside = _distance(mask > 0.5)
    height = bevel * np.sqrt(1 - (1 - np.minimum(inside / bevel, 1)) ** 2)
    slope_y, slope_x = np.gradient(blurred(height, max(1.5, bevel / 5)))
    normal = np.dstack([-slope_x, -slope_y, np.ones_like(height)])
    normal /= np.linalg.norm(normal, axis=2, keepdims=True)

    light = normal @ LIGHT - LIGHT[2]
    colour = base_colour(mask, paint, unit)
    colour = mix(colour, rgb(paint.side), np.clip(-light * 0.95, 0, 0.85))
    colour = mix(colour, WARM_WHITE, np.clip(light * 0.8, 0, 1))
    if sheen:
        colour = mix(colour, WARM_WHITE, sheen * _window(mask, inside, bevel))
    glint = np.clip(normal @ GLINT, 0, 1) ** GLINT_TIGHTNESS
    return mix(colour, np.float32(1), glint * paint.gloss)


def _window(mask, inside, bevel):
    """The reflection that lies on the upper half of a varnished button."""
    across = np.linspace(-1, 1, mask.shape[1], dtype=np.float32)
    down = _rows(mask) + 0.12 * across ** 2
    return np.clip(inside - bevel * 0.6, 0, 1) * np.clip((0.5 - down) * 60, 0, 1) * (1 - down)
