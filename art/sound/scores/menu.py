"""The pasodoble of the menus: a Phrygian call, a tune in A minor and a trio in A major."""

from sound.music import instruments as band
from sound.music.arranging import Bass, Chords, Drum, Fill, Piece, SecondVoice, Section, Tune

CALL_CHORDS = "E | F | E | E | G | F | E | E!"
CALL = """
    E5:6 E5,F5,E5       | F5:4 A5 F5          | E5:6 E5,F5,E5       | B4:6 r
    G5:3 F5:1 E5 D5     | F5:3 E5:1 D5 C5     | B4 C5,D5,C5 B4 G#4  | E5 r:6
"""

TUNE_CHORDS = "Am | Am | Am | E7 | E7 | E7 | E7 | Am | A7 | Dm | G7 | C | F | Dm | E | E"
TUNE = """
    r E4 A4 B4          | C5:6 B4,C5,B4       | A4 B4 C5 E5         | D5:3 C5:1 B4:4
    r E4 G#4 B4         | D5:6 C5,D5,C5       | B4 C5 D5 F5         | E5:3 D5:1 C5:4
    r C#5 E5 G5         | F5:6 E5,F5,E5       | D5 B4 D5 F5         | E5:6 D5,E5,D5
    C5 A4 C5 E5         | D5:3 C5:1 B4 A4     | G#4 A4,B4,A4 G#4 F4 | E4:4 r:4
"""
COUNTER_TUNE = """
    A3:8                | r A3 C4 E4          | C4:4 A3:4           | G#3:4 E3 F#3
    G#3:8               | r B3 G#3 E3         | G#3:4 B3:4          | C4:4 A3 B3
    C#4:4 A3:4          | D4 A3 F3 A3         | B3:4 G3:4           | C4 G3 E3 G3
    A3:8                | F3:4 D3:4           | E3:4 B3:4           | G#3 E3 F#3 G#3
"""

BRIDGE_CHORDS = "A | A! | A | E7"
BRIDGE = "A4 A4,A4,A4 C#5 E5 | A5:4 r:4 | r:8 | r:8"

TRIO_CHORDS = "A | A | A | A | A | F#7 | Bm | Bm | E7 | E7 | E7 | E7 | Bm | E7 | A | A"
TRIO = """
    E4:4 A4:3 B4:1      | C#5:8               | ~ B4 A4 C#5         | E5:8
    ~ F#5 E5 C#5        | A#4:4 C#5:3 E5:1    | D5:8                | ~:4 r:4
    E4:4 G#4:3 A4:1     | B4:8                | ~ A4 G#4 B4         | D5:8
    ~ F#5 E5 D5         | B4:4 D5,E5,D5 B4    | C#5:8               | ~:4 r:4
"""
TRIO_ANSWERS = """
    r:8                 | r E5,F#5,E5 A5 E5   | C#6:4 r:4           | r A5,B5,A5 C#6 A5
    E5:4 r:4            | r:8                 | r F#5,G5,F#5 B5 F#5 | D6 C#6 B5 F#5
    G#5:4 r:4           | r E5,F#5,E5 G#5 B5  | E6:4 r:4            | r B5,C#6,B5 G#5 E5
    F#5:4 r:4           | r:8                 | r E5,F#5,E5 A5 C#6  | E6 C#6 A5 E5
"""

CLIMAX_CHORDS = "A | A | A7 | A7 | D | D | Dm | Dm | A | F#7 | Bm | E7 | A | E7 | A | A!"
CLIMAX = """
    E4:4 A4:3 B4:1      | C#5:8               | ~ B4 C#5 E5         | G5:8
    F#5:6 E5,F#5,E5     | D5 E5 F#5 A5        | A5:4 F5:4           | ~ E5 F5 D5
    E5:6 C#5            | A#4 C#5 F#5 E5      | D5:6 F#5            | E5 D5 B4 G#4
    A4:4 C#5 E5         | G#5:3 F#5:1 E5 G#5  | A5:4 r E5           | A5 r:6
"""
CLIMAX_COUNTER = """
    C#4:8               | r E3 A3 C#4         | E4:8                | r E4 C#4 A3
    D4:8                | A3:4 F#3:4          | F3 A3 D4 E4         | F4:4 D4:4
    C#4 A3 C#4 E4       | F#4:4 A#3:4         | B3 F#3 B3 A3        | G#3:4 B3 D4
    C#4:4 A3:4          | B3:4 D4:4           | C#4:4 r E3          | A3 r:6
"""

OOM_PAH = (
    Bass(band.TUBA, "1-..5-.."),
    Chords(band.HORNS, "..x-..x-|..x-..x-|..x-..x-|..xxx-x-"),
    Drum(band.BASS_DRUM, "X...o..."),
)
CASTANETS = Drum(band.CASTANETS, "X.rrx.x.|X.rrx.x.|X.rrx.rr|X.x.X...")
FULL_BAND = (
    *OOM_PAH,
    Drum(band.SNARE, "x.oox.o.|x.oox.o.|x.oox.oo|x.rrrrx."),
    Drum(band.CYMBALS, "X......." + "........" * 7),
)
DA_CAPO = (Fill(Tune(band.TUBA, "r:4 G2 F2")), Fill(Drum(band.SNARE, "..rrrrxx")))

PIECE = Piece(crotchets_per_minute=116, bar_steps=8, sections=(
    Section(CALL_CHORDS, (
        Tune(band.TRUMPET, CALL), Tune(band.TROMBONE, CALL, octaves=-1), CASTANETS, *FULL_BAND,
        Fill(Drum(band.CASTANETS, "..rrrrx.")))),
    Section(TUNE_CHORDS, force=0.88, lines=(
        Tune(band.TRUMPET, TUNE), Chords(band.GUITAR, "d-uud-u-"), CASTANETS, *OOM_PAH)),
    Section(TUNE_CHORDS, (
        Tune(band.TRUMPET, TUNE), SecondVoice(band.SECOND_CLARINET, TUNE, key="C"),
        Tune(band.PICCOLO, TUNE, octaves=1), Tune(band.TROMBONE, COUNTER_TUNE), *FULL_BAND)),
    Section(BRIDGE_CHORDS, (
        Tune(band.TRUMPET, BRIDGE), SecondVoice(band.SECOND_TRUMPET, BRIDGE, key="A"),
        CASTANETS, *FULL_BAND)),
    Section(TRIO_CHORDS, force=0.85, lines=(
        Tune(band.CLARINET, TRIO), Tune(band.SAXOPHONE, TRIO, octaves=-1),
        Tune(band.PICCOLO, TRIO_ANSWERS), CASTANETS, *OOM_PAH)),
    Section(CLIMAX_CHORDS, (
        Tune(band.TRUMPET, CLIMAX), SecondVoice(band.SECOND_TRUMPET, CLIMAX, key="A"),
        Tune(band.PICCOLO, CLIMAX, octaves=1), Tune(band.TROMBONE, CLIMAX_COUNTER),
        CASTANETS, *FULL_BAND, *DA_CAPO)),
))
