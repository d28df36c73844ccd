"""Tomatoes and rockets in flight, in every direction. Each is modelled flying along +X."""

from functools import partial
from typing import Callable, NamedTuple

from models.tomato import tomato
from models.towers import launcher, mortar, scatterer
from models.towers.parts import ALONG_X, TOP_LEVEL, TRIMS, rivets
from studio.palette import GOLD, ORANGE, PULP, TOMATO_SKIN, gloss, glow
from sprites.enemies.finish import calmed
from studio.inking import inked
from studio.render import render_frames
from studio.shapes import group, instance, lathe, prototype, torus
from studio.sheets import frame_name, write_sheet
from studio.softboxes import add_softboxes
from studio.view import directions, facing

SAMPLES = 24
RIM_WIDTH = 0.55
COLOURS = 64
FLANKING = "5l"
BULLET_RADII = {1: 0.074, 2: 0.076, 3: 0.078, 4: 0.08, 5: 0.08, FLANKING: 0.056}
TEARDROP = ((0, -1), (0.35, -0.6), (0.85, -0.25), (1, -0.08), (0.6, 0))


class Shot(NamedTuple):
    """`model(level, phase)` builds it; the phase runs from 0 to 1 over its frames."""

    model: Callable
    box: tuple
    directions: int
    frames: int


def _skin(level):
    return GOLD if level in (TOP_LEVEL, FLANKING) else TOMATO_SKIN


def _bullet(level, _phase):
    tomato(BULLET_RADII[level], (0.004, 0, -0.004), (0, -75, 0), _skin(level))


def _drop(level, phase):
    with group(rot=(0, 360 * phase, 0), scale=0.1 + 0.003 * level):
        tomato(1, rot=(15, 0, 0), paint=_skin(level))
        if level == TOP_LEVEL:
            torus(0.95, 0.14, gloss(scatterer.COLOUR), rot=(15, 0, 0))


def _shell(level, phase):
    with group(rot=(20, 360 * phase, 0), scale=0.175):
        tomato(1, paint=_skin(level))
        if level > 1:
            torus(0.94, 0.14, gloss(mortar.ROYAL_COLOUR) if level == TOP_LEVEL else TRIMS[level])
        if level > 2:
            rivets(8, 1.08, 0, TRIMS[level], 0.13)


def _missile(level, _phase):
    with group((-0.03, 0, 0), scale=(0.38, 0.6, 0.6)):
        launcher.rocket(level)
    tomato(0.1, (0.11, 0, 0), ALONG_X)
    for paint, radius, length, z in ((PULP, 0.062, 0.19, 0), (ORANGE, 0.052, 0.16, 0.015),
                                     ("fff0a0", 0.036, 0.11, 0.035)):
        lathe(TEARDROP, glow(paint), (-0.2, 0, z), smooth=2, rot=ALONG_X,
              scale=(radius, radius, length))


SHOTS = {"metralleta": Shot(_bullet, (22, 22), 32, 1), "area": Shot(_drop, (34, 34), 16, 8),
         "mortero": Shot(_shell, (48, 48), 32, 10), "misil": Shot(_missile, (87, 81), 32, 1)}


def make(name, draft, kind, level):
    add_softboxes()
    shot = SHOTS[kind]
    models = [prototype(shot.model, level, index / shot.frames) for index in range(shot.frames)]
    builders = {frame_name(number, angle): partial(instance, model, rot=(0, 0, facing(angle)))
                for angle in directions(shot.directions)
                for number, model in enumerate(models, start=1)}
    frames = render_frames(list(builders.values()), shot.box, draft=draft, samples=SAMPLES)
    frames = [inked(calmed(frame), RIM_WIDTH) for frame in frames]
    write_sheet(name, dict(zip(builders, frames)), dither=0, colours=COLOURS)
