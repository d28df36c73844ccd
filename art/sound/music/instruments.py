"""The players of the band: their General MIDI sounds, their levels and where they stand."""

from dataclasses import dataclass

ORCHESTRA_KIT = 48
STANDARD_KIT = 0


@dataclass(frozen=True)
class Instrument:
    program: int
    level_db: float
    """Its loudness while it plays, against a leading tune at 0."""
    pan: float
    """From -1, left, to 1, right."""
    lag_ms: int = 0
    """How long its samples take to speak. It plays that much ahead, or the band would drag."""
    treble_db: float = 0
    drum_key: int | None = None


TRUMPET = Instrument(56, 0, 0.15, lag_ms=10)
SECOND_TRUMPET = Instrument(56, -5, 0.45, lag_ms=10)
CLARINET = Instrument(71, -1.5, -0.25, lag_ms=15)
SECOND_CLARINET = Instrument(71, -6.5, -0.5, lag_ms=15)
FLUTE = Instrument(73, -3.5, -0.2, lag_ms=30)
PICCOLO = Instrument(72, -10, -0.4, lag_ms=30)
RECORDER = Instrument(74, -1, -0.15, lag_ms=20)
SHAWM = Instrument(68, -1.5, 0.2, lag_ms=30)
SAXOPHONE = Instrument(66, -6, -0.35, lag_ms=15)
TROMBONE = Instrument(57, -5, 0.35, lag_ms=35)
SOLO_TROMBONE = Instrument(57, 0, 0.2, lag_ms=35)
SOLO_HORN = Instrument(60, -1, 0.1, lag_ms=40)
HORNS = Instrument(60, -8, -0.35, lag_ms=40)
BRASS = Instrument(61, -8, 0.3, lag_ms=15)
TUBA = Instrument(58, -4.5, 0, lag_ms=30)
ACCORDION = Instrument(21, -10, 0.45, lag_ms=30)
SOLO_ACCORDION = Instrument(21, -4, 0.3, lag_ms=30)
SOLO_GUITAR = Instrument(24, 0, 0.15, treble_db=8)
GUITAR = Instrument(24, -5, -0.4, treble_db=9)
DOUBLE_BASS = Instrument(32, -6.5, 0, treble_db=6)
GLOCKENSPIEL = Instrument(9, -13, 0.5)

BASS_DRUM = Instrument(ORCHESTRA_KIT, -12, 0, drum_key=36)
SNARE = Instrument(ORCHESTRA_KIT, -11, -0.15, drum_key=38)
CYMBALS = Instrument(ORCHESTRA_KIT, -15, 0.3, drum_key=57)
CASTANETS = Instrument(STANDARD_KIT, -14, 0.55, drum_key=85)
CLAPS = Instrument(STANDARD_KIT, -16, 0.5, drum_key=39)
SHAKER = Instrument(STANDARD_KIT, -20, -0.6, lag_ms=20, drum_key=82)
BONGO = Instrument(STANDARD_KIT, -16, 0.35, drum_key=60)
CONGA = Instrument(STANDARD_KIT, -13, -0.2, drum_key=64)
TABOR = Instrument(STANDARD_KIT, -11, 0, treble_db=6, drum_key=50)
TAMBOURINE = Instrument(STANDARD_KIT, -17, 0.5, drum_key=54)
