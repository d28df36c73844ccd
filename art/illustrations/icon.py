"""The game's icon: Rubico's face, which still reads as a tomato at 16 pixels."""

from PIL import Image

from illustrations.finish import SUN, outlined
from models.mascots import figures
from sprites.enemies.finish import calmed
from studio import scene
from studio.pictures import save_png
from studio.render import render_fitted
from studio.shapes import group

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
RENDERED = 1024
# Turned a little, as he turns to the speech bubble, so that he does not stare.
FACING = -84
ELEVATION = 8
MARGIN = 0.03
# The line keeps to its share of a large icon, and to a whole pixel of a small one.
OUTLINE_SHARE = 0.01
THINNEST_OUTLINE = 1.2
# Each size is outlined at this many times its side, then shrunk.
SUPERSAMPLING = 4


def icon(name, draft):
    with group(rot=(0, 0, FACING)):
        figures.rubico_head()
    scene.aim_sun(**SUN)
    picture = calmed(render_fitted((RENDERED, RENDERED), MARGIN, ELEVATION, draft=draft))
    for side in SIZES:
        large = picture.resize((side * SUPERSAMPLING,) * 2, Image.LANCZOS)
        line = max(THINNEST_OUTLINE, side * OUTLINE_SHARE) * SUPERSAMPLING
        save_png(outlined(large, line).resize((side, side), Image.LANCZOS), f"{name}/{side}")
