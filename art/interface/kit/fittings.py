"""Buttons, plates, frames and awnings: the joinery that all the screens share."""

from interface.kit import ornaments, paints, symbols
from interface.kit.shapes import both_sides, box, disc, minus, moved, path, polygon

# The room that the outline and the soft shadow of a part need at a picture's edge.
MARGIN = 12


def sign(canvas, symbol, ground, x=0, y=0, scale=1.0):
    """A cream symbol standing on a part painted with `ground`."""
    with canvas.at(x, y, scale):
        canvas.solid(symbol, paints.CREAM, bevel=6, line=4.5, depth=4, ink=ground.side)


def round_button(canvas, radius, paint, symbol=None, rim=paints.CREAM):
    """Drawn at one size and scaled, so that all round buttons have the same proportions."""
    with canvas.at(scale=radius / 100):
        canvas.solid(disc(0, -3, 94), rim, bevel=9, line=5.5, depth=7, shadow=5)
        canvas.solid(disc(0, -3, 77), paint, bevel=15, line=3, sheen=0.3, ink=paint.side)
        if symbol:
            sign(canvas, symbol, paint, y=-5, scale=0.98)


def round_picture(paint, symbol, rim=paints.CREAM):
    """The drawing of a picture that is one round button."""
    def draw(canvas):
        round_button(canvas, min(canvas.width, canvas.height) * 0.45, paint, symbol, rim)
    return draw


def slab_button(canvas, paint, height=None, rim=paints.CREAM, width=None):
    """A wide button, which fills the picture unless given a size."""
    width = width or canvas.width - 2 * MARGIN
    height = height or canvas.height - 2 * MARGIN - 6
    radius, border = min(height * 0.34, 48), min(height * 0.08, 11)
    canvas.solid(box(0, -2, width, height, radius), rim, bevel=border * 0.7, depth=7, shadow=4)
    canvas.solid(box(0, -2, width - 2 * border, height - 2 * border, radius - border), paint,
                 bevel=border * 1.2, line=2.5, sheen=0.24, ink=paint.side)


def slab_picture(paint, symbol=None, height=None):
    """The drawing of a picture that is one wide button."""
    def draw(canvas):
        slab_button(canvas, paint, height)
        if symbol:
            sign(canvas, symbol, paint, y=-5, scale=1.05)
    return draw


def plate(canvas, x, width, height, rim=paints.WOOD):
    """A rim around a dark well on which white figures read."""
    border = max(height * 0.115, 7)
    canvas.solid(box(x, -1, width, height, height * 0.4), rim, bevel=border * 0.7,
                 line=min(border * 0.42, 4), depth=border * 0.45, shadow=border * 0.35)
    well = box(x, -1, width - 2 * border, height - 2 * border, height * 0.4 - border)
    canvas.sunken(well, paints.COCOA, depth=border * 0.7)


def planks(canvas, y, width, height, count, paint=paints.WALNUT):
    step = height / count
    for i in range(count):
        # Planks of different lengths get different grain.
        canvas.solid(box(0, y + (i + 0.5) * step - height / 2, width - 2 * i, step - 3, 5), paint,
                     bevel=4, line=3, ink=paint.side)


def frame(canvas, y, width, height, border, radius=46):
    """A wooden frame with a cream bead, which shades whatever shows through it."""
    def rounded(inset):
        return box(0, y, width - 2 * inset, height - 2 * inset, max(radius - inset * 0.6, 8))

    canvas.tint(minus(rounded(0), moved(rounded(border + 8), y=10)), "#1e0a04", 0.55, blur=9,
                within=rounded(border))
    canvas.solid(minus(rounded(border - 6), rounded(border + 8)), paints.CREAM, bevel=4, line=3)
    canvas.solid(minus(rounded(0), rounded(border)), paints.WOOD, bevel=11, depth=5, line=4)
    x, reach = (width - border) / 2 - 7, (height - border) / 2 - 7
    ornaments.nails(canvas, [(a, y + b) for a in (-x, x) for b in (-reach, reach)], border * 0.22)


def board(canvas, y, width, height, border=44):
    """A framed wall of dark planks."""
    canvas.solid(box(0, y, width - 4, height - 4, 46), paints.WALNUT, depth=12, line=5, shadow=8)
    planks(canvas, y, width - border, height - border * 1.5, round(height / 125))
    frame(canvas, y, width, height, border)


def awning(canvas, top, width, height, stripes):
    """The striped canopy of a market stall."""
    step, fold, taper = width / stripes, top + height * 0.56, 0.93
    slopes, flaps = [], []
    for i in range(stripes):
        left = i * step - width / 2
        right = left + step
        slopes.append(polygon([(left * taper, top), (right * taper, top), (right, fold),
                               (left, fold)]))
        flaps.append(path(f"M{left} {fold} V{fold + height * 0.1} "
                          f"A{step / 2} {height * 0.34} 0 0 0 {right} {fold + height * 0.1} "
                          f"V{fold}Z"))
    canvas.solid("".join(slopes + flaps), paints.WINE, line=4.5, shadow=14)
    for parts, bevel in ((flaps, 9), (slopes, 6)):
        for first, paint in enumerate((paints.RED, paints.CREAM)):
            canvas.solid("".join(parts[first::2]), paint, bevel=bevel, line=0)
    canvas.solid(box(0, top, width * taper + 26, 24, 12), paints.WOOD, bevel=9, shadow=4)


def ribbon(canvas, y, width, height, paint=paints.RED):
    """A straight band with forked tails; `width` is that of the band."""
    edge, drop, half = width / 2, height * 0.2, height * 0.43
    tip = edge + height * 0.72
    tail = polygon([(edge - height * 0.4, y + drop - half), (tip, y + drop - half),
                    (tip - height * 0.28, y + drop), (tip, y + drop + half),
                    (edge - height * 0.4, y + drop + half)], 3)
    canvas.solid(both_sides(tail), paint, bevel=5, shadow=4)
    canvas.tint(both_sides(tail), paint.side, 0.4)
    canvas.solid(box(0, y, width, height, height * 0.16), paint, bevel=8, shadow=6)
    hems = "".join(box(0, y + side * height * 0.38, width - 26, 3, 1.5) for side in (-1, 1))
    canvas.tint(hems, paints.GOLD.top, 0.85)


def close_button(canvas, x, y):
    """The game lays an invisible control over it."""
    with canvas.at(x, y):
        round_button(canvas, 74, paints.RED, symbols.CROSS, paints.GOLD)


def caption(canvas, words, line=3.5):
    """White lettering, outlined so that it reads on any paint."""
    canvas.solid(words, paints.COCOA, line=line, depth=3)
    canvas.tint(words, "white")
