"""Velmo Street: whitewash, blue pots and bougainvillea, round three patios."""
from battlefields import grounds, paints, stock
from battlefields.streets import dressing, paving
from battlefields.streets.rows import Builder
from models.nature import plants
from models.park import fountain, furniture
from models.town import roofs, street
from models.town.facades import Shop
from models.town.houses import Style
from studio.palette import BLUE, PINK

WHITEWASH = "fefcf6"
STYLE = Style(
    walls=((WHITEWASH, "3a8fdc"), (WHITEWASH, "f2c040"), (WHITEWASH, "3a8fdc"),
           ("dcecfa", WHITEWASH)),
    shutters=(BLUE, "2565b8", "2fa8a0"),
    tiles=(roofs.CLAY, roofs.OLD_CLAY, roofs.CLAY, roofs.BLUE_GLAZE),
    ornaments=("pots", "creeper", "creeper"))
SHOPS = (Shop("FLORES", PINK, is_grocer=True), Shop("NARANJAS", BLUE, is_grocer=True))
SLABS = ("ebe0c8", "f4ecd8", "fbf6e8")
BRICKS = ("d98a60", "e6a074", "eeb68c")
PADS = ("dcc098", "e8d0ac", "f0dec0")
PATIO_TILES = ("e9c78c", "f4dcaa", "fbecc8")
WALLS = stock.kinds(street.patio_wall, 4)


def stage(field):
    field.paint(field.everywhere(),
                paving.inlaid(paints.bricks(SLABS, "dcd0b8", 45, 45), "4c9ce0", 90, 11))
    paving.carriageway(field, paints.bricks(BRICKS, "c98058", 40, 20, heading=45), "a85c3c")
    islands = paving.turf(field, field.box(1050, 700, 1780, 1700) | field.box(1780, 950, 2510, 1480)
                          | field.box(2510, 700, 3439, 1380))
    houses = Builder(field, STYLE, SHOPS)
    houses.street_front(662, 3700, 435, (2, 2, 3, 1, 2))
    houses.street_front(-140, 240, 400, (2,))
    houses.row(-40, 1490, 1965, (1,))
    houses.row(1497, 3260, 2045, (1,))
    _water_garden(field)
    _well_patio(field, houses)
    _fountain_patio(field)
    _orange_yard(field, houses)
    paving.slot_pads(field, PADS)
    field.scatter(stock.ORANGE_TREES, islands.grown(-30), 7, size=(0.7, 0.85), crowd=1.2)
    paving.plant(field, islands, plants.PINK, plants.VIOLET, plants.WHITE)

    verges = paving.beds(field, field.box(3500, 700, 3900, 2100) | field.box(450, -200, 650, 420)
                         | field.box(780, 1490, 1140, 1640) | field.box(1880, 1560, 2300, 1730))
    field.scatter(stock.CYPRESSES + stock.CHERRIES, verges.grown(-20), size=(0.75, 1),
                  crowd=1.3)
    paving.plant(field, verges, plants.PINK, plants.WHITE)
    dressing.lamps(field, 420)
    furnishings = [*dressing.BLUE_POTS, *dressing.POTS, *dressing.TUB_TREES, street.jar]
    dressing.clutter(field, furnishings, field.box(0, 450, 3650, 1740), 34)
    dressing.litter(field, 0.08)


def _patio(field, left, top, right, bottom):
    floor = field.box(left, top, right, bottom, corner=6)
    field.paint(floor.grown(12), "2f7fd0")
    grounds.paved(field, floor, paints.bricks(PATIO_TILES, "d0a870", 40, 40, 45, 0), kerb_width=4)
    return floor


def _walls(field, *polylines):
    for polyline in polylines:
        field.line(WALLS, polyline, street.WALL_LENGTH * 100)


def _water_garden(field):
    """A long pool under arches of water, between rows of cypresses."""
    garden = paving.turf(field, field.box(1780, 490, 2510, 1000) - field.box(0, 0, 1860, 700)
                         - field.box(2430, 0, 3000, 700))
    _patio(field, 2040, 500, 2250, 1150)
    paving.pool(field, field.box(2085, 560, 2205, 1100, corner=50))
    field.reserve(field.box(2030, 490, 2260, 1160))
    field.keep_in_view(field.box(2060, 520, 2230, 1150))
    for y in range(640, 1060, 80):
        field.fix(street.water_arch, 2145, y)
    for x in (1965, 2325):
        for y in (680, 850, 1020):
            field.put(stock.CYPRESSES[0], x, y, size=0.7, slack=25, landmark=False)
    paving.plant(field, garden, plants.PINK, plants.RED, plants.WHITE)


def _well_patio(field, houses):
    floor = _patio(field, 30, 1100, 660, 1280)
    houses.row(-60, 720, 1100, (1,))
    _walls(field, [(20, 1290), (250, 1290)], [(400, 1290), (670, 1290)])
    field.put(street.well, 325, 1205)
    dressing.clutter(field, dressing.BLUE_POTS, floor, 5)


def _fountain_patio(field):
    court = field.disc(1400, 1330, 190)
    grounds.paved(field, court | field.box(1360, 1330, 1440, 1700),
                  paints.circles(PATIO_TILES, "d0a870", 1400, 1330, 30, 22), "2f7fd0", 8)
    field.put(fountain.fountain, 1400, 1330, slack=0)
    field.reserve(court.grown(8) | field.box(1350, 1330, 1450, 1700))
    for x, y in ((1250, 1150), (1235, 1610), (1570, 1620)):
        field.put(stock.JACARANDAS[0], x, y, size=0.72, landmark=False)
    field.keep_in_view(court)


def _orange_yard(field, houses):
    floor = _patio(field, 2650, 1400, 3130, 1690)
    houses.row(2785, 3155, 1390, (1,))
    _walls(field, [(2640, 1700), (3140, 1700)])
    for x, y in ((2680, 1420), (2720, 1640), (3075, 1640)):
        field.put(stock.ORANGE_TREES[0], x, y, size=0.9, slack=30)
    field.put(dressing.TABLES[2], 2900, 1590, size=0.9)
    dressing.clutter(field, dressing.BLUE_POTS + [furniture.urn], floor, 5)
