"""The town hall: its square and parterres, the band's stage, and the great paella."""
from functools import partial

from battlefields import paints, stock
from battlefields.streets import dressing, paving
from battlefields.streets.rows import Builder
from models.nature import plants
from models.park import festive, fountain, furniture, pastimes, pavilions
from models.town import monuments, roofs, street
from models.town.facades import Shop
from models.town.houses import Style
from studio.palette import BLUE, INK, LEAF, NAVY, ORANGE, PINK, PURPLE, TOMATO, WOOD, YELLOW

STYLE = Style(
    walls=(("f4b0a0", "fdf8ec"), ("fbe08c", "fdf8ec"), ("a8d8c0", "fdf8ec"), ("fdf3dc", "c8503c")),
    shutters=(NAVY, "1f7a6a", WOOD),
    tiles=(roofs.RED_CLAY, roofs.CLAY, roofs.OLD_CLAY, roofs.SLATES),
    ornaments=("bunting", "creeper", "bunting", "tarpaulin", "pots", "bunting", "pots"))
SHOPS = (Shop("POSADA", TOMATO), Shop("DULCES", PINK), Shop("BANCO", NAVY), Shop("FONDA", LEAF),
         Shop("CHURROS", ORANGE), Shop("HELADOS", BLUE))
BRICKS = ("d8906c", "e4a67e", "edbc94")
ROAD_BRICKS = ("ecd0a0", "f3deb4", "f9eacb")
MARBLE = ("e6dccc", "f2eadc", "fcf7ec")
SLATE = ("7f93b8", "93a6c8", "a9b9d6")
PADS = ("e4be98", "eeceac", "f5dec2")
SQUARE = (3270, 1125)
GIANTS = [partial(street.giant, robe, hair)
          for robe, hair in ((TOMATO, INK), (BLUE, YELLOW), (PURPLE, WOOD), (LEAF, ORANGE))]


def stage(field):
    field.paint(field.everywhere(), paints.bricks(BRICKS, "c4845e", 52, 26))
    forecourt = field.box(2740, 400, 3780, 720)
    field.paint(forecourt.grown(8), paving.KERB)
    field.paint(forecourt, paints.bricks(MARBLE, "c8bca8", 56, 56, 45, 0))
    green = paving.turf(field, field.box(440, 540, 1210, 1350, corner=120)
                        | field.box(1130, 720, 2400, 1350))
    paving.roundel(field, *SQUARE, 320, (1, SLATE), (0.88, MARBLE), (0.62, SLATE))
    paving.roundel(field, 2040, 900, 260, (1, SLATE), (0.86, MARBLE))
    paving.roundel(field, 820, 800, 200, (1, SLATE), (0.84, MARBLE))
    paving.slot_pads(field, PADS)
    paving.carriageway(field, paints.bricks(ROAD_BRICKS, "dcbc8c", 40, 20, heading=45), "c09868")
    _buildings(field)
    _square(field)
    _fair(field)
    paving.plant(field, green, plants.WHITE, plants.YELLOW, plants.BLUE)
    _gardens(field)
    dressing.lamps(field, 380)
    field.line(dressing.TABLES, [(2260, 610), (2570, 610)], 160, size=0.85)
    field.line(dressing.TABLES, [(4190, 610), (4570, 610)], 170, size=0.85)
    field.line(dressing.PLANTERS, [(2760, 690), (3060, 690)], 110, on=forecourt)
    field.line(dressing.PLANTERS, [(3460, 690), (3760, 690)], 110, on=forecourt)
    field.line(furniture.bench, [(380, 500), (1280, 500)], 290)
    field.line(dressing.TUB_TREES, [(3680, 1630), (4260, 1630)], 120, size=0.9)
    dressing.clutter(field, [*dressing.TUB_TREES, *dressing.POTS, festive.balloons, festive.barrel,
                             street.crate_stack], field.box(0, 450, 4570, 1620), 26)
    dressing.litter(field, 0.4)


def _buildings(field):
    houses = Builder(field, STYLE, SHOPS)
    houses.street_front(-50, 1319, 410, (2, 3, 2))
    houses.street_front(2082, 2720, 440, (3, 2))
    houses.street_front(3800, 4620, 440, (2, 3))
    dressing.monument(field, monuments.town_hall, 3260, 620, 0.98, 540)
    paving.grove(field, field.box(2730, -200, 3790, 420), stock.ELMS + stock.OAKS)
    for left, right, foot in ((-50, 1358, 1960), (1360, 1985, 1915), (1985, 2930, 1950),
                              (3555, 4620, 1955)):
        houses.row(left, right, foot, (1,))


def _square(field):
    field.put(fountain.fountain, *SQUARE, size=1.35, slack=0)
    for x, y in ((3020, 1060), (3520, 1090), (3050, 1260), (3490, 1260)):
        field.put(furniture.urn, x, y, size=1.2, slack=30)
    field.reserve(field.disc(*SQUARE, 325))
    field.put(furniture.statue, 2780, 1400, size=1.2)


def _fair(field):
    field.put(street.stage, 2040, 790, size=1.1)
    for giant, (x, y) in zip(GIANTS, ((1790, 1040), (1900, 1090), (2130, 1090), (2240, 1050))):
        field.put(giant, x, y, size=0.85, slack=40)
    field.put(pavilions.carousel, 820, 800, size=1.05)
    field.put(festive.cart, 830, 1070, size=0.9)
    field.reserve(field.disc(2040, 900, 265) | field.disc(820, 800, 205))
    field.paint(field.disc(1560, 1020, 125).rough(8, 40), "d8b070", soft=10)
    field.put(pastimes.paella, 1560, 1020, size=1.35)
    for x in (1450, 1640, 2150, 2330):
        field.put(pastimes.picnic_table, x, 1520, size=0.85, slack=30)
    for stall, x in zip(dressing.STALLS, (600, 790, 980)):
        field.put(stall, x, 1590, slack=40)


def _gardens(field):
    groves = paving.beds(field, field.box(-200, 980, 440, 1610) | field.box(4270, 740, 4800, 1620)
                         | field.box(1340, -200, 1600, 480) | field.box(1800, -200, 2070, 600)
                         | field.box(3300, 1680, 3545, 2200) | field.box(2940, 1740, 3130, 2200))
    parterres = paving.beds(field, (field.box(2500, 980, 3130, 1630)
                                    | field.box(3560, 980, 4100, 1240)) - field.disc(*SQUARE, 355)
                            - field.disc(2780, 1400, 110))
    field.border(stock.LOW_HEDGES, parterres.grown(-18), 62)
    field.scatter(plants.topiary, parterres.grown(-50), 6, crowd=2.5)
    field.sprinkle(stock.flowers(plants.RED), parterres.band(-75, -40), 17)
    field.sprinkle(stock.flowers(plants.YELLOW, plants.WHITE), parterres.grown(-85), 20)
    field.reserve(parterres.grown(6))
    field.scatter(stock.LIMES + stock.MAPLES + stock.OAKS, groves.grown(-25), size=(0.75, 1))
    paving.plant(field, groves, plants.RED, plants.YELLOW)
