"""Stones, crags and fallen timber."""
import numpy as np

from models.nature.foliage import UP, compass, globe, spread, unit
from models.nature.trees import BARK
from studio import painted
from studio.shapes import cone, cylinder, limb, rod

GREY = ("555a70", "8a8894", "b8b0a8", "e0d6c2")
SANDSTONE = ("9a5a38", "cd8a52", "e8b878", "f6dca4")
SLATE = ("474a68", "6f7090", "9a98ae", "c8c3cc")
MOSS = ("4a942e", "6cac36")
SNOW = ("dce8f8", "ffffff")
SNOW_LINE = 3.0
HEARTWOOD = "ecc587"
# The higher, the crisper the edges between a stone's faces.
EDGE_SHARPNESS = 26


def _chiselled(faces, distances, detail):
    """The solid behind some planes, with worn edges: its points, normals and triangles."""
    directions, triangles = globe(detail, detail * 3 // 2)
    nearness = (np.maximum(directions @ faces.T, 0) / distances) ** EDGE_SHARPNESS
    points = directions * nearness.sum(1, keepdims=True) ** (-1 / EDGE_SHARPNESS)
    return points, unit(nearness @ faces), triangles


def _show(points, normals, triangles, colours, tones, moss):
    colour = painted.gradient(colours, tones)
    if moss:
        grown = np.clip((normals[:, 2:] - 0.86) * 14, 0, 1)
        colour += (painted.gradient(moss, 0.5 + points[:, 0] * 0.6) - colour) * grown
    painted.show(painted.Painted(points, triangles, colour))


def stone(seed=0, colours=GREY, size=(0.42, 0.36, 0.34), at=(0, 0, 0), moss=None, detail=24):
    random = np.random.default_rng(seed)
    faces = unit(spread(15) + random.normal(0, 0.22, (15, 3)))
    points, normals, triangles = _chiselled(faces, random.uniform(0.78, 1, 15), detail)
    tones = 0.36 + 0.24 * points[:, 2] + 0.14 * normals[:, 2]
    _show((points + UP * 0.4) * size + at, normals, triangles, colours, tones, moss)


def boulders(seed=0, colours=GREY, moss=None):
    """A big stone with two small ones at its foot."""
    stone(seed, colours, moss=moss)
    stone(seed + 50, colours, (0.22, 0.2, 0.18), (0.42, -0.2, 0))
    stone(seed + 90, colours, (0.14, 0.13, 0.1), (-0.3, -0.36, 0))


def pebble(seed=0, colours=GREY):
    stone(seed, colours[1:], (0.065, 0.05, 0.03), detail=8)


def slab(random, colours, size, at, tones, moss=None, taper=0.0):
    """A flat-topped block with steep sides, centred on `at`; `tones` is (foot, top)."""
    sides = compass((np.arange(7) + random.normal(0, 0.2, 7)) * 0.9 + random.uniform(0, 6))
    shoulders = compass(random.uniform(0, 6.3, 4)) + UP * 0.9
    faces = unit(np.r_[sides + UP * random.normal(0.06, 0.07, (7, 1)), shoulders, [UP, -UP]])
    distances = np.r_[random.uniform(0.8, 1, 7), random.uniform(1.12, 1.3, 4), 1, 1]
    points, normals, triangles = _chiselled(faces, distances, 30)
    shades = np.interp(points[:, 2], (-1, 1), tones) + 0.1 * normals[:, 2]
    points[:, :2] *= 1 - taper * points[:, 2:]
    _show(points * size + at, normals, triangles, colours, shades, moss)


def crag(seed=0, colours=GREY, height=1.6, moss=None):
    """A pillar of rock in beds. Side by side they make a cliff."""
    random = np.random.default_rng(seed)
    beds = max(round(height / 0.75), 1)
    cuts = np.r_[0, (np.arange(1, beds) + random.normal(0, 0.16, beds - 1)) / beds, 1]
    for low, high in zip(cuts, cuts[1:]):
        girth = random.uniform(0.52, 0.62) * (1.14 - 0.3 * low)
        at = (*random.normal(0, 0.045, 2), (low + high) / 2 * height - 0.04)
        tones = np.array((low - 0.12, high)) * 0.42 + 0.22 + random.normal(0, 0.05)
        slab(random, colours, (girth, girth, (high - low) / 2 * height + 0.06), at, tones, moss)


def outcrop(seed=0, colours=GREY, moss=None):
    """Spires of different heights, leaning on one another."""
    random = np.random.default_rng(seed)
    spires = ((0, 0.2, 2.3, 0.66), (-0.7, 0, 1.5, 0.55), (0.72, 0.05, 1.15, 0.55),
              (0.1, -0.5, 0.8, 0.5), (-0.62, -0.6, 0.4, 0.33))
    for x, y, height, girth in spires:
        height *= random.uniform(0.8, 1.15)
        for low, high, swell in ((-0.1, 0.55, 1.05), (0.45, 1, 0.72)):
            slab(random, colours, (girth * swell, girth * swell, (high - low) / 2 * height),
                 (x + random.normal(0, 0.05), y, (low + high) / 2 * height),
                 (0.2 + 0.4 * low, 0.3 + 0.4 * high), moss, taper=0.2)


def _summit(random, colours, at, radius, height):
    """A worn pyramid, white above the snow line."""
    flanks = compass((np.arange(7) + random.normal(0, 0.16, 7)) * 0.9 + random.uniform(0, 6))
    faces = unit(np.r_[flanks + UP * random.uniform(0.85, 1.1, (7, 1)), [-UP]])
    points, normals, triangles = _chiselled(faces, np.r_[[0.7] * 7, 0.3], 110)
    around = np.arctan2(points[:, 1], points[:, 0])
    gullies = np.abs(np.sin(around * 4.5 + points[:, 2] * 2.5 + random.uniform(0, 6)))
    points[:, :2] /= 1 - 2 * np.minimum(points[:, 2:], 0)
    points = points * (radius, radius, height)
    points[:, :2] *= 1.06 - 0.14 * gullies[:, None]
    z = points[:, 2]
    colour = painted.gradient(colours, 0.36 + 0.13 * z - 0.14 * gullies + 0.05 * np.sin(z * 9))
    snow = np.clip((z + 0.55 * gullies - SNOW_LINE) * 14, 0, 1)[:, None]
    colour += (painted.gradient(SNOW, normals[:, 2]) - colour) * snow
    painted.show(painted.Painted(points + at, triangles, colour))


def peak(seed=0, colours=GREY):
    """A snowy summit between two shoulders, with boulders round its foot."""
    random = np.random.default_rng(seed)
    for at, radius, height in (((0, 0.2, 0), 1.7, 5.4), ((-1.15, -0.2, 0), 1.05, 4.0),
                               ((1.0, -0.6, 0), 1.05, 3.4)):
        _summit(random, colours, at, radius, height)
    for index, out in enumerate(compass(random.uniform(2.9, 6.5, 11))):
        stone(seed + index, colours, np.full(3, random.uniform(0.25, 0.5)), out * (2.1, 1.75, 0))


def stump():
    cone(0.24, 0.19, 0.28, BARK)
    cylinder(0.16, 0.02, HEARTWOOD, (0, 0, 0.275))
    for out in compass(np.arange(5) * 1.26):
        limb(UP * 0.1 + out * 0.1, out * 0.32, 0.09, BARK, 0.04)


def log(length=1.2, at=(0, 0, 0.15)):
    """Lying along X."""
    middle, half = np.array(at), np.array((length / 2, 0, 0))
    rod(middle - half, middle + half, 0.15, BARK, sides=12)
    rod(middle - half * 1.015, middle + half * 1.015, 0.12, HEARTWOOD, sides=12)
