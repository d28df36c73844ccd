"""Fresh water: a lake fed by falls, and its river running past a mill and under a bridge."""
from functools import partial

from battlefields import grounds, paints, planting, stock
from battlefields.mountains import land
from battlefields.region import smoothstep
from models.country import buildings, camp, landmarks
from models.nature import plants, rocks, trees, wonders
from models.park import festive, furniture, pond
from studio.palette import BLUE, TOMATO, YELLOW

WATER_MEADOW = ("2c8846", "46a444", "70be4a", "a0d460")
SHINGLE = ("bfb496", "e6dcbc")
GLACIAL = ("8cf0dc", "2cc0d8", "1680c4")
CLIFF_HEIGHT = 190
BRIDGE_X, BRIDGE_LENGTH, DECK_HEIGHT = 3410, 3.0, 62


def stage(field):
    planting.turf(field, WATER_MEADOW)
    grounds.clearings(field)
    lake = field.blob([(800, 200), (900, 480), (1250, 660), (1600, 800), (1950, 720), (2250, 650),
                       (2700, 690), (3050, 850), (3400, 800), (3420, 300), (3200, -300),
                       (900, -300)])
    river = field.trail([(3250, 600), (3400, 1000), (3390, 1500), (3420, 1900), (3410, 2250),
                         (3330, 2520), (3050, 2680), (2900, 3000)], 250)
    island = field.blob([(2350, 300), (2520, 220), (2760, 260), (2780, 400), (2520, 440)])
    pool = field.blob([(-100, 1230), (200, 1200), (420, 1290), (450, 1480), (250, 1600),
                       (-100, 1560)])
    tarn = field.blob([(2050, 1400), (2200, 1270), (2480, 1240), (2520, 1360), (2280, 1470),
                       (2080, 1580)])
    water = ((lake | river).rounded(70) - island | pool | tarn).rough(14, 130)
    field.relief.roll(50, 400, ~water.grown(40))
    grounds.water(field, water, GLACIAL, SHINGLE, 260, 24)
    faces, tops = _falls(field)
    grounds.dirt_road(field)
    _bridge(field)
    field.keep_in_view(water.grown(-60))
    _afloat(field, water)
    field.put(landmarks.watermill, 3110, 1790, on=field.everywhere(), slack=40)
    field.put(partial(buildings.cottage, "c98a4a", TOMATO, tiles=buildings.SLATES), 2540, 350,
              turn=12, size=0.85, on=island)
    field.put(stock.BLUE_FIRS[0], 2715, 340, size=0.8, on=island, crowd=0.5)
    land.campsite(field, 1170, 1940, TOMATO, YELLOW)
    field.put(camp.woodpile, 1210, 1330, turn=-20)
    field.put_each(stock.kinds(rocks.outcrop, moss=rocks.MOSS), [(1950, 2050)])
    field.put_each([festive.barrel, festive.crate, camp.woodpile],
                   [(2950, 1830), (3010, 1890, 20), (2820, 1900, 15)])
    field.put(furniture.signpost, 1840, 1640)
    field.put_each(stock.kinds(trees.willow, 2), [(1400, 1040), (3140, 1180)], crowd=0.4)
    field.put_each(stock.BLUE_FIRS, [(2305, 2720), (335, 2530)], size=1.15)
    planting.waterside(field, water, river.grown(-12) | field.box(3200, 1650, 3600, 2400)
                       | field.disc(1800, 760, 130) | faces.grown(70))
    land.scree(field, faces, tops, land.GRANITE)
    wood = (tops | field.box(-400, 2520, 900, 3100, 200) | field.box(900, 2720, 2900, 3100)
            | field.box(3440, 2500, 3900, 3100) | field.box(3450, -300, 3900, 600))
    planting.woods(field, stock.BLUE_FIRS + stock.FIRS[:2], wood - water)
    field.scatter(stock.BLUE_FIRS + stock.LIMES + stock.FIRS, field.patches(460, 0.45, 7), 48,
                  size=(0.65, 1), crowd=0.65)
    field.scatter(stock.BUSHES + stock.BOULDERS + stock.FERNS + [plants.toadstools, rocks.stump],
                  field.everywhere(), 170, size=(0.7, 1.2))
    planting.meadow(field, (plants.BLUE, plants.WHITE, plants.PINK), share=0.07)


def _falls(field):
    north = field.blob([(-300, -300), (-300, 150), (300, 190), (680, 200), (860, 130), (1100, 90),
                        (1400, 70), (1650, -60), (1500, -300)])
    west = field.blob([(-300, 1020), (60, 990), (330, 1010), (360, 1080), (150, 1110),
                       (-300, 1120)])
    faces = field.nowhere()
    for top, height, (x, y), width in ((north, CLIFF_HEIGHT, (1130, 88), 1.7),
                                       (west, 130, (170, 1108), 1.0)):
        lip = field.disc(x, y, width * 36)
        faces |= land.cliff(field, top, height, land.GRANITE, WATER_MEADOW, gap=lip)
        stream = field.trail([(x, y + 30), (x - 5, y - 50), (x - 150, y - 95), (x - 500, y - 110)],
                             width * 104) & top.grown(40)
        field.paint(stream, paints.water(*GLACIAL))
        field.reserve(stream)
        foot = y + height + 60
        drop = field.relief.at(x, y - 20) - field.relief.at(x, foot)
        field.fix(partial(wonders.waterfall, drop / land.RISE_PER_UNIT, width), x, foot)
    return faces, north


def _bridge(field):
    deck = field.box(3250, 2088, 3900, 2290)
    field.paint(deck.rough(6, 30), paints.cobbles(grounds.SAND, "b08850", 34))
    approach = smoothstep(3080, 3290, field.x) * field.box(0, 2080, 3900, 2262).fade(8)
    field.relief.heights += DECK_HEIGHT * approach
    field.fix(partial(landmarks.parapet, BRIDGE_LENGTH), BRIDGE_X, 2098)
    field.fix(partial(landmarks.bridge_face, BRIDGE_LENGTH), BRIDGE_X, 2345)
    field.reserve(field.box(3230, 2050, 3900, 2380))


def _afloat(field, water):
    field.fix(partial(pond.jetty, 2.4), 1790, 830, turn=80, size=1.25, lift=4)
    field.put_each([partial(pond.sailing_boat, colour) for colour in (TOMATO, YELLOW)],
                   [(1950, 330, -20), (3060, 500, 165)], on=water, size=1.6)
    field.put(partial(pond.rowing_boat, BLUE), 1950, 640, turn=65, on=water, size=1.3)
    field.put_each([pond.ducks, pond.swan, pond.swan], [(1480, 560, 10), (2880, 640, 190),
                                                       (2300, 1350, -20)], on=water, size=1.3)
    field.keep_in_view(field.disc(1800, 770, 110) | field.box(3250, 2250, 3600, 2400))
    field.put_each(stock.BOULDERS, [(3380, 1150), (3440, 1400), (3270, 2560), (1560, 300),
                                    (2230, 480)], on=water, size=1.2)
