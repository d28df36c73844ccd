"""The towers' shots, and the tomatoes landing."""

import numpy as np

from sound import dsp
from sound.effects.materials import (
    PIPE, bubble, droplets, knock, puff, scatter, splat, squelch, thump, whoosh)

# Pitch of the barrel, pitch of the air, and the delay of the tomato's plop.
POPGUNS = ((390, 1500, 0.008), (470, 2100, 0.016), (330, 1200, 0.020), (545, 1800, 0.005))


def machine_gun(rng, barrel, air, plop_delay):
    """A cork-gun pop, over before the fastest gun fires again."""
    return dsp.layer(
        (0, 1, thump(1.9 * barrel, 0.55 * barrel, 0.012)),
        (0, 0.5, knock(PIPE, barrel, 0.016)),
        (0, 0.7, puff(rng, 0.6 * air, 2 * air, 0.009)),
        (plop_delay, 0.3, bubble(2 * barrel, 0.011)))


def jet(rng):
    """A squirt from a sauce bottle."""
    return dsp.layer(
        (0, 0.5, bubble(260, 0.022, rise=2)),
        (0, 1, squelch(rng, 0.26, 600, 2100)),
        (0.01, 0.4, whoosh(rng, 0.24, (1800, 3200, 2600), (0, 1, 0.6, 0.25, 0), bandwidth=1400)),
        (0.07, 0.2, droplets(rng, 5, 0.15)))


def spinner(rng, level):
    """A whirr winding up and down; better towers spin faster, sing higher and fling more."""
    seconds = 0.95 - 0.04 * level
    speed = dsp.contour(seconds, (0.35, 0.7, 0.92, 1, 0.95, 0.75, 0.5))
    blades = (0.55 + 0.45 * np.sin(dsp.phase(speed * (13 + 4 * level)))) ** 2
    angle = dsp.phase(speed * (170 + 45 * level))
    motor = sum(np.sin(harmonic * angle) / harmonic ** 1.4 for harmonic in range(1, 4 + level))
    swell = (0, 0.7, 1, 1, 0.7, 0.3, 0)
    return dsp.layer(
        (0, 0.35, knock(PIPE, 240 + 30 * level, 0.015)),
        (0, 0.45, motor * (0.4 + blades) * dsp.contour(seconds, swell)),
        (0, 1, whoosh(rng, seconds, (500, 1100 + 120 * level, 1200, 600), swell) * blades),
        (0.4 * seconds, 0.3, droplets(rng, 3 + 2 * level, 0.3, low=450, high=1100)))


def mortar(rng):
    """A hollow thump, and the shell whistling away."""
    whistle = np.sin(dsp.phase(dsp.glide(0.4, 700, 1500, 0.25))) * dsp.strike(0.4, 0.15, 0.06)
    return dsp.layer(
        (0, 0.7, thump(340, 80, 0.05)),
        (0.004, 0.6, knock(PIPE, 190, 0.07)),
        (0.002, 0.8, bubble(520, 0.035, rise=-0.45)),
        (0, 0.9, puff(rng, 300, 1800, 0.04)),
        (0.07, 0.1, whistle))


def rocket(rng):
    """A fairground rocket: the fuse catches, then a crackling hiss climbs away."""
    return dsp.layer(
        (0, 0.55, thump(330, 120, 0.022)),
        (0, 1, whoosh(rng, 0.6, (800, 2000, 2900, 3300), (0.2, 1, 0.8, 0.5, 0.25, 0.1, 0), 1100)),
        (0, 0.4, puff(rng, 150, 700, 0.1, attack=0.02)),
        (0.03, 0.35, scatter(rng, 14, 0.4, lambda: puff(rng, 1500, 5000, 0.002))))


def jet_splash(rng):
    return dsp.layer((0, 1, splat(rng, 0.9)), (0.015, 0.3, bubble(520, 0.018)))


def spinner_splash(rng):
    """Three drops of the ring landing one after another."""
    return scatter(rng, 3, 0.12, lambda: splat(rng, rng.uniform(0.55, 0.8)))


def mortar_splash(rng):
    return dsp.layer(
        (0, 1, splat(rng, 3)),
        (0, 0.25, thump(170, 60, 0.07)),
        (0.14, 0.3, scatter(rng, 4, 0.3, lambda: splat(rng, 0.6))))


def rocket_splash(rng):
    """A firecracker inside a tomato."""
    return dsp.layer(
        (0, 0.9, puff(rng, 300, 3800, 0.03)),
        (0, 0.6, thump(280, 75, 0.04)),
        (0.02, 1, splat(rng, 2)),
        (0.08, 0.25, puff(rng, 2000, 5500, 0.07, attack=0.03)))
