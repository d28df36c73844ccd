"""How the ground maps to the screen. X is right, Y is away from the camera, Z is up."""

import math

PIXELS_PER_UNIT = 100
ELEVATION = 45
DEPTH_SCALE = math.sin(math.radians(ELEVATION))
HEIGHT_SCALE = math.cos(math.radians(ELEVATION))


def ground_point(x, y):
    """The point of the ground seen `x` pixels right of and `y` pixels below the origin."""
    return (x / PIXELS_PER_UNIT, -y / PIXELS_PER_UNIT / DEPTH_SCALE, 0.0)


def screen_point(point):
    """Pixels right of and below the origin at which a point of the scene is seen."""
    x, y, z = point
    return (x * PIXELS_PER_UNIT, -(y * DEPTH_SCALE + z * HEIGHT_SCALE) * PIXELS_PER_UNIT)


def facing(screen_angle):
    """The turn about Z that points a model's +X along an angle of the screen, in degrees."""
    angle = math.radians(screen_angle)
    return math.degrees(math.atan2(math.sin(angle) / DEPTH_SCALE, math.cos(angle)))


def directions(count):
    """The screen angles of a set of 16, 32 or 64 directions, counter-clockwise from the right."""
    return [index * 360 / count for index in range(count)]
