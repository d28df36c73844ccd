"""Outlines, as SVG fragments without colour. Adding two strings unites their shapes."""

import math

Shape = str


def box(x, y, width, height, radius=0) -> Shape:
    """A rounded rectangle centred on (x, y)."""
    radius = min(radius, width / 2, height / 2)
    return (f'<rect x="{x - width / 2}" y="{y - height / 2}" width="{width}" '
            f'height="{height}" rx="{radius}"/>')


def oval(x, y, radius_x, radius_y) -> Shape:
    return f'<ellipse cx="{x}" cy="{y}" rx="{radius_x}" ry="{radius_y}"/>'


def disc(x, y, radius) -> Shape:
    return oval(x, y, radius, radius)


def ring(x, y, outer, inner) -> Shape:
    return minus(disc(x, y, outer), disc(x, y, inner))


def path(data, rounding=0) -> Shape:
    """A filled path, grown by `rounding` so that its corners are round."""
    return f'<path d="{data}" stroke="currentColor" stroke-width="{2 * rounding}"/>'


def stroke(data, width) -> Shape:
    return f'<path d="{data}" fill="none" stroke="currentColor" stroke-width="{width}"/>'


def polyline(points) -> str:
    """Path data through the points."""
    return "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polygon(points, rounding=0) -> Shape:
    return path(polyline(points) + "Z", rounding)


def polar(radius, degrees):
    """The point at a bearing, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star_points(outer, inner, tips=5):
    return [polar(inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips)]


def minus(shape, hole) -> Shape:
    """Shapes are rasterised white on black, so painting black cuts a hole."""
    return f'{shape}<g color="black" fill="currentColor">{hole}</g>'


def placement(x=0, y=0, scale=1, turn=0, mirror=False) -> str:
    return f"translate({x} {y}) rotate({turn}) scale({-scale if mirror else scale} {scale})"


def moved(shape, x=0, y=0, scale=1, turn=0, mirror=False) -> Shape:
    return f'<g transform="{placement(x, y, scale, turn, mirror)}">{shape}</g>'


def both_sides(shape) -> Shape:
    return shape + moved(shape, mirror=True)
