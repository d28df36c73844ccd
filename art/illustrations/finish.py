"""Illustrations are rendered larger than they are kept, for clean edges."""

from PIL import Image, ImageFilter

from sprites.enemies.finish import calmed
from studio import scene
from studio.pictures import save_png
from studio.render import render_still

OVERSIZE = 1.5
SAMPLES = 24
SUN = {"from_zenith": 52, "azimuth": -32}
OUTLINE_COLOUR = (58, 16, 12)


def illustrate(name, draft, size, centre, zoom, outline=0, oversize=OVERSIZE, quantise=False,
               **camera):
    """Renders the scene under a low sun that lights faces, and saves it."""
    scene.aim_sun(**SUN)
    oversize = 1 if draft else oversize
    large = [round(side * oversize) for side in size]
    picture = calmed(render_still(large, centre, zoom * oversize, draft=draft, samples=SAMPLES,
                                  **camera))
    if outline:
        picture = outlined(picture, outline * oversize)
    save_png(picture.resize(size, Image.LANCZOS), name, quantise)


def outlined(picture, width):
    """With a dark line about `width` pixels wide around all that it shows."""
    spread = picture.getchannel("A").filter(ImageFilter.GaussianBlur(width / 2))
    line = Image.new("RGBA", picture.size, OUTLINE_COLOUR)
    line.putalpha(spread.point(lambda alpha: (alpha - 5) * 14))
    return Image.alpha_composite(line, picture)
