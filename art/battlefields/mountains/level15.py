"""Morchel cave: bare heights of violet slate, where crystals and giant morels mark the way in."""
from battlefields import grounds, paints, planting, stock
from battlefields.mountains import land
from battlefields.region import curve, ring
from battlefields.site import union
from models.country import camp
from models.nature import plants, rocks, trees, wonders

BEDROCK = ("767498", "8c88aa", "a49eba")
MOSS = ("246c5c", "348a60", "54a864", "84c474")
DUST = ("cdb094", "e2caa8", "f2e0c0")
SLATE = land.Rock(rocks.SLATE, MOSS[1:3])
CRYSTALS = (stock.kinds(wonders.crystals, 2)
            + stock.kinds(wonders.crystals, 2, colours=wonders.AQUAMARINE))
MORELS = stock.kinds(wonders.morels, 2)
OUTCROPS = stock.kinds(rocks.outcrop, colours=rocks.SLATE)
JUNIPERS = stock.kinds(plants.bush, colours=trees.BLUE_FIR)
CAVE = (4785, 755)


def stage(field):
    field.paint(field.everywhere(), paints.cobbles(BEDROCK, "5c5880", 120, 2.2))
    field.paint(field.patches(400, 0.45, 8), paints.earth(*BEDROCK), soft=70)
    moss = (field.patches(520, 0.5, 3) | field.slots.grown(50)).rounded(50)
    moss = moss.rough(26, 90).rough(7, 22, 2)
    field.paint(moss.grown(4).moved(1, 3), "2c3458", soft=4, opacity=0.5)
    field.paint(moss, paints.grass(*MOSS))
    field.relief.roll(50, 380)
    grounds.clearings(field, MOSS[3])
    faces, tops = _cliffs(field)
    grounds.dirt_road(field, DUST, "b0a0b0", "3c3860")
    _cave(field)
    _mine(field)
    _fairy_ring(field, 1250, 1520)
    land.peaks(field, SLATE, (110, 440, 0.9), (430, 270, 0.7), (4900, 1900, 1.05))
    field.put_each(MORELS, [(1500, 1250), (4740, 1330), (3130, 1200), (560, 900), (2480, 1900),
                            (2230, 660)], size=1.55, slack=110)
    field.put_each(OUTCROPS, [(1700, 1500), (3250, 1480), (250, 1950), (3950, 720)], size=1.2,
                   slack=120)
    _crystals(field, [(2050, 1560), (3030, 1420), (4480, 1500), (3760, 640),
                      (330, 1080), (2420, 560), (3800, 2050), (1560, 980), (700, 620)])
    land.scree(field, faces, tops, SLATE)
    field.scatter(CRYSTALS + OUTCROPS, tops, 40, size=(0.8, 1.4))
    planting.woods(field, stock.BLUE_FIRS, (tops | field.rim(10)) & field.patches(600, 0.6, 5),
                   stock.FERNS, floor=MOSS[0])
    field.scatter(stock.BLUE_FIRS, moss, 36, size=(0.55, 0.9))
    field.scatter(MORELS + CRYSTALS, field.everywhere(), 80, size=(0.45, 0.85))
    field.scatter([plants.toadstools, *stock.FERNS, *JUNIPERS], moss, 150, size=(0.8, 1.4))
    field.scatter(stock.kinds(rocks.boulders, colours=rocks.SLATE), ~moss, 70, size=(0.6, 1.3))
    planting.meadow(field, (plants.VIOLET, plants.BLUE), moss,
                    stock.kinds(plants.tuft, colours=MOSS[1:]), share=0.07)


def _cliffs(field):
    north = field.blob([(-300, -300), (-300, 620), (250, 560), (620, 330), (950, 130), (1500, 110),
                        (2000, 200), (2350, 230), (2750, 110), (3400, 100), (3850, 240),
                        (4250, 200), (4600, 330), (5250, 420), (5250, -300)]).rough(26, 170)
    south = field.blob([(4600, 1800), (4780, 1560), (5250, 1450), (5250, 2300), (4650, 2080)])
    faces = union(land.cliff(field, top, height, SLATE, MOSS)
                  for top, height in ((north, 200), (south.rough(20, 150), 150)))
    return faces, north | south


def _cave(field):
    x, y = CAVE
    field.paint(field.disc(x + 70, y - 85, 250), wonders.CAVE_DARK[1], soft=95)
    field.line(stock.kinds(rocks.boulders, colours=rocks.SLATE), [(4620, 950), (4950, 950)], 85)
    field.fix(wonders.cave_mouth, x, y, turn=-25)
    field.reserve(field.disc(x + 60, y - 90, 380))
    field.keep_in_view(field.disc(x, y - 60, 280))
    field.put_each(camp.lantern, [(4530, 1000), (4200, 640)], size=1.2)


def _mine(field):
    line = curve([(4930, 1080), (4700, 1090), (4480, 1180), (4360, 1380), (4230, 1560),
                  (4300, 1700)])
    field.line(camp.track, line, 50, on=field.everywhere(), crowd=1)
    field.fix(camp.mine_cart, 4690, 1092, turn=8, size=1.4)
    field.keep_in_view(field.disc(4690, 1060, 110))
    field.put_each(camp.lantern, [(2500, 1620), (420, 1290), (2300, 1000), (3560, 1600)], size=1.1)


def _fairy_ring(field, x, y):
    field.paint(field.disc(x, y, 150), wonders.AQUAMARINE[1], soft=70, opacity=0.45)
    field.put(CRYSTALS[-1], x, y, size=1.9)
    field.line(plants.toadstools, ring(x, y, 165), 80, size=1.7)
    field.reserve(field.disc(x, y, 200))


def _crystals(field, places):
    """Great clusters, each in a pool of its own light."""
    for index, (x, y) in enumerate(places):
        sort = index % len(CRYSTALS)
        pose = field.put(CRYSTALS[sort], x, y, turn=index * 50, size=1.8, slack=110)
        if pose:
            light = (wonders.AMETHYST, wonders.AQUAMARINE)[sort // 2][1]
            field.paint(field.disc(pose.x, pose.y, 90), light, soft=80, opacity=0.6)
