"""What things are made of: the layers that the effects share. Frequencies are in hertz."""

import numpy as np

from sound import dsp

# Partials: (multiple of the fundamental, level, share of the fundamental's decay time).
WOOD = ((1, 1, 1), (2.45, 0.5, 0.5), (4.1, 0.25, 0.3), (6.3, 0.1, 0.2))
MARIMBA = ((1, 1, 1), (4, 0.3, 0.3), (9.8, 0.07, 0.1))
CHIME = ((1, 1, 1), (1.004, 0.5, 0.9), (2, 0.25, 0.6), (2.76, 0.25, 0.35), (5.4, 0.1, 0.15))
COIN = ((1, 1, 1), (1.01, 0.6, 0.8), (1.72, 0.6, 0.7), (2.33, 0.45, 0.5), (3.05, 0.2, 0.3))
TIN = ((1, 1, 1), (1.47, 0.8, 0.8), (2.09, 0.9, 0.7), (2.91, 0.6, 0.5), (4.23, 0.5, 0.4))
PIPE = ((1, 1, 1), (3, 0.45, 0.6), (5, 0.2, 0.4), (7, 0.1, 0.25))

RING_OUT = 5
"""Decay times after which a sound has died away."""


def knock(material, frequency, decay):
    """One blow on something that rings."""
    seconds = RING_OUT * decay
    angle = 2 * np.pi * frequency * dsp.clock(seconds)
    return sum(level * np.sin(ratio * angle) * dsp.strike(seconds, decay * share, attack=0.0005)
               for ratio, level, share in material if ratio * frequency < dsp.RATE / 2)


def thump(start, end, decay):
    """A falling tone, overdriven so that small loudspeakers can carry it."""
    seconds = RING_OUT * decay
    tone = np.sin(dsp.phase(dsp.glide(seconds, start, end, 0.6 * decay)))
    return np.tanh(2.2 * tone * dsp.strike(seconds, decay))


def bubble(frequency, decay, rise=0.9):
    """A drop falling into liquid: its pitch climbs as the bubble nears the surface."""
    seconds = RING_OUT * decay
    pitch = dsp.contour(seconds, (frequency, frequency * (1 + rise)))
    return np.sin(dsp.phase(pitch)) * dsp.strike(seconds, decay, attack=0.001)


def puff(rng, low, high, decay, attack=0.001):
    seconds = RING_OUT * decay
    return dsp.bandpass(dsp.noise(rng, seconds), low, high) * dsp.strike(seconds, decay, attack)


def whoosh(rng, seconds, centres, levels, bandwidth=600):
    """Rushing air, whose pitch and level follow the given contours."""
    pitch = dsp.contour(seconds, centres)
    air = dsp.resonate(dsp.highpass(dsp.noise(rng, seconds), 300), pitch, bandwidth)
    # The resonator's peak grows with its pitch; dividing keeps a sweep level.
    return air / pitch * dsp.contour(seconds, levels)


def scatter(rng, count, seconds, make):
    """`count` things from `make()` landing within `seconds`, ever fewer and fainter."""
    moments = (np.arange(count) + rng.uniform(0, 0.8, count)) / count
    return dsp.layer(*((seconds * moment ** 1.4, (1 - 0.8 * moment) * rng.uniform(0.5, 1), make())
                       for moment in moments))


def droplets(rng, count, seconds, low=600, high=2200):
    return scatter(rng, count, seconds,
                   lambda: bubble(rng.uniform(low, high), rng.uniform(0.004, 0.011)))


def coins(rng, count, seconds):
    return scatter(rng, count, seconds,
                   lambda: knock(COIN, rng.uniform(2100, 3100), rng.uniform(0.03, 0.07)))


def squelch(rng, seconds, start, end):
    """Pulp being squeezed: sputtering noise through a cavity that changes size."""
    sputter = dsp.noise(rng, seconds) * (0.15 + np.abs(dsp.wobble(rng, seconds, 170)) ** 2)
    cavity = dsp.glide(seconds, start, end, seconds / 4)
    wet = dsp.resonate(sputter, cavity, 260) + 0.4 * dsp.resonate(sputter, 2.2 * cavity, 600)
    return dsp.highpass(wet, 250) * dsp.strike(seconds, seconds / 3)


def splat(rng, size):
    """A tomato bursting: the slap of skin, its weight, the pulp, then juice. One fruit is 1."""
    depth = size ** -0.4
    return dsp.layer(
        (0, 0.7, puff(rng, 900, 5000, 0.007 * size)),
        (0, 0.55, thump(300 * depth, 120 * depth, 0.018 * size)),
        (0.004, 1, squelch(rng, 0.15 * size, 2300 * depth, 650 * depth)),
        (0.03, 0.3, droplets(rng, round(6 * size), 0.13 * size)))
