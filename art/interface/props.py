"""Rendered objects to set into the drawings. A render is kept until its models change."""

import hashlib

from PIL import Image, ImageEnhance

from studio import blender
from studio.pictures import visible_box
from studio.target import ART, CACHE

TOWER_KINDS = ("metralleta", "chorro", "area", "mortero", "misil")
LIFT = 1.1
SOURCES = ("interface/still_lifes.py", "models/tomato.py", "models/treasure.py")
TOWER_SOURCES = (*SOURCES, "models/towers/*.py")


def rendered(name):
    """A still life or a kind of tower, trimmed."""
    is_tower = name in TOWER_KINDS
    file = CACHE / "interface" / f"{name}-{_digest(TOWER_SOURCES if is_tower else SOURCES)}.png"
    if not file.exists():
        function = "tower_portrait" if is_tower else "still_life"
        picture = blender.run(f"interface.still_lifes:{function}", name)
        file.parent.mkdir(parents=True, exist_ok=True)
        picture.crop(visible_box(picture)).save(file)
    return Image.open(file)


def prop(canvas, name, x, y, width, height=None, turn=0, **finish):
    """Fits an object into a box, outlined and shadowed like the drawn parts."""
    with canvas.at(x, y, turn=turn):
        canvas.picture(_vivid(rendered(name)), width, height or width,
                       **{"line": 3, "shadow": 4, **finish})


def _vivid(picture):
    """A render looks dull beside the interface's pure paints unless it is lifted."""
    return ImageEnhance.Brightness(ImageEnhance.Color(picture).enhance(LIFT)).enhance(LIFT)


def _digest(patterns):
    files = sorted(file for pattern in patterns for file in ART.glob(pattern))
    return hashlib.sha1(b"".join(file.read_bytes() for file in files)).hexdigest()[:10]
