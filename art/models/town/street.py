"""What stands about on pavements, squares and patios."""
import numpy as np

from models.nature import trees
from models.nature.foliage import UP, balls, compass, crown, stud
from models.park import festive
from models.park.fountain import SPRAY, WATER
from models.park.furniture import IRONWORK, MARBLE, TERRACOTTA, UPRIGHT
from models.tomato import tomato, tomato_heap
from models.town import facades, houses, roofs
from models.town.signs import board
from studio.palette import BLUE, CREAM, INK, LEAF, TOMATO, WOOD, WOOD_DARK, WOOD_LIGHT, YELLOW
from studio.shapes import box, cone, cylinder, group, lathe, limb, sphere, torus, tube

WALL_LENGTH = 0.9


def pots(seed=0, colour=TERRACOTTA):
    random = np.random.default_rng(seed)
    for at, size in (((0, 0.08, 0), 2.1), ((-0.3, -0.12, 0), 1.5), ((0.27, -0.16, 0), 1.3)):
        facades.flowerpot(at, random, colour, size)


def jar():
    lathe(((0.12, 0), (0.27, 0.3), (0.25, 0.55), (0.13, 0.68), (0.17, 0.76)), TERRACOTTA, smooth=4)
    torus(0.268, 0.02, CREAM, (0, 0, 0.42))
    cylinder(0.14, 0.01, facades.SHADE, (0, 0, 0.73))


def planter(seed=0):
    """A trough of flowers along X."""
    random = np.random.default_rng(seed)
    box((0.95, 0.32, 0.24), MARBLE, (0, 0, 0.12), 0.03)
    for x in (-0.3, 0, 0.3):
        facades.blooms((x, 0, 0.28), 0.15, random)


def tub_tree(seed=0):
    """A small orange tree."""
    random = np.random.default_rng(seed)
    box((0.44, 0.44, 0.36), BLUE, (0, 0, 0.18), 0.04)
    box((0.5, 0.5, 0.06), CREAM, (0, 0, 0.36))
    cylinder(0.045, 0.9, trees.BARK, sides=8)
    clumps = np.array([(0, 0, 1.1, 0.38)])
    crown(clumps, trees.GREEN, random, 0.07)
    stud(clumps, trees.ORANGES, random, 16, 0.06)


def patio_wall(seed=0):
    """Whitewashed and tiled; a length along X that joins the next."""
    box((WALL_LENGTH + 0.06, 0.2, 0.55), CREAM, (0, 0, 0.275))
    box((WALL_LENGTH + 0.06, 0.22, 0.16), BLUE, (0, 0, 0.08))
    for x in np.linspace(-0.4, 0.4, 5) * WALL_LENGTH:
        limb((x, -0.08, 0.54), (x, 0.08, 0.54), 0.09, roofs.CLAY[2])
    if seed:
        facades.flowerpot((0, -0.2, 0.16), np.random.default_rng(seed), BLUE, 1.15)


def well():
    lathe(((0.52, 0), (0.5, 0.48), (0.36, 0.48), (0.36, 0.3)), CREAM)
    cylinder(0.525, 0.16, BLUE, (0, 0, 0.14))
    torus(0.44, 0.09, TERRACOTTA, (0, 0, 0.5))
    cylinder(0.37, 0.36, "1f6fa8")
    tube([(-0.44, 0, 0.5), (-0.42, 0, 1.15), (0, 0, 1.5), (0.42, 0, 1.15), (0.44, 0, 0.5)], 0.035,
         facades.IRON)
    limb((0, 0, 1.5), (0, 0, 1), 0.012, CREAM)
    cone(0.09, 0.12, 0.18, WOOD, (0, 0, 0.84), sides=10)
    facades.creeper(-0.46, 1.2, 0.4, houses.BOUGAINVILLEA[0], np.random.default_rng(0))


def water_arch(span=1.3):
    """Two jets that cross over a pool."""
    for side in (-1, 1):
        tube([(side * span / 2, 0, 0), (side * span * 0.3, 0, 0.6), (side * 0.08, 0, 0)],
             (0.014, 0.022, 0.03), SPRAY[1])
        torus(0.13, 0.014, SPRAY[0], (side * 0.08, 0, 0), sides=12)


