"""Retouching a rendered enemy."""

from itertools import product

import numpy as np
from PIL import Image, ImageFilter

GRAIN = 25
CALMING_PASSES = 2
EDGE_COLOUR = (46, 20, 22)
EDGE_OPACITY = 0.6
EDGE_BLUR = 0.8
SHADE_COLOUR = (24, 14, 30)
SHADE_OPACITY = 0.36
SHADE_SOFTNESS = 0.45


def calmed(picture):
    """Without the render's grain, which would take a third of the sheet's file."""
    box = picture.getchannel("A").getbbox()
    pixels = np.asarray(picture.crop(box), np.float32)
    for _ in range(CALMING_PASSES):
        total, weights = np.zeros_like(pixels), 0
        for shift in product((-1, 0, 1), repeat=2):
            neighbour = np.roll(pixels, shift, (0, 1))
            weight = np.exp(-np.square((neighbour - pixels) / GRAIN).sum(axis=2, keepdims=True))
            total, weights = total + neighbour * weight, weights + weight
        pixels = total / weights
    calm = Image.new("RGBA", picture.size)
    calm.paste(Image.fromarray(np.rint(pixels).astype(np.uint8)), box)
    return calm


def edged(picture):
    """With a thin dark line around it, so that it reads on any ground."""
    spread = picture.getchannel("A").filter(ImageFilter.GaussianBlur(EDGE_BLUR))
    edge = Image.new("RGBA", picture.size, EDGE_COLOUR)
    edge.putalpha(spread.point(lambda alpha: min(255, max(0, alpha - 12) * 3) * EDGE_OPACITY))
    return Image.alpha_composite(edge, picture)


def shaded(picture, half_width, half_height):
    """Over an oval of shade about the picture's centre."""
    rows, columns = np.ogrid[:picture.height, :picture.width]
    distance = np.hypot((columns - picture.width / 2) / half_width,
                        (rows - picture.height / 2) / half_height)
    depth = np.clip((1 - distance) / SHADE_SOFTNESS, 0, 1)
    shade = Image.new("RGBA", picture.size, SHADE_COLOUR)
    shade.putalpha(Image.fromarray((depth * SHADE_OPACITY * 255).astype(np.uint8)))
    return Image.alpha_composite(shade, picture)
