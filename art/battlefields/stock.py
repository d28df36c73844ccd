"""Ready-made assortments of plants and stones, to hand to a field's scatter, line or sprinkle."""
from functools import cache, partial

from models.nature import plants, rocks, trees


def kinds(model, seeds=3, **options):
    """Several models of one sort, each from its own seed."""
    return [partial(model, seed, **options) for seed in range(seeds)]


def flowers(*colours, count=3):
    return [model for colour in colours for model in kinds(plants.flowers, 2, colours=colour,
                                                           count=count)]


@cache
def bedding(colours):
    return kinds(plants.cushion, 2, colours=colours)


def flowering_bushes(*colours):
    return [partial(plants.bush, seed, trees.DEEP, colour) for seed, colour in enumerate(colours)]


OAKS = kinds(trees.broadleaf)
LIMES = kinds(trees.broadleaf, 2, colours=trees.LIME)
ELMS = kinds(trees.broadleaf, 2, colours=trees.DEEP)
CHERRIES = kinds(trees.broadleaf, 2, colours=trees.BLOSSOM)
JACARANDAS = kinds(trees.broadleaf, 2, colours=trees.JACARANDA)
MAPLES = kinds(trees.broadleaf, 2, colours=trees.AUTUMN)
ASPENS = kinds(trees.broadleaf, 2, colours=trees.GOLDEN)
WOODLAND = OAKS + LIMES + ELMS
ORANGE_TREES = kinds(trees.fruit_tree, 2)
APPLE_TREES = kinds(trees.fruit_tree, 2, fruit=trees.APPLES, colours=trees.GREEN)
OLIVES = kinds(trees.olive_tree)
CYPRESSES = kinds(trees.cypress, 2)
POPLARS = kinds(trees.cypress, 2, colours=trees.LIME, girth=0.52)
UMBRELLA_PINES = kinds(trees.umbrella_pine, 2)
PALMS = kinds(trees.palm, 2)
FIRS = kinds(trees.fir, 2) + kinds(trees.fir, 1, tiers=5) + kinds(trees.fir, 1, colours=trees.DEEP)
BLUE_FIRS = kinds(trees.fir, 2, colours=trees.BLUE_FIR)

BUSHES = (kinds(plants.bush, 2) + kinds(plants.bush, 2, colours=trees.DEEP)
          + kinds(plants.bush, 1, colours=trees.LIME))
ROSES = flowering_bushes(plants.RED, plants.PINK, plants.WHITE)
HEDGES = kinds(plants.hedge)
LOW_HEDGES = kinds(plants.hedge, 2, height=0.3, width=0.13)
TUFTS = kinds(plants.tuft)
DRY_TUFTS = kinds(plants.tuft, colours=plants.DRY_BLADES)
LAVENDER = kinds(plants.spikes, 2)
FERNS = kinds(plants.fern, 2)
REEDS = kinds(plants.reeds)
LILIES = [plants.lily_pad] * 3 + [partial(plants.lily_pad, bloom)
                                  for bloom in (plants.PINK, plants.WHITE)]
BOULDERS = kinds(rocks.boulders)
STONES = kinds(rocks.stone, 4, size=(0.22, 0.18, 0.15))
PEBBLES = kinds(rocks.pebble)
GRAVEL = kinds(rocks.pebble, colours=rocks.SANDSTONE)
