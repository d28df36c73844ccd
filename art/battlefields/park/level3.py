"""The puddle: the boating pond after rain, with willows and wet ground all round."""
from functools import partial

from battlefields import grounds, planting, stock
from battlefields.park import layout
from models.nature import plants, rocks, trees
from models.park import festive, furniture, pond
from studio.palette import BLUE, YELLOW

WET_LAWN = ("2a8c42", "44a83e", "6cc044", "98d456")
DAMP_SAND = ("cba574", "dfbf8e", "eed8ac")
SHALLOWS = ("9be8d4", "4cc4cc", "2a9cc0")
WILLOWS = stock.kinds(trees.willow, 2)
HYDRANGEAS = stock.flowering_bushes(plants.BLUE, plants.VIOLET, plants.WHITE)


def stage(field):
    planting.turf(field, WET_LAWN)
    grounds.clearings(field)
    lake = field.blob([(700, 150), (820, 330), (1020, 440), (1250, 410), (1500, 405), (1800, 440),
                       (2050, 500), (2230, 380), (2260, 100), (1900, -200), (900, -200)])
    islet = field.disc(1960, 200, 80).rough(10, 60)
    lake -= islet.grown(20)
    puddles = (field.blob([(110, 720), (260, 650), (440, 690), (570, 810), (560, 920), (400, 850),
                           (220, 800)])
               | field.blob([(1130, 1430), (1300, 1340), (1520, 1335), (1720, 1400), (1750, 1600),
                             (1150, 1600)])
               | field.blob([(760, 930), (880, 860), (1040, 855), (1110, 900), (980, 965)])
               | field.blob([(1610, 860), (1740, 820), (1890, 830), (1870, 920), (1710, 925)]))
    grounds.water(field, lake, reach=190)
    grounds.water(field, puddles, SHALLOWS, ("9a8452", "c0aa72"), 90, 10)
    grounds.dirt_road(field, DAMP_SAND)
    field.keep_in_view((lake | puddles).grown(-50))
    _boating(field, lake)
    for x, y in ((330, 745), (1400, 1420), (930, 910)):
        field.fix(plants.lily_pad, x, y, 120, 1.9)
        field.fix(pond.frog, x, y, x % 50 - 25, 1.3)
    frogs = field.disc(330, 760, 70) | field.disc(1400, 1420, 60) | field.disc(930, 930, 70)
    field.put(pond.ducks, 1600, 1440, turn=10, on=puddles)
    field.put_each(WILLOWS, [(590, 300), (2380, 400), (2330, 1400)], crowd=0.3)
    field.put(stock.CHERRIES[0], 1960, 215, size=0.7, crowd=0.3, on=islet)
    field.put_each(furniture.bench, [(2170, 590, -15), (130, 260), (1010, 1440, 15)])
    field.put_each(furniture.lamp, [(2540, 640), (40, 820), (1900, 1440), (480, 1340)])
    field.put(furniture.signpost, 2260, 1180)
    field.put(rocks.log, 1230, 880, turn=25, size=0.8)
    layout.stepping_stones(field, [(1000, 560), (960, 510), (950, 460)])
    planting.waterside(field, lake | puddles, frogs | field.disc(980, 400, 110))
    skirts = ~field.box(-150, 170, 2640, 1590, corner=420) | field.disc(2640, 1330, 260)
    planting.woods(field, stock.ELMS + stock.OAKS + stock.LIMES[:1], skirts - lake,
                   stock.BUSHES + HYDRANGEAS)
    field.scatter(HYDRANGEAS + stock.FERNS + stock.BUSHES + [plants.toadstools],
                  field.in_play.band(40, 400), 60, size=(0.65, 1.05))
    planting.meadow(field, (plants.BLUE, plants.WHITE, plants.YELLOW))


def _boating(field, lake):
    field.fix(pond.jetty, 950, 425, turn=55, lift=4)
    boats = [pond.rowing_boat, partial(pond.sailing_boat, YELLOW), partial(pond.rowing_boat, BLUE)]
    field.put_each(boats, [(1170, 335, 50), (1500, 250, -15), (920, 260, 70)], on=lake, size=1.15)
    field.put(pond.duck_house, 1740, 170, on=lake)
    field.put_each([pond.swan, pond.swan, pond.ducks],
                   [(1700, 330, -10), (1830, 345, 200), (1220, 170, 170)], on=lake)
    field.put(festive.flag, 830, 440, size=0.8)
