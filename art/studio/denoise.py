"""Takes the grain out of a render of few samples, which this Blender cannot do by itself.

Only the light is smoothed, and only between pixels of one surface; it is then multiplied by the
surface colours again, so painted detail stays sharp.
"""
import numpy as np

BAND = 48
STEPS = (1, 2, 3)
NEIGHBOURS = ((0, 1), (1, 0), (1, 1), (1, -1))
NORMAL_TOLERANCE = 0.3
LIGHT_TOLERANCE = (0.42, 0.2, 0.1)
DARKEST = 0.02


def _smooth(light, normal, step, tolerance):
    """One edge-stopping blur over planar (3, rows, columns) arrays."""
    total, weights = light.copy(), np.ones(light.shape[1:], np.float32)
    tone = np.sqrt(light[1])
    rows, columns = tone.shape
    for down, across in NEIGHBOURS:
        left, right = max(-across, 0) * step, max(across, 0) * step
        here = np.s_[..., :rows - down * step, left:columns - right]
        there = np.s_[..., down * step:, right:columns - left]
        apart = np.square(normal[here] - normal[there]).sum(axis=0) / NORMAL_TOLERANCE ** 2
        weight = np.exp(-apart - np.square((tone[here] - tone[there]) / tolerance))
        for one, other in ((here, there), (there, here)):
            total[one] += light[other] * weight
            weights[one] += weight
    return total / weights


def denoise(colour, albedo, normal):
    """All three are linear (rows, columns, 3). Works in bands that fit the processor's cache."""
    clean = np.empty_like(colour)
    reach = sum(STEPS)
    for top in range(0, len(colour), BAND):
        start = max(top - reach, 0)
        rows = slice(start, top + BAND + reach)
        band, surface, facing = (np.ascontiguousarray(a[rows].transpose(2, 0, 1))
                                 for a in (colour, albedo, normal))
        surface = surface + DARKEST
        light = np.maximum(band, 0) / surface
        for step, tolerance in zip(STEPS, LIGHT_TOLERANCE):
            light = _smooth(light, facing, step, tolerance)
        clean[top:top + BAND] = (light * surface).transpose(1, 2, 0)[top - start:][:BAND]
    return clean