def greengrocer(seed=0, colour=TOMATO):
    random = np.random.default_rng(seed)
    box((1.5, 0.75, 0.36), colour, (0, -0.12, 0.18))
    for column, row in np.ndindex(3, 2):
        facades.produce((0.49 * (column - 1), 0.36 * row - 0.36, 0.42 + 0.12 * row),
                        facades.WARES[random.integers(len(facades.WARES))], random)
    for x in (-0.74, 0.74):
        cylinder(0.035, 1.35, WOOD, (x, 0.3, 0), sides=8)
    with group((0, 0.3, 0)):
        festive.awning(1.65, 0.66, 1.36, (colour, CREAM))


def sacks(seed=0):
    """Open, and heaped with spices."""
    spices = np.random.default_rng(seed).permutation(["d8401c", "f7b81e", "7aa82c", "8a4a2a"])
    for at, spice in zip(((-0.2, -0.1, 0), (0.2, -0.12, 0), (0, 0.2, 0)), spices):
        lathe(((0.13, 0), (0.2, 0.1), (0.17, 0.3)), "dcbc84", at, 12, smooth=3)
        torus(0.17, 0.04, "ecd4a4", np.add(at, UP * 0.3), 12)
        cone(0.16, 0.02, 0.14, str(spice), np.add(at, UP * 0.3), sides=12)


def crate_stack():
    for at, turn in (((-0.3, 0, 0), 4), ((0.3, -0.06, 0), -7), ((-0.05, 0.1, 0.3), 10)):
        with group(at, (0, 0, turn)):
            festive.crate()


def tomato_pile():
    tomato_heap(0.36, 0.105, (0, 0, 0.09))


def stray_tomato():
    tomato(0.075, (0, 0, 0.06), (20, 0, 0))


def confetti(colour):
    box((0.075, 0.055, 0.006), colour, (0, 0, 0.01), 0.001)


def pigeons():
    for x, y, turn in ((0, 0, 200), (0.34, 0.14, 320), (-0.2, 0.3, 10)):
        with group((x, y, 0.1), (0, 0, turn)):
            sphere((0.11, 0.07, 0.075), "9aa6c4", sides=10)
            limb((-0.04, 0, 0.02), (-0.18, 0, 0.03), 0.04, "5c6688", 0.02)
            sphere(0.048, "4f8a8c", (0.08, 0, 0.1), sides=8)
            limb((0.11, 0, 0.1), (0.16, 0, 0.09), 0.012, YELLOW)


def cat(coat="f0943c"):
    sphere((0.12, 0.12, 0.17), coat, (0, 0, 0.15))
    sphere((0.115, 0.1, 0.095), coat, (0, -0.04, 0.36))
    sphere((0.06, 0.04, 0.09), CREAM, (0, -0.09, 0.16))
    for side in (-1, 1):
        cone(0.045, 0.005, 0.1, coat, (side * 0.065, -0.03, 0.42), 0.003, 6)
        sphere(0.016, INK, (side * 0.045, -0.125, 0.39), sides=6)
    tube([(0.08, 0, 0.04), (0.22, -0.04, 0.06), (0.25, 0, 0.24)], 0.028, coat)


def kiosk():
    cylinder(0.6, 1.3, IRONWORK, sides=8, rot=(0, 0, 22.5))
    for column, row in np.ndindex(3, 2):
        box((0.17, 0.04, 0.24), festive.CARNIVAL[column + 3 * row],
            (0.2 * (column - 1), -0.57, 0.22 + 0.3 * row), 0.005)
    festive.canopy(0.78, 0.55, 1.35, (LEAF, CREAM), 12, 1.6)
    board("PRENSA", 1.0, 0.28, TOMATO, (0, -0.78, 1.42))


def traffic_light():
    cylinder(0.035, 1.1, IRONWORK, sides=8)
    box((0.22, 0.16, 0.6), YELLOW, (0, 0, 1.3), 0.05)
    for z, colour in ((1.48, TOMATO), (1.3, "c87a14"), (1.12, "2ed060")):
        sphere(0.07, colour, (0, -0.07, z), sides=10)


