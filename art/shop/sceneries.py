"""The pictures on the tablet's screen, behind its buttons and wares."""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from shop import rooms
from shop.lighting import ELEVATION, light_shop
from studio.pictures import save_png
from studio.render import render_still

SIZE = (1342, 1026)
# The frame of the tablet hides the picture's rounded edge.
INSET, CORNER = 16, 44
# These put the room's origin under the middle of a ware on the carousel's base line.
CENTRE, ZOOM = (0, 0, 1.31), 2
SAMPLES = 20
# The back of the room is out of focus, and its corners are dim, so that the wares stand out.
BLUR, SHARP_FROM_ROW, SOFT_FROM_ROW = 1.7, 800, 640
VIGNETTE = (0.3, 0.42, 0.44)
EXPOSURE = 1.12
# A pool of light behind the ware in view: its middle, its radius and its colour.
HALO_CENTRE, HALO_RADIUS, HALO = (671, 570), 230, (0.5, 0.45, 0.3)


def make(name, draft, room):
    light_shop()
    getattr(rooms, room)()
    picture = render_still(SIZE, CENTRE, ZOOM, ELEVATION, draft=draft, samples=SAMPLES)
    picture = _staged(picture.convert("RGB"))
    screen = Image.new("L", SIZE)
    ImageDraw.Draw(screen).rounded_rectangle(
        (INSET, INSET, SIZE[0] - INSET - 1, SIZE[1] - INSET - 1), CORNER, 255)
    picture.putalpha(screen)
    save_png(picture, name)


def _staged(picture):
    rows, columns = np.mgrid[:SIZE[1], :SIZE[0]]
    near, far = (np.asarray(picture.filter(ImageFilter.GaussianBlur(radius)), np.float32)
                 for radius in (BLUR / 2, BLUR))
    depth = np.interp(rows, (SOFT_FROM_ROW, SHARP_FROM_ROW), (1, 0))[..., None]
    out = np.hypot(columns / SIZE[0] * 2 - 1, (rows / SIZE[1] - 0.56) * 1.7)[..., None]
    dimming = 1 - np.clip(out - 0.3, 0, 1) ** 1.4 * VIGNETTE
    halo = np.exp(-(np.hypot(columns - HALO_CENTRE[0], rows - HALO_CENTRE[1]) / HALO_RADIUS) ** 2)
    lit = ((near + (far - near) * depth) * dimming * EXPOSURE).clip(0, 255)
    return Image.fromarray((lit + (255 - lit) * halo[..., None] * HALO).astype(np.uint8))
