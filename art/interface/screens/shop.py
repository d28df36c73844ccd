"""The tablet of the shop, its buttons and their captions."""

from functools import partial

from interface.kit import fittings, ornaments, paints, symbols
from interface.kit.lettering import text, width_of
from interface.kit.shapes import box, disc, minus, moved, polygon
from interface.picture import Picture, mask
from interface.props import prop
from interface.screens import ring

TABLET, OPENING = (1342, 1026), (1250, 934)
PAGE_BUTTON, CORNER_BUTTON = (551, 189), (357, 190)
MEDAL_X, MEDAL_RADIUS = -192, 80
TOWER_BUTTONS = {"metralleta": "metralleta", "chorro": "chorro", "area": "area",
                 "mortero": "mortero", "lanzamisiles": "misil"}
CAPTION_SIZE = 50
# By file: the words and the size of the picture.
CAPTIONS = {
    "monedas": ("Monedas", 253, 66), "coins": ("Coins", 149, 65),
    "diamantes": ("Diamantes", 292, 66), "diamonds": ("Diamonds", 277, 66),
    "metralleta": ("Metralleta", 301, 65), "tommygun": ("Tommy gun", 322, 65),
    "chorro": ("Chorro", 207, 64), "tomatojet": ("Tomato jet", 300, 64),
    "dispersor": ("Dispersor", 269, 66), "scatterer": ("Scatterer", 253, 66),
    "mortero": ("Mortero", 244, 65), "cannon": ("Cannon", 212, 64),
    "lanzamisiles": ("Lanzamisiles", 352, 65), "launcher": ("Launcher", 254, 65),
    **{f"nl{level}{suffix}": (f"{word}.{level}", 128, 64)
       for level in range(2, 6) for suffix, word in (("", "Nv"), ("_en", "Lv"))},
}


def tablet(canvas):
    opening = box(0, 0, *OPENING, 30)
    outside = box(0, 0, TABLET[0] - 8, TABLET[1] - 8, 58)
    canvas.tint(minus(outside, moved(opening, y=12)), "#1e0a04", 0.6, blur=9, within=opening)
    canvas.solid(minus(outside, opening), paints.RED, bevel=15)
    bead = minus(box(0, 0, OPENING[0] + 20, OPENING[1] + 20, 40), opening)
    canvas.solid(bead, paints.CREAM, bevel=5, line=2.5)
    for turn in (0, 180):
        corner = minus(box(600, 442, 134, 134, 58) + box(574, 484, 100, 50, 16)
                       + box(642, 416, 50, 100, 16), opening)
        with canvas.at(turn=turn):
            for mirror in (False, True):
                with canvas.at(mirror=mirror):
                    canvas.solid(corner, paints.GOLD, bevel=11, line=3.5)
                    ornaments.nails(canvas, [(552, 488), (646, 394)], 8)
    canvas.solid(disc(-649, 0, 10), paints.NAVY, bevel=10, line=3)
    canvas.solid(box(649, 0, 16, 96, 8), paints.GOLD, bevel=7, line=3)


def glass(canvas):
    """Dims the scenery, so that the buttons of a page stand out."""
    screen = box(0, 0, canvas.width, canvas.height, 40)
    canvas.tint(screen, "#1c0c18", 0.42)
    streaks = (polygon([(-300, -500), (20, -500), (-650, 300), (-650, -80)])
               + polygon([(70, -500), (140, -500), (-650, 445), (-650, 360)]))
    canvas.tint(streaks, "white", 0.06, within=screen)


def _label(canvas, paint):
    """Starts behind the medal at its left end."""
    with canvas.at(36):
        fittings.slab_button(canvas, paint, 132, width=canvas.width - 96)


def tower_button(canvas, kind):
    _label(canvas, paints.TOWERS[kind])
    with canvas.at(MEDAL_X, 5, MEDAL_RADIUS / ring.RADIUS):
        ring.tower_medal(canvas, kind)


def currency_button(canvas, currency, paint):
    _label(canvas, paint)
    with canvas.at(MEDAL_X, 0):
        fittings.round_button(canvas, MEDAL_RADIUS, paints.NAVY, rim=paints.GOLD)
        prop(canvas, currency, 0, 0, 100)


def upgrades_button(canvas):
    fittings.slab_button(canvas, paints.BLUE, 150)
    for kind, x, size in (("misil", -178, 144), ("area", 62, 144), ("metralleta", -58, 170)):
        prop(canvas, kind, x, -6, size)
    with canvas.at(186, -4, 1.08):
        canvas.solid(symbols.ARROW_UP, paints.GREEN, depth=4, shadow=4, sheen=0.2)


def packs_button(canvas):
    fittings.slab_button(canvas, paints.PURPLE, 150)
    prop(canvas, "coins", -132, -6, 230, 160)
    prop(canvas, "diamonds", 132, -4, 210, 140)
    for x, y, scale in ((4, -24, 0.44), (18, 24, 0.24)):
        ornaments.sparkle(canvas, x, y, scale)


def info_plate(canvas):
    fittings.plate(canvas, 0, canvas.width - 22, 134)


def caption(canvas, words):
    """Starts at the left edge, by which the game places it."""
    size = min(CAPTION_SIZE, (canvas.width - 12) / width_of(words, 1))
    with canvas.at(5 + (width_of(words, size) - canvas.width) / 2, -5):
        fittings.caption(canvas, text(words, size))


def pictures():
    folder = "tpad/botones/"
    return [
        Picture("tpad/tpadprincipal", TABLET, tablet, exact=True),
        Picture("tpad/semitransparente", (1286, 984), glass),
        *(Picture(folder + name, PAGE_BUTTON, partial(tower_button, kind=kind))
          for name, kind in TOWER_BUTTONS.items()),
        Picture(folder + "monedas", PAGE_BUTTON,
                partial(currency_button, currency="coin", paint=paints.BLUE)),
        Picture(folder + "diamantes", PAGE_BUTTON,
                partial(currency_button, currency="diamond", paint=paints.PURPLE)),
        Picture(folder + "upgrades", PAGE_BUTTON, upgrades_button),
        Picture(folder + "packs", PAGE_BUTTON, packs_button),
        Picture(folder + "atras", CORNER_BUTTON, fittings.slab_picture(paints.BLUE, symbols.BACK)),
        Picture(folder + "salir", CORNER_BUTTON, fittings.slab_picture(paints.RED, symbols.HOME)),
        Picture(folder + "comprar", (356, 160), fittings.slab_picture(paints.GREEN)),
        mask(folder + "mascaracomprar", (496, 236), (480, 220)),
        Picture(folder + "info", (356, 171), info_plate),
        Picture(folder + "infopack", (776, 171), info_plate),
        *(Picture(f"tpad/textos/{name}", tuple(size), partial(caption, words=words))
          for name, (words, *size) in CAPTIONS.items()),
    ]
