"""The buttons that open in a ring around a slot or a tower."""

from functools import partial

from interface.kit import fittings, ornaments, paints, symbols
from interface.kit.lettering import text
from interface.kit.shapes import box, disc, polar, ring
from interface.picture import Picture
from interface.props import TOWER_KINDS, prop

PRICED, PLAIN = (156, 224), (156, 164)
RADIUS = 73
FACE_Y = -12
PRICE_Y = 81


def _price_plate(canvas):
    canvas.solid(box(0, PRICE_Y, 140, 52, 21), paints.CREAM, bevel=4, line=3)
    canvas.sunken(box(0, PRICE_Y, 131, 44, 17), paints.COCOA, depth=3)


def _priced_face(canvas, paint, rim=paints.CREAM, symbol=None):
    with canvas.at(0, FACE_Y):
        fittings.round_button(canvas, RADIUS, paint, symbol, rim)


def tower_medal(canvas, kind):
    """A tower on a pale ground, so that it also reads in grey; its head overtops the rim."""
    paint = paints.TOWERS[kind]
    canvas.solid(disc(0, -2, RADIUS - 4), paints.CREAM, bevel=4, depth=5, shadow=3.5)
    canvas.solid(disc(0, -2, RADIUS - 10), paint, bevel=5, line=1.5, ink=paint.side)
    face = disc(0, -2, RADIUS - 17)
    canvas.sunken(face, paints.PARCHMENT, depth=2)
    prop(canvas, kind, 0, -3, 116, 150, line=2.5, shadow=2, within=face + box(0, -56, 200, 100))


def build(canvas, kind):
    with canvas.at(0, FACE_Y):
        tower_medal(canvas, kind)
    _price_plate(canvas)


def upgrade(canvas, level):
    _priced_face(canvas, paints.BLUE, paints.GOLD)
    fittings.sign(canvas, symbols.ARROW_UP, paints.BLUE, -22, FACE_Y - 2, 0.5)
    fittings.sign(canvas, text(str(level), 100), paints.BLUE, 26, FACE_Y - 3, 0.74)
    for index in range(level):
        bearing = 25 * (index - (level - 1) / 2)
        x, y = polar(RADIUS - 1, bearing)
        with canvas.at(x, y + FACE_Y, 0.38, bearing):
            ornaments.star(canvas)
    _price_plate(canvas)


def accept(canvas):
    _priced_face(canvas, paints.GREEN, symbol=symbols.TICK)
    _price_plate(canvas)


def locked(canvas):
    fittings.round_button(canvas, RADIUS, paints.SLATE, rim=paints.STEEL)
    with canvas.at(0, -4, 0.8):
        ornaments.padlock(canvas)


def sell(canvas):
    fittings.round_button(canvas, RADIUS, paints.RED)
    with canvas.at(-6, -6, 0.92):
        ornaments.purse(canvas)
    with canvas.at(42, 40):
        fittings.round_button(canvas, 30, paints.GREEN, symbols.PLUS)


def hoop(canvas):
    with canvas.at(0, -2):
        canvas.tint(disc(0, 0, 190), "white", 0.12)
        canvas.solid(ring(0, 0, 198, 178), paints.WOOD, bevel=9, line=3.5, depth=3, shadow=2.5)
        ornaments.nails(canvas, [polar(188, 36 + 72 * index) for index in range(5)], 7)


def pictures():
    folder = "gameplay/botones/"
    return [
        *(Picture(folder + kind, PRICED, partial(build, kind=kind)) for kind in TOWER_KINDS),
        *(Picture(f"{folder}nl{level}", PRICED, partial(upgrade, level=level))
          for level in range(2, 6)),
        Picture(folder + "tick", PRICED, accept),
        Picture(folder + "candado", PLAIN, locked),
        Picture(folder + "vender", PLAIN, sell),
        Picture(folder + "circulo", (422, 416), hoop),
    ]
