"""The notation of the scores. All times are in sixteenth notes, called steps.

Bars are separated by `|` or a line break.

A tune:  `C#5` is a quaver (two steps), `Bb4:6` lasts six steps, `r:4` is a rest,
         `~:4` holds the note before, and `E5,F5,E5:2` is a turn sharing two steps.
Chords:  `Am`, `E7`; several in a bar share it evenly. `A!` is a stop: the accompaniment
         hits the first beat and leaves the rest of the bar as a breath.
"""

import re
from dataclasses import dataclass, replace

OCTAVE = 12
QUAVER = 2
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}


@dataclass(frozen=True)
class Note:
    start: float
    length: float
    pitch: int
    force: float = 1.0


@dataclass(frozen=True)
class Chord:
    tones: tuple[int, ...]
    """Pitch classes: root, third, fifth and perhaps seventh."""
    is_stop: bool


def pitch_class(name):
    return (LETTERS[name[0]] + ACCIDENTALS[name[1:]]) % OCTAVE


def pitch(name):
    """The MIDI number of a note such as `C4`, middle C."""
    return pitch_class(name[:-1]) + OCTAVE * (int(name[-1]) + 1)


def _bars(text):
    return [bar.split() for bar in re.split(r"[|\n]", text) if bar.strip()]


def read_tune(text, bar_steps):
    notes, now = [], 0
    for number, bar in enumerate(_bars(text), start=1):
        for word in bar:
            names, _, written_length = word.partition(":")
            length = int(written_length or QUAVER)
            if names == "~":
                notes[-1] = replace(notes[-1], length=notes[-1].length + length)
            elif names != "r":
                pitches = [pitch(name) for name in names.split(",")]
                share = length / len(pitches)
                notes += [Note(now + i * share, share, each) for i, each in enumerate(pitches)]
            now += length
        if now != number * bar_steps:
            raise ValueError(f"bar {number} is not {bar_steps} steps long: {' '.join(bar)}")
    return notes


def _read_chord(symbol):
    root, quality, stop = re.fullmatch(r"([A-G][#b]?)(m|7|)(!?)", symbol).groups()
    tones = tuple((pitch_class(root) + interval) % OCTAVE for interval in QUALITIES[quality])
    return Chord(tones, is_stop=bool(stop))


def read_chords(text, bar_steps):
    """The chord that sounds at each step."""
    return [_read_chord(bar[step * len(bar) // bar_steps])
            for bar in _bars(text) for step in range(bar_steps)]
