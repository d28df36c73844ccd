"""A tomato bursting: a crown of juice flies out, breaks into drops, rains down and settles."""
import math
import random
from typing import NamedTuple

import numpy as np

from sprites.juice.canvas import GLINT, JUICE, LEAF, PUDDLE, PULP, SEED, SKIN, Blob, Canvas, star

GROUND_SQUASH = 0.66
BEADS_PER_JET = 12
FADE_FROM = 0.72
LAST_OPACITY = 0.12
# A splash that splats lands its drops as lumps of pulp, which take this part of the animation
# to spread. It keeps them whole and red until they have settled, and fades only at the last.
SETTLING = 0.14
SPLAT_FADE_FROM = 0.84
SPLAT_LAST_OPACITY = 0.6
SPLAT_SHRINK, SHRINK = 0.1, 0.45
# The part of its flight by which the tomato has burst and lies squashed where it hit.
SQUASHED_BY = 0.45


class Burst(NamedTuple):
    """The character of a splash; lengths in pixels, times as parts of the whole animation."""
    reach: float
    lift: float
    drop: float
    jets: int
    puddle: float
    flight: float
    stays: bool
    chunks: int = 0
    glints: int = 0
    splats: bool = False


class Throw(NamedTuple):
    """The flight of one piece: out along the ground, slowed by the air, and up and down."""
    angle: float
    reach: float
    lift: float
    flight: float
    size: float

    def progress(self, time):
        return min(time / self.flight, 1.0)

    def position(self, time, share=1.0):
        """Where the piece is, or what trails it at `share` of its speed."""
        progress = self.progress(time)
        out = self.reach * share * (1 - (1 - progress) ** 2.6)
        rise = progress ** 0.72
        up = self.lift * share ** 1.4 * 4 * rise * (1 - rise)
        return math.cos(self.angle) * out, math.sin(self.angle) * out * GROUND_SQUASH - up


def _throws(burst, count, near, far, rng):
    """Pieces spread evenly round the circle, landing between two parts of the burst's reach."""
    start = rng.uniform(0, math.tau)
    return [Throw(angle=start + math.tau * (index + rng.uniform(-0.35, 0.35)) / count,
                  reach=burst.reach * rng.uniform(near, far),
                  lift=burst.lift * rng.uniform(0.35, 1.0),
                  flight=burst.flight * rng.uniform(0.7, 1.0),
                  size=rng.uniform(0.65, 1.15))
            for index in range(count)]


