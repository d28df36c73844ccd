"""The band's verdicts on a battle."""

from sound.music import instruments as band
from sound.music.arranging import Bass, Chords, Drum, Piece, SecondVoice, Section, Tune

# The stars appear 1.8, 2.2 and 2.6 seconds in. At this tempo, after the upbeat, their chimes
# fall on the C, E and G that the trumpet climbs from the third bar.
UPBEAT = "r:6 G4,G4:2"
FANFARE_CHORDS = "C | F G7 | C | C | C!"
FANFARE = "C5:3 C5:1 E5 G5 | F5,G5,A5:4 G5,F5,D5:4 | C5:4 E5:4 | G5:6 G5,G5:2 | C6:4 r:4"
FANFARE_COUNTER = "C4:4 G3:4 | A3:4 B3:4 | C4:4 G3:4 | E3 G3 C4 G3 | C3:4 r:4"

VICTORY = Piece(crotchets_per_minute=150, bar_steps=8, sections=(
    Section("G7", (Tune(band.TRUMPET, UPBEAT), Drum(band.SNARE, "......rr"))),
    Section(FANFARE_CHORDS, (
        Tune(band.TRUMPET, FANFARE), SecondVoice(band.SECOND_TRUMPET, FANFARE, key="C"),
        Tune(band.CLARINET, FANFARE, octaves=-1), Tune(band.TROMBONE, FANFARE_COUNTER),
        Chords(band.HORNS, "X--.x-x-|X---X---|x---x---|x-------"),
        Bass(band.TUBA, "1--.5--.|1---1---|1--.5--.|1-------"),
        Drum(band.SNARE, "X.rrx.x.|X.ooX.oo|x...x...|rrrrrrrr"),
        Drum(band.BASS_DRUM, "X...x..."),
        Drum(band.CYMBALS, "X.......|........|........|........"))),
))

# The pasodoble's tune loses heart and trails down to the tuba.
LAMENT_CHORDS = "Am | Dm E7 | Am!"
LAMENT = "E5:3 C5:1 B4,C5,B4 A4 | F4:3 D4:1 E4 G#4 | A4:6 r"
LAMENT_BASS = "A2:4 E2:4 | D2:4 E2:4 | A2 E2 A1:4"

DEFEAT = Piece(crotchets_per_minute=84, bar_steps=8, sections=(
    Section(LAMENT_CHORDS, force=0.85, lines=(
        Tune(band.CLARINET, LAMENT), Tune(band.SOLO_TROMBONE, LAMENT, octaves=-1),
        Chords(band.HORNS, "x---x---"), Tune(band.TUBA, LAMENT_BASS),
        Drum(band.BASS_DRUM, "x......."), Drum(band.SNARE, "o.....rr"))),
))
