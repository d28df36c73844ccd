"""Buttons, building, money and stars."""

from sound import dsp
from sound.effects.materials import (
    CHIME, MARIMBA, TIN, WOOD, bubble, coins, knock, puff, scatter, thump, whoosh)
from sound.music.notation import pitch

# Each star rings a step higher up the chord of C major, as the victory fanfare does.
STAR_ARPEGGIOS = (("G5", "C6"), ("G5", "C6", "E6"), ("G5", "C6", "E6", "G6"))
SPARKLE_NOTES = ("C7", "E7", "G7", "C8")


def _note(material, name, decay):
    return knock(material, dsp.hertz(pitch(name)), decay)


def button(rng, frequency, bend):
    """A wooden toy's key; `bend` makes it sink or spring back."""
    return dsp.layer(
        (0, 1, knock(WOOD, frequency, 0.016)),
        (0, 0.3, puff(rng, 1500, 5000, 0.003)),
        (0.004, 0.6, bubble(0.7 * frequency, 0.02, rise=bend)))


def ring_menu(rng, first, second):
    """Two marimba notes, with a breath of air that moves the same way."""
    sweep = [2 * dsp.hertz(pitch(name)) for name in (first, second)]
    return dsp.layer(
        (0, 0.8, _note(MARIMBA, first, 0.035)),
        (0.055, 1, _note(MARIMBA, second, 0.05)),
        (0, 0.15, whoosh(rng, 0.13, sweep, (0, 1, 0))))


def build(rng):
    """The tower drops into place and is nailed down."""
    hammer = [(start, 1, dsp.layer((0, 1, knock(WOOD, frequency, 0.022)),
                                      (0, 0.5, puff(rng, 1200, 5000, 0.004))))
              for start, frequency in ((0.13, 560), (0.23, 620), (0.33, 740))]
    return dsp.layer(
        (0, 0.55, thump(260, 90, 0.035)),
        (0, 0.7, knock(WOOD, 310, 0.04)),
        (0, 0.45, puff(rng, 400, 2500, 0.05)),
        *hammer,
        (0.33, 0.2, _note(CHIME, "G6", 0.09)))


def sell(rng):
    """Planks tumble and the refund is poured out."""
    return dsp.layer(
        (0, 0.8, scatter(rng, 4, 0.16, lambda: knock(WOOD, rng.uniform(260, 520), 0.022))),
        (0.08, 1, coins(rng, 9, 0.42)))


def purchase(rng):
    """A shop's till: the lever, the bell, and coins in the drawer."""
    return dsp.layer(
        (0, 0.6, scatter(rng, 3, 0.08, lambda: knock(TIN, rng.uniform(500, 800), 0.012))),
        (0, 0.4, puff(rng, 900, 4000, 0.02)),
        (0.1, 1, _note(CHIME, "E6", 0.2)),
        (0.17, 0.9, _note(CHIME, "A6", 0.24)),
        (0.2, 0.55, coins(rng, 10, 0.45)))


def star(rng, arpeggio):
    *run, top = arpeggio
    gap = 0.035
    sparkle = scatter(rng, 3 * len(run), 0.2 * len(run),
                      lambda: _note(CHIME, rng.choice(SPARKLE_NOTES), 0.06))
    return dsp.layer(
        (0, 0.4, thump(320, 130, 0.025)),
        *((gap * i, 0.4, _note(CHIME, name, 0.08)) for i, name in enumerate(run)),
        (gap * len(run), 1, _note(CHIME, top, 0.16 + 0.06 * len(run))),
        (0.12, 0.2, sparkle))
