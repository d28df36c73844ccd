"""Words as outlines, so that they can be measured, bent and moulded like any other shape."""

import functools
import math
from dataclasses import dataclass

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont

from interface.kit.shapes import Shape, moved, path, polar

FONTS = "/usr/share/fonts/truetype"


@dataclass(frozen=True)
class Face:
    """A font; the measures are fractions of the type size."""
    file: str
    weight: float
    tracking: float
    cap_height: float = 0.7


CAPTION = Face("quicksand/Quicksand-Bold.ttf", weight=0.016, tracking=0.005)
POSTER = Face("quicksand/Quicksand-Bold.ttf", weight=0.045, tracking=0.06)
SCRIPT = Face("leckerli-one/LeckerliOne-Regular.ttf", weight=0.014, tracking=0.015)


@functools.cache
def _glyph(face, letter):
    """The path data, the advance and the units per em of a letter."""
    font = TTFont(f"{FONTS}/{face.file}")
    glyphs = font.getGlyphSet()
    glyph = glyphs[font.getBestCmap()[ord(letter)]]
    pen = SVGPathPen(glyphs)
    glyph.draw(pen)
    return pen.getCommands(), glyph.width, font["head"].unitsPerEm


def width_of(words, size, face=CAPTION) -> float:
    glyphs = (_glyph(face, letter) for letter in words)
    return size * sum(advance / em + face.tracking for _, advance, em in glyphs)


def letter_shape(letter, size, face) -> Shape:
    """One letter, centred on its advance and on the height of a capital."""
    data, advance, em = _glyph(face, letter)
    unit = size / em
    matrix = f"{unit} 0 0 {-unit} {-advance * unit / 2} {size * face.cap_height / 2}"
    return f'<g transform="matrix({matrix})">{path(data, face.weight * em)}</g>'


def text(words, size, face=CAPTION, arch=None) -> Shape:
    """A centred line, bent over a circle of radius `arch` (negative: like a smile)."""
    shapes = []
    left = -width_of(words, size, face) / 2
    for letter in words:
        advance = width_of(letter, size, face)
        x, y, turn = left + advance / 2, 0, 0
        if arch:
            turn = math.degrees(x / arch)
            x, y = polar(arch, turn)
            y += arch
        shapes.append(moved(letter_shape(letter, size, face), x, y, turn=turn))
        left += advance
    return "".join(shapes)
