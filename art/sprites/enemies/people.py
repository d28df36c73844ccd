"""The festival-goers' sheets."""

import math
from functools import partial

from models.people import poses
from models.people.figure import figure
from models.people.tumble import tumble
from sprites.enemies.finish import calmed, edged, shaded
from sprites.enemies.turntable import render_turned
from studio.sheets import write_sheet
from studio.view import DEPTH_SCALE, PIXELS_PER_UNIT

DIRECTIONS = {"cabezon": 16, "tirillas": 16, "ciclado": 32, "tochado": 32}
RUN_PICTURES = 8
FALL_PICTURES = {"cabezon": 11, "tirillas": 9, "ciclado": 9, "tochado": 9}
# A tumbling body hides a turn of 11 degrees, and the big figures' falls take half the memory.
FALL_DIRECTIONS = 16
# Seen from a little lower than the ground is, people show more face and less scalp.
ELEVATION = 33
GLANCE = 50
SAMPLES = 12
COLOURS = 72


def run_sheet(name, draft, look):
    steps = [partial(_running, look, step / RUN_PICTURES) for step in range(RUN_PICTURES)]
    _write(name, draft, look, steps, every=1)


def fall_sheet(name, draft, look):
    count = FALL_PICTURES[look.kind]
    steps = [partial(_falling, look, step / (count - 1)) for step in range(count)]
    _write(name, draft, look, steps, every=DIRECTIONS[look.kind] // FALL_DIRECTIONS)


def _running(look, phase, heading):
    """Whoever runs across the screen glances at the player."""
    figure(look, poses.run(look, phase), glance=-GLANCE * math.cos(math.radians(heading)))


def _falling(look, progress, _heading):
    tumble(look, progress)


def _write(name, draft, look, steps, every):
    shade = (0.17 + look.build.shoulder[1] * 0.9) * look.size * PIXELS_PER_UNIT

    def finish(picture):
        return shaded(edged(calmed(picture)), shade, shade * DEPTH_SCALE * 0.8)

    frames = render_turned(steps, DIRECTIONS[look.kind], finish, every=every,
                           elevation=ELEVATION, draft=draft, samples=SAMPLES)
    write_sheet(name, frames, dither=0, colours=COLOURS)
