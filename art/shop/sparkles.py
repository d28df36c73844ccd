"""Four-pointed glints on the brightest spots of something precious."""

import numpy as np
from PIL import Image
from scipy.ndimage import gaussian_filter

COLOUR = (255, 252, 226)
RADII = (34, 22, 28, 18, 25, 20)
SPACING = 105


def sparkled(picture, count):
    pixels = np.asarray(picture, np.float32) / 255
    brightness = gaussian_filter(pixels[..., 1] * pixels[..., 3], 1.5)
    rows, columns = np.mgrid[:picture.height, :picture.width]
    room = np.minimum.reduce([rows, columns, picture.height - rows, picture.width - columns])
    brightness[room < max(RADII)] = 0
    cover = np.zeros_like(brightness)
    for radius in RADII[:count]:
        y, x = np.unravel_index(brightness.argmax(), brightness.shape)
        across, down = abs(columns - x) / radius, abs(rows - y) / radius
        star = (1 - np.sqrt(across) - np.sqrt(down)) * 5
        halo = 0.55 * np.exp(-7 * (across ** 2 + down ** 2))
        cover = np.maximum.reduce([cover, star.clip(0, 1), halo])
        brightness[np.hypot(columns - x, rows - y) < SPACING] = 0
    glints = Image.new("RGBA", picture.size, COLOUR)
    glints.putalpha(Image.fromarray((cover * 255).astype(np.uint8)))
    return Image.alpha_composite(picture, glints)
