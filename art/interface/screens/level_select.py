"""The frames, signs and buttons of the level select."""

from interface.kit import fittings, ornaments, paints, symbols
from interface.kit.shapes import box, moved
from interface.picture import Picture

WORLD, TILE, PANEL = (781, 627), (556, 555), (908, 1071)
# The middle's height, the width and the height of the opening that shows a battlefield.
WORLD_WINDOW, TILE_WINDOW, PANEL_WINDOW = (-6, 716, 546), (-26, 480, 400), (-158, 810, 560)


def window(opening):
    return box(0, *opening, 20)


def world_frame(canvas):
    fittings.frame(canvas, -6, 766, 596, 42)
    for mirror in (False, True):
        with canvas.at(mirror=mirror):
            ornaments.bunting(canvas, (-350, -170), (-130, -274), 26, 5, 0.6)


def world_sign(canvas):
    for mirror in (False, True):
        with canvas.at(mirror=mirror):
            ornaments.sprig(canvas, 108, -50, 0.68, 24)
    fittings.slab_button(canvas, paints.RED, 124, paints.WOOD)


def arrow(mirror):
    def draw(canvas):
        fittings.round_button(canvas, 94, paints.ORANGE)
        fittings.sign(canvas, moved(symbols.CHEVRON, mirror=mirror), paints.ORANGE, y=-6)
    return draw


def tile_frame(canvas):
    fittings.frame(canvas, -8, 520, 470, 32)
    fittings.ribbon(canvas, -215, 270, 78)
    canvas.solid(box(0, 203, 492, 108, 42), paints.WOOD, bevel=8, depth=6, shadow=4)
    canvas.sunken(box(-106, 203, 256, 88, 34), paints.COCOA)
    canvas.sunken(box(129, 203, 206, 88, 34), paints.PLUM)


def closed_tile(canvas):
    """Boarded up."""
    fittings.planks(canvas, TILE_WINDOW[0], TILE_WINDOW[1], TILE_WINDOW[2], 5)
    canvas.tint(window(TILE_WINDOW), paints.INK, 0.3)
    for turn in (-33, 33):
        with canvas.at(0, -16, turn=turn):
            canvas.solid(box(0, 0, 530, 62, 6), paints.WALNUT, bevel=5, line=3, shadow=8)
            ornaments.nails(canvas, [(-190, 0), (190, 0)])


def padlock(canvas):
    with canvas.at(0, 0, 1.28):
        ornaments.padlock(canvas)


def panel_frame(canvas):
    fittings.planks(canvas, 276, 820, 312, 3)
    canvas.solid(box(0, 116, 830, 26, 8), paints.WOOD, bevel=9, shadow=6)
    fittings.frame(canvas, -4, 872, 910, 44)
    fittings.ribbon(canvas, -446, 640, 112)


def tab(canvas):
    """Its flat end lies behind the panel."""
    canvas.solid(box(-60, -3, 420, 170, 50), paints.CREAM, bevel=8, depth=8)
    canvas.solid(box(-70, -3, 418, 148, 40), paints.BLUE, bevel=12, line=2.5, ink=paints.BLUE.side)


def pictures():
    return [
        Picture("niveles/mundos/marco", WORLD, world_frame),
        Picture("niveles/mundos/cartel", (366, 235), world_sign),
        Picture("niveles/mundos/flechadcha", (203, 217), arrow(mirror=False)),
        Picture("niveles/mundos/flechaizda", (203, 217), arrow(mirror=True)),
        Picture("niveles/niveles/marco", TILE, tile_frame),
        Picture("niveles/niveles/bloqueado", TILE, closed_tile),
        Picture("niveles/niveles/candado", (123, 155), padlock),
        Picture("niveles/dificultad/marco", PANEL, panel_frame),
        Picture("niveles/dificultad/jugar", (366, 235),
                fittings.slab_picture(paints.GREEN, height=156)),
        Picture("niveles/dificultad/lateral", (320, 235), tab),
    ]
