"""The buildings that the streets are known by. The origin is the foot of the front wall."""
import numpy as np

from models.park.festive import flag, pennants
from models.park.furniture import MARBLE, UPRIGHT
from models.park.pavilions import arch
from models.tomato import tomato
from models.town import facades, roofs
from models.town.facades import GLASS, IRON, SHADE, WARES, opening
from models.town.signs import board, clock
from studio import geometry
from studio.palette import BLUE, CREAM, LEAF, NAVY, TOMATO, WOOD, WOOD_DARK, YELLOW, mix
from studio.shapes import box, cone, cylinder, extrude, group, lathe, limb, rod, sphere, torus

SANDSTONE = ("dba861", "f2d295")


def _block(width, depth, height, wall, trim, at=(0, 0, 0)):
    """Walls with a plinth, a cornice and corner stones."""
    with group(at):
        box((width, depth, height), wall, (0, depth / 2, height / 2), 0.03)
        for z in (0.1, height - 0.07):
            box((width + 0.14, depth + 0.14, 0.18), trim, (0, depth / 2, z), 0.03)
        for course, z in enumerate(np.arange(0.35, height - 0.2, 0.28)):
            length = 0.2 + 0.14 * (course % 2)
            for side in (-1, 1):
                box((length, 0.2, 0.24), trim, (side * (width / 2 + 0.02 - length / 2), 0.07, z))


def _masonry(width, height, random, at):
    """A wall faced with blocks, each in its own shade."""
    with group(at):
        box((width, 1.4, height), mix(SANDSTONE[0], WOOD, 0.5), (0, 0.72, height / 2))
        count = round(width / 0.5)
        for course, z in enumerate(np.arange(0.15, height, 0.3)):
            joints = np.clip((np.arange(count + 2) - course % 2 / 2) / count, 0, 1) * width
            for left, right in zip(joints, joints[1:]):
                if right > left:
                    box((right - left - 0.02, 1.44, 0.28), mix(*SANDSTONE, random.random()),
                        ((left + right - width) / 2, 0.7, z), 0.03)
        for x in np.linspace(0.17 - width / 2, width / 2 - 0.17, count):
            for y in (0.1, 1.3):
                box((0.32, 0.24, 0.32), SANDSTONE[1], (x, y, height + 0.14), 0.04)


def _belfry(width, at, wall, trim):
    _block(width, width, 1.25, wall, trim, at)
    with group(at):
        opening(0.56, 0.85, (0, 0, 0.2), trim, SHADE, 0.06)
        lathe(((0.22, 0), (0.15, 0.12), (0.12, 0.34), (0, 0.42)), YELLOW, (0, -0.06, 0.42),
              smooth=3)


def _flag(at, colour, height=1.0):
    with group(at):
        flag(colour, height)


def _steps(width, count=3):
    for step in range(count):
        height = 0.08 * (count - step)
        box((width + 0.36 * step, 0.3 + 0.2 * step, height), MARBLE,
            (0, -0.15 - 0.1 * step, height / 2))


def town_gate():
    random = np.random.default_rng(1)
    _masonry(2.6, 3.0, random, (0, 0.2, 0))
    opening(1.5, 2.0, (0, 0.14, 0), MARBLE, WOOD_DARK, 0.16)
    for x in np.linspace(-0.56, 0.56, 5):
        box((0.24, 0.14, 1.85 - 1.3 * x * x), WOOD, (x, 0.14, (1.85 - 1.3 * x * x) / 2))
    board("ROJALIA", 2.5, 0.66, TOMATO, (0, -0.1, 2.62), frame=YELLOW)
    tomato(0.52, (0, 0.8, 3.5), (12, 0, 0))
    for side in (-1, 1):
        with group((side * 2.05, 0, 0)):
            _masonry(1.5, 3.9, random, (0, -0.1, 0))
            extrude(((-0.33, 0), (-0.33, -1.3), (0, -1.6), (0.33, -1.3), (0.33, 0)), 0.03, BLUE,
                    (0, -0.18, 2.7), 0.005, rot=UPRIGHT)
            box((0.66, 0.05, 0.1), YELLOW, (0, -0.18, 1.5))
            tomato(0.21, (0, -0.22, 2.1))
            limb((-0.4, -0.2, 2.7), (0.4, -0.2, 2.7), 0.04, YELLOW)
            opening(0.24, 0.5, (0, -0.12, 3.05), MARBLE, SHADE, 0.06)
            _flag((0, 0.6, 3.9), YELLOW)


