"""Tickets: the fairground at the park gates, with a booth beside each way out."""
from functools import partial

from battlefields import grounds, paints, planting, stock
from battlefields.park import layout
from models.nature import plants
from models.park import festive, fountain, furniture, pastimes, pavilions
from studio.palette import BLUE, LEAF, PINK, PURPLE, TOMATO, YELLOW

PROMENADE = ("e2cfa8", "eee0c0", "f7eed8")
BOOTHS = [partial(pavilions.ticket_booth, colour) for colour in (TOMATO, BLUE)]
STALLS = [partial(festive.stall, colour) for colour in (BLUE, TOMATO, LEAF)]
BUNTING = partial(festive.bunting, 2.6)


def stage(field):
    planting.turf(field, grounds.LAWN)
    planting.mown(field, field.everywhere(), heading=45)
    grounds.clearings(field)
    fair = (field.box(1330, 170, 2480, 440, 130) | field.disc(1590, 440, 250)
            | field.box(1420, 1340, 2280, 1720, 170) | field.trail([(2100, 400), (2120, 640)], 130)
            | field.trail([(1950, 1400), (2020, 1160)], 130)
            | field.box(2262, 700, 2800, 1140)).rounded(40)
    grounds.paved(field, fair, paints.bricks(layout.TERRACOTTA, layout.JOINT, heading=45))
    grounds.paved(field, field.road, paints.cobbles(PROMENADE, "cdb890", 34, 1.2), "e2583c", 7)
    _fair(field)
    _gates(field)
    field.reserve(fair.grown(10))
    for queue in ((200, 60, 1050, 300), (200, 300, 380, 720), (200, 1100, 380, 1560),
                  (640, 960, 1020, 1060)):
        field.border(furniture.queue_rope, field.road.grown(30), 80,
                     within=field.box(*queue) - field.box(520, 260, 1200, 400))
    planting.flower_bed(field, field.box(790, 480, 1190, 560, 50), plants.VIOLET, plants.YELLOW)
    planting.flower_bed(field, field.box(780, 1255, 1190, 1325, 50), plants.RED, plants.YELLOW)
    field.put(fountain.fountain, 370, 900, size=0.8)
    field.put_each(furniture.lamp, [(1340, 700), (1290, 1330), (240, 1110)])
    field.put_each(furniture.bench, [(760, 110), (1790, 1240, -20)])
    field.put(partial(pavilions.marquee, PINK), 150, 800, size=0.85)
    field.put_each(stock.PALMS, [(1330, 1800), (2480, 1760), (150, 520), (170, 1500)],
                   crowd=0.4)
    planting.woods(field, stock.JACARANDAS + stock.OAKS + stock.LIMES[:1],
                   ~field.box(20, 110, 2660, 1880, corner=380), stock.BUSHES + stock.ROSES)
    field.scatter(stock.ROSES + stock.BUSHES, field.in_play.band(50, 400), 30, size=(0.6, 0.95))
    field.sprinkle(stock.TUFTS, field.patches(170, 0.3, 20) - field.road.grown(14), 50)
    field.sprinkle(stock.flowers(plants.WHITE, plants.PINK, plants.YELLOW),
                   ~field.in_play.grown(25), 105, (0.6, 0.95))


def _fair(field):
    field.put(pavilions.big_wheel, 1600, 500, size=1.05)
    field.put(pavilions.marquee, 2140, 370, size=1.4)
    field.put(pavilions.carousel, 1690, 1570, size=1.1)
    field.put(BOOTHS[0], 2205, 1540, size=1.05)
    field.put_each(STALLS, [(1890, 260), (2000, 1690, -10), (2410, 290, -20)], size=0.9)
    field.put(festive.cart, 2010, 1480, turn=-15)
    field.put(partial(pastimes.cafe_table, YELLOW), 1470, 1460, size=0.85)
    field.put_each(festive.balloons, [(1880, 430), (1870, 1400)])
    field.put_each([festive.barrel, festive.crate], [(1500, 1650), (2130, 1660), (1760, 560)])
    field.put_each(BUNTING, [(1640, 1320)])


def _gates(field):
    layout.gate(field, (2600, 570), (2600, 860), (2600, 1070), (2600, 1370))
    field.put_each(BOOTHS, [(2335, 1040), (2480, 1040)], size=0.95, slack=50)
    field.line(furniture.railing, [(2330, 1450), (2660, 1450)], 80)
    field.put_each([partial(festive.flag, colour) for colour in (PURPLE, YELLOW, TOMATO)],
                   [(2130, 1040), (1950, 560), (2250, 570)], size=0.8, crowd=0.3)
