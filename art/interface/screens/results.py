"""The end of a battle. The two emblems carry no words, as both languages show them."""

from functools import partial

from interface.kit import fittings, ornaments, paints, symbols
from interface.kit.paints import Paint
from interface.kit.shapes import both_sides, box, moved, oval, path, stroke
from interface.picture import Picture
from interface.props import prop

TONGUE = Paint("#ff9db0", "#f0607e", "#a52a48")
POOL = ((0, 104, 206, 36), (-150, 122, 74, 22), (30, 134, 84, 22), (168, 112, 66, 20))
SEEDS = ((-176, 120), (-118, 126), (-6, 138), (66, 138), (150, 116), (196, 108))
WILTED = Paint("#b9a955", "#7c7430", "#4a431b", gloss=0.1)


def victory(canvas):
    canvas.tint(oval(0, 0, 270, 90), "#ffcf4a", 0.75, blur=34)
    for mirror in (False, True):
        with canvas.at(mirror=mirror):
            ornaments.bunting(canvas, (70, -96), (570, -140), 36, 7, 0.8)
    fittings.ribbon(canvas, 92, 900, 104)
    for mirror in (False, True):
        with canvas.at(mirror=mirror):
            with canvas.at(80, 100):
                ornaments.laurel(canvas, 300, 44, 0.98)
            with canvas.at(566, -138, 0.6, 14):
                ornaments.star(canvas)
    prop(canvas, "trophy", 0, -4, 380, 330, line=4, shadow=5)
    for x, y, scale in ((-62, -30, 0.55), (176, 4, 0.4), (-200, 14, 0.3)):
        ornaments.sparkle(canvas, x, y, scale)


def _dazed_face(canvas):
    eyes = both_sides(moved(stroke("M-17 0 H17 M0 -17 V17", 11), 46, 2, turn=45))
    canvas.solid(eyes, paints.CREAM, bevel=4, line=3.5)
    canvas.solid(path("M-30 62 Q-22 34 0 34 Q22 34 30 62 Q0 52 -30 62Z", 4), paints.COCOA, line=2)
    canvas.solid(box(10, 65, 26, 34, 13), TONGUE, bevel=8, line=3)
    for turn in (-30, 40):
        with canvas.at(-88, -46, turn=turn):
            canvas.solid(box(0, 0, 66, 22, 9), paints.BURLAP, bevel=4, line=2.5)


def _white_flag(canvas):
    canvas.solid(path("M0 -240 C50 -266 90 -206 150 -232 L128 -186 L156 -146 "
                      "C96 -116 56 -176 0 -146Z", 2), paints.CREAM, bevel=12)
    canvas.solid(box(0, -124, 13, 256, 6), paints.WOOD, bevel=6)
    ornaments.nails(canvas, [(0, -256)], 12)


def _puddle(canvas):
    pool = "".join(oval(*lobe) for lobe in POOL)
    canvas.solid(pool, paints.JUICE, swell=3, rounding=12, bevel=10, depth=3, shadow=3)
    seeds = (moved(oval(0, 0, 8, 4), x, y, turn=x / 6) for x, y in SEEDS)
    canvas.tint("".join(seeds), paints.GOLD.top)


def defeat(canvas):
    fittings.ribbon(canvas, 84, 880, 104, paints.SLATE)
    with canvas.at(150, 92, 0.98, 14):
        _white_flag(canvas)
    for mirror in (False, True):
        with canvas.at(mirror=mirror), canvas.at(170, 70):
            ornaments.laurel(canvas, 210, -40, 0.8, WILTED)
    _puddle(canvas)
    prop(canvas, "squashed", 0, -14, 310, 270, line=4, shadow=5)
    with canvas.at(0, 14):
        _dazed_face(canvas)
    for x, y, scale in ((-172, -92, 0.5), (-236, -30, 0.36), (-104, -146, 0.34)):
        with canvas.at(x, y, scale, x):
            ornaments.star(canvas)


def counter(canvas, currency):
    fittings.plate(canvas, 34, canvas.width - 100, 124, paints.GOLD)
    prop(canvas, currency, 104 - canvas.width / 2, -4, 192, 160, line=4)


def share_panel(canvas):
    """Runs off the right edge, where it meets the side of the screen."""
    with canvas.at(70):
        fittings.board(canvas, 22, 440, 560, 32)
    with canvas.at(14, -256):
        fittings.ribbon(canvas, 0, 160, 72)
        fittings.sign(canvas, symbols.HEART, paints.RED, y=-2, scale=0.5)


def pictures():
    folder = "gameplay/finpartida/"
    return [
        Picture(folder + "victoria", (1215, 359), victory, exact=True),
        Picture(folder + "derrota", (1190, 358), defeat),
        Picture(folder + "monedas", (565, 193), partial(counter, currency="coins")),
        Picture(folder + "diamantes", (462, 184), partial(counter, currency="diamonds")),
        Picture(folder + "share", (335, 664), share_panel),
        Picture(folder + "boton", (365, 189), fittings.slab_picture(paints.RED, height=140)),
    ]