def church():
    wall, trim = "fbf1dc", "e8b04c"
    _block(6.6, 2.0, 2.0, wall, trim, (0, 0.5, 0))
    roofs.roof(6.6, 2.0, (0, 1.5, 2.0), roofs.OLD_CLAY)
    cylinder(1.0, 1.4, wall, (2.1, 1.6, 2.0))
    roofs.dome(1.05, (2.1, 1.6, 3.4))
    for x in (2.0, 2.75):
        opening(0.34, 0.85, (x, 0.5, 0.7), trim, BLUE)
    _block(3.0, 2.6, 3.1, wall, trim)
    roofs.roof(2.5, 2.7, (0, 1.4, 3.1), roofs.OLD_CLAY, wall, turn=90)
    extrude([(-1.5, 0), (1.5, 0), (1.5, 0.25), *geometry.arc((1.5, 0.95), 0.7, 270, 180, 6),
             *geometry.arc((0, 0.95), 0.7, 0, 180, 10),
             *geometry.arc((-1.5, 0.95), 0.7, 0, -90, 6)],
            0.26, trim, (0, 0.1, 3.1), rot=UPRIGHT)
    clock(0.42, (0, -0.1, 3.92))
    for size, z in (((0.09, 0.09, 0.66), 5.05), ((0.4, 0.09, 0.09), 5.16)):
        box(size, YELLOW, (0, 0.1, z))
    with group((0, -0.02, 2.42), UPRIGHT):
        torus(0.42, 0.07, trim)
        for pane, (x, y) in enumerate(geometry.arc((0, 0), 0.25, 0, 315, 7)):
            sphere((0.12, 0.12, 0.04), (TOMATO, BLUE)[pane % 2], (x, y, 0), sides=10)
        sphere((0.13, 0.13, 0.06), YELLOW)
    facades.door((0, -0.03, 0.2), trim, WOOD_DARK, 1.05, 1.55)
    for side in (-1, 1):
        cylinder(0.1, 1.5, MARBLE, (side * 0.85, -0.14, 0.2))
        sphere(0.15, trim, (side * 0.85, -0.14, 1.78))
    _steps(2.0)
    _block(1.45, 1.45, 3.7, wall, trim, (-2.35, -0.1, 0))
    for z in (0.9, 2.4):
        opening(0.28, 0.7, (-2.35, -0.1, z), trim, GLASS)
    _belfry(1.25, (-2.35, 0, 3.7), wall, trim)
    roofs.roof(1.25, 1.25, (-2.35, 0.62, 4.95), roofs.BLUE_GLAZE, pitch=1.2)
    roofs.stork((-0.9, 2.2, 3.45))


def town_hall():
    wall, trim = "f0a47c", "fbf3e0"
    random = np.random.default_rng(2)
    _block(10.4, 2.6, 3.4, wall, trim, (0, 0.35, 0))
    box((10.4, 0.1, 0.14), trim, (0, 0.33, 1.8))
    roofs.roof(10.4, 2.6, (0, 1.65, 3.4), roofs.SLATES, pitch=0.7)
    for side in (-1, 1):
        for x in side * np.array([2.15, 3.15]):
            opening(0.68, 1.45, (x, 0.35, 0.1), trim, SHADE, 0.14)
            facades.balcony((x, 0.35, 2.0), trim, LEAF, random)
            roofs.dormer((x, 0.55, 3.55), trim, roofs.SLATES)
        with group((side * 4.6, 0, 0)):
            _block(1.7, 1.9, 4.5, wall, trim)
            facades.door((0, 0, 0.1), trim, WOOD_DARK)
            facades.balcony((0, 0, 2.0), trim, LEAF, random)
            opening(0.4, 0.66, (0, 0, 3.4), trim, GLASS)
            roofs.roof(1.7, 1.7, (0, 0.9, 4.5), roofs.SLATES, pitch=1.5)
            _flag((0, 0.9, 5.9), TOMATO)
    _block(3.2, 2.2, 4.25, trim, "e8cf9c")
    facades.door((0, 0, 0.2), "e8cf9c", WOOD_DARK, 1.0, 1.35)
    _steps(2.2)
    with group((0, 0, 2.05)):
        facades.balustrade(2.9, 0.4, MARBLE, 0.035)
        facades.hanging((0, -0.44, 0.44), 1.1, TOMATO)
        for x, colour in ((-0.95, BLUE), (0, YELLOW), (0.95, LEAF)):
            opening(0.5, 1.15, (x, 0, 0), "e8cf9c", GLASS, 0.07)
            _flag((x - 0.35, -0.4, 0.4), colour, 0.8)
    board("AYUNTAMIENTO", 3.0, 0.48, NAVY, (0, -0.2, 3.75), frame=YELLOW)
    roofs.roof(3.2, 2.2, (0, 1.1, 4.25), roofs.SLATES, pitch=0.4)
    _block(1.6, 1.4, 1.5, wall, trim, (0, 0.1, 4.25))
    clock(0.52, (0, -0.03, 5.02))
    _belfry(1.15, (0, 0.3, 5.75), trim, "e8cf9c")
    roofs.dome(0.58, (0, 0.88, 7.0), roofs.GREEN_GLAZE)


