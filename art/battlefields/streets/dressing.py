"""Assortments of street furniture, and the litter of the festival."""
from functools import partial

from battlefields import stock
from models.park import festive, furniture, pastimes
from models.town import street, vehicles
from studio.palette import BLUE, LEAF, ORANGE, PINK, PURPLE, TOMATO, YELLOW

FACING_US = (-14, 14)
AWNINGS = (TOMATO, BLUE, YELLOW, LEAF, ORANGE, PURPLE)

STALLS = [partial(street.greengrocer, seed, colour) for seed, colour in enumerate(AWNINGS)]
TABLES = [partial(pastimes.cafe_table, colour) for colour in (TOMATO, YELLOW, BLUE)]
POTS = stock.kinds(street.pots, 4)
BLUE_POTS = stock.kinds(street.pots, 3, colour=BLUE)
PLANTERS = stock.kinds(street.planter)
TUB_TREES = stock.kinds(street.tub_tree, 2)
HARVEST = [street.crate_stack, festive.barrel, festive.crate, street.tomato_pile]
SACKS = stock.kinds(street.sacks, 2)
CARS = [partial(vehicles.car, colour) for colour in (YELLOW, "4cc4c0", PINK, BLUE, ORANGE)]
SCOOTERS = [partial(vehicles.scooter, colour) for colour in ("4cc4c0", TOMATO)]
CONFETTI = [partial(street.confetti, colour) for colour in festive.CARNIVAL]


def monument(field, model, x, y, size, reach):
    """Wedges a building into its street, and keeps `reach` to either side of its door clear."""
    field.fix(model, x, y, size=size)
    field.reserve(field.box(x - reach, y - 230, x + reach, y + 90))
    field.keep_in_view(field.box(x - reach, y - 300, x + reach, y))


def lamps(field, spacing=330):
    field.border(furniture.lamp, field.road.grown(36), spacing, size=0.85)


def clutter(field, models, region, count):
    field.scatter(models, region, count, size=(0.9, 1.1), turn=FACING_US, crowd=1.25)


def litter(field, confetti):
    """Pigeons, a cat or two, dropped tomatoes, and confetti on a share of the pavement."""
    pavement = ~field.in_play
    clutter(field, street.pigeons, pavement, 6)
    clutter(field, street.cat, pavement, 2)
    field.sprinkle(street.stray_tomato, pavement, 190)
    field.sprinkle(CONFETTI, pavement & field.patches(260, confetti, 8), 20)
