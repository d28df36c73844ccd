"""What the festival-goers say when they fall, and how the biggest giant laughs."""

from sound.effects.voice import Syllable, Voice

BIG_HEAD = Voice(pitch=215, mouth=1.08, growl=0.08)
BIG_HEAD_GIRL = Voice(pitch=400, mouth=1.28, breath=0.12)
SKINNY = Voice(pitch=300, mouth=1.24, growl=0.15, breath=0.04)
SKINNY_GIRL = Voice(pitch=520, mouth=1.42)
MUSCLEMAN = Voice(pitch=140, mouth=0.97, growl=0.45, breath=0.14)
GIANT = Voice(pitch=104, mouth=0.86, growl=0.35)
BIGGER_GIANT = Voice(pitch=82, mouth=0.78, growl=0.55, breath=0.14)
BIGGEST_GIANT = Voice(pitch=68, mouth=0.72, growl=0.6, breath=0.16)
LAUGHING_GIANT = Voice(pitch=112, mouth=0.86, growl=0.2, breath=0.2)

AY = (Syllable("aaaii", 0.28, (2, 6, 4, -3)),)
OW = (Syllable("aaouu", 0.32, (4, 6, 0, -6)),)
OOF = (Syllable("ouuhh", 0.24, (4, 1, -5)),)
OY = (Syllable("uooii", 0.26, (-2, 3, 7, 5)),)
WAH = (Syllable("uaaaa", 0.38, (0, 7, 5, 1, -4), quaver=0.7),)
EEK = (Syllable("iiie", 0.2, (0, 7, 9, 6)),)
UH_OH = (Syllable("aa", 0.09, (4, 5), pause=0.05), Syllable("oou", 0.2, (1, 0, -3)))
AY_AY = (Syllable("aai", 0.13, (4, 7, 4), pause=0.02), Syllable("aaii", 0.2, (2, 4, -3)))
YOW = (Syllable("iiaaou", 0.33, (-1, 5, 8, 3, -4)),)
HUH = (Syllable("haaoh", 0.22, (5, 3, -4)),)
HEY = (Syllable("heeeii", 0.3, (2, 6, 5, -2)),)
ARGH = (Syllable("aaaaoh", 0.4, (1, 5, 4, 0, -6), quaver=0.3),)
OH = (Syllable("uoooou", 0.52, (0, 6, 4, 0, -5)),)
GROAN = (Syllable("eeaaouh", 0.56, (5, 4, 1, -2, -6), quaver=0.5),)
BELLOW = (Syllable("uaaaao", 0.6, (-1, 6, 7, 3, -4), quaver=0.4),)
OH_WOE = (Syllable("hoo", 0.16, (3, 6), pause=0.04), Syllable("uaaou", 0.42, (3, 5, 0, -5)))
TIMBER = (Syllable("uoaaaaoouuh", 1.15, (0, 8, 10, 8, 5, 1, -3, -6), quaver=0.6),)

# File stem: the voice, and its cries in the order of their numbers.
CRIES = {
    "cabezon": (BIG_HEAD, (AY, OOF, OW, UH_OH)),
    "cabezonchica": (BIG_HEAD_GIRL, (AY, OY, WAH)),
    "tirillas": (SKINNY, (YOW, AY_AY, WAH, EEK)),
    "tirillaschica": (SKINNY_GIRL, (EEK, OW, AY_AY)),
    "ciclado": (MUSCLEMAN, (HUH, ARGH, HEY, OW)),
    "tochado1_": (GIANT, (OH, ARGH, OH_WOE, GROAN)),
    "tochado2_": (BIGGER_GIANT, (BELLOW, GROAN, OH, OH_WOE)),
    "tochado3_": (BIGGEST_GIANT, (TIMBER,)),
}


def _peal(vowel, count, beat, top):
    """One breath of laughter: it sinks, slows and weakens, and the last sound is let go."""
    syllables = []
    for i in range(count):
        spent = i / (count - 1)
        pitch, length = top - 7 * spent, beat * (1 + 0.15 * spent)
        syllables.append(Syllable("hh" + vowel * 3, 0.8 * length, (pitch, pitch + 2, pitch - 2),
                                  pause=0.2 * length, level=1 - 0.4 * spent))
    sigh = Syllable("h" + vowel * 4 + "h", 1.8 * beat, (top - 6, top - 7, top - 12), level=0.5)
    return (*syllables, sigh)


WIND_UP = Syllable("uuaaa", 0.34, (-2, 1, 7, 9), pause=0.03, level=0.85)
GASP = Syllable("hhhih", 0.22, (10, 14), pause=0.05, level=0.2)

LAUGHS = (
    _peal("a", count=4, beat=0.19, top=8),
    _peal("o", count=3, beat=0.27, top=5),
    _peal("e", count=6, beat=0.145, top=9),
    (*_peal("o", count=3, beat=0.17, top=4), GASP, *_peal("a", count=3, beat=0.18, top=10)),
    (WIND_UP, *_peal("a", count=6, beat=0.2, top=10)),
)