def market_hall():
    """Open on all sides, under a roof of green glaze."""
    random = np.random.default_rng(3)
    box((4.2, 1.6, 0.1), MARBLE, (0, 0.7, 0.05))
    box((3.9, 0.9, 1.55), SHADE, (0, 0.9, 0.8))
    posts = np.linspace(-1.95, 1.95, 5)
    for x in posts:
        cylinder(0.08, 1.6, CREAM, (x, 0.05, 0), sides=10)
    for left, right in zip(posts, posts[1:]):
        pennants((left, -0.02, 1.42), (right, -0.02, 1.42), 0.1)
    box((3.8, 0.36, 0.36), WOOD, (0, 0.2, 0.28))
    for index, x in enumerate(np.linspace(-1.68, 1.68, 8)):
        facades.produce((x, 0.16, 0.52), WARES[index % len(WARES)], random)
    roofs.roof(4.0, 1.4, (0, 0.75, 1.6), roofs.GREEN_GLAZE)
    board("MERCADO", 2.0, 0.46, TOMATO, (0, -0.05, 1.92))


def station():
    """A train shed, whose great window is a fan of iron and glass."""
    wall, trim = "d8683f", "fbf0d8"
    _block(5.6, 2.4, 2.2, wall, trim)
    for x in (-1.2, 0, 1.2):
        opening(0.75, 1.25, (x, 0, 0.1), trim, SHADE, 0.13)
    for side in (-1, 1):
        _block(1.1, 1.3, 3.1, wall, trim, (side * 2.45, -0.15, 0))
        for z in (0.6, 1.9):
            opening(0.32, 0.75, (side * 2.45, -0.15, z), trim, GLASS, 0.06)
        roofs.dome(0.52, (side * 2.45, 0.5, 3.1), roofs.SLATES)
    with group((0, 0, 2.2)):
        extrude(arch(3.6, 1.81), 3.6, "8fd0dc", (0, 1.9, 0), rot=UPRIGHT)
        for y in np.linspace(0.1, 3.6, 8):
            torus(1.8, 0.11 if y < 0.2 else 0.045, trim, (0, y, 0), 40, rot=UPRIGHT)
        for x, z in geometry.arc((0, 0), 1.8, 18, 162, 8):
            rod((0, 0.07, 0), (x, 0.07, z), 0.03, IRON, sides=6)
            rod((x, 0.1, z), (x, 3.6, z), 0.03, trim, sides=6)
        clock(0.45, (0, -0.06, 0.7))
    board("VALDURRA", 2.7, 0.5, NAVY, (0, -0.22, 1.92))


def greasy_pole():
    """With the ham on top, and sacks for those who slide off."""
    for x, y in geometry.arc((0, 0), 0.42, 0, 315, 7):
        sphere((0.24, 0.24, 0.14), "e6c88c", (x, y, 0.11), sides=12)
    for band in range(12):
        cylinder(0.11 - 0.003 * band, 0.31, (CREAM, TOMATO)[band % 2], (0, 0, 0.3 * band), 0.003)
    torus(0.42, 0.07, LEAF, (0, 0, 2.35))
    for index, (x, y) in enumerate(geometry.arc((0, 0), 0.42, 0, 324, 9)):
        limb((x, y, 2.35), (0, 0, 2.9), 0.012, CREAM)
        sphere(0.08, (YELLOW, TOMATO)[index % 2], (x, y, 2.42), sides=8)
    for side in (-1, 1):
        cone(0.07, 0.04, 1.3, CREAM, (side * 1.95, 0.3, 0), sides=8)
        sphere(0.08, YELLOW, (side * 1.95, 0.3, 1.33), sides=10)
        pennants(*sorted([(side * 0.4, 0, 2.35), (side * 1.95, 0.3, 1.25)]), 0.2)
    with group((-0.08, -0.05, 3.55), (-20, 62, 0), 1.3):
        lathe(((0, -0.36), (0.24, -0.24), (0.26, 0.05), (0.1, 0.42), (0.06, 0.66)), "b4462c",
              smooth=4)
        sphere((0.17, 0.06, 0.22), "f8b4a0", (0, -0.22, -0.06))
        limb((0, 0, 0.62), (0, 0, 0.76), 0.065, CREAM)
