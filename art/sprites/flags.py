"""The waving flags of free tower slots."""

from functools import partial

from PIL import Image

from models import slot_flag
from studio.inking import inked
from studio.render import render_frames
from studio.shapes import blob_shadow
from studio.sheets import write_sheet
from studio.softboxes import add_softboxes

FRAMES = 30
BOXES = {"tierra": (303, 290), "cemento": (173, 216), "ladrillo": (173, 216)}
# Pixels worth rendering of the banner, about the foot of its pole: left, top, right, bottom.
BANNER_WINDOW = (-30, -107, 70, 4)


def make(name, draft, ground):
    """The pad is rendered once, so that its grain does not shimmer under the moving cloth."""
    add_softboxes()
    box = BOXES[ground]
    window = [edge + box[index % 2] // 2 for index, edge in enumerate(BANNER_WINDOW)]
    pad, = render_frames([partial(_pad, ground)], box, draft=draft)
    banners = render_frames([partial(slot_flag.banner, index / FRAMES) for index in range(FRAMES)],
                            box, window, draft=draft)
    write_sheet(name, [Image.alpha_composite(inked(pad), inked(banner)) for banner in banners])


def _pad(ground):
    slot_flag.pad(ground)
    blob_shadow((0.26, 0.12), (0.2, 0.14, 0.125), 0.4, rot=(0, 0, 25))
