"""The counters and controls that lie over a battle, and the tails of the speech bubble."""

from interface.kit import fittings, ornaments, paints, symbols
from interface.kit.fittings import round_picture
from interface.kit.paints import Paint
from interface.kit.shapes import box, disc, moved, path, polygon, star_points
from interface.picture import Picture, mask

COUNTDOWN = Paint("#f2472c", "#bd1512", "#7c0c0e", gloss=0.5)
BUBBLE_OPACITY = 0.7


def counter(draw_icon, icon_scale):
    """The game centres the figure 34 pixels right of the middle."""
    def draw(canvas):
        fittings.plate(canvas, 15, canvas.width - 41, 58, paints.CREAM)
        with canvas.at(canvas.height * 0.53 - canvas.width / 2, -1, icon_scale):
            draw_icon(canvas)
    return draw


def wave_frame(canvas):
    canvas.solid(box(0, -1, 389, 80, 32), paints.CREAM, bevel=7, depth=3, shadow=1.5)
    canvas.sunken(box(-1, 0, 366, 60, 22), paints.COCOA)


def wave_bar(canvas):
    bar = box(0, 0, 359, 55, 20)
    canvas.solid(bar, COUNTDOWN, bevel=8, line=0, sheen=0.16)
    stripes = "".join(moved(box(0, 0, 18, 120), x, turn=30) for x in range(-180, 200, 44))
    canvas.tint(stripes, COUNTDOWN.side, 0.2, within=bar)


def warning(canvas):
    with canvas.at(0, -4):
        canvas.solid(polygon(star_points(76, 62, 12), 4), paints.GOLD, bevel=6, depth=4, shadow=3)
        canvas.solid(disc(0, 0, 54), paints.RED, bevel=12, line=3, sheen=0.3, ink=paints.RED.side)
        fittings.sign(canvas, symbols.EXCLAMATION, paints.RED, y=-2, scale=0.8)


def bubble_tail(mirror):
    """Its flat end meets the bubble, whose black it shares."""
    def draw(canvas):
        with canvas.at(mirror=mirror):
            canvas.tint(path("M70 -58 Q24 -2 -62 14 Q10 52 70 36Z"), "black", BUBBLE_OPACITY)
    return draw


def pictures():
    button = (118, 119)
    return [
        Picture("gameplay/vida", (174, 75), counter(ornaments.heart, 0.68)),
        Picture("gameplay/recursos", (223, 83), counter(ornaments.purse, 0.72)),
        Picture("gameplay/marcobarra", (400, 100), wave_frame),
        Picture("gameplay/barraoleada", (360, 56), wave_bar),
        mask("gameplay/mascarabarra", (274, 58), (258, 50), jpeg=True),
        Picture("gameplay/start", (119, 129), round_picture(paints.ORANGE, symbols.PLAY)),
        Picture("gameplay/exclamacion", (183, 181), warning),
        Picture("gameplay/botones/pause", button, round_picture(paints.RED, symbols.PAUSE)),
        Picture("gameplay/botones/rewind", button, round_picture(paints.BLUE, symbols.FAST)),
        Picture("gameplay/botones/boton", (295, 121), fittings.slab_picture(paints.RED)),
        Picture("dialogos/puntaizda", (133, 125), bubble_tail(mirror=False)),
        Picture("dialogos/puntadcha", (133, 125), bubble_tail(mirror=True)),
    ]
