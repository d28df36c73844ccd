"""A piece is a row of sections; a section is a row of chords and the lines played over it.

Accompaniments are rhythms of one character a step, repeated to fill the section: `.` is a
rest, `-` holds the note, and `|` is only for the eye. Each line explains its other characters.
"""

from collections import defaultdict
from dataclasses import dataclass, replace

from sound.music import harmony
from sound.music.instruments import Instrument
from sound.music.notation import OCTAVE, Note, pitch, read_chords, read_tune

FORCES = {"X": 1.0, "x": 0.8, "o": 0.58, "r": 0.6, "D": 1.0, "d": 0.8, "u": 0.68}
STOP_STEPS = 2
STRUM_SPREAD = 0.06


@dataclass(frozen=True)
class Tune:
    """A written line, moved by `octaves`."""
    instrument: Instrument
    text: str
    octaves: int = 0

    def notes(self, chords, bar_steps):
        notes = read_tune(self.text, bar_steps)
        middle = sum(note.pitch for note in notes) / len(notes)
        return [replace(note, pitch=note.pitch + OCTAVE * self.octaves,
                        force=_expression(note, middle, bar_steps)) for note in notes]


def _expression(note, middle_pitch, bar_steps):
    """Players lean on the first beat and on high notes, and pass lightly over short ones."""
    return (0.92 + 0.007 * (note.pitch - middle_pitch)
            + 0.06 * (note.start % bar_steps == 0) - 0.08 * (note.length <= 1))


@dataclass(frozen=True)
class SecondVoice:
    """Follows a tune in thirds and sixths, with the key signature of `key` major."""
    instrument: Instrument
    text: str
    key: str

    def notes(self, chords, bar_steps):
        tune = Tune(self.instrument, self.text).notes(chords, bar_steps)
        pitches = harmony.second_voice(tune, chords, self.key)
        return [replace(note, pitch=below) for note, below in zip(tune, pitches)]


def _strokes(rhythm, chords, bar_steps):
    """(step, length, character) of every stroke, keeping to the stops."""
    rhythm = rhythm.replace("|", "")
    if len(rhythm) % bar_steps:
        raise ValueError(f"not a whole number of bars: {rhythm}")
    for step, chord in enumerate(chords):
        ahead = rhythm[step % len(rhythm):]
        if chord.is_stop:
            if step % bar_steps == 0:
                yield step, STOP_STEPS, rhythm.lstrip(".")[0]
        elif ahead[0] not in ".-":
            yield step, len(ahead) - len(ahead[1:].lstrip("-")), ahead[0]


@dataclass(frozen=True)
class Bass:
    """`1`, `3`, `5` and `8` are degrees of the chord."""
    instrument: Instrument
    rhythm: str

    def notes(self, chords, bar_steps):
        for step, length, degree in _strokes(self.rhythm, chords, bar_steps):
            root, third, fifth = chords[step].tones[:3]
            low = harmony.at_or_above(pitch("A1"), root)
            degrees = {"1": low, "3": harmony.at_or_above(low, third),
                       "5": harmony.at_or_above(pitch("A1"), fifth), "8": low + OCTAVE}
            yield Note(step, length, degrees[degree], 1.0 if degree == "1" else 0.9)


@dataclass(frozen=True)
class Chords:
    """`X`, `x`, `o`: a chord, loud to soft. `D`, `d`, `u`: strums. `1` to `4`: one voice."""
    instrument: Instrument
    rhythm: str
    lowest: str = "F3"

    def notes(self, chords, bar_steps):
        voicings = harmony.voicings(chords, pitch(self.lowest))
        for step, length, stroke in _strokes(self.rhythm, chords, bar_steps):
            voices = voicings[step]
            strings = (*voices, voices[0] + OCTAVE)
            if stroke.isdigit():
                yield Note(step, 2 * length, strings[int(stroke) - 1], FORCES["x"])
            elif stroke in "Ddu":
                for i, string in enumerate(strings[::-1] if stroke == "u" else strings):
                    delay = i * STRUM_SPREAD
                    yield Note(step + delay, length - delay, string, FORCES[stroke])
            else:
                yield from (Note(step, length, voice, FORCES[stroke]) for voice in voices)


@dataclass(frozen=True)
class Drum:
    """`X`, `x`, `o`: a stroke, loud to soft. `r`: two quick strokes of a roll."""
    instrument: Instrument
    rhythm: str

    def notes(self, chords, bar_steps):
        for step, length, stroke in _strokes(self.rhythm, chords, bar_steps):
            for delay in (0, 0.5) if stroke == "r" else (0,):
                yield Note(step + delay, length / 2, self.instrument.drum_key, FORCES[stroke])


@dataclass(frozen=True)
class Fill:
    """One bar of another line, played through the stop that ends a section, to lead on."""
    line: Tune | Chords | Drum

    @property
    def instrument(self):
        return self.line.instrument

    def notes(self, chords, bar_steps):
        last_bar = [replace(chord, is_stop=False) for chord in chords[-bar_steps:]]
        return [replace(note, start=note.start + len(chords) - bar_steps)
                for note in self.line.notes(last_bar, bar_steps)]


@dataclass(frozen=True)
class Section:
    chords: str
    lines: tuple
    force: float = 1.0


@dataclass(frozen=True)
class Piece:
    crotchets_per_minute: float
    bar_steps: int
    sections: tuple[Section, ...]
    echo_seconds: float = 1.3

    @property
    def step_seconds(self):
        return 15 / self.crotchets_per_minute

    @property
    def seconds(self):
        steps = sum(len(read_chords(each.chords, self.bar_steps)) for each in self.sections)
        return steps * self.step_seconds

    def notes_by_instrument(self):
        played, start = defaultdict(list), 0
        for section in self.sections:
            chords = read_chords(section.chords, self.bar_steps)
            for line in section.lines:
                played[line.instrument] += [
                    replace(note, start=start + note.start, force=note.force * section.force)
                    for note in line.notes(chords, self.bar_steps)]
            start += len(chords)
        return played
