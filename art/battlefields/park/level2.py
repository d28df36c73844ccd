"""Picnic: blankets on the summer lawn, tables among apple trees, and a paella on the fire."""
from functools import partial

from battlefields import grounds, paints, planting, stock
from battlefields.park import layout
from models.nature import plants, rocks
from models.park import festive, furniture, pastimes, pavilions
from studio.palette import BLUE, ORANGE, PINK, PURPLE, TOMATO, YELLOW

SUMMER_LAWN = ("58a02c", "82bc34", "acd244", "d0e260")
BLANKETS = [partial(pastimes.blanket, colour) for colour in (TOMATO, BLUE, ORANGE, PURPLE)]
PARASOLS = [partial(festive.parasol, colour) for colour in (BLUE, TOMATO, PINK)]
TABLES = [partial(pastimes.picnic_table, colour) for colour in (TOMATO, BLUE)]
CAFE_TABLES = [partial(pastimes.cafe_table, colour) for colour in (YELLOW, TOMATO)]


def stage(field):
    planting.turf(field, SUMMER_LAWN)
    planting.mown(field, field.disc(900, 850, 480), heading=-25)
    grounds.clearings(field, "d2e272")
    _kitchen(field)
    _kiosk(field)
    _sunflowers(field)
    grounds.dirt_road(field)
    field.put_each(BLANKETS, [(930, 850, 12), (720, 770, -20), (1160, 760, -12), (860, 1040, -8),
                              (1340, 1340, 15), (2180, 860, -18), (1600, 1260, -10)])
    field.put_each(PARASOLS, [(1100, 880), (680, 1000), (1470, 1400), (2040, 830)])
    field.put(pastimes.ball, 1290, 900)
    field.put(pastimes.swings, 2400, 640, turn=-20)
    field.put(pastimes.seesaw, 2430, 800, turn=15)
    field.put(festive.cart, 1760, 480, turn=-10)
    field.put(furniture.signpost, 2230, 1130)
    field.put_each(furniture.lamp, [(2270, 400), (1760, 1330), (420, 420)])
    field.put_each(furniture.bench, [(760, 320), (1080, 1400, 10)])
    field.put_each(stock.APPLE_TREES, [(560, 310), (930, 270), (130, 700), (150, 1060), (290, 430),
                                       (1800, 1500), (2330, 290)], size=1.2, crowd=0.6)
    planting.woods(field, stock.OAKS + stock.LIMES,
                   ~field.box(40, 130, 2600, 1600, corner=330))
    field.scatter(stock.BUSHES + stock.ROSES[:1] + [rocks.stump, festive.crate],
                  field.in_play.band(50, 400), 26, size=(0.65, 1))
    planting.meadow(field, (plants.WHITE, plants.RED, plants.YELLOW))


def _kitchen(field):
    yard = field.blob([(1090, 270), (1300, 170), (1620, 190), (1720, 330), (1590, 480),
                       (1320, 450)])
    grounds.paved(field, yard, paints.cobbles(layout.LIMESTONE, layout.JOINT, 46))
    field.put(pastimes.paella, 1450, 400, size=1.2)
    field.put_each(TABLES, [(1240, 320, 15), (1620, 310, -20)])
    field.put(festive.stall, 1430, 230)
    field.put_each([festive.barrel, festive.crate, rocks.log], [(1570, 215), (1300, 225, 30)])
    field.put(partial(festive.bunting, 2.6), 1160, 190, turn=30)
    field.put(partial(festive.bunting, 2.6), 1740, 190, turn=-25)
    field.reserve(yard.grown(10))


def _kiosk(field):
    plaza = layout.round_plaza(field, 2480, 1270, 270)
    field.put(partial(pavilions.marquee, ORANGE), 2495, 1390, on=plaza.grown(60), size=1.05)
    field.put_each(CAFE_TABLES, [(2320, 1250), (2450, 1110)], on=plaza, size=0.85, crowd=0.7)
    field.put(festive.balloons, 2590, 1080, on=plaza)


def _sunflowers(field):
    plot = field.blob([(160, 1310), (330, 1250), (520, 1360), (880, 1400), (900, 1560),
                       (200, 1560)])
    field.paint(plot, "4a8a2a", soft=12)
    field.border(furniture.picket_fence, plot.grown(18), 80)
    field.rows(plants.sunflower, plot.grown(-22), 50, 62, heading=-12, size=(0.8, 1.15))
    field.keep_in_view(plot & field.box(0, 0, 2000, 1440))
    field.reserve(plot)