class Splash:
    """One burst with its pieces drawn by lot, which can be painted at any moment."""

    def __init__(self, burst, seed):
        rng = random.Random(seed)
        self.burst = burst
        self.jets = _throws(burst, burst.jets, 0.6, 1.0, rng)
        self.spray = _throws(burst, burst.jets, 0.45, 1.05, rng)
        self.lobes = _throws(burst, burst.jets * 2 // 3 + 2, 0.6, 1.0, rng)
        near, far = (0.08, 0.42) if burst.puddle else (0.35, 0.85)
        self.pulp = _throws(burst, burst.jets // 2 + 1, near, far * 0.8, rng)
        self.seeds = _throws(burst, burst.jets, near, far, rng)
        self.chunks = _throws(burst, burst.chunks, 0.25, 0.6, rng)
        self.glints = _throws(burst, burst.glints, 0.45, 0.85, rng)
        self.crown = Throw(rng.uniform(0, math.tau), burst.reach * 0.16, burst.lift * 1.1,
                           burst.flight, 1.0)

    def frames(self, size, count):
        return [self.picture(size, (index + 0.6) / (count - 0.4)) for index in range(count)]

    def picture(self, size, time):
        canvas = Canvas(size)
        fade_from, last = ((SPLAT_FADE_FROM, SPLAT_LAST_OPACITY) if self.burst.splats
                           else (FADE_FROM, LAST_OPACITY))
        fade = 0.0 if self.burst.stays else max(time - fade_from, 0) / (1 - fade_from)
        scale = 1 - (SPLAT_SHRINK if self.burst.splats else SHRINK) * fade
        if self.burst.puddle:
            canvas.paint(self._puddle(time, scale), PUDDLE, shadow=0.35)
        if self.burst.splats:
            canvas.paint(self._splats(time, scale), PUDDLE, shadow=0.35)
            canvas.paint(self._flesh(time, scale), PULP)
        canvas.paint(self._airborne(time, scale), JUICE, shadow=0.3)
        canvas.paint(self._pulp(time, scale), PULP)
        canvas.paint(self._chunks(time, scale), SKIN, shadow=0.4)
        canvas.paint(self._seeds(time, scale), SEED, shadow=0.25)
        canvas.paint(self._crown(time, scale), LEAF, shadow=0.35)
        canvas.paint(self._glints(time), GLINT)
        return canvas.image(1 - (1 - last) * fade ** 1.5)

    def _puddle(self, time, scale):
        spread = self.burst.puddle * (1 - (1 - min(time / self.burst.flight, 1)) ** 3)
        blobs = [Blob(0, 0, spread * 0.56 * scale, GROUND_SQUASH)]
        for lobe in self.lobes:
            length = spread * lobe.reach / self.burst.reach
            for part, girth in ((0.45, 0.22), (0.62, 0.12), (0.78, 0.08), (0.98, 0.14)):
                blobs.append(Blob(math.cos(lobe.angle) * length * part,
                                  math.sin(lobe.angle) * length * part * GROUND_SQUASH,
                                  spread * girth * lobe.size * scale, 0.78))
        for throws, girth in ((self.jets, 1.05), (self.spray, 0.55)):
            blobs += [Blob(*throw.position(time), self.burst.drop * throw.size * girth * scale,
                           GROUND_SQUASH) for throw in throws if throw.progress(time) == 1]
        return blobs

    def _airborne(self, time, scale):
        drop = self.burst.drop * scale
        age = time / self.burst.flight
        blobs = [Blob(0, -drop * 0.6, drop * 3.0 * (1 - age * 2.1), 0.9)]
        for jet in self._flying(self.jets, time):
            blobs.append(Blob(*jet.position(time), drop * jet.size))
            # The thread behind each drop lets go of the middle first and is drawn up into it.
            snapped = jet.progress(time) * 2.3 - 0.55
            for share in np.linspace(0.2, 0.93, BEADS_PER_JET):
                girth = (0.85 - 0.6 * share) * min((share - snapped) * 2.5, 1)
                blobs.append(Blob(*jet.position(time, share), drop * jet.size * girth))
        blobs += [Blob(*speck.position(time), drop * speck.size * 0.5)
                  for speck in self._flying(self.spray, time)]
        return blobs

    def _flying(self, throws, time):
        grounded = self.burst.puddle or self.burst.splats
        return [throw for throw in throws if throw.progress(time) < 1 or not grounded]

    def _landed(self, throws, time):
        """The pieces on the ground, each with how far it has spread, from 0 to 1."""
        return [(throw, min((time - throw.flight) / SETTLING, 1.0)) for throw in throws
                if throw.progress(time) == 1]

    def _squashed(self, time):
        """How much of the burst tomato lies where it burst, from 0 to 1."""
        return min(time / self.burst.flight / SQUASHED_BY, 1.0)

    def _splats(self, time, scale):
        """What is left of the tomato, and the drops: each lands flat, and smears a tail back
        along its way as it spreads."""
        blobs = [Blob(0, 0, self.burst.drop * (0.5 + self._squashed(time)) * scale, GROUND_SQUASH)]
        for throw, spread in self._landed(self.jets, time):
            radius = self.burst.drop * throw.size * scale
            blobs.append(Blob(*throw.position(time), radius * (1.2 + 0.35 * spread),
                              GROUND_SQUASH))
            for share, girth in ((0.88, 0.75), (0.78, 0.5)):
                blobs.append(Blob(*throw.position(time, share), radius * girth * spread,
                                  GROUND_SQUASH))
        blobs += [Blob(*speck.position(time), self.burst.drop * speck.size * 0.6 * scale,
                       GROUND_SQUASH) for speck, _ in self._landed(self.spray, time)]
        return blobs

    def _flesh(self, time, scale):
        """A lump of the tomato's flesh sits on each splat, and on what is left of the tomato."""
        drop = self.burst.drop * scale
        blobs = [Blob(0, -drop * 0.25, drop * 0.95 * self._squashed(time), 0.8)]
        for throw, spread in self._landed(self.jets, time):
            x, y = throw.position(time)
            blobs.append(Blob(x, y - drop * 0.2, drop * throw.size * (0.6 + 0.2 * spread), 0.8))
        return blobs

    def _pulp(self, time, scale):
        return [Blob(*lump.position(time, 0.85), self.burst.drop * lump.size * scale, 0.7)
                for lump in self.pulp]

    def _chunks(self, time, scale):
        """Curls of skin that tumble until they land."""
        blobs = []
        for chunk in self.chunks:
            x, y = chunk.position(time)
            radius = self.burst.drop * chunk.size * scale
            turn = chunk.angle + 7 * chunk.progress(time)
            for bend, girth in ((-1.0, 0.5), (-0.5, 0.8), (0, 0.95), (0.5, 0.8), (1.0, 0.5)):
                blobs.append(Blob(x + math.cos(turn + bend) * radius * 1.5,
                                  y + math.sin(turn + bend) * radius * 1.1, radius * girth))
        return blobs

    def _seeds(self, time, scale):
        length = (1.3 + 0.28 * self.burst.drop) * scale
        return [Blob(*seed.position(time), length, 0.58, seed.angle + 9 * seed.progress(time))
                for seed in self.seeds]

    def _crown(self, time, scale):
        return star(*self.crown.position(time), self.burst.drop * 2.1 * scale, points=5,
                    turn=5 * self.crown.progress(time), squash=0.8)

    def _glints(self, time):
        blobs = []
        for glint in self.glints:
            twinkle = math.sin(math.pi * glint.progress(time * 0.85))
            if twinkle > 0.2:
                blobs += star(*glint.position(time * 0.6), self.burst.drop * 1.8 * twinkle
                              * glint.size, points=4, girth=0.17)
        return blobs
