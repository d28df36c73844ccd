"""The stars and their empty slots, in the three sizes that the screens use."""

from functools import partial

from interface.kit import ornaments
from interface.picture import Picture

SIDE_TURN = 14
# Folder, the size of the side stars and of the centre one, and how an empty slot is drawn.
SETS = (("niveles/niveles", (60, 60), (77, 74), ornaments.star_rim),
        ("niveles/dificultad", (147, 146), (190, 182), ornaments.empty_star),
        ("gameplay/finpartida", (204, 202), (264, 253), ornaments.empty_star))


def _fitted(canvas, draw, turn):
    with canvas.at(scale=canvas.width / 105, turn=turn):
        draw(canvas)


def pictures():
    return [Picture(f"{folder}/{state}{place}", size, partial(_fitted, draw=draw, turn=turn))
            for folder, side, centre, empty in SETS
            for state, draw in (("estrella", ornaments.star), ("vacia", empty))
            for place, size, turn in (("izda", side, -SIDE_TURN), ("ctro", centre, 0),
                                      ("dcha", side, SIDE_TURN))]
