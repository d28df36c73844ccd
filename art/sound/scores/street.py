"""The streets: a brass march in six-eight, in B flat, with a strain for trombones."""

from sound.music import instruments as band
from sound.music.arranging import Bass, Chords, Drum, Fill, Piece, SecondVoice, Section, Tune

CALL_CHORDS = "Bb | Eb | F7 | F7!"
CALL = "Bb4 Bb4 Bb4 D5:4 F5 | G5 G5 G5 Eb5:4 G5 | F5 Eb5 D5 C5 Bb4 A4 | F5:4 r:8"

MARCH_CHORDS = "Bb | Bb | Eb | Bb | Bb | Gm | C7 | F7 | Bb | Bb7 | Eb | Ebm | Bb | F7 | Bb | Bb!"
MARCH = """
    F4:4 Bb4 D5:4 Bb4   | F5:6 D5:4 F5        | G5 F5 Eb5 Bb4:4 G5  | F5:6 D5:4 r
    D5 D5 D5 F5:4 D5    | Bb4:4 D5 G4:4 Bb4   | C5:4 D5 E5:4 C5     | F5:6 r:6
    F4:4 Bb4 D5:4 Bb4   | F5:6 D5:4 F5        | G5 F5 Eb5 G5:4 Bb5  | Gb5:6 Eb5:4 Gb5
    F5 D5 Bb4 F5:4 D5   | Eb5 C5 A4 F4:4 C5   | Bb4:6 D5:4 F5       | Bb5:4 r:8
"""
MARCH_COUNTER = """
    D4:12               | ~ C4 Bb3 F3:6       | G3:6 Bb3:6          | D4 C4 Bb3 F3:4 A3
    Bb3:12              | G3:6 Bb3:6          | E4:6 Bb3:6          | A3 C4 Eb4 C4 A3 F3
    D4:12               | ~ C4 Bb3 Ab3:6      | G3:6 Eb4:6          | Eb4:6 Bb3:6
    D4:6 Bb3:6          | C4:6 Eb4:6          | D4 C4 Bb3 F3:4 D3   | Bb2:4 r:8
"""

SCUFFLE_CHORDS = "Gm | Gm | D7 | D7 | D7 | D7 | Gm | Gm | Cm | Cm | Gm | Gm | Eb | C7 | F | Bb7"
SCUFFLE = """
    G3:4 G3 Bb3 A3 G3   | D4:6 r:6            | D3:4 D3 F#3 E3 D3   | A3:6 r:6
    C4:4 C4 C4 Bb3 A3   | F#3:4 A3 D4:4 C4    | Bb3:4 A3 G3:6       | r:6 G3 A3 Bb3
    C4:4 C4 Eb4 D4 C4   | G3:6 r:6            | Bb3:4 Bb3 D4 C4 Bb3 | G3:6 r:6
    G3:4 Bb3 Eb4:6      | G3:4 C4 E4:6        | F4:6 C4:4 A3        | Bb3 Ab3 G3 F3 Eb3 D3
"""
SCUFFLE_ANSWERS = """
    r:12                | r:4 D5 G5 G5 G5     | F#5:4 r:8           | r:4 D5 F#5 F#5 F#5
    A5:4 r:8            | r:12                | r:6 D5 D5 D5        | G5:4 r:8
    r:12                | r:4 C5 Eb5 Eb5 Eb5  | D5:4 r:8            | r:4 Bb4 D5 D5 D5
    Eb5:4 r:8           | E5:4 r:8            | F5 F5 F5 A5:4 F5    | D5:4 r:8
"""

TRIO_CHORDS = "Eb | Eb | Ab | Eb | Cm | F7 | Bb7 | Bb7 | Eb | G7 | Ab | Eb | Cm | C7 | F7 | F7"
TRIO = """
    G4:6 Bb4:6          | Eb5:10 D5           | C5:6 Eb5:4 C5       | Bb4:10 r
    C5:6 G5:4 F5        | Eb5:6 C5:4 A4       | Bb4:4 D5 F5:4 Ab5   | F5:6 r:6
    G4:6 Bb4:6          | D5:10 F5            | Eb5:6 Ab5:4 F5      | G5:10 r
    G5:4 F5 Eb5:4 C5    | E5:6 G5:4 E5        | F5:4 Eb5 C5:4 A4    | F5 Eb5 D5 C5 Bb4 A4
"""

STRIDE = (
    Bass(band.TUBA, "1--...5--...|1--...5--...|1--...5--...|1--.1-3--.5-"),
    Chords(band.HORNS, "....x-....x-"),
    Drum(band.BASS_DRUM, "X.....x....."),
)
PARADE = (
    *STRIDE,
    Drum(band.SNARE, "X...o.x.o.o.|X...o.x...o.|X...o.x.o.o.|X.o.o.r.r.x."),
    Drum(band.CYMBALS, "X..........." + "............" * 3),
)
LEAD_ON = (Fill(Tune(band.TUBA, "r:6 F2 Eb2 C2")), Fill(Drum(band.SNARE, "..rrrrX.x.x.")))
STABS = Chords(band.BRASS, "X--.......x-|X--...x--...", lowest="A3")
TRUMPETS = (Tune(band.TRUMPET, MARCH), SecondVoice(band.SECOND_TRUMPET, MARCH, key="Bb"))
TUTTI = (*TRUMPETS, Tune(band.PICCOLO, MARCH, octaves=1), Tune(band.TROMBONE, MARCH_COUNTER))

PIECE = Piece(crotchets_per_minute=192, bar_steps=12, echo_seconds=1.1, sections=(
    Section(CALL_CHORDS, (
        Tune(band.TRUMPET, CALL), Tune(band.TROMBONE, CALL, octaves=-1), *PARADE, *LEAD_ON)),
    Section(MARCH_CHORDS, force=0.92, lines=(
        Tune(band.TRUMPET, MARCH), Tune(band.SAXOPHONE, MARCH, octaves=-1), *PARADE, *LEAD_ON)),
    Section(MARCH_CHORDS, (*TUTTI, *PARADE)),
    Section(SCUFFLE_CHORDS, (
        Tune(band.SOLO_TROMBONE, SCUFFLE), Tune(band.SAXOPHONE, SCUFFLE),
        Tune(band.TRUMPET, SCUFFLE_ANSWERS),
        SecondVoice(band.SECOND_TRUMPET, SCUFFLE_ANSWERS, key="Bb"), *PARADE)),
    Section(TRIO_CHORDS, force=0.88, lines=(
        Tune(band.CLARINET, TRIO), SecondVoice(band.SECOND_CLARINET, TRIO, key="Eb"),
        Tune(band.GLOCKENSPIEL, TRIO, octaves=1), Drum(band.SNARE, "o...o.o.o.o."), *STRIDE)),
    Section(MARCH_CHORDS, (*TUTTI, STABS, *PARADE, *LEAD_ON)),
))
