"""Surfaces for the canvas. Each function returns a paint: Patch -> one colour per pixel."""
import numpy as np

from battlefields.canvas import rgb
from battlefields.region import SQUASH, smoothstep

_LOTS = np.random.default_rng(5).random((3, 128, 128), dtype=np.float32)


def ramp(colours, t):
    """The colours blended in order as t runs from 0 to 1."""
    table = np.array([rgb(colour) for colour in colours])
    stops, steps = np.linspace(0, 1, len(table)), np.linspace(0, 1, 256)
    lookup = np.stack([np.interp(steps, stops, channel) for channel in table.T], 1).astype("f4")
    return lookup[(np.clip(t, 0, 1) * 255).astype(np.uint8)]


def mix(colour, other, amount):
    return colour + (rgb(other) - colour) * amount[:, None]


def _lot(column, row, draw=0):
    """A random number of 0 to 1 that belongs to a cell of a pattern."""
    return _LOTS[draw, row.astype(int) % 128, column.astype(int) % 128]


def _turned(patch, heading):
    cos, sin = float(np.cos(np.radians(heading))), float(np.sin(np.radians(heading)))
    return patch.x * cos - patch.y * sin, patch.x * sin + patch.y * cos


def grass(*colours, seed=1):
    """Broad drifts of colour, dabbed over with brush marks and blades."""
    def paint(patch):
        blades = patch.noise(3.5, seed, stretch=3.5)
        dabs = patch.noise(64, seed + 1, 0.75) + 0.45 * patch.noise(17, seed + 2) + 0.3 * blades
        drift = 0.24 * patch.noise(380, seed + 3) + 0.12 * patch.noise(140, seed + 4)
        marks = smoothstep(0.3, 0.5, dabs) - smoothstep(0.45, 0.65, -dabs)
        return ramp(colours, 0.5 + drift + 0.1 * marks + 0.06 * blades)
    return paint


def earth(*colours, seed=11):
    """Trodden soil or sand, with a fine grit."""
    def paint(patch):
        worn = patch.noise(58, seed, 0.6) + 0.4 * patch.noise(15, seed + 1)
        grit = patch.noise(3.5, seed + 2)
        tone = 0.5 + 0.2 * patch.noise(210, seed + 3) + 0.1 * smoothstep(0.2, 0.45, worn)
        return ramp(colours, tone + 0.05 * grit - 0.22 * smoothstep(0.88, 1.05, grit))
    return paint


def water(shallow, middle, deep, reach=110):
    """Clear at the shore and dark at `reach` from it, with a net of light and a line of foam."""
    def paint(patch):
        depth = patch.depth + 9 * patch.noise(60, 21)
        colour = ramp((shallow, middle, deep), depth / reach + 0.12 * patch.noise(170, 22))
        net = np.abs(patch.noise(52, 23, 0.6) + 0.35 * patch.noise(21, 24))
        colour = mix(colour, "d8fbff", 0.2 * smoothstep(0.11, 0.02, net))
        glints = smoothstep(0.85, 1.0, patch.noise(30, 25, 0.18))
        ripple = smoothstep(3, 1, np.abs(depth - 22)) * smoothstep(-0.3, 0.3, patch.noise(45, 26))
        foam = smoothstep(8, 5, patch.depth + 3 * patch.noise(14, 27))
        return mix(colour, "f4ffff", np.maximum(0.85 * foam, 0.45 * np.maximum(ripple, glints)))
    return paint


def _jointed(patch, colours, joint, lot, inset, gap):
    """Stones that each have their own tone, and a rim that darkens towards the joint."""
    tone = 0.15 + 0.7 * lot + 0.18 * patch.noise(240, 31) + 0.06 * patch.noise(7, 32)
    colour = mix(ramp(colours, tone), joint, 0.22 * smoothstep(gap + 5, gap, inset))
    return mix(colour, joint, smoothstep(gap + 0.8, gap - 0.8, inset))


def cobbles(colours, joint, size=38, gap=1.6):
    """Irregular stones: cobbles when small, flagstones or cracked rock when large."""
    def paint(patch):
        u, v = patch.x / size, patch.y / size
        nearest, second, lot = (np.full(u.shape, 9, np.float32) for _ in range(3))
        for across, down in np.ndindex(3, 3):
            column, row = np.floor(u) + (across - 1), np.floor(v) + (down - 1)
            reach = np.hypot(column + 0.15 + 0.7 * _lot(column, row, 1) - u,
                             row + 0.15 + 0.7 * _lot(column, row, 2) - v)
            lot = np.where(reach < nearest, _lot(column, row), lot)
            second = np.minimum(second, np.maximum(nearest, reach))
            nearest = np.minimum(nearest, reach)
        return _jointed(patch, colours, joint, lot, (second - nearest) * size / 2, gap)
    return paint


def _courses(patch, colours, joint, u, v, length, width, stagger, gap):
    row = np.floor(v / width)
    u = u + row * stagger * length
    inset = np.minimum(length / 2 - np.abs(u % length - length / 2),
                       width / 2 - np.abs(v % width - width / 2))
    return _jointed(patch, colours, joint, _lot(np.floor(u / length), row), inset, gap)


def bricks(colours, joint, length=48, width=24, heading=0, stagger=0.5, gap=1.2):
    """Courses of bricks; also square slabs (no stagger) and planks (very long)."""
    def paint(patch):
        return _courses(patch, colours, joint, *_turned(patch, heading), length, width, stagger,
                        gap)
    return paint


def circles(colours, joint, x, y, length=44, width=30, gap=1.2):
    """Setts laid in rings about a point."""
    def paint(patch):
        across, down = patch.x - x, patch.y - y / SQUASH
        radius = np.hypot(across, down)
        count = np.rint(2 * np.pi * (np.floor(radius / width) + 0.5) * width / length)
        around = (np.arctan2(down, across) / (2 * np.pi) + 0.5) * count * length
        return _courses(patch, colours, joint, around, radius, length, width, 0.37, gap)
    return paint


def stripes(first, second, period, heading=0):
    """Two colours in soft bands: furrows, or the marks of a mower when laid on thinly."""
    def paint(patch):
        _, v = _turned(patch, heading)
        wave = np.sin((v + 1.5 * patch.noise(12, 41)) * (2 * np.pi / period))
        return ramp((first, second), 0.1 + 0.8 * smoothstep(-0.4, 0.4, wave)
                    + 0.15 * patch.noise(5, 42))
    return paint
