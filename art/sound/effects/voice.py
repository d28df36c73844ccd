"""A cartoon voice: a buzzing throat and breath, shaped by the moving resonances of a mouth."""

from dataclasses import dataclass

import numpy as np

from sound import dsp

# The first three resonances of a man's mouth, in hertz, for the Spanish vowels.
VOWELS = {
    "a": (760, 1280, 2550),
    "e": (480, 1900, 2550),
    "i": (300, 2250, 2950),
    "o": (500, 880, 2500),
    "u": (330, 740, 2350),
}
BANDWIDTHS = (90, 110, 160)
FOURTH_RESONANCE_HZ = 3500
RESONANCE_SPACING_HZ = 1050
UPPER_BANDWIDTH_SHARE = 0.09
HIGHEST_HARMONIC_HZ = 7500
BRIGHTNESS_HZ = 4500
WHISPER_LEVEL = 0.4


@dataclass(frozen=True)
class Voice:
    pitch: float
    """In hertz."""
    mouth: float
    """Scales the resonances: above 1 for a small head, below for a giant's."""
    growl: float = 0.0
    breath: float = 0.08


@dataclass(frozen=True)
class Syllable:
    letters: str
    """Vowels, and `h` for breath alone. They share the time evenly: repeat one to hold it."""
    seconds: float
    melody: tuple[float, ...]
    """In semitones from the voice's pitch."""
    pause: float = 0.0
    level: float = 1.0
    quaver: float = 0.0
    """Depth of the vibrato, in semitones."""


def _throat(rng, voice, syllable):
    seconds = syllable.seconds
    semitones = (dsp.contour(seconds, syllable.melody) + 0.3 * dsp.wobble(rng, seconds, 70)
                 + syllable.quaver * np.sin(2 * np.pi * 11 * dsp.clock(seconds)))
    frequencies = voice.pitch * 2 ** (semitones / 12)
    angle = dsp.phase(frequencies)
    harmonics = range(1, int(HIGHEST_HARMONIC_HZ / frequencies.max()))
    buzz = sum(np.sin(harmonic * angle) / harmonic for harmonic in harmonics)
    # A growl is every other pulse of the throat coming weaker.
    buzz *= 1 + voice.growl * np.sin(angle / 2) + 0.12 * dsp.wobble(rng, seconds, 90)
    return buzz + voice.breath * dsp.noise(rng, seconds) * (1 + np.cos(angle))


def _mouth(source, voice, syllable):
    vowels = syllable.letters.replace("h", "")
    shapes = [VOWELS[vowels[0]]] * syllable.letters.index(vowels[0])
    for letter in syllable.letters[len(shapes):]:
        shapes.append(VOWELS.get(letter) or shapes[-1])
    for track, bandwidth in zip(zip(*shapes), BANDWIDTHS):
        centres = voice.mouth * dsp.contour(syllable.seconds, track)
        # Wider for high voices, whose sparse harmonics would whistle through narrow ones.
        source = dsp.resonate(source, centres, bandwidth + 0.15 * voice.pitch)
    # A mouth resonates all the way up; leaving the upper ones out would muffle the voice.
    for centre in np.arange(voice.mouth * FOURTH_RESONANCE_HZ, dsp.RATE / 2,
                            voice.mouth * RESONANCE_SPACING_HZ):
        source = dsp.resonate(source, centre, UPPER_BANDWIDTH_SHARE * centre)
    source = dsp.lowpass(source, BRIGHTNESS_HZ)
    return source / source.std()


def _utter(rng, voice, syllable):
    seconds = syllable.seconds
    voicing = dsp.contour(seconds, [letter != "h" for letter in syllable.letters])
    voiced = _mouth(_throat(rng, voice, syllable), voice, syllable)
    air = dsp.bandpass(dsp.noise(rng, seconds), 400, 1800)
    whisper = WHISPER_LEVEL * _mouth(air, voice, syllable)
    envelope = dsp.strike(seconds, 2 * seconds, attack=0.009)
    return (voicing * voiced + (1 - voicing) * whisper) * envelope


def speak(rng, voice, syllables):
    layers, start = [], 0
    for syllable in syllables:
        layers.append((start, syllable.level, _utter(rng, voice, syllable)))
        start += syllable.seconds + syllable.pause
    return dsp.layer(*layers)
