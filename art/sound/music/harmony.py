"""Voice leading: which notes of a chord the accompanying players take."""

from itertools import combinations

from sound.music.notation import OCTAVE, pitch_class

MAJOR_SCALE = (0, 2, 4, 5, 7, 9, 11)
THIRDS = (3, 4)
SIXTHS = (8, 9)
OPEN_INTERVALS = (5, 6, 7)
VOICING_RANGE = 17


def at_or_above(lowest, tone):
    """The first pitch of a pitch class from `lowest` up."""
    return lowest + (tone - lowest) % OCTAVE


def voicings(chords, lowest):
    """Three close voices for each chord, each moving as little as it can from the last.

    A seventh chord leaves its root to the bass.
    """
    result, previous = [], (lowest + 3, lowest + 7, lowest + 11)
    for chord in chords:
        tones = set(chord.tones[-3:])
        pitches = [each for each in range(lowest, lowest + VOICING_RANGE) if each % OCTAVE in tones]
        close = [voices for voices in combinations(pitches, 3) if voices[2] - voices[0] < OCTAVE]
        previous = min(close, key=lambda voices: _movement(previous, voices))
        result.append(previous)
    return result


def _movement(voices, next_voices):
    return sum(abs(before - after) for before, after in zip(voices, next_voices))


def second_voice(notes, chords, key):
    """Pitches in thirds and sixths below a tune, whose key signature is that of `key` major.

    Under a note of the chord lies another; passing notes move in parallel with the tune.
    """
    scale = {(pitch_class(key) + degree) % OCTAVE for degree in MAJOR_SCALE}
    pitches, interval = [], THIRDS[0]
    for note in notes:
        tones = chords[int(note.start)].tones
        if note.pitch % OCTAVE in tones:
            choices = [(each, tones) for each in THIRDS + SIXTHS + OPEN_INTERVALS]
        else:
            parallel = SIXTHS if interval in SIXTHS else THIRDS
            choices = [(each, allowed) for allowed in (tones, scale) for each in parallel]
        interval = next(each for each, allowed in choices
                        if (note.pitch - each) % OCTAVE in allowed)
        pitches.append(note.pitch - interval)
    return pitches
