"""The valley: the patchwork of farms where the festival's tomatoes are grown."""
from functools import partial

from battlefields import grounds, planting, stock
from battlefields.mountains import land
from battlefields.site import union
from models.country import animals, buildings, camp, farm, landmarks
from models.nature import plants
from models.park import festive, furniture, pond
from studio.palette import CREAM, LEAF, TOMATO

STUBBLE = ("c8962c", "e0b040", "f0cc60")
TOMATOES = {"plants": stock.kinds(farm.staked_plant), "along": 56, "between": 112}
WHEAT = {"plants": stock.kinds(farm.wheat), "along": 26, "between": 56, "soil": STUBBLE}
CABBAGES = {"plants": farm.cabbage, "along": 58, "between": 70}
SUNFLOWERS = {"plants": plants.sunflower, "along": 56, "between": 76}
PUMPKINS = {"plants": farm.pumpkin, "along": 78, "between": 80}
# The bounds of each plot, its crop, and the heading of its rows.
PLOTS = (((2480, 130, 3600, 560), TOMATOES, 0), ((100, 1130, 1060, 1540), TOMATOES, -20),
         ((3240, 1490, 3740, 1700), TOMATOES, 10), ((480, 120, 1220, 720), WHEAT, 15),
         ((2680, 2070, 3300, 2400), WHEAT, -15), ((1300, 110, 1900, 330), CABBAGES, 0),
         ((2460, 1080, 2980, 1330), CABBAGES, 25), ((130, 2380, 1240, 2680), SUNFLOWERS, 10),
         ((1320, 2470, 2300, 2660), PUMPKINS, 0))
COWS = [animals.cow, partial(animals.cow, "b8662c")]
BIG = (1.15, 1.4)


def stage(field):
    planting.turf(field, grounds.LAWN)
    grounds.clearings(field)
    land.yard(field, field.box(3330, 2230, 4200, 2800, 200) | field.disc(1500, 700, 230))
    heights = _valley_sides(field)
    _duck_pond(field)
    grounds.dirt_road(field)
    _farmsteads(field)
    crops = _fields(field)
    land.pasture(field, field.box(1180, 1760, 2500, 2040, 120) - field.in_play.grown(60), COWS, 9)
    field.scatter(land.SHEEP, field.disc(3180, 1090, 190), 5, (1.1, 1.3), (-200, 20), crowd=1.3)
    field.keep_in_view(field.disc(3180, 1070, 210))
    field.rows(stock.APPLE_TREES, field.box(3780, 700, 4200, 1700), 175, 210, 8, (1, 1.2))
    field.rows(stock.ORANGE_TREES, field.box(-50, 1750, 470, 2300), 175, 210, -8, (1, 1.2))
    field.put(furniture.signpost, 2020, 1230)
    field.put_each(stock.POPLARS, [(1985, 300), (2350, 300), (2350, 780)], size=0.9)
    planting.woods(field, stock.FIRS, heights)
    planting.woods(field, stock.WOODLAND, ~field.box(-120, 40, 4260, 2830, corner=300))
    field.scatter(stock.WOODLAND, field.everywhere(), 26, size=(0.75, 1))
    field.scatter([farm.bale, festive.crate], crops.band(20, 110), 26, size=(1, 1.2))
    field.scatter(stock.BUSHES, field.everywhere(), 110, size=(0.8, 1.2))
    planting.meadow(field, (plants.YELLOW, plants.WHITE, plants.RED), share=0.07)


def _valley_sides(field):
    heights = (field.blob([(-300, -300), (-300, 380), (100, 370), (330, 250), (380, -300)])
               | field.blob([(3720, -300), (3720, 200), (3900, 370), (4400, 420), (4400, -300)]))
    land.cliff(field, heights.rough(18, 140), 150, land.GRANITE, grounds.LAWN)
    land.peaks(field, land.GRANITE, (90, 260, 0.68), (4020, 280, 0.72))
    return heights


def _duck_pond(field):
    water = field.blob([(2330, 1480), (2480, 1380), (2620, 1450), (2600, 1640), (2400, 1680)])
    grounds.water(field, water)
    field.put(pond.ducks, 2520, 1520, turn=15, on=water, size=1.2)
    planting.waterside(field, water)


def _farmsteads(field):
    field.put(partial(landmarks.windmill, 30, TOMATO), 1495, 720, turn=10, size=1.4, crowd=0.5)
    field.reserve(field.disc(1495, 620, 270))
    field.put(buildings.barn, 3860, 2540, turn=-22, size=1.3)
    field.put(buildings.silo, 4050, 2330, size=1.1)
    field.put(partial(buildings.cottage, CREAM, LEAF, 2), 3480, 2430, turn=16, size=1.2)
    field.put(partial(buildings.cottage, "f6cf7c", TOMATO), 2915, 2710, size=1.15)
    field.put(farm.tractor, 3440, 2640, turn=-15, size=1.15)
    field.put(landmarks.well, 3560, 2120)
    field.put(camp.woodpile, 3170, 2650, turn=60)
    field.put(festive.stall, 1770, 960, size=1.1)
    field.put_each(farm.haystack, [(1400, 900), (1810, 620), (3230, 2480)], size=1.2)
    field.put_each(farm.scarecrow, [(2950, 380), (560, 1350), (2980, 2240)], size=1.35, crowd=0.4)


def _fields(field):
    return union(land.crop(field, field.box(*box), heading=heading, size=BIG, **crop)
                 for box, crop, heading in PLOTS)
