"""What stands in the shop's carousel: towers, their crates, and packs of treasure."""

import random

import numpy as np
from PIL import Image
from scipy.ndimage import gaussian_filter

from models.tomato import tomato, tomato_heap
from models.towers import tower
from models.towers.parts import TOP_LEVEL
from shop.crates import crate
from shop.lighting import ELEVATION, light_shop
from shop.packs import pack
from shop.sparkles import sparkled
from studio.inking import ink, inked
from studio.pictures import save_png, visible_box
from studio.render import render_fitted
from studio.shapes import group

SAMPLES = 48
MARGIN = 0.035
RIM_WIDTH = 1.2
# In pixels: the part of a ware that casts its shadow, and the room left under it.
FOOT, FLOOR_GAP = 95, 16
SHADOW_OPACITY, SHADOW_OFFSET, SHADOW_BLUR, EDGE_FADE = 0.55, (3, 5), (6, 11), 8
HEADING = -38
CRATE_TURN = -20
GOLDEN_SPARKLES = 5


def make_tower(name, draft, size, kind, level):
    tower(kind, level, HEADING)
    reach = 0.66 + 0.02 * level + (0.05 if kind == "mortero" else 0)
    tomato_heap(0.1, 0.085, (-reach, -0.05, 0.07))
    tomato(0.1, (reach - 0.05, 0.02, 0.085), (20, 10, 0))
    tomato(0.07, (reach - 0.08, -0.24, 0.06), (30, -20, 40))
    _save(name, draft, size, sparkles=GOLDEN_SPARKLES if level == TOP_LEVEL else 0)


def make_crate(name, draft, size, level):
    with group(rot=(0, 0, CRATE_TURN)):
        crate(level)
    _save(name, draft, size, sparkles=GOLDEN_SPARKLES if level == TOP_LEVEL else 0)


def make_pack(name, draft, size, kind, slot):
    pack(kind, slot, random.Random(name))
    _save(name, draft, size, sparkles=2 + slot)


def _save(name, draft, size, sparkles):
    """The ware stands on the picture's lower edge, which the carousel puts on the counter."""
    light_shop()
    ware = inked(render_fitted(size, MARGIN, ELEVATION, draft=draft, samples=SAMPLES), RIM_WIDTH)
    width, height = size
    _, top, _, bottom = visible_box(ware)
    drop = max(height - FLOOR_GAP - bottom, -top)
    ware = ware.crop((0, -drop, width, height - drop))
    save_png(sparkled(Image.alpha_composite(_shadow(ware), ware), sparkles), name)


def _shadow(ware):
    """The ware's foot, smeared over the counter. It fades out before the picture's edges."""
    cover = np.asarray(ware.getchannel("A"), np.float32)
    cover[:-FOOT] = 0
    cover = gaussian_filter(np.roll(cover, SHADOW_OFFSET, (0, 1)), SHADOW_BLUR, mode="constant")
    for axis, length in enumerate(cover.shape):
        fade = np.interp(range(length), (0, EDGE_FADE, length - 1 - EDGE_FADE, length - 1),
                         (0, 1, 1, 0))
        cover *= np.expand_dims(fade, 1 - axis)
    return ink(Image.fromarray(((cover * 1.5).clip(0, 255) * SHADOW_OPACITY).astype(np.uint8)))
