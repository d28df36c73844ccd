"""To the mountains: hairpins from the last village up between grey cliffs, under a hermitage."""
from functools import partial

from battlefields import grounds, paints, planting, stock
from battlefields.mountains import land
from models.country import buildings, camp, farm, landmarks
from models.nature import plants, rocks
from models.park import festive, furniture
from studio.palette import BLUE, CREAM, LEAF, ORANGE, TOMATO

ALPINE = ("3a8c38", "5caa3a", "88c444", "b4d85c")
HOUSES = [partial(buildings.cottage, CREAM, BLUE, 2), partial(buildings.cottage, "f6cf7c", LEAF),
          partial(buildings.cottage, CREAM, TOMATO)]


def stage(field):
    planting.turf(field, ALPINE)
    field.relief.roll(60, 420)
    grounds.clearings(field)
    faces, tops = _cliffs(field)
    _village(field)
    grounds.dirt_road(field)
    field.put(buildings.chapel, 2380, 245, turn=-18, size=1.05, on=tops)
    field.put_each(stock.CYPRESSES, [(2190, 270), (2590, 270)], size=0.8)
    land.pasture(field, field.blob([(1520, 1340), (1750, 1290), (2040, 1300), (2080, 1470),
                                    (1850, 1520), (1600, 1470)]), land.SHEEP, 9)
    land.campsite(field, 1330, 300, ORANGE, BLUE)
    land.crop(field, field.box(2560, 1690, 3080, 1900), stock.kinds(farm.staked_plant), 48, 84, 8)
    field.keep_in_view(field.box(2560, 1690, 3080, 1860))
    field.put(camp.woodpile, 1080, 1400, turn=25)
    field.put_each(rocks.stump, [(1180, 1450), (2480, 1040)])
    field.put_each(furniture.signpost, [(1620, 1620), (530, 640)])
    land.peaks(field, land.GRANITE, (3640, 1000, 1), (3690, 1520, 1.15), (130, 270, 0.8),
               (40, 1230, 0.9), (3450, 400, 1.05), (2930, 230, 0.62))
    field.put(partial(rocks.outcrop, 1, moss=rocks.MOSS), 2700, 1130)
    field.line(land.WALLS, [(1060, 850), (1350, 840), (1700, 830), (1880, 870)], 80)
    outer_bend = field.box(2700, 500, 3400, 1500) - field.box(0, 700, 3110, 1500)
    field.border(farm.rail_fence, field.road.grown(26), 90, within=outer_bend)
    land.scree(field, faces, tops, land.GRANITE)
    wood = tops | field.box(900, -400, 1750, 120) | field.box(-400, 1800, 1150, 2400)
    wood |= field.box(2400, 2020, 4000, 2400) | field.disc(3500, 200, 330)
    planting.woods(field, stock.FIRS, wood)
    field.scatter(stock.FIRS, field.patches(420, 0.4, 2), 26, size=(0.55, 0.9))
    field.scatter(stock.BUSHES + stock.BOULDERS + stock.FERNS, field.everywhere(), 130,
                  size=(0.6, 1.1))
    planting.meadow(field, (plants.WHITE, plants.YELLOW, plants.VIOLET), share=0.07)


def _cliffs(field):
    tops = [(field.blob([(-300, -300), (400, -300), (440, 100), (420, 330), (200, 390),
                         (-300, 400)]), 150),
            (field.blob([(-300, 800), (150, 780), (320, 900), (280, 1250), (340, 1550), (260, 1750),
                         (-300, 1800)]), 170),
            (field.blob([(1800, -300), (1780, 150), (1900, 290), (2300, 350), (2750, 330),
                         (3100, 300), (3180, 50), (3100, -300)]), 160),
            (field.blob([(3340, 640), (3550, 540), (4000, 560), (4000, 1850), (3450, 1790),
                         (3330, 1500), (3380, 1100)]), 180)]
    faces, raised = field.nowhere(), field.nowhere()
    for top, height in tops:
        faces |= land.cliff(field, top.rough(26, 150, height), height, land.GRANITE, ALPINE)
        raised |= top
    return faces, raised


def _village(field):
    square = field.box(1560, 1760, 2400, 2100, 80)
    grounds.paved(field, square, paints.cobbles(grounds.PAVING, "a09078"))
    # Low in the picture, so that their roofs fill the rectangle where no splash lands.
    field.put_each(HOUSES, [(1780, 1940, 14), (2040, 1870, -6), (2280, 1950, -24)], size=1.05)
    field.put(landmarks.well, 2070, 1960, size=0.9)
    field.put_each([festive.barrel, festive.crate], [(1600, 1900), (2370, 1790), (1610, 1820, 30)])
    field.reserve(square)
