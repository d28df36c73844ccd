"""The lettered name of the game, and the logos and captions in its style."""

from interface.kit import fittings, ornaments, paints, symbols
from interface.kit.lettering import POSTER, SCRIPT, Face, letter_shape, text
from interface.kit.paints import Paint
from interface.kit.shapes import disc, moved, polygon, star_points
from interface.picture import Picture
from interface.props import prop

BRUSH = Face(SCRIPT.file, weight=0.026, tracking=0)
OUTLINE = "#5c060a"
ICING = Paint("#ffffff", "#ffeab8", "#e59a2e", gloss=0.5)
# Letter, place, type size and turn. Tomatoes stand for the "o" and for both dots.
LETTERS = (("R", -478, -4, 450, -6), ("j", -56, 2, 350, -1), ("a", 108, 2, 360, 0),
           ("l", 266, 0, 370, -3), ("ı", 390, 12, 360, 3), ("a", 544, 24, 360, 6))
TOMATOES = ((-214, 26, 238, -10), (-24, -110, 112, 14), (442, -104, 104, 20))
SPRIGS = ((-545, 30, 1.5, -84), (-290, -70, 1.55, 12), (120, -56, 1.5, 2), (560, -24, 1.55, 36),
          (-340, 120, 1.3, 186), (340, 124, 1.3, 172))
GLINTS = ((-536, -150, 0.7), (58, -36, 0.45), (600, -8, 0.5))


def wordmark(canvas):
    """About 1400 by 560 units."""
    letters = "".join(moved(letter_shape(letter, size, BRUSH), x, y, turn=turn)
                      for letter, x, y, size, turn in LETTERS)
    fruit = "".join(disc(x, y + 5, size * 0.45) for x, y, size, _ in TOMATOES)
    for sprig in SPRIGS:
        ornaments.sprig(canvas, *sprig)
    canvas.solid(letters + fruit, ICING, swell=28, rounding=22, bevel=14, line=7, depth=20,
                 shadow=9)
    canvas.solid(letters, paints.JUICE, bevel=24, line=4.5, depth=8, shadow=5, ink=OUTLINE)
    canvas.gleam(letters, inset=11, width=8)
    for x, y, size, turn in TOMATOES:
        prop(canvas, "tomato", x, y, size, turn=turn, line=5, shadow=5, ink=OUTLINE)
    for glint in GLINTS:
        ornaments.sparkle(canvas, *glint)


def title(canvas):
    with canvas.at(-20, -20, 0.94):
        wordmark(canvas)


def badge(canvas):
    """A tower in a sun, over the full name of the game."""
    with canvas.at(0, -84, 0.92):
        canvas.solid(polygon(star_points(186, 160, 18), 8), paints.GOLD, shadow=6)
        canvas.solid(disc(0, 0, 146), paints.BLUE, bevel=12, ink=paints.GOLD.side)
        canvas.tint(ornaments.sunburst(140), "white", 0.22)
        prop(canvas, "metralleta", 12, -22, 270, line=4, shadow=8)
    fittings.ribbon(canvas, 218, 330, 68, paints.BLUE)
    with canvas.at(0, 217):
        fittings.caption(canvas, text("ZUVIVIV", 44, POSTER))
    with canvas.at(-8, 60, 0.465):
        wordmark(canvas)


def crafts(canvas):
    """Three medals under the badge: for the code, the pictures and the music."""
    for side in (-1, 1):
        with canvas.at(side * 282, 0, mirror=side < 0):
            ornaments.laurel(canvas, length=140, rise=0, scale=0.62)
    for x, paint, symbol in ((-200, paints.BLUE, symbols.GEAR), (0, paints.RED, symbols.PALETTE),
                             (200, paints.GREEN, symbols.NOTE)):
        with canvas.at(x, -2):
            fittings.round_button(canvas, 78, paint, symbol, paints.GOLD)


def loading_caption(words):
    def draw(canvas):
        with canvas.at(0, -9):
            fittings.caption(canvas, text(words, 84, POSTER), line=6)
    return draw


def pictures():
    return [Picture("principal/fondo/titulo", (1389, 567), title, exact=True),
            Picture("cargando/logo", (690, 552), badge, exact=True),
            Picture("principal/logo", (690, 552), badge),
            Picture("principal/logos", (957, 174), crafts),
            Picture("cargando/cargando", (588, 109), loading_caption("Cargando...")),
            Picture("cargando/loading", (509, 107), loading_caption("Loading..."))]
