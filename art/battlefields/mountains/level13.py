"""The hills: windmills on one, a castle on the other, and vines and olives in the dry grass."""
from functools import partial

from battlefields import grounds, planting, stock
from battlefields.mountains import land
from battlefields.site import union
from models.country import buildings, farm, landmarks
from models.nature import plants, rocks, trees
from models.park import furniture
from studio.palette import TOMATO

DRY_GRASS = ("8aa034", "b4b83e", "d6c850", "ecd870")
HILLTOP = ("6c9c30", "98b438", "c0c848", "dcd660")
CHALK = ("e0b480", "f0d2a0", "fae8c0")
RED_SOIL = ("964a26", "b8642f", "d08848")
SANDSTONE = land.Rock(rocks.SANDSTONE, HILLTOP[1:3])
VINES = stock.kinds(farm.staked_plant, fruit=farm.GRAPES)
WINDMILLS = [partial(landmarks.windmill, 20), partial(landmarks.windmill, 55, TOMATO)]
WALLS = stock.kinds(farm.stone_wall, colours=rocks.SANDSTONE)
OUTCROPS = stock.kinds(rocks.outcrop, colours=rocks.SANDSTONE, moss=HILLTOP[1:3])


def stage(field):
    planting.turf(field, DRY_GRASS)
    field.relief.roll(90, 520)
    grounds.clearings(field, "ecdc88")
    faces, tops = _hills(field)
    grounds.dirt_road(field, CHALK, "c88a44", "8a6a28")
    _crown(field, WINDMILLS[1], 1140, 1300, size=1.1, radius=130)
    _crown(field, WINDMILLS[0], 1160, 480, size=1.1, radius=130)
    _crown(field, WINDMILLS[1], 1620, 380, size=1.1, radius=130)
    _crown(field, landmarks.castle, 2875, 1595, size=0.96, radius=230)
    field.put(buildings.cottage, 2760, 500, turn=-14, size=1.1)
    field.put_each(OUTCROPS, [(3760, 2560), (70, 1450), (3700, 2350)], size=1.6)
    _farmland(field)
    field.put(furniture.signpost, 2130, 1000)
    field.put_each(stock.CHERRIES, [(3560, 330), (1140, 1830)], size=0.7, crowd=0.6)
    field.line(stock.CYPRESSES, [(1960, 0), (1960, 500)], 330, size=0.8)
    field.line(stock.CYPRESSES, [(2320, 0), (2320, 500)], 330, size=0.8)
    land.scree(field, faces, tops, SANDSTONE)
    wood = field.box(1200, 2620, 3600, 3100, 200) | field.rim(30) & ~field.box(0, 300, 3860, 2400)
    field.keep_in_view(field.box(0, 1200, 330, 1750))
    planting.woods(field, stock.UMBRELLA_PINES * 3 + stock.ELMS[:1], wood, floor="5a7028")
    field.scatter(stock.OLIVES + stock.UMBRELLA_PINES[:1] + stock.CYPRESSES[:1],
                  field.patches(420, 0.5, 4), 60, size=(0.8, 1.2))
    scrub = stock.kinds(plants.bush, colours=trees.OLIVE) + stock.BUSHES[:2] + stock.LAVENDER
    field.scatter(scrub + stock.kinds(rocks.boulders, colours=rocks.SANDSTONE), field.everywhere(),
                  150, size=(0.7, 1.3))
    planting.meadow(field, (plants.RED, plants.WHITE), tufts=stock.DRY_TUFTS, share=0.08)


def _hills(field):
    """Each rises in steps."""
    steps = [
        (field.blob([(960, 1250), (1020, 950), (1200, 880), (1320, 1150), (1340, 1430),
                     (1220, 1620), (1030, 1560)]), 70),
        (field.blob([(1010, 1250), (1080, 1130), (1230, 1150), (1270, 1330), (1130, 1400)]), 70),
        (field.blob([(900, 300), (1100, 120), (1700, 90), (1830, 280), (1700, 480), (1400, 620),
                     (1080, 580)]), 110),
        (field.blob([(2620, 1520), (2740, 1360), (2980, 1300), (3100, 1480), (3060, 1690),
                     (2800, 1750)]), 120),
        (field.blob([(-300, 1150), (150, 1170), (310, 1330), (270, 1560), (-300, 1640)]), 150)]
    faces = field.nowhere()
    for top, height in steps:
        faces |= land.cliff(field, top.rough(12, 140), height, SANDSTONE, HILLTOP)
    return faces, union(top for top, _ in steps)


def _crown(field, model, x, y, size, radius):
    """Sets a building on a hilltop, right up to the brink."""
    field.fix(model, x, y, -14, size)
    field.reserve(field.disc(x, y - 30, radius))
    field.keep_in_view(field.disc(x, y - 100, 190))


def _farmland(field):
    land.crop(field, field.blob([(1830, 1350), (2050, 1150), (2280, 1250), (2160, 1600),
                                 (2130, 2000), (1850, 2050), (1860, 1700)]),
              VINES, 40, 118, 20, RED_SOIL, (1.1, 1.3))
    land.crop(field, field.blob([(2480, 700), (2700, 660), (3050, 560), (3080, 850), (2950, 1020),
                                 (2720, 870)]), stock.LAVENDER, 30, 96, -18, RED_SOIL, (1.2, 1.5))
    land.crop(field, field.blob([(150, 2000), (480, 1900), (750, 2200), (1100, 2330), (1000, 2560),
                                 (250, 2520)]), stock.OLIVES, 170, 190, -15, RED_SOIL, (0.8, 1))
    land.crop(field, field.box(3530, 1080, 3900, 1950), VINES, 40, 118, -25, RED_SOIL, (1.1, 1.3))
    land.pasture(field, field.blob([(60, 780), (280, 760), (480, 800), (490, 1040), (250, 1060),
                                    (60, 1000)]), land.SHEEP, 7, WALLS, 80)
    field.put_each(farm.beehive, [(2960, 460), (3030, 440), (3100, 400)], size=1.3)
    field.put(landmarks.well, 2510, 480)
    field.put_each(farm.haystack, [(1900, 2260), (2050, 2230)], size=1.1)
