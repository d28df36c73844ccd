"""The truck: its motor and its wreck."""

import numpy as np

from sound import dsp
from sound.effects.materials import PIPE, TIN, knock, puff, scatter, splat, thump

LOOP_SECONDS = 2.4
FIRINGS = 40
CYLINDER_LEVELS = (1, 0.6, 0.85, 0.5)
"""Uneven cylinders are what make an old motor chug."""
HORN_PITCHES = (349, 440)


def _firing(rng):
    return dsp.layer(
        (0, 0.6, thump(190, 80, 0.018)),
        (0.002, 0.7, knock(PIPE, rng.uniform(125, 140), 0.028)),
        (0.001, 0.6, knock(PIPE, rng.uniform(370, 400), 0.014)),
        (0, 0.9, puff(rng, 250, 1300, 0.018)),
        (0.025, 0.2, knock(TIN, rng.uniform(800, 1000), 0.008)))


def motor(rng):
    """A seamless loop: the last firings ring on into its start."""
    period = LOOP_SECONDS / FIRINGS
    firings = dsp.layer(*(
        ((i + rng.uniform(0, 0.08)) * period, CYLINDER_LEVELS[i % len(CYLINDER_LEVELS)],
         _firing(rng)) for i in range(FIRINGS)))
    rung_out = dsp.highpass(np.pad(firings, (0, dsp.samples(0.2))), 45)
    return dsp.wrapped(rung_out, dsp.samples(LOOP_SECONDS))


def _dying_horn():
    seconds = 0.6
    sag = dsp.contour(seconds, (1, 1, 0.97, 0.85, 0.62))
    reeds = sum(np.sin(harmonic * dsp.phase(frequency * sag)) / harmonic
                for frequency in HORN_PITCHES for harmonic in range(1, 9))
    return dsp.bandpass(reeds, 400, 2200) * dsp.strike(seconds, 0.6, attack=0.015)


def wreck(rng):
    """A crash, tin and tomatoes everywhere, the horn giving up, and a hubcap settling."""
    hubcap = dsp.layer(*((0.5 * (1 - 0.8 ** i), 0.88 ** i, knock(TIN, 930, 0.03))
                         for i in range(11)))
    return dsp.layer(
        (0, 0.65, thump(220, 60, 0.09)),
        (0, 0.9, puff(rng, 200, 3200, 0.08)),
        (0.01, 0.8, scatter(rng, 9, 0.45, lambda: knock(TIN, rng.uniform(240, 900), 0.05))),
        (0.05, 0.6, splat(rng, 2.6)),
        (0.3, 0.5, _dying_horn()),
        (0.75, 0.2, hubcap))
