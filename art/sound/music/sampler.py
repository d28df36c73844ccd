"""Plays one instrument's notes through FluidSynth, with the small slips of a human player."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import signal

from sound import dsp

INSTRUMENT_BANK = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
OVERSAMPLING = 2
"""FluidSynth does not filter its samples, so it aliases when asked for the game's rate."""

TICKS_PER_CROTCHET = 500
TICKS_PER_SECOND = 1000
"""At MIDI's default tempo of two crotchets a second."""
NOTE_OFF, NOTE_ON, PROGRAM_CHANGE = 0x80, 0x90, 0xC0
END_OF_TRACK = b"\xff\x2f\x00"
DRUM_CHANNEL = 9

FULL_VELOCITY = 100
VELOCITY_SLIP = 4
TIMING_SLIP_SECONDS = 0.008
TONGUING_SECONDS = 0.025
LEAD_IN_SECONDS = 0.04
"""Room before the first beat for the slowest instrument to play ahead."""
RING_SECONDS = 2.5


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def _events(instrument, notes, step_seconds, rng):
    """(seconds, MIDI message) pairs, in no particular order."""
    channel = 0 if instrument.drum_key is None else DRUM_CHANNEL
    yield 0, bytes((PROGRAM_CHANGE | channel, instrument.program))
    first_beat = LEAD_IN_SECONDS - instrument.lag_ms / 1000
    for note in notes:
        start, length = first_beat + note.start * step_seconds, note.length * step_seconds
        end = start + max(length - TONGUING_SECONDS, 0.7 * length)
        velocity = round(FULL_VELOCITY * note.force + rng.uniform(-1, 1) * VELOCITY_SLIP)
        start += rng.uniform(0, TIMING_SLIP_SECONDS)
        yield start, bytes((NOTE_ON | channel, note.pitch, velocity))
        yield end, bytes((NOTE_OFF | channel, note.pitch, 0))


def _midi_file(events):
    track, now = b"", 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        tick = round(seconds * TICKS_PER_SECOND)
        track += _variable_length(tick - now) + message
        now = tick
    track += _variable_length(round(RING_SECONDS * TICKS_PER_SECOND)) + END_OF_TRACK
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_CROTCHET)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def play(instrument, notes, step_seconds, rng):
    """The notes as a dry mono sound."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "sound.raw")
        midi.write_bytes(_midi_file(_events(instrument, notes, step_seconds, rng)))
        subprocess.run(
            ["fluidsynth", "-niq", "--reverb=0", "--chorus=0",
             "-o", "synth.dynamic-sample-loading=1", f"--sample-rate={dsp.RATE * OVERSAMPLING}",
             "--audio-file-type=raw", "--audio-file-format=float", f"--fast-render={raw}",
             INSTRUMENT_BANK, str(midi)], check=True)
        stereo = np.fromfile(raw, np.float32).reshape(-1, 2)
    return signal.resample_poly(stereo.mean(axis=1, dtype=float), 1, OVERSAMPLING)
