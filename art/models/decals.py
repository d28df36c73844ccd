"""Things laid on a head or a fruit, taken as a ball of radius 1 that faces +X.

Places on it are (longitude, latitude) in degrees; (0, 0) is the middle of the face.
"""

import math
from contextlib import contextmanager

from studio import geometry
from studio.shapes import group, mesh, tube

CAP_SIDES = 72
CAP_RINGS = 10
PATCH_RINGS = 5
SIDES = (1, -1)


def on_ball(longitude, latitude, radius=1.0):
    across, up = math.radians(longitude), math.radians(latitude)
    return (radius * math.cos(up) * math.cos(across), radius * math.cos(up) * math.sin(across),
            radius * math.sin(up))


@contextmanager
def spot(longitude, latitude, radius=1.0, roll=0):
    """A group on the ball whose +X points outwards."""
    with group(on_ball(longitude, latitude, radius), (roll, -latitude, longitude)):
        yield


def oval(centre, width, height):
    """An outline; `width` and `height` are half sizes."""
    return [(centre[0] + x * width, centre[1] + y * height)
            for x, y in geometry.arc((0, 0), 1, 0, 360, 24)[:-1]]


def patch(outline, paint, radius=1.01):
    """Paints the inside of a roughly convex outline."""
    middle = [sum(values) / len(outline) for values in zip(*outline)]
    rings = [[on_ball(*(m + (c - m) * ring / PATCH_RINGS for m, c in zip(middle, point)), radius)
              for point in outline] for ring in range(PATCH_RINGS, -1, -1)]
    mesh(*geometry.skin(rings), paint)


def stroke(places, thickness, paint, radius=1.0):
    """A raised line through places of the ball."""
    tube([on_ball(*place, radius) for place in places], thickness, paint)


def cap(paint, front, back, radius=1.07, locks=0, lock_depth=0):
    """Covers the top down to the latitude `front` on the brow and `back` on the nape."""
    longitudes = [360 * side / CAP_SIDES for side in range(CAP_SIDES)]
    edge = []
    for longitude in longitudes:
        behind = min(1, max(0, (min(longitude, 360 - longitude) - 45) / 75))
        edge.append(front + (back - front) * behind * behind * (3 - 2 * behind)
                    - lock_depth * abs(math.sin(math.radians(longitude * locks / 2))))
    rings = [[on_ball(longitude, low + shift, reach) for longitude, low in zip(longitudes, edge)]
             for shift, reach in ((-2, 0.95), (-2, radius - 0.03))]
    rings += [[on_ball(longitude, low + (90 - low) * ring / CAP_RINGS, radius)
               for longitude, low in zip(longitudes, edge)] for ring in range(CAP_RINGS + 1)]
    mesh(*geometry.skin(rings), paint, crease=180)
