"""Waterfalls, crystals, giant mushrooms and the mouth of the cave."""
import numpy as np

from models.nature import rocks
from models.nature.foliage import UP, balls, compass, globe, spread
from studio import geometry, painted
from studio.shapes import cone, group, lathe

FALLING_WATER = ("1ca4d4", "5cd4e4", "ffffff")
AMETHYST = ("6a2cc0", "b868f0", "f8c8ff")
AQUAMARINE = ("1478c0", "3cd0e8", "d0fff8")
MOREL = ("5a2c14", "b8702c", "f6c878")
CAVE_DARK = ("07040f", "0c0718", "2c1c50")
CAVE_HALF_WIDTH, CAVE_HEIGHT = 2.65, 4.3


def waterfall(height=2.0, width=0.9):
    """Runs in from behind, and lands in foam at the origin."""
    random = np.random.default_rng(3)
    course = np.array(geometry.spline([(1.4, height - 0.06), (0.6, height + 0.08),
                                       (0.22, height - 0.15), (0.05, height * 0.5), (0, 0)], 8))
    across = np.linspace(-0.5, 0.5, 24)
    x = across * width * np.linspace(1, 1.2, len(course))[:, None]
    y = course[:, :1] + across ** 2 * 0.5 + random.normal(0, 0.012, len(across))
    run = np.linspace(0, 1, len(course))[:, None]
    streaks = np.sin(run * 9 + random.uniform(0, 6, len(across)))
    tones = 0.3 + 0.45 * run + (0.15 + 0.3 * run) * streaks
    points = np.stack(np.broadcast_arrays(x, y, course[:, 1:]), -1)
    painted.show(painted.Painted(points.reshape(-1, 3), painted.grid_triangles(*x.shape),
                                 painted.gradient(FALLING_WATER, tones.ravel())))
    foam = random.normal((0, -0.08, 0.04), (width * 0.36, 0.14, 0.05), (46, 3))
    balls(foam, random.uniform(0.06, 0.17, len(foam)), FALLING_WATER, 0.9)


def crystals(seed=0, colours=AMETHYST):
    random = np.random.default_rng(seed)
    points = np.array(geometry.revolve(((0.1, 0), (0.16, 0.72), (0, 1)), 6)[0])
    triangles = painted.grid_triangles(3, 6, wrap=True)
    shard = painted.faceted(painted.Painted(points, triangles,
                                            painted.gradient(colours, 0.15 + 0.8 * points[:, 2])))
    painted.show(shard, rot=(6, -5, 0), scale=1.1)
    for turn in np.arange(6) * 60 + random.normal(0, 14, 6):
        painted.show(shard, at=compass(np.radians(turn)) * 0.13,
                     rot=(0, random.uniform(22, 52), turn), scale=random.uniform(0.45, 0.85))


def morel(seed=0):
    """As tall as a man, with a honeycombed cap."""
    lathe(((0.27, 0), (0.2, 0.18), (0.16, 0.45), (0.2, 0.7)), "f6e8c8", smooth=3)
    directions, triangles = globe(64, 80)
    pits = spread(64) + np.random.default_rng(seed).normal(0, 0.05, (64, 3))
    nearest = np.sort(np.linalg.norm(directions[:, None] - pits, axis=-1), axis=1)
    ridge = np.clip(1 - (nearest[:, 1] - nearest[:, 0]) / 0.2, 0, 1)
    girth = 0.42 - 0.13 * directions[:, 2]
    points = directions * np.c_[girth, girth, np.full(len(girth), 0.62)]
    points *= (0.84 + 0.16 * ridge)[:, None]
    painted.show(painted.Painted(points + UP * 1.08, triangles, painted.gradient(MOREL, ridge)))


def morels(seed=0):
    for x, y, lean, size in ((0, 0, 4, 1), (0.55, -0.2, 16, 0.6), (-0.4, -0.3, -18, 0.42)):
        with group((x, y, 0), (0, lean, 0), size):
            morel(seed)


def cave_mouth():
    """An arch of rock along X, hung with stalactites and filled with darkness."""
    random = np.random.default_rng(4)
    angles = np.linspace(0, np.pi, 15)
    rise = np.abs(np.sin(angles)) ** 0.8
    rim = np.c_[np.cos(angles) * CAVE_HALF_WIDTH, 0 * angles, rise * CAVE_HEIGHT]
    reach = np.linspace(0, 1, 8)[:, None, None]
    painted.show(painted.Painted((rim * reach + (0, 0.25, 0)).reshape(-1, 3),
                                 painted.grid_triangles(8, len(rim)),
                                 painted.gradient(CAVE_DARK, np.repeat(reach.ravel(), len(rim)))))
    for row, (back, swell) in enumerate(((0, 1.08), (1.1, 1.14), (2.2, 1.05))):
        for index, point in enumerate(rim):
            size = random.uniform(0.62, 0.85) + 0.12 * row
            rocks.stone(row * 20 + index, rocks.SLATE[1:] if row == 0 else rocks.SLATE, (size,) * 3,
                        point * swell + (0, back, -0.35))
    for point in rim[3:-3]:
        cone(0.2, 0.02, random.uniform(0.6, 1.15), rocks.SLATE[3], point + (0, -0.25, 0),
             rot=(180, 0, 0), sides=8)
    for index, colours in ((10, AQUAMARINE), (7, AMETHYST), (5, AQUAMARINE)):
        outwards = (25, 90 - np.degrees(angles[index]), 0)
        with group(rim[index] * 1.14 + (0, -0.3, 0.15), outwards, 1.3):
            crystals(index, colours)
