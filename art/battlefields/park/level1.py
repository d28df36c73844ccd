"""The park: a bandstand and a fountain, in cherry blossom time."""
from functools import partial

from battlefields import grounds, paints, planting, stock
from battlefields.park import layout
from models.nature import plants, trees
from models.park import festive, fountain, furniture, pastimes, pavilions, pond

BANDSTAND = (730, 470)
FOUNTAIN = (1690, 1110)
PETALS = "ffc4de"


def stage(field):
    planting.turf(field, grounds.LAWN)
    planting.mown(field, field.disc(*FOUNTAIN, 520) | field.disc(*BANDSTAND, 480))
    grounds.clearings(field)
    _bandstand(field)
    _fountain_garden(field)
    _swan_pond(field)
    _playground(field)
    grounds.dirt_road(field)
    layout.gate(field, (70, 915), (70, 1190), (1985, 625), (1985, 910))
    _floral_tomato(field, 945, 715)
    field.put_each(furniture.lamp, [(330, 1110), (1440, 930), (1900, 570), (830, 1330)])
    field.put_each(furniture.bench, [(1000, 1290), (1810, 620)])
    field.put(furniture.litter_bin, 1110, 1290)
    field.put(furniture.signpost, 175, 860)
    field.put(festive.cart, 1290, 1350, turn=15)
    field.keep_in_view(field.box(900, 1200, 1380, 1370))
    field.put_each([festive.crate, festive.barrel, festive.crate],
                   [(480, 1100, 20), (1640, 860), (440, 1150, -25)])
    _trees(field)
    planting.meadow(field, (plants.WHITE, plants.YELLOW, plants.PINK))


def _bandstand(field):
    layout.stepping_stones(field, [(720, 660), (700, 700), (675, 740)])
    plaza = layout.round_plaza(field, *BANDSTAND, 250)
    field.put(pavilions.bandstand, BANDSTAND[0], BANDSTAND[1] - 15, on=plaza, slack=0)
    field.put_each(furniture.bench, layout.around(*BANDSTAND, 215, (5, 175)), on=plaza, size=0.85)
    field.put_each(furniture.urn, layout.around(*BANDSTAND, 222, (240, 300)), on=plaza)
    field.put(festive.balloons, 1030, 560)
    field.put_each(furniture.lamp, [(470, 400), (990, 400)])
    field.border(stock.ROSES, plaza.grown(25), 85, within=field.box(0, 0, 2000, 420), size=0.8)


def _fountain_garden(field):
    x, y = FOUNTAIN
    walks = field.box(x - 36, 0, x + 36, 2 * y) | field.box(0, y - 26, 2 * x, y + 26)
    layout.stepping_stones(field, [(x - 200, y), (x - 270, y - 5), (x - 340, y - 25)])
    layout.stepping_stones(field, [(x, y - 145), (x + 15, y - 230), (x + 55, y - 330)])
    plaza = layout.round_plaza(field, x, y, 180, layout.LIMESTONE)
    field.put(fountain.fountain, x, y, on=plaza, slack=0, size=1.05)
    beds = (field.disc(x, y, 180).band(28, 96) - walks).rounded(12)
    planting.flower_bed(field, beds, plants.RED, plants.YELLOW)
    field.keep_in_view(beds)
    field.put_each(plants.topiary, [(x + 235, y + 5), (x, y + 200)], size=0.8, slack=30)


def _swan_pond(field):
    water = field.blob([(190, 1290), (330, 1200), (520, 1200), (700, 1260), (720, 1380),
                        (520, 1450), (300, 1420)])
    grounds.water(field, water, reach=150)
    field.keep_in_view(water.grown(-25))
    field.put_each([pond.swan, pond.ducks], [(400, 1290, -15), (540, 1345, 195)], on=water)
    planting.waterside(field, water)


def _playground(field):
    sand = field.blob([(110, 560), (220, 460), (370, 490), (400, 590), (260, 680), (140, 660)])
    grounds.paved(field, sand, paints.earth("ecc878", "f8de98", "fff0bc"), "c98a48")
    field.put(pastimes.slide, 260, 555, turn=-20, size=0.9)
    field.put(pastimes.seesaw, 230, 635, turn=10, size=0.7)
    field.put(pastimes.ball, 350, 620)
    field.reserve(sand.grown(10))


def _floral_tomato(field, x, y):
    planting.flower_bed(field, field.box(x - 95, y - 80, x + 95, y + 76, 94), plants.RED)
    field.fix(plants.fern, x, y - 56, size=1.35, lift=10)


def _trees(field):
    field.put_each(stock.CHERRIES, [(1250, 290), (1720, 270), (1940, 400), (370, 330),
                                    (1490, 1640), (60, 1530)], landmark=False, crowd=0.6)
    field.put(partial(trees.broadleaf, 5, trees.JACARANDA), 1040, 230, landmark=False, crowd=0.6)
    grove = field.no_splash[0].moved(0, 30)
    field.paint(grove.grown(40) & field.patches(9, 0.1, 3) - field.road, PETALS, opacity=0.8)
    skirts = ~field.box(20, 250, 2060, 1560, corner=260)
    # The grove is where no splash lands: a hedge closes it along the road, below the crowns.
    field.line(stock.HEDGES, [(1236, 318), (2040, 318)], 62)
    planting.woods(field, stock.WOODLAND + stock.CHERRIES[:1], grove | skirts,
                   stock.BUSHES + stock.ROSES)
    field.scatter(stock.BUSHES + stock.ROSES + stock.LAVENDER, field.in_play.band(50, 400), 22,
                  size=(0.6, 0.95))
