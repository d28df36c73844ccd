"""Leaves by the hundred. Colours run from shade to light; a `tone` of 0 to 1 picks along them."""
import numpy as np

from studio import painted

UP = np.array([0.0, 0.0, 1.0])
GOLDEN_ANGLE = 2.39996


def unit(vectors):
    return vectors / (np.linalg.norm(vectors, axis=-1, keepdims=True) + 1e-9)


def globe(rings, sides):
    """The vertices and triangles of a unit sphere with its poles on Z."""
    up, around = np.meshgrid(np.linspace(-np.pi / 2, np.pi / 2, rings),
                             np.linspace(0, 2 * np.pi, sides, endpoint=False), indexing="ij")
    points = np.stack([np.cos(up) * np.cos(around), np.cos(up) * np.sin(around), np.sin(up)], -1)
    return points.reshape(-1, 3), painted.grid_triangles(rings, sides, wrap=True)


def spread(count):
    """Directions spaced evenly over a sphere, from the top down."""
    z = 1 - (2 * np.arange(count) + 1) / count
    return compass(np.arange(count) * GOLDEN_ANGLE) * np.sqrt(1 - z * z)[:, None] + UP * z[:, None]


def compass(angles):
    """Level directions, at angles in radians."""
    angles = np.asarray(angles, float)
    return np.stack([np.cos(angles), np.sin(angles), np.zeros_like(angles)], -1)


def leaves(centres, along, facing, size, colours, tones=0.5, tip=0.14, detail=(6, 7)):
    """Ellipsoids that point `along` and lie flat to `facing`, each paler by `tip` at its end.

    `size` is half the (width, thickness, length), for all or for each.
    """
    centres = np.asarray(centres, float)
    along = unit(np.broadcast_to(along, centres.shape))
    side = unit(np.cross(facing, along))
    axes = np.stack([side, np.cross(along, side), along], 1)
    axes = axes * np.broadcast_to(size, centres.shape)[..., None]
    points, triangles = globe(*detail)
    shades = np.broadcast_to(tones, len(centres))[:, None] + tip * points[:, 2]
    starts = np.arange(len(centres))[:, None, None] * len(points)
    painted.show(painted.Painted((points @ axes + centres[:, None]).reshape(-1, 3),
                                 (triangles + starts).reshape(-1, 3),
                                 painted.gradient(colours, shades.ravel())))


def balls(centres, radii, colours, tones=0.5, tip=0.2, detail=(7, 10)):
    """Spheres that are paler on top; `radii` is one number or one for each."""
    leaves(centres, UP, (0, 1, 0), np.reshape(radii, (-1, 1)), colours, tones, tip, detail)


def clump_surface(clumps, spacing):
    """Points about `spacing` apart on the outside of (x, y, z, radius) balls, with normals."""
    clumps = np.asarray(clumps, float)
    normals = [spread(int(4 * np.pi * (radius / spacing) ** 2) + 1) for radius in clumps[:, 3]]
    points = np.concatenate([c[:3] + n * c[3] for c, n in zip(clumps, normals)])
    normals = np.concatenate(normals)
    depth = (clumps[:, 3] - np.linalg.norm(points[:, None] - clumps[:, :3], axis=-1)).max(axis=1)
    seen = (depth < spacing * 0.3) & (normals[:, 2] > -0.65) & (points[:, 2] > 0)
    return points[seen], normals[seen]


def crown(clumps, colours, random, leaf=0.13):
    """Balls of (x, y, z, radius), shingled with leaves that lighten towards the top."""
    clumps = np.asarray(clumps, float)
    low, high = (clumps[:, 2] - clumps[:, 3]).min(), (clumps[:, 2] + clumps[:, 3]).max()

    def height(points):
        return (points[:, 2] - low) / (high - low)

    balls(clumps[:, :3], clumps[:, 3], colours, 0.05 + 0.55 * height(clumps), detail=(10, 14))
    points, normals = clump_surface(clumps, leaf * 1.2)
    downhill = unit(normals * normals[:, 2:] - UP + random.normal(0, 0.22, points.shape))
    along = downhill - normals * (downhill * normals).sum(1, keepdims=True)
    tones = 0.12 + 0.48 * height(points) + 0.27 * normals[:, 2]
    tones += random.normal(0, 0.04, len(points))
    sizes = random.uniform(0.85, 1.15, (len(points), 1)) * leaf * (0.85, 0.3, 1.2)
    leaves(points, unit(along) + 0.28 * normals, normals, sizes, colours, tones, tip=0.08)


def stud(clumps, colours, random, count, radius, proud=0.05):
    """Fruit or blossom on the outside of a crown."""
    points, normals = clump_surface(clumps, radius * 3.2)
    chosen = random.permutation(len(points))[:count]
    balls(points[chosen] + normals[chosen] * proud, radius, colours,
          random.uniform(0.3, 0.8, len(chosen)))
