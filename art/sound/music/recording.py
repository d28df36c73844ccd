"""Records a piece player by player, and mixes the band in the village square."""

import numpy as np

from sound import dsp, mastering
from sound.music import sampler

TRACK_LEVEL_DB = -20.0
JINGLE_LEVEL_DB = -18.0
ECHO_DB = -11.0
RUMBLE_HZ = 45
SEED = 7


def _mix(piece):
    rng = np.random.default_rng(SEED)
    band = np.zeros((dsp.samples(piece.seconds + sampler.RING_SECONDS), 2))
    for instrument, notes in piece.notes_by_instrument().items():
        take = sampler.play(instrument, notes, piece.step_seconds, rng)[:len(band)]
        take = dsp.brightened(take, instrument.treble_db)
        # Measuring each take makes the balance independent of the bank's own levels.
        take *= dsp.gain(instrument.level_db - mastering.loudness(take))
        angle = (instrument.pan + 1) * np.pi / 4
        band[:len(take)] += np.outer(take, (np.cos(angle), np.sin(angle)))
    echo = np.column_stack([dsp.reverberation(side, piece.echo_seconds, rng) for side in band.T])
    return dsp.highpass(band + dsp.gain(ECHO_DB) * echo[:len(band)], RUMBLE_HZ)


def track(piece):
    """An endless loop: the echo of the last chord rings on under the first."""
    loop = dsp.wrapped(_mix(piece), dsp.samples(piece.seconds))
    return mastering.at_level(loop, TRACK_LEVEL_DB, mastering.loudness)


def jingle(piece):
    return mastering.at_level(mastering.trimmed(_mix(piece)), JINGLE_LEVEL_DB, mastering.loudness)
