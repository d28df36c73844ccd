"""Small drawn objects, each about 100 units across unless it takes a size."""

import math

from interface.kit import paints, symbols
from interface.kit.shapes import (box, disc, minus, moved, path, polar, polygon, polyline,
                                  star_points, stroke)

STAR_POINTS = [(x, y + 3) for x, y in star_points(41, 22)]
STAR = polygon(STAR_POINTS, 6)
# The setting of an empty slot, in sizes of the star it takes.
RIM_INSIDE, RIM_OUTSIDE = 1.03, 1.19
FLAG_PAINTS = (paints.RED, paints.GOLD, paints.BLUE, paints.CREAM, paints.GREEN)


def star(canvas):
    canvas.solid(STAR, paints.GOLD, bevel=6, line=3, ink="#6b3205")
    facets = [(x * 0.92, y * 0.92) for x, y in STAR_POINTS]
    for offset, colour, opacity in ((1, "#e27a06", 0.42), (-1, "#fffbd0", 0.4)):
        halves = (polygon([(0, 3), facets[i], facets[i + offset]]) for i in range(0, 10, 2))
        canvas.tint("".join(halves), colour, opacity)
    sparkle(canvas, -13, -11, 0.24)


def empty_star(canvas):
    canvas.solid(STAR, paints.WOOD, bevel=4, line=3)
    canvas.sunken(moved(STAR, y=0.5, scale=0.83), paints.COCOA, depth=4)


def star_rim(canvas):
    """An empty slot that lets an earned star show through from behind: a raised setting about
    a star-shaped hole, broad enough to read at a quarter of its size."""
    outer = polygon([(x * RIM_OUTSIDE, y * RIM_OUTSIDE) for x, y in STAR_POINTS], 8)
    hole = polygon([(x * RIM_INSIDE, y * RIM_INSIDE) for x, y in STAR_POINTS], 5)
    canvas.solid(minus(outer, hole), paints.CREAM, bevel=4, line=2.5, shadow=2,
                 ink=paints.WOOD.side)


def sparkle(canvas, x, y, scale):
    canvas.tint(moved(symbols.SPARKLE, x, y, scale), "white", 0.95)


def heart(canvas):
    canvas.solid(symbols.HEART, paints.RED, bevel=26, line=5, shadow=3)


def padlock(canvas):
    canvas.solid(stroke("M-23 0 V-23 A23 23 0 0 1 23 -23 V0", 14), paints.STEEL, bevel=7)
    canvas.solid(box(0, 18, 80, 60, 15), paints.GOLD, depth=5)
    canvas.sunken(disc(0, 12, 9) + polygon([(0, 12), (6, 35), (-6, 35)], 1), paints.COCOA, 2)


def purse(canvas):
    """The money of a battle, which must not look like the coins kept between battles."""
    canvas.solid(path("M-12 -22 L-25 -43 Q-14 -49 -8 -41 Q0 -51 8 -41 Q15 -49 25 -43 L12 -22Z", 3),
                 paints.BURLAP, bevel=8, line=5)
    canvas.solid(path("M-13 -22 C-50 0 -58 45 0 45 C58 45 50 0 13 -22Z", 1), paints.BURLAP,
                 bevel=26, line=5, shadow=3)
    canvas.solid(box(0, -22, 38, 10, 5), paints.RED, bevel=5, line=3)
    with canvas.at(0, 16, 0.5):
        star(canvas)


def nails(canvas, places, radius=8):
    canvas.solid("".join(disc(x, y, radius) for x, y in places), paints.GOLD, bevel=radius,
                 line=radius / 4, ink=paints.WOOD.side)


def leaf(canvas, paint=paints.LEAF):
    """Grows upwards from the origin."""
    canvas.solid(path("M0 0 C-42 -22 -26 -70 0 -100 C26 -70 42 -22 0 0Z"), paint, bevel=14)
    veins = "M0 -6 V-80 M0 -24 l-14 -15 M0 -24 l14 -15 M0 -46 l-11 -13 M0 -46 l11 -13"
    canvas.tint(stroke(veins, 3), paint.side, 0.55)


def sprig(canvas, x, y, scale, turn):
    """A fan of three leaves."""
    for spread, length in ((-42, 0.78), (42, 0.78), (0, 1)):
        with canvas.at(x, y, scale * length, turn + spread):
            leaf(canvas)


def bunting(canvas, start, end, sag, count, scale=1.0):
    """A sagging cord of pennants."""
    def point(t):
        return (start[0] + (end[0] - start[0]) * t,
                start[1] + (end[1] - start[1]) * t + 4 * sag * t * (1 - t))

    pennants = []
    for i in range(count):
        left, right = point((i + 0.1) / count), point((i + 0.9) / count)
        tip = ((left[0] + right[0]) / 2 - (right[1] - left[1]) * 0.6,
               (left[1] + right[1]) / 2 + 70 * scale)
        pennants.append(polygon([left, right, tip], 2 * scale))
    for i, paint in enumerate(FLAG_PAINTS[:count]):
        canvas.solid("".join(pennants[i::len(FLAG_PAINTS)]), paint, bevel=5 * scale,
                     line=2.5 * scale, ink=paint.side)
    canvas.solid(stroke(polyline(point(i / 40) for i in range(41)), 6 * scale), paints.CREAM,
                 bevel=3 * scale, line=2 * scale, ink=paints.WOOD.side)


def sunburst(radius, beams=12):
    half = 90 / beams
    return "".join(polygon([(0, 0), polar(radius, bearing - half), polar(radius, bearing + half)])
                   for bearing in range(0, 360, 360 // beams))


def laurel(canvas, length, rise, scale, paint=paints.GOLD):
    """A branch that grows to the right from the origin and curls up by `rise`."""
    pairs = round(length / (58 * scale))
    for step in range(pairs, -1, -1):
        t = step / pairs
        heading = 90 - math.degrees(math.atan2(2 * rise * t, length))
        for spread in (0,) if step == pairs else (-38, 38):
            with canvas.at(length * t * (0.86 if step == pairs else 1), -rise * t * t * 0.9,
                           scale * (1 - 0.2 * t), heading + spread):
                leaf(canvas, paint)
