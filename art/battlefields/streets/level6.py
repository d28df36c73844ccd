"""To la rojalia: the town gate, house fronts under tarpaulins, and the greasy pole."""
from battlefields import paints, stock
from battlefields.streets import dressing, paving
from battlefields.streets.rows import Builder
from models.nature import plants
from models.park import festive, fountain
from models.town import monuments, street, vehicles
from models.town.facades import Shop
from models.town.houses import Style
from studio.palette import BLUE, LEAF, ORANGE, TOMATO, WOOD

STYLE = Style(
    walls=(("fdf8ec", "e8b04c"), ("f6c65c", "fdf8ec"), ("fdf8ec", "d9603c"), ("f4a878", "fdf8ec")),
    shutters=(LEAF, BLUE, WOOD, "2fa8a0"),
    ornaments=("tarpaulin",))
SHOPS = (Shop("BAR", TOMATO), Shop("TOMATES", LEAF, is_grocer=True),
         Shop("ZUMOS", ORANGE, is_grocer=True), Shop("FRUTAS", BLUE, is_grocer=True))
FLAGSTONES = ("e0a860", "ecbf7a", "f4d498")
SETTS = ("bdb8b4", "cfcac2", "dfdad0")
TERRACOTTA = ("d4683c", "e48a54", "eea870")
PALE = ("e6d2a8", "f2e2c0", "faf0d8")
POLE = (1060, 880)


def stage(field):
    field.paint(field.everywhere(), paints.cobbles(FLAGSTONES, "c08a4c", 52))
    paving.roundel(field, *POLE, 235, (1, TERRACOTTA), (0.74, PALE), (0.42, TERRACOTTA))
    paving.slot_pads(field, PALE)
    paving.carriageway(field, paints.cobbles(SETTS, "a8a29e", 27, 1.1), "8f8c94")
    lawn = paving.beds(field, field.box(2540, -200, 3100, 640) | field.box(2660, 700, 3100, 1330)
                       | field.box(-200, 720, 700, 1120) | field.box(2050, 740, 2560, 1090))

    houses = Builder(field, STYLE, SHOPS)
    houses.street_front(-60, 780, 425, (2, 3, 2))
    houses.street_front(1340, 2513, 425, (2, 2, 3))
    dressing.monument(field, monuments.town_gate, 1060, 440, 1, 280)
    paving.grove(field, field.box(790, -200, 1330, 300), stock.OAKS)
    houses.row(-80, 2900, 1672, (1,))

    field.put(monuments.greasy_pole, POLE[0], POLE[1] + 40, slack=40)
    field.reserve(field.disc(*POLE, 235) | field.disc(POLE[0], 680, 110))
    field.put(fountain.fountain, 2700, 450, size=0.85)
    field.scatter(stock.PALMS + stock.ORANGE_TREES, lawn.grown(-25))
    paving.plant(field, lawn, plants.RED, plants.WHITE, plants.YELLOW)
    for x in (1070, 1530, 1950):
        field.put(vehicles.trailer, x, 1305, size=0.85)
    field.put(dressing.SCOOTERS[0], 2250, 1320)
    field.line(dressing.PLANTERS, [(20, 1300), (700, 1285)], 170)
    dressing.lamps(field)
    dressing.clutter(field, dressing.HARVEST, field.box(0, 1240, 2850, 1350), 12)
    dressing.clutter(field, dressing.HARVEST, field.disc(*POLE, 330) - field.disc(*POLE, 250), 6)
    dressing.clutter(field, [*dressing.POTS, festive.barrel, street.crate_stack],
                     field.box(0, 440, 2850, 1240) - field.disc(*POLE, 240), 16)
    dressing.litter(field, 0.5)
