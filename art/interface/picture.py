"""One picture of the interface: where it goes, its size, and what draws it."""

from dataclasses import dataclass
from typing import Callable

from interface.kit.canvas import Canvas
from interface.kit.shapes import box
from studio.pictures import save_jpeg, save_png
from studio.target import Target

# Above this many pixels a picture is drawn at its own size; far below, at three times that.
LARGE = 2_000_000
SMALL = 150_000
BUSY_COLOURS = 104


@dataclass(frozen=True)
class Picture:
    """`name` is the path under imagenes/.

    `exact` keeps every colour, for long soft blends. A `busy` picture hides its banding, so it
    is stored in fewer colours and without dithering, at two thirds of the size.
    """
    name: str
    size: tuple[int, int]
    draw: Callable[[Canvas], None]
    jpeg: bool = False
    exact: bool = False
    busy: bool = False

    def target(self):
        return Target(f"imagenes/{self.name}", self._make)

    def _make(self, draft):
        pixels = self.size[0] * self.size[1]
        canvas = Canvas(self.size, 1 if draft or pixels > LARGE else 2 if pixels > SMALL else 3)
        self.draw(canvas)
        image, name = canvas.image(), f"imagenes/{self.name}"
        if self.jpeg:
            save_jpeg(image, name)
        elif self.busy:
            save_png(image, name, dither=0, colours=BUSY_COLOURS)
        else:
            save_png(image, name, quantise=not self.exact, dither=1)


def mask(name, size, opening, jpeg=False):
    """The game shows what lies under the white rectangle."""
    def draw(canvas):
        canvas.tint(box(0, 0, *size), "black")
        canvas.tint(box(0, 0, *opening), "white")
    return Picture(name, size, draw, jpeg)
