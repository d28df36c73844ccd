"""Finishing touches that make a small render stand out from any ground."""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter
from scipy.ndimage import gaussian_filter

INK = (44, 22, 20)
RIM_OPACITY = 0.72
# Above 1, this deepens the shades, which the wide sky leaves pale.
GAMMA = 1.16
SHADE_SOFTNESS = 0.12


def inked(picture, width=0.8):
    """With deeper colours and a thin dark rim, which reaches about twice `width` pixels."""
    pixels = np.asarray(picture, np.float32) / 255
    pixels[..., :3] **= GAMMA
    rim = (gaussian_filter(pixels[..., 3], width) * 4.5 - 0.1).clip(0, 1) * RIM_OPACITY
    return Image.alpha_composite(ink(_image(rim)), _image(pixels))


def shade(size, centre, radii, opacity):
    """A soft oval of shadow, free of a render's grain, to lay a picture on."""
    cover = Image.new("L", size)
    (x, y), (across, down) = centre, radii
    ImageDraw.Draw(cover).ellipse((x - across, y - down, x + across, y + down),
                                  round(255 * opacity))
    return ink(cover.filter(ImageFilter.GaussianBlur(down * SHADE_SOFTNESS)))


def ink(cover):
    """A layer of ink, as dense as the grey picture `cover` is light."""
    layer = Image.new("RGBA", cover.size, INK)
    layer.putalpha(cover)
    return layer


def _image(values):
    return Image.fromarray((values * 255).round().astype(np.uint8))
