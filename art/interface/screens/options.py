"""The options panel and the dialog that asks before a purchase or leaving."""

from interface.kit import fittings, ornaments, paints, symbols
from interface.kit.fittings import round_picture
from interface.kit.shapes import box, moved
from interface.picture import Picture, mask
from interface.props import prop

BAR = (754, 45)
SLIDERS = ((-160, symbols.NOTE), (65, symbols.SPEAKER))
BUTTON = (215, 226)


def panel(canvas):
    fittings.board(canvas, 26, 1170, 850)
    for y, symbol in SLIDERS:
        canvas.solid(box(0, y, BAR[0] + 34, BAR[1] + 30, 40), paints.WOOD, bevel=7, line=3,
                     shadow=4)
        canvas.sunken(box(0, y, BAR[0] + 8, BAR[1] + 6, 30), paints.COCOA)
        fittings.sign(canvas, symbol, paints.WALNUT, -472, y - 2, 0.68)
    fittings.awning(canvas, -424, 1196, 112, 13)
    fittings.close_button(canvas, 530, -390)


def bar(canvas):
    shape = box(0, 0, *BAR, 23)
    canvas.solid(shape, paints.GREEN, bevel=12, line=0, sheen=0.25)
    stripes = "".join(moved(box(0, 0, 20, 90), x, turn=30) for x in range(-380, 400, 50))
    canvas.tint(stripes, "white", 0.14, within=shape)


def knob(canvas):
    prop(canvas, "tomato", 0, -6, 116, line=4)


def dialog(canvas):
    fittings.board(canvas, 16, 980, 730)
    canvas.sunken(box(0, -82, 840, 280, 34), paints.COCOA, depth=9)
    for mirror in (False, True):
        with canvas.at(mirror=mirror), canvas.at(135, 222):
            ornaments.laurel(canvas, 170, 16, 0.72, paints.LEAF)
    fittings.awning(canvas, -394, 990, 130, 11)
    fittings.close_button(canvas, 420, -325)


def pictures():
    return [
        Picture("opciones/menuopciones", (1238, 962), panel, exact=True),
        Picture("opciones/barra", BAR, bar),
        mask("opciones/mascarabarra", (770, 80), (BAR[0], 64)),
        Picture("opciones/botonbarra", (135, 174), knob),
        Picture("opciones/botones/creditos", BUTTON, round_picture(paints.ORANGE, symbols.PEOPLE)),
        Picture("opciones/botones/facebook", BUTTON, round_picture(paints.PURPLE, symbols.SHARE)),
        Picture("opciones/botones/twitter", BUTTON, round_picture(paints.TEAL, symbols.MESSAGE)),
        Picture("tpad/verificacion", (1020, 831), dialog, exact=True),
        Picture("tpad/tick", (209, 227), round_picture(paints.GREEN, symbols.TICK)),
    ]
