"""Measuring and setting levels, and tidying the ends of a sound."""

import numpy as np
from scipy import ndimage

from sound import dsp

CEILING_DB = -3.0
GATE_DB = -14.0
"""Stretches this far below the loudest count as rests, and are left out of the loudness."""


def _window_levels(sound, seconds):
    """Levels over a sliding window, weighted like the ear: less bass, more presence."""
    heard = dsp.brightened(dsp.highpass(sound, 80), treble_db=4)
    power = (heard ** 2).reshape(len(sound), -1).mean(axis=1)
    window = dsp.samples(seconds)
    means = ndimage.uniform_filter1d(np.pad(power, window), window)
    return np.sqrt(np.maximum(means, 0))


def loudness(sound):
    """How loud a long sound is while it plays, in dB below full scale."""
    levels = _window_levels(sound, 0.4)
    playing = levels[levels > levels.max() * dsp.gain(GATE_DB)]
    return dsp.decibels(np.sqrt(np.mean(playing ** 2)))


def impact(sound):
    """How loud a short sound is at its loudest, in dB below full scale."""
    return dsp.decibels(_window_levels(sound, 0.1).max())


def limited(sound):
    """Ducks smoothly round the few peaks above the ceiling; a loop stays a loop."""
    needed = np.minimum(1, dsp.gain(CEILING_DB) / np.maximum(dsp.peaks(sound), dsp.SILENCE))
    window = dsp.samples(0.01)
    held = ndimage.minimum_filter1d(needed, 2 * window + 1, mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(held, window, mode="wrap")).T


def at_level(sound, level_db, measure):
    """The sound turned up or down until `measure`, loudness or impact, gives that level."""
    return limited(sound * dsp.gain(level_db - measure(sound)))


def trimmed(sound):
    """Cuts the silence from both ends, which frees the mixer's channel early, and fades them."""
    level = dsp.normalised(dsp.peaks(sound))
    first = np.flatnonzero(level > dsp.gain(-40))[0]
    last = np.flatnonzero(level > dsp.gain(-48))[-1]
    steps = np.arange(last - first)
    fade_in = np.minimum(1, steps / dsp.samples(0.0007))
    fade_out = np.minimum(1, steps[::-1] / (0.1 * len(steps)))
    return (sound[first:last].T * fade_in * fade_out).T
