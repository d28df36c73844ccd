"""San Edmar Street: the church, its cloister garden, and the market in full cry."""
from battlefields import grounds, paints, planting, stock
from battlefields.streets import dressing, paving
from battlefields.streets.rows import Builder
from models.nature import plants
from models.park import festive
from models.town import monuments, roofs, street, vehicles
from models.town.facades import Shop
from models.town.houses import Style
from studio.palette import BLUE, LEAF, ORANGE, PURPLE, TOMATO, WOOD

STYLE = Style(
    walls=(("f6c04c", "fdf3dc"), ("e8884c", "fbe6bc"), ("fbe6b0", "c8783c"), ("de6c50", "fdf3dc"),
           ("f2d27c", "b8683c"), ("fdf3dc", "e0a040")),
    shutters=(LEAF, WOOD, "1f7a6a"),
    tiles=(roofs.OLD_CLAY, roofs.CLAY))
SHOPS = (Shop("HORNO", ORANGE), Shop("FRUTAS", LEAF, is_grocer=True), Shop("BODEGA", PURPLE),
         Shop("TAPAS", TOMATO), Shop("MELONES", LEAF, is_grocer=True),
         Shop("QUESOS", BLUE, is_grocer=True))
SLABS = ("e4cfa4", "efdfb8", "f8eccc")
SETTS = ("b0987e", "c0aa90", "d0bca4")
MARKET_TILES = ("d9784c", "e8965f", "f0b078")
PADS = ("cdb890", "dbc8a2", "e6d6b4")
CHURCH = (2010, 530)
WELL = (290, 740)


def stage(field):
    field.paint(field.everywhere(), paints.bricks(SLABS, "c8b088", 74, 50))
    market = field.box(1400, 935, 2420, 1185, corner=40)
    field.paint(market.grown(8), paving.KERB)
    field.paint(market, paints.bricks(MARKET_TILES, "f6dcb0", 34, 34, heading=45, stagger=0))
    paving.roundel(field, CHURCH[0], CHURCH[1] - 20, 190, (1, MARKET_TILES), (0.7, PADS))
    paving.slot_pads(field, PADS)
    paving.carriageway(field, paints.cobbles(SETTS, "a08870", 27, 1.1), "856c58")
    cloister = paving.beds(field, field.box(-200, 500, 660, 1290))
    orchard = paving.beds(field, field.box(2790, 1000, 3400, 1600) | field.box(2800, 500, 3400, 860)
                          | field.box(380, 1130, 700, 1560) | field.box(830, 760, 1190, 990))
    _buildings(field)
    _market(field, market)

    _cloister(field, cloister)
    field.scatter(stock.ORANGE_TREES + stock.CHERRIES[:1], orchard.grown(-25), size=(0.7, 1))
    paving.plant(field, orchard, plants.YELLOW, plants.RED)
    _pavements(field, market)


def _buildings(field):
    houses = Builder(field, STYLE, SHOPS)
    houses.street_front(0, 1570, 435, (2, 3, 2, 2))
    houses.street_front(2450, 3150, 435, (3, 2, 2))
    dressing.monument(field, monuments.church, *CHURCH, 1.08, 380)
    paving.grove(field, field.box(1580, -200, 2440, 400), stock.ELMS)
    for x in (1605, 2420):
        field.fix(stock.CYPRESSES[0], x, 470, size=1.15)
    houses.row(-60, 1223, 1960, (1,))
    houses.row(1574, 3220, 1935, (1,))


def _cloister(field, lawn):
    """Gravel walks meet at a well, with a bed of flowers in each quarter."""
    x, y = WELL
    walks = lawn & (field.disc(x, y, 115) | field.box(x - 28, 0, x + 28, 2000)
                    | field.box(-400, y - 20, 900, y + 20))
    field.paint(walks, paints.earth(*grounds.SAND))
    field.put(street.well, x, y, size=1.15, slack=0)
    field.reserve(walks)
    for across, down, bloom in ((-165, -125, plants.VIOLET), (185, -125, plants.RED),
                                (-165, 125, plants.RED)):
        planting.flower_bed(field, field.disc(x + across, y + down, 84), plants.WHITE, bloom, bloom)
    field.scatter(stock.CYPRESSES + stock.JACARANDAS, lawn.grown(-25), 7, size=(0.7, 0.85))
    paving.plant(field, lawn, plants.VIOLET, plants.WHITE)


def _market(field, market):
    field.put(monuments.market_hall, 1960, 1165, slack=30)
    spots = ((1490, 1060), (1660, 1030), (1620, 1200), (2270, 1040), (2265, 1215))
    for stall, (x, y) in zip(dressing.STALLS, spots):
        field.put(stall, x, y, size=0.9, slack=50)
    dressing.clutter(field, dressing.SACKS + dressing.HARVEST, market.grown(70), 14)


def _pavements(field, market):
    for table, x in zip(dressing.TABLES, (760, 930, 2620)):
        field.put(table, x, 560, size=0.85)
    field.put(vehicles.trailer, 1750, 1575)
    field.put(festive.cart, 2480, 1590, size=0.85)
    for stall, x in zip(dressing.STALLS[::-1], (720, 890, 1060)):
        field.put(stall, x, 1630, size=0.8)
    field.put(dressing.SCOOTERS[1], 2010, 1560)
    field.line(dressing.PLANTERS, [(2080, 1545), (2400, 1545)], 160)
    dressing.lamps(field)
    dressing.clutter(field, dressing.SACKS + dressing.HARVEST, field.box(0, 1480, 3150, 1610), 14)
    dressing.clutter(field, dressing.POTS + dressing.TUB_TREES + dressing.SACKS,
                     field.box(0, 460, 3150, 1400) - market, 22)
    dressing.litter(field, 0.15)
