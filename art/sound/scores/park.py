"""The park: a guitar rumba in G, with a falseta over the Andalusian cadence."""

from sound.music import instruments as band
from sound.music.arranging import Bass, Chords, Drum, Fill, Piece, SecondVoice, Section, Tune

VERSE_CHORDS = "G | G | Am | D7 | Am | D7 | C D7 | G"
VERSE = """
    r D4 G4 A4:1 B4:3 B4 A4 G4              | B4:3 D5:3 B4 G4:4 r:4
    r E4 A4 B4:1 C5:3 C5 B4 A4              | C5:3 E5:3 D5 A4:4 r:4
    r E5 E5 D5:1 C5:3 B4 C5 E5              | D5:3 C5:3 A4 F#4:4 r D4
    E4:1 G4 C5:3 E5 D5:3 C5:3 F#4           | A4:1 G4:7 r:8
"""
VERSE_ANSWERS = """
    r:16                                    | r:10 D4:1 E4:1 G4 B4
    A4:4 r:12                               | r:10 F#4:1 G4:1 A4 D5
    C5:4 r:12                               | r:10 A4:1 B4:1 C5 A4
    G4:4 r:12                               | r:6 D5 B4:1 A4:1 G4 E4 D4
"""

CHORUS_CHORDS = "C | D7 | Bm | Em | Am | D7 | G | G B7"
CHORUS = """
    E5:3 E5:3 E5 G5:4 E5 C5                 | F#5:3 F#5:3 F#5 A5:4 F#5 E5
    D5:3 D5:3 D5 F#5:4 D5 B4                | E5:3 D5:3 B4 G4:4 r B4
    C5:3 C5:3 C5 E5:4 C5 A4                 | F#4:3 A4:3 C5 E5:4 D5 C5
    B4:3 A4:3 B4 D5:8                       | ~:4 r B4 D#5:3 F#5:3 D#5
"""

FALSETA_CHORDS = "Em | D | C | B7 | Em | D | C | Am D7"
FALSETA = """
    B4 E5:1 F#5:1 G5 F#5,E5 B4:3 G4:3 B4    | A4 D5:1 E5:1 F#5 E5,D5 A4:3 F#4:3 A4
    G4 C5:1 D5:1 E5 D5,C5 G4:3 E4:3 C5      | B4 C5,B4 A4 G4 F#4:4 D#4,F#4,A4,B4:4
    G5,G5,G5,G5:4 F#5 E5 B4:3 E5:3 G5       | F#5,F#5,F#5,F#5:4 E5 D5 A4:3 D5:3 F#5
    E5,E5,E5,E5:4 D5 C5 G4:3 C5:3 E5        | E5,D5,C5,B4:4 A4 C5 D5,C5,B4,A4:4 F#4:4
"""

TAG_CHORDS = "C D7 | G! D7!"
TAG = "E4:1 G4 C5:3 E5 D5:3 E5:3 F#5 | G5:4 r:12"

RUMBA = (
    Chords(band.GUITAR, "d-uuD-u-duu-D-u-", lowest="E3"),
    Bass(band.DOUBLE_BASS, "1-----3-5---1-5-|1-----5-8--5--3-"),
    Drum(band.SHAKER, "x.oox.oox.oox.oo"),
    Drum(band.CONGA, "x.....X.....x.x."),
)
PARTY = (
    *RUMBA,
    Drum(band.CLAPS, "....X..o..o.X...|....X..o..o.X.xx"),
    Drum(band.BONGO, "x.oox.o.x.oox.o." * 3 + "x.oox.o.XoxoXxrr"),
)
DA_CAPO = (
    Fill(Tune(band.DOUBLE_BASS, "r:10 D2 E2 F#2")),
    Fill(Chords(band.GUITAR, "....D-u-duu-D-uu", lowest="E3")),
    Fill(Drum(band.CLAPS, "....X..x..x.X.xx")),
    Fill(Drum(band.BONGO, "..oox.o.XoxoXxrr")),
)

PIECE = Piece(crotchets_per_minute=106, bar_steps=16, echo_seconds=1.0, sections=(
    Section("G | C D7", PARTY),
    Section(VERSE_CHORDS, (Tune(band.SOLO_GUITAR, VERSE), *RUMBA)),
    Section(VERSE_CHORDS, (
        Tune(band.FLUTE, VERSE, octaves=1), Tune(band.SOLO_GUITAR, VERSE_ANSWERS), *PARTY)),
    Section(CHORUS_CHORDS, force=0.94, lines=(
        Tune(band.FLUTE, CHORUS), SecondVoice(band.SOLO_ACCORDION, CHORUS, key="G"),
        Tune(band.SOLO_GUITAR, CHORUS, octaves=-1), *PARTY)),
    Section(FALSETA_CHORDS, force=0.92, lines=(
        Tune(band.SOLO_GUITAR, FALSETA), Chords(band.ACCORDION, "o-------o-------"),
        Drum(band.CASTANETS, "x.rrX...x.rrX.x."), *RUMBA)),
    Section(VERSE_CHORDS, (
        Tune(band.SOLO_GUITAR, VERSE), SecondVoice(band.SOLO_ACCORDION, VERSE, key="G"),
        Tune(band.PICCOLO, VERSE_ANSWERS, octaves=1), *PARTY)),
    Section(TAG_CHORDS, (
        Tune(band.SOLO_GUITAR, TAG), Tune(band.FLUTE, TAG),
        SecondVoice(band.SOLO_ACCORDION, TAG, key="G"), *PARTY, *DA_CAPO)),
))
