"""The buttons and the top bar of the main menu."""

from interface.kit import fittings, ornaments, paints, symbols
from interface.kit.fittings import round_picture
from interface.kit.shapes import box, disc, polar
from interface.picture import Picture
from interface.props import prop

COUNTER_HEIGHT = 88


def play(canvas):
    with canvas.at(0, -7):
        petals = "".join(disc(*polar(148, 22.5 * i), 28) for i in range(16))
        canvas.solid(petals + disc(0, 0, 150), paints.GOLD, bevel=12, line=5, depth=8, shadow=6)
        fittings.round_button(canvas, 146, paints.GREEN)
        fittings.sign(canvas, symbols.PLAY, paints.GREEN, 2, -8, 1.6)


def counter(draw_icon):
    def draw(canvas):
        fittings.plate(canvas, 22, canvas.width - 66, COUNTER_HEIGHT)
        with canvas.at(70 - canvas.width / 2, -3):
            draw_icon(canvas)
    return draw


def _star(canvas):
    with canvas.at(scale=1.3, turn=-8):
        ornaments.star(canvas)


def workshop(canvas):
    """The tablet of the shop in small. Its pale rim parts it from the busy street behind."""
    with canvas.at(8, 30, turn=-4):
        canvas.solid(box(0, 0, 310, 214, 46), paints.CREAM, line=5, depth=10, shadow=7)
        canvas.solid(box(0, 0, 286, 190, 35), paints.RED, bevel=9, line=3, ink=paints.RED.side)
        screen = box(0, 0, 246, 152, 18)
        canvas.sunken(screen, paints.GOLD)
        canvas.tint(ornaments.sunburst(200), "white", 0.45, within=screen)
        prop(canvas, "metralleta", -24, -14, 250, line=4, within=screen + box(0, -120, 300, 140))
    with canvas.at(120, 92):
        fittings.round_button(canvas, 54, paints.GREEN, symbols.ARROW_UP)


def pictures():
    diamond = counter(lambda canvas: prop(canvas, "diamond", 0, 2, 116, turn=-8))
    coin = counter(lambda canvas: prop(canvas, "coin", 0, 0, 116, turn=-8))
    return [
        Picture("principal/botones/play", (390, 380), play),
        Picture("principal/botones/opciones", (197, 194), round_picture(paints.RED, symbols.GEAR)),
        Picture("principal/botones/plus", (84, 87), round_picture(paints.GREEN, symbols.PLUS)),
        Picture("principal/estrellas", (343, 140), counter(_star)),
        Picture("principal/diamantes", (342, 136), diamond),
        Picture("principal/monedas", (430, 142), coin),
        Picture("principal/minitpad", (387, 324), workshop),
    ]