def stage():
    """For the band, on the night of the festival."""
    for plank in range(12):
        box((0.27, 1.7, 0.45), (WOOD_LIGHT, "dfae6c")[plank % 2], (0.28 * (plank - 5.5), 0, 0.22))
    for fold, x in enumerate(np.linspace(-1.55, 1.55, 20)):
        cylinder(0.1, 1.75, (TOMATO, "b81a14")[fold % 2], (x, 0.75, 0.45), sides=8)
    board("FIESTA", 2.0, 0.55, BLUE, (0, 0.6, 2.3), frame=YELLOW)
    festive.pennants((-1.65, -0.88, 0.42), (1.65, -0.88, 0.42), 0.04)
    for side in (-1, 1):
        box((0.45, 0.4, 0.85), INK, (side * 1.35, -0.3, 0.87), 0.04)
        for z, radius in ((0.72, 0.15), (1.08, 0.1)):
            torus(radius, 0.025, "9aa6c4", (side * 1.35, -0.5, z), rot=UPRIGHT)
        cylinder(0.018, 0.6, CREAM, (side * 0.62, 0.2, 0.45), sides=6)
        cone(0.2, 0.02, 0.05, YELLOW, (side * 0.62, 0.2, 1.05))
        cylinder(0.17, 0.25, BLUE, (side * 0.45, -0.12, 0.45))
        cylinder(0.18, 0.03, CREAM, (side * 0.45, -0.12, 0.7))
    cylinder(0.29, 0.34, BLUE, (0, 0.05, 0.74), rot=UPRIGHT)
    cylinder(0.25, 0.36, CREAM, (0, 0.05, 0.74), rot=UPRIGHT)


def giant(robe=TOMATO, hair=WOOD_DARK):
    """One of the crowned figures that are carried in the parade."""
    lathe(((0.5, 0), (0.42, 0.6), (0.22, 1.3), (0.3, 1.7), (0.1, 1.9)), robe, smooth=4)
    for radius, z in ((0.49, 0.08), (0.44, 0.45), (0.23, 1.3)):
        torus(radius, 0.04, YELLOW, (0, 0, z))
    torus(0.16, 0.07, CREAM, (0, 0, 1.86))
    with group((0, 0, 2.16), (-18, 0, 0)):
        sphere(0.3, "f8c49c")
        sphere(0.31, hair, (0, 0.08, 0.03))
        cone(0.17, 0.23, 0.2, YELLOW, (0, 0.02, 0.26), sides=8)
        for side in (-1, 1):
            sphere(0.035, INK, (side * 0.1, -0.275, 0.04), sides=8)
            sphere(0.055, "f47c7c", (side * 0.17, -0.2, -0.08), sides=8)
    for side in (-1, 1):
        arm = [(side * 0.28, 0, 1.7), (side * 0.42, -0.05, 1.4), (side * 0.2, -0.28, 1.3)]
        tube(arm, 0.08, robe)
        sphere(0.08, "f8c49c", (side * 0.14, -0.32, 1.3), sides=10)


def tomato_monument():
    """The pride of the avenue: a colossal tomato in a fountain."""
    lathe(((1.75, 0), (1.72, 0.3), (1.52, 0.3), (1.5, 0.1)), MARBLE, sides=56)
    cylinder(1.745, 0.1, BLUE, (0, 0, 0.06), 0.001, 56)
    cylinder(1.55, 0.2, WATER, sides=56)
    lathe(((0.75, 0.2), (0.55, 0.45), (0.42, 0.9), (0.78, 1.15), (0.4, 1.2)), MARBLE, smooth=3)
    torus(0.74, 0.06, YELLOW, (0, 0, 1.15))
    tomato(0.88, (0, 0, 1.9), (14, 0, 20))
    for out in compass(np.arange(14) * np.pi / 7):
        tube([out * 1.5 + UP * 0.25, out * 1.2 + UP * 0.85, out * 0.92 + UP * 0.2],
             (0.016, 0.026, 0.036), SPRAY[0])
        balls(out * 0.92 + UP * 0.22 + compass(np.arange(3) * 2.1) * 0.06, 0.06, SPRAY)
