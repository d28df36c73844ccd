"""The mountains: a dance for pipe and tabor in D Dorian, with a horn call across the valley."""

from sound.music import instruments as band
from sound.music.arranging import Bass, Chords, Drum, Fill, Piece, SecondVoice, Section, Tune

CALL_CHORDS = "Dm | Dm | G | Dm"
CALL = "D4:4 A4:8 | ~:8 G4 A4 | B4:6 G4 D4:4 | A4:10 r"

DANCE_CHORDS = "Dm | Dm | G | Dm | F | C | Am | Am | Dm | Dm | G | G | F | C | Dm | Dm"
DANCE = """
    D5:4 A5:6 G5        | A5 G5 F5 E5 D5:4    | G5:4 B5:6 G5            | A5:10 r
    C6:4 A5:6 F5        | G5 A5 G5 E5 C5:4    | E5:4 G5,A5,G5 E5 D5 C5  | A4:8 r:4
    D5:4 A5:6 G5        | A5 G5 F5 E5 D5:4    | G5:4 B5:4 D6:4          | B5 C6,B5 A5 B5 G5:4
    A5:6 F5 G5 A5       | G5 E5 C5:4 E5,F5,E5 C5 | D5:12                | ~:4 r:8
"""
DANCE_COUNTER = """
    F4:12               | D4:8 F4:4           | D4:8 B3:4               | D4:4 E4:4 F4:4
    A4:8 F4:4           | E4:12               | C4:8 E4:4               | C4:4 D4:4 E4:4
    F4:12               | D4:8 C4:4           | B3:12                   | D4:8 B3:4
    C4:8 F4:4           | E4:8 G4:4           | F4:4 E4:4 F4:4          | D4:8 r:4
"""

VALLEY_CHORDS = "F | C | Dm | Am | Bb | F | C | C | F | C | Dm | G | Bb | C | Am | Am"
VALLEY = """
    F4:8 A4:4           | G4:6 E4 C4:4        | D4:4 F4:4 A4:4          | E4:10 r
    D4:6 F4 Bb4:4       | A4:6 G4 F4:4        | G4:12                   | ~:4 r:8
    F4:8 A4:4           | C5:6 G4 E4:4        | F4:4 A4:4 D5:4          | B4:10 r
    Bb4:6 A4 F4:4       | G4:6 F4 E4:4        | A4:12                   | ~:4 r:8
"""
VALLEY_ECHO = """
    r:12                | r:12                | r:12                    | r A5 C6 B5 A5 E5
    F5:8 r:4            | r:12                | r:4 E5 G5 C6 D6         | E6:4 C6 G5 E5:4
    F5:4 r:8            | r:12                | r:12                    | r G5 B5 D6 B5 G5
    F5:8 r:4            | r:12                | r:4 C6 B5 A5 G5         | E5 G5 A5 G5 E5 C5
"""

TAG_CHORDS = "F | C | Dm!"
TAG = "A5:6 F5 G5 A5 | G5 E5 C5:4 G5 E5 | D5:4 r:8"

WALK = (
    Chords(band.GUITAR, "1-2-3-4-3-2-", lowest="D3"),
    Bass(band.DOUBLE_BASS, "1-------5---|1-----5-----"),
    Drum(band.TABOR, "X...o.o.x...|X...o.x...o."),
)
REEL = (
    Chords(band.GUITAR, "D---d-u-d-u-|D---u-D---u-", lowest="D3"),
    *WALK[1:],
    Drum(band.TAMBOURINE, "X...x.o.x.o.|X.o.o.X.o.rr"),
)
DRONE = Chords(band.ACCORDION, "o-----------")
DA_CAPO = (Fill(Tune(band.DOUBLE_BASS, "r:6 A1 B1 C2")), Fill(Drum(band.TABOR, "..o.x.o.x.x.")))

PIECE = Piece(crotchets_per_minute=144, bar_steps=12, echo_seconds=1.9, sections=(
    Section(CALL_CHORDS, (Tune(band.SOLO_HORN, CALL), DRONE, *WALK)),
    Section(DANCE_CHORDS, force=0.9, lines=(Tune(band.RECORDER, DANCE), DRONE, *WALK)),
    Section(DANCE_CHORDS, (Tune(band.SHAWM, DANCE), Tune(band.HORNS, DANCE_COUNTER), *REEL)),
    Section(VALLEY_CHORDS, force=0.88, lines=(
        Tune(band.SOLO_HORN, VALLEY), Tune(band.RECORDER, VALLEY_ECHO),
        Tune(band.GLOCKENSPIEL, VALLEY_ECHO), DRONE, *WALK)),
    Section(DANCE_CHORDS, (
        Tune(band.RECORDER, DANCE), SecondVoice(band.SECOND_CLARINET, DANCE, key="C"),
        Tune(band.SOLO_ACCORDION, DANCE, octaves=-1), Tune(band.HORNS, DANCE_COUNTER),
        Drum(band.CASTANETS, "x.rrx.x.x.x."), *REEL)),
    Section(TAG_CHORDS, (
        Tune(band.RECORDER, TAG), SecondVoice(band.SHAWM, TAG, key="C"), DRONE, *REEL,
        *DA_CAPO)),
))
