"""The small pictures of towers and currencies on the shop's panels."""

import random

from PIL import Image

from models.towers import jet, launcher, machine_gun, tower
from models.treasure import coin, diamond
from shop.lighting import ELEVATION, light_shop
from shop.packs import coin_stack
from studio.inking import inked
from studio.pictures import save_png
from studio.render import render_fitted
from studio.shapes import group

OVERSAMPLING = 2
LEVEL = 2


def make(name, draft, size, kind):
    light_shop()
    _model(kind)
    large = render_fitted([side * OVERSAMPLING for side in size], 0.035, ELEVATION, draft=draft)
    save_png(inked(large.resize(size, Image.LANCZOS)), name, quantise=False)


def _model(kind):
    """Where a whole tower would be too small for its icon, its most telling part stands for it."""
    if kind == "monedas":
        coin_stack(6, (0.75, 0.6, -1), random.Random(1), radius=0.85)
        coin(1, (0, -0.5, 0.05), (72, -8, 10))
    elif kind == "diamantes":
        with group(scale=(1, 1, 1.45)):
            diamond(1, rot=(-6, 0, 0))
    elif kind == "chorro":
        with group(rot=(0, -32, -20)):
            jet.head(LEVEL)
    elif kind == "misil":
        with group(rot=(0, -26, -15), scale=(1, 1.25, 1.25)):
            launcher.rocket(LEVEL)
    elif kind == "metralleta":
        with group(rot=(0, -18, -30)):
            machine_gun.head(LEVEL + 1)
    else:
        tower(kind, LEVEL)
