"""The splash sheets, the jet's shots and stains, and the puff of smoke."""

from sprites.juice.burst import Burst, Splash
from sprites.juice.squirt import gout, smoke, stain
from studio.pictures import save_png
from studio.sheets import frame_name, write_sheet
from studio.target import Target
from studio.view import directions

LEVELS = range(1, 6)
GOLDEN_LEVEL = 5
GLINTS = 5
GOUT_LEVELS = (1, GOLDEN_LEVEL)
GOUT_BOX, GOUT_DIRECTIONS, GOUT_FRAMES = (104, 104), 32, 6
STAIN_BOX = (84, 64)
SMOKE_SIZE = 128

# By tower, for each level: the untrimmed frame, the number of frames and the burst.
SPLASHES = {
    "metralleta": [((200, 198), 16, Burst(52 + 4 * level, 24 + 2 * level, 5.4 + 0.2 * level,
                                          jets=6 + level, puddle=0, flight=0.6, stays=False,
                                          chunks=level // 2, splats=True))
                   for level in LEVELS],
    "area": [*[((131, 112), 16, Burst(40, 20, 4.0, jets, puddle=30, flight=0.7, stays=True))
               for jets in (7, 8)],
             *[((79, 61), 26, Burst(31, 13, 3.2, jets, puddle=25, flight=0.7, stays=True))
               for jets in (7, 8, 9)]],
    "misil": [*[((190, 148), 33, Burst(66 + 3 * level, 34, 6.2, 9 + level, puddle=44 + 3 * level,
                                       flight=0.72, stays=True, chunks=2 + level))
                for level in (1, 2, 3)],
              *[((172, 175), 36, Burst(72, 46, 6.8, 10 + level, puddle=46 + 3 * level,
                                       flight=0.72, stays=True, chunks=2 + level))
                for level in (4, 5)]],
    "mortero": [*[((190, 148), 38, Burst(73, 25, 7.0, 11 + level, puddle=54 + 2 * level,
                                         flight=0.6, stays=False, chunks=3 + level))
                  for level in (1, 2, 3)],
                *[((193, 181), 31, Burst(77, 38, 7.4, 12 + level, puddle=64, flight=0.6,
                                         stays=False, chunks=3 + level))
                  for level in (4, 5)]],
}


def _make_splash(name, kind, level):
    box, count, burst = SPLASHES[kind][level - 1]
    burst = burst._replace(glints=GLINTS if level == GOLDEN_LEVEL else 0)
    write_sheet(name, Splash(burst, seed=name).frames(box, count))


def _make_gout(name, level):
    write_sheet(name, {frame_name(index + 1, angle):
                       gout(GOUT_BOX, angle, index / GOUT_FRAMES, level == GOLDEN_LEVEL)
                       for angle in directions(GOUT_DIRECTIONS) for index in range(GOUT_FRAMES)})


def _make_stain(name, level):
    save_png(stain(STAIN_BOX, 21 + 2 * level, level, level == GOLDEN_LEVEL), name, quantise=False)


def _make_smoke(name):
    save_png(smoke(SMOKE_SIZE), name, quantise=False)


def _target(name, make, *args):
    """Painting is quick, so there are no drafts."""
    return Target(name, lambda _draft: make(name, *args))


def targets():
    return [
        *(_target(f"animaciones/splashes/{kind}/nivel{level}/splash", _make_splash, kind, level)
          for kind in SPLASHES for level in LEVELS),
        *(_target(f"animaciones/splashes/chorro/nivel{level}/splash", _make_stain, level)
          for level in LEVELS),
        *(_target(f"animaciones/proyectiles/chorro/nivel{level}/disparo", _make_gout, level)
          for level in GOUT_LEVELS),
        _target("animaciones/proyectiles/misil/humo", _make_smoke),
    ]
