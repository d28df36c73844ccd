"""The blueprint on a clipboard that shows a tower's damage, and its bars."""

from functools import partial

from interface.kit import ornaments, paints
from interface.kit.paints import Paint
from interface.kit.shapes import box, disc, minus
from interface.picture import Picture

GRID = 45.5
RULES = range(-405, 415, 182)
LINE_COLOUR = "#7dc7f7"
TROUGH = Paint("#06142a", "#0d2444", "#030a17", gloss=0)
CAP, MIDDLE = (50, 32), (124, 32)
BAR_LENGTH = 400


def sheet(canvas):
    canvas.solid(box(0, 14, 980, 1230, 50), paints.WOOD, bevel=14, line=5, depth=10, shadow=4)
    canvas.solid(box(0, 12, 934, 1150, 22), paints.CREAM, bevel=3, line=2.5, shadow=4)
    paper = box(0, 10, 916, 1130, 16)
    canvas.solid(paper, paints.NAVY, bevel=3, line=0)
    grid = "".join(box(i * GRID, 0, 1.5, 1300) + box(0, i * GRID + 4.5, 1000, 1.5)
                   for i in range(-13, 14))
    canvas.tint(grid, LINE_COLOUR, 0.09, within=paper)
    canvas.tint("".join(box(0, y, 860, 3, 1.5) for y in RULES), LINE_COLOUR, 0.35)
    canvas.solid(minus(disc(0, -604, 42) + box(0, -570, 340, 66, 24), disc(0, -612, 16)),
                 paints.GOLD, bevel=12, depth=6, shadow=7)
    ornaments.nails(canvas, [(-130, -570), (130, -570)], 10)


def bar_piece(canvas, paint, end):
    """A piece of one long bar: its left end (-1), its middle (0) or its right end (1)."""
    x = end * (canvas.width - BAR_LENGTH) / 2
    canvas.solid(box(x, 0, BAR_LENGTH, canvas.height - 2, 15), paint, bevel=9, line=0)


def pictures():
    return [Picture("tpad/ficha/hoja", (1009, 1305), sheet),
            *(Picture(f"tpad/ficha/{name}{place}", MIDDLE if end == 0 else CAP,
                      partial(bar_piece, paint=paint, end=end), exact=True)
              for name, paint in (("barra", paints.RED), ("sombra", TROUGH))
              for end, place in enumerate(("izda", "ctro", "dcha"), -1))]
