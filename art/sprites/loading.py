"""The loading screen's tomato, which bounces and turns once in each pass of its frames."""

import math
from functools import partial

from models.tomato import tomato
from sprites.enemies.finish import calmed
from studio.render import render_frames
from studio.shapes import blob_shadow, group
from studio.sheets import write_sheet
from studio.softboxes import add_softboxes

FRAMES = 30
BOX = (834, 834)
WINDOW = (140, 50, 694, 720)
ZOOM = 2.05
ELEVATION = 22
SAMPLES = 24
FLOOR = -1.02
HALF_HEIGHT = 0.83
JUMP = 0.62
# The part of the loop spent squashed on the floor.
CONTACT = 0.26
SQUASH, STRETCH = 0.22, 0.09
LEAN = 17


def make(name, draft):
    add_softboxes()
    builders = [partial(_frame, index / FRAMES) for index in range(FRAMES)]
    frames = render_frames(builders, BOX, WINDOW, ZOOM, ELEVATION, draft=draft, samples=SAMPLES)
    write_sheet(name, [calmed(calmed(frame)) for frame in frames], dither=0)


def _bounce(time):
    """The height above the floor, from 0 to 1, and the factor on the tomato's own height."""
    if time < CONTACT:
        return 0.0, 1 + STRETCH - (SQUASH + STRETCH) * math.sin(math.pi * time / CONTACT)
    flight = (time - CONTACT) / (1 - CONTACT)
    height = 4 * flight * (1 - flight)
    return height, 1 + STRETCH * (1 - height)


def _frame(time):
    height, tall = _bounce((time + 0.5) % 1)
    wide = tall ** -0.5
    blob_shadow(1.15 * wide - 0.35 * height, (0, 0, FLOOR), round(0.5 - 0.25 * height, 2))
    with group((0, 0, FLOOR + JUMP * height + HALF_HEIGHT * tall), scale=(wide, wide, tall)):
        with group(rot=(LEAN * 0.5, LEAN * math.sin(math.tau * time), 0)):
            tomato(1, rot=(0, 0, 360 * time))
