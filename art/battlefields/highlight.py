"""The red mark on a chosen slot. It is drawn over the slot's flag, so its middle is left clear."""
import numpy as np
from PIL import Image

from battlefields.paints import ramp
from studio.palette import PULP, TOMATO, TOMATO_DARK
from studio.pictures import save_png

WIDTH, HEIGHT = 162, 94
RIM = 0.8
RIM_COLOURS = (PULP, "ffe2c8", PULP, TOMATO, TOMATO, TOMATO_DARK)
# From the centre (0) to the picture's edge (1).
REACHES, OPACITIES = (0, 0.45, 0.78, 0.82, 0.95, 0.99), (0.25, 0.35, 0.8, 1, 1, 0)


def highlight(name, _draft):
    reach = np.hypot(np.linspace(-1, 1, WIDTH), np.linspace(-1, 1, HEIGHT)[:, None])
    pixels = np.dstack([ramp(RIM_COLOURS, (reach - RIM) / (1 - RIM)),
                        np.interp(reach, REACHES, OPACITIES)])
    save_png(Image.fromarray(np.rint(pixels * 255).astype(np.uint8)), name, quantise=False)
