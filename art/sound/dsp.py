"""Signal tools. A sound is a float array at RATE, of shape (n,) or, in stereo, (n, 2)."""

import numpy as np
from scipy import signal

RATE = 22050
SILENCE = 1e-9
TREBLE_HZ = 2500


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of every sample of a sound that long."""
    return np.arange(samples(seconds)) / RATE


def gain(level_db):
    return 10 ** (level_db / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, SILENCE))


def hertz(midi_pitch):
    return 440 * 2 ** ((midi_pitch - 69) / 12)


def normalised(sound):
    return sound / np.abs(sound).max()


def peaks(sound):
    """The size of each sample, on whichever side is louder."""
    return np.abs(sound).reshape(len(sound), -1).max(axis=1)


def contour(seconds, values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def glide(seconds, start, end, time_constant):
    """A value that falls or rises quickly at first and settles on `end`."""
    return end + (start - end) * np.exp(-clock(seconds) / time_constant)


def strike(seconds, decay, attack=0.002):
    """The envelope of something hit. It ends on zero, so a cut-off layer cannot click."""
    time = clock(seconds)
    return (1 - np.exp(-time / attack)) * np.exp(-time / decay) * (1 - (time / seconds) ** 4)


def phase(frequencies):
    """The running angle of an oscillator whose frequency is given sample by sample."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def noise(rng, seconds):
    return rng.standard_normal(samples(seconds))


def wobble(rng, seconds, rate):
    """A random line between -1 and 1 that turns about `rate` times a second."""
    return contour(seconds, rng.uniform(-1, 1, int(seconds * rate) + 2))


def _butterworth(sound, kind, corners):
    return signal.sosfilt(signal.butter(2, corners, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, corner):
    return _butterworth(sound, "lowpass", corner)


def highpass(sound, corner):
    return _butterworth(sound, "highpass", corner)


def bandpass(sound, low, high):
    return _butterworth(sound, "bandpass", (low, high))


def brightened(sound, treble_db):
    return sound + (gain(treble_db) - 1) * (sound - lowpass(sound, TREBLE_HZ))


def resonate(sound, centres, bandwidth):
    """A two-pole resonator, of unit gain at 0 Hz, whose centre moves sample by sample."""
    radius = np.exp(-np.pi * bandwidth / RATE)
    damping = float(radius * radius)
    feedbacks = 2 * radius * np.cos(2 * np.pi * np.broadcast_to(centres, len(sound)) / RATE)
    result, last, before_last = [], 0.0, 0.0
    for value, feedback in zip(sound.tolist(), feedbacks.tolist()):
        value = (1 - feedback + damping) * value + feedback * last - damping * before_last
        last, before_last = value, last
        result.append(value)
    return np.array(result)


def layer(*layers):
    """Mixes mono layers, each given as (start in seconds, peak level, sound)."""
    result = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        result[samples(start):samples(start) + len(sound)] += level * normalised(sound)
    return result


def wrapped(sound, length):
    """Folds whatever rings on after `length` samples back onto the start, to make a loop.

    The loop starts where its wave crosses zero, which spares a click when it is switched on.
    """
    loop = np.zeros((length, *sound.shape[1:]))
    for start in range(0, len(sound), length):
        lap = sound[start:start + length]
        loop[:len(lap)] += lap
    return np.roll(loop, -np.argmin(peaks(loop[:samples(0.01)])), axis=0)


def reverberation(sound, seconds, rng):
    """Only the echo of a mono sound in a village square, where the highs die first."""
    time = clock(seconds)
    fall = gain(-60 * time / seconds)
    response = bandpass(noise(rng, seconds), 180, 2200) * fall
    response += 0.5 * bandpass(noise(rng, seconds), 2200, 7000) * fall ** 2
    response *= np.clip((time - 0.012) / 0.02, 0, 1)
    return signal.fftconvolve(sound, response / np.linalg.norm(response))
