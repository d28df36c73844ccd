"""Pais Ordesano Avenue: palms and tall houses, the station, and the tomato on its roundabout."""
import numpy as np

from battlefields import paints, planting, stock
from battlefields.site import union
from battlefields.streets import dressing, paving
from battlefields.streets.rows import Builder
from models.nature import plants
from models.park import festive, furniture
from models.town import monuments, roofs, street, vehicles
from models.town.facades import Shop
from models.town.houses import Style
from studio.palette import CREAM, LEAF, NAVY, ORANGE, PINK, PURPLE, TOMATO

STYLE = Style(
    walls=(("8fd0d0", CREAM), ("fbf0d8", "d8a850"), ("f4a0a8", CREAM), ("b8b0e8", CREAM),
           ("fbd070", CREAM), ("9cc4ec", CREAM)),
    shutters=(CREAM, NAVY),
    tiles=(roofs.SLATES, roofs.SLATES, roofs.GREEN_GLAZE, roofs.BLUE_GLAZE),
    tops=("mansard", "cupola", "mansard", "terrace", "hip"),
    ornaments=("bunting",))
SHOPS = (Shop("HOTEL", NAVY), Shop("HORCHATA", ORANGE), Shop("CINE", TOMATO), Shop("LIBROS", LEAF),
         Shop("BAZAR", PURPLE), Shop("HELADOS", PINK))
ASPHALT = ("7d8498", "8b92a4", "99a0b0")
PADS = ("dccfb8", "e8dec8", "f2ead8")
ROAD_PAINT = "fbf7ee"
ROUNDABOUT = (1845, 1020)
# Where each carriageway runs straight: (left, right, y). The ways out are (x, top, bottom).
CARRIAGEWAYS = ((0, 1000, 720), (0, 1000, 1202), (2720, 3700, 838), (2740, 3700, 1320))
WAYS_OUT = ((2098, 0, 440), (1592, 1620, 1870))


def waves(patch):
    """The promenade's mosaic."""
    swell = (patch.y + 20 * np.sin(patch.x / 42)) % 150 / 150
    colour = paints.bricks(("f0e2c4", "faf0d8"), "e0d0b0", 18, 18, stagger=0, gap=0.7)(patch)
    for middle, shade in ((0.2, "e88c68"), (0.7, "8cc0d8")):
        colour = paints.mix(colour, shade, 0.5 * np.clip(30 * (0.11 - abs(swell - middle)), 0, 1))
    return colour


def stage(field):
    field.paint(field.everywhere(), waves)
    medians = paving.turf(field, field.box(-400, 720, 1400, 1202) | field.box(2300, 838, 4100, 1320)
                          | field.box(1330, 640, 2360, 1400))
    paving.slot_pads(field, PADS)
    paving.carriageway(field, paints.earth(*ASPHALT), "5c6278")
    _road_markings(field)
    _buildings(field)
    _roundabout(field)
    gardens = medians | paving.beds(field, field.box(1680, 1440, 2350, 2100)
                                    | field.box(1330, 1620, 1600, 2100)
                                    | field.box(2180, -200, 2365, 330))
    field.scatter(stock.PALMS + stock.JACARANDAS[:1], gardens.grown(-25), size=(0.7, 1))
    paving.plant(field, gardens, plants.ORANGE, plants.PINK, plants.WHITE)
    _promenades(field)


def _road_markings(field):
    marks = [field.box(x - 4, y - 18, x + 4, y + 18) for x, top, bottom in WAYS_OUT
             for y in range(top, bottom, 80)]
    for left, right, y in CARRIAGEWAYS:
        crossing = (left + right) / 2
        marks += [field.box(x - 28, y - 3, x + 28, y + 3) for x in range(left, right, 112)
                  if abs(x - crossing) > 100]
        marks += [field.box(crossing - 50, bar - 6, crossing + 50, bar + 6)
                  for bar in range(y - 48, y + 49, 24)]
    field.paint(union(marks), ROAD_PAINT, opacity=0.8)


def _buildings(field):
    houses = Builder(field, STYLE, SHOPS)
    houses.street_front(0, 1307, 462, (3, 4, 3))
    houses.street_front(2374, 3700, 440, (3, 3, 4))
    dressing.monument(field, monuments.station, 1655, 470, 1.05, 330)
    houses.row(-50, 1320, 1975, (1,))
    houses.row(2366, 3750, 1965, (1,))


def _roundabout(field):
    paving.roundel(field, *ROUNDABOUT, 215, (1, PADS))
    field.put(street.tomato_monument, *ROUNDABOUT, slack=0)
    field.reserve(field.disc(*ROUNDABOUT, 218))
    field.sprinkle(stock.flowers(plants.RED), field.disc(*ROUNDABOUT, 222).band(0, 34), 14)


def _promenades(field):
    field.put(vehicles.bus, 2760, 1560, size=1.05)
    field.put(street.kiosk, 620, 1560)
    for table, (x, y) in zip(dressing.TABLES, ((2700, 600), (2870, 620), (440, 1480))):
        field.put(table, x, y, size=0.9)
    field.put(festive.cart, 3060, 720, size=0.9)
    for scooter, (x, y) in zip(dressing.SCOOTERS, ((680, 1350), (3560, 1470))):
        field.put(scooter, x, y)
    for x, y in ((2480, 590), (1230, 1480), (130, 1510), (3560, 560)):
        planting.flower_bed(field, field.disc(x, y, 80), plants.WHITE, plants.PINK, plants.ORANGE)
    for car, (x, y) in zip(dressing.CARS, ((3030, 1470), (3210, 1470), (3390, 1470), (830, 1350),
                                           (1010, 1350))):
        field.put(car, x, y, slack=40)
    for left, right, y in ((40, 1300, 1640), (2420, 3700, 1660), (2980, 3700, 720)):
        field.line(stock.PALMS, [(left, y), (right, y)], 260, size=0.9)
    for x, y in ((580, 630), (3290, 748)):
        field.put(street.traffic_light, x, y, slack=20)
    dressing.lamps(field, 360)
    for left, right, y in ((40, 1300, 1540), (3140, 3480, 560), (2940, 3600, 1600)):
        field.line(furniture.bench, [(left, y), (right, y)], 200)
    field.line(dressing.PLANTERS, [(0, 600), (1080, 600)], 150)
    dressing.clutter(field, [*dressing.TUB_TREES, furniture.urn], field.box(0, 490, 3700, 1670), 12)
    dressing.litter(field, 0.1)
