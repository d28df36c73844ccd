"""The main menu's scenery: two sides of a street, a truck between them, a bank of tomatoes.

The streets stand flush with the screen's corners and the bank hides the ground, so only those
edges of a picture may cut through anything.
"""

import math
import random
from dataclasses import replace

from illustrations.finish import illustrate
from models import pulp
from models.mascots.figures import SOLE, rubica, rubico
from models.nature import trees
from models.park import festive
from models.people import poses
from models.people.figure import figure
from models.people.looks import CAST
from models.tomato import tomato
from models.towers import tower
from models.town import monuments, roofs
from models.town.houses import House, Style
from models.trucks import truck
from models.trucks.fleet import FLEET
from studio.palette import BLUE, CREAM, LEAF, NAVY, TOMATO, YELLOW, gloss
from studio.shapes import box, group

TOWARDS_US = -90
STREET_CAMERA = {"elevation": 6, "distance": 30}
SKINS = [gloss(colour) for colour in (TOMATO, TOMATO, "ee3a1c", "d41a18", "f24a1e")]
BANK_SIZE = (4644, 231)
BANK_ROWS = 4
# Who wades in the bank: x, depth of the feet, turn, and whether a tomato has found them.
WADERS = ((("cabezon", 2, "normal"), -5.1, -0.05, 25, False),
          (("cabezon", 3, "normal"), 4.9, -0.1, -15, True),
          (("ciclado", 3, "normal"), -17, -0.65, 10, False),
          (("tirillas", 1, "rosita"), 17, -0.4, -20, False))
# Who rides the truck: place, size, and which of the cheers.
RIDERS = ((("tochado", 1, "normal"), (-0.55, 0.2, 0.55), 0.76, 0),
          (("tirillas", 1, "normal"), (0.02, 0.3, 0.72), 0.72, 0),
          (("ciclado", 1, "normal"), (-1.08, -0.12, 0.66), 0.72, 2),
          (("cabezon", 1, "rosita"), (-0.72, -0.36, 0.5), 0.64, 0),
          (("cabezon", 1, "verde"), (-0.17, -0.34, 0.52), 0.62, 1))


def left_street(name, draft):
    with group((1.05, 4.5, 0.6), (0, 0, 12), 0.95):
        monuments.church()
    with group((-2.75, -0.6, 0), (0, 1.5, 20)):
        roof = _house("ff9c6b", BLUE, "terrace", "creeper", seed=3, bays=3, storeys=2)
        _mascot(rubica, (0.3, -0.02, roof + 0.3), -8, 0.66)
        _stains((-0.48, 2.7), (1.3, 2.6))
    with group((-0.5, 0.2, 0), (0, 2.5, 20)):
        _house("ffd44f", LEAF, "gable", "bunting", seed=8, bays=2, storeys=2)
        _stains((0, 2.2), (-0.7, 1.5))
    with group((1.5, 0.3, 0), (0, 2, 20)):
        _house("8fdcd0", NAVY, "hip", "pots", seed=5, bays=2, storeys=1)
    with group((2.75, -1, 0), scale=0.62):
        trees.fruit_tree(2)
    with group((3.05, 0.8, 0.3), (0, 5, 0), 1.5):
        festive.balloons()
    illustrate(name, draft, (856, 784), (0.06, 0, 2.8), 1.12, **STREET_CAMERA)


def right_street(name, draft):
    with group((3.35, -0.3, 0), (0, -1.5, -20)):
        _house("ffb3c4", NAVY, "cupola", "bunting", seed=4, bays=3, storeys=2)
        _stains((-0.5, 2.2), (0.5, 2.6))
    with group((0.95, 0.3, 0), (0, -2, -20)):
        roof = _house("fff3d6", BLUE, "terrace", "creeper", seed=6, bays=2, storeys=2)
        _mascot(rubico, (0.1, 0, roof + 0.3), 8, 0.6)
    with group((-1.35, 0.6, 0), (0, -2, -20)):
        roof = _house("7cc4f4", YELLOW, "terrace", "bunting", seed=2, bays=3, storeys=1)
        tower("misil", 4, 200, (-0.2, 0.35, roof + 0.2), 1.45)
        _stains((-0.5, 1.4), (0.55, 1.2))
    for shot, (x, z) in enumerate(((-2.75, 3.2), (-3.3, 3.32), (-3.9, 3.22))):
        tomato(0.14 + shot * 0.025, (x, -0.5, z), (20, shot * 70 - 40, 0))
    with group((-0.55, 3.5, 0), scale=1.12):
        trees.palm(1)
    with group((-3.2, 0, 0), scale=0.6):
        trees.fruit_tree(5)
    illustrate(name, draft, (891, 566), (0, 0, 2.33), 1.0, quantise=True, **STREET_CAMERA)


def party_truck(name, draft):
    lorry = replace(FLEET[1], riders=())
    with group(rot=(3, -5, -34)):
        truck.on_the_road(lorry)
        surface = pulp.surface_of(lambda: truck.on_the_road(lorry))
        pulp.splat(surface, (0.6, 0.18, 0.9), (1, 0, 0.2), 0.16, 2)
        pulp.splat(surface, (0.88, -0.2, 0.62), (0.1, -1, 0.6), 0.13, 1)
        for key, at, size, variant in RIDERS:
            with group(at, (0, 0, -48), size):
                figure(CAST[key], poses.cheer(CAST[key], variant)._replace(nod=0))
    for at, turn in (((1.0, 0, 1.45), 40), ((1.3, 0, 1.15), 110)):
        tomato(0.085, at, (20, turn, 0))
    illustrate(name, draft, (777, 503), (-0.06, 0, 0.8), 2.3, elevation=9, distance=9)


def tomato_bank(name, draft):
    """Lowest in the middle, where the truck ploughs through."""
    chance = random.Random(7)
    half = BANK_SIZE[0] / 200
    box((2 * half + 1, 0.2, 1), "5a0a08", (0, 1.4, -0.15))
    for row in range(BANK_ROWS):
        x = -half
        while x < half + 0.5:
            radius = chance.uniform(0.33, 0.46) - 0.055 * row
            crest = 0.92 + 0.13 * math.sin(x * 1.1) - 0.42 * math.exp(-(x / 3.2) ** 2)
            z = crest * row / (BANK_ROWS - 1) + chance.uniform(-0.06, 0.06)
            tomato(radius, (x, row * 0.36, z),
                   (chance.uniform(-25, 50), chance.uniform(-40, 40), chance.uniform(-30, 30)),
                   chance.choice(SKINS))
            x += radius * 1.85
    for variant, (key, x, z, turn, splattered) in enumerate(WADERS):
        with group((x, 0.8, z + 0.62), (0, 0, TOWARDS_US + turn), 1.25):
            pose = poses.cheer(CAST[key], variant)._replace(nod=0)
            figure(CAST[key], pose, splattered=splattered)
    illustrate(name, draft, BANK_SIZE, (0, 0, 1.17), 1.0, oversize=1, quantise=True,
               elevation=6)


def _house(wall, shutters, top, ornament, **plan):
    """Gives the height of its walls."""
    house = House(Style(((wall, CREAM),), (shutters,), (roofs.CLAY,), (top,), (ornament,)), **plan)
    house()
    return house.height


def _stains(*places):
    for seed, (x, z) in enumerate(places):
        with group((x, -0.06, z), (90, 0, 0)):
            pulp.puddle(0.24, seed=seed)


def _mascot(build, at, turn, size):
    with group(at, (0, 0, TOWARDS_US + turn), size), group((0, 0, 0.09 - SOLE)):
        build()
