"""The shortcut: the formal gardens in autumn, with a maze and a gap worn through the hedges."""
import numpy as np

from battlefields import grounds, paints, planting, stock
from battlefields.park import layout
from battlefields.region import curve
from models.nature import plants, trees
from models.park import festive, fountain, furniture, pavilions

AUTUMN_LAWN = ("4f9230", "74ac34", "9cc040", "c4cf54")
RAKED_GRAVEL = ("dcc08c", "ecd6a6", "f6e6c0")
FALLEN_LEAVES = ("e2691c", "f7b526", "c8401a")
MAZE_CORNER, MAZE_CELL, MAZE_SIZE = (1300, 1200), (106, 76), (10, 4)


def stage(field):
    planting.turf(field, AUTUMN_LAWN)
    planting.mown(field, field.box(500, 480, 2000, 1000), heading=90)
    grounds.clearings(field, "c8d866")
    _maze(field)
    _terrace(field)
    grounds.dirt_road(field)
    field.keep_in_view(field.disc(1150, 680, 110))
    field.reserve(field.disc(1150, 660, 90))
    plaza = layout.round_plaza(field, 1150, 760, 80, layout.LIMESTONE)
    field.put(furniture.statue, 1150, 765, on=plaza)
    planting.flower_bed(field, plaza.band(-12, 36), plants.ORANGE, plants.YELLOW)
    planting.flower_bed(field, field.box(1390, 700, 1640, 765, 40), plants.VIOLET, plants.WHITE)
    field.put(stock.CYPRESSES[0], 505, 1280, size=0.95)
    field.line(stock.HEDGES, curve([(-60, 790), (150, 665), (330, 630), (500, 660), (640, 725),
                                    (780, 800), (850, 880)]), 62)
    field.line(stock.HEDGES, curve([(-60, 1090), (100, 1000), (230, 1030), (400, 1030), (520, 990),
                                    (620, 1030)]), 62)
    field.border(stock.LOW_HEDGES, field.road.grown(34), 66,
                 within=field.box(1860, 350, 2400, 1150))
    field.put_each(furniture.lamp, [(440, 420), (2180, 640), (700, 1420), (2170, 1010)])
    field.put_each(furniture.bench, [(2200, 800, -80), (330, 1160, 10)])
    field.put_each(plants.topiary, [(830, 310), (950, 300), (1180, 1200), (1050, 1480)])
    field.put(furniture.signpost, 1000, 640)
    field.put(festive.crate, 590, 1330, turn=25)
    field.keep_in_view(field.box(0, 900, 700, 1060))
    wood = ~field.box(130, 60, 2330, 1700, corner=300) | field.box(0, 0, 380, 500, 150)
    wood |= field.disc(150, 1500, 420)
    for seed, colour in enumerate(FALLEN_LEAVES):
        litter = field.patches(10, 0.07, seed * 3) & wood.grown(150).rough(90, 200, seed)
        field.paint(litter - field.road.grown(-18), colour, opacity=0.85)
    planting.woods(field, stock.MAPLES + stock.ASPENS + stock.MAPLES + stock.ELMS[:1], wood,
                   stock.BUSHES + stock.kinds(plants.bush, 2, colours=trees.AUTUMN), floor="7a6a20")
    field.scatter([*stock.BUSHES, *stock.LAVENDER, plants.toadstools],
                  field.in_play.band(50, 400), 26, size=(0.65, 1))
    planting.meadow(field, (plants.ORANGE, plants.WHITE), share=0.06)


def _terrace(field):
    terrace = field.box(1400, 40, 2130, 320, 60)
    grounds.paved(field, terrace, paints.earth(*RAKED_GRAVEL))
    field.put(pavilions.glasshouse, 1190, 275, turn=-14)
    field.put(fountain.fountain, 1765, 200, size=0.85)
    for left in (1435, 1915):
        parterre = field.box(left, 75, left + 180, 285, 30) - field.disc(1765, 200, 175)
        planting.flower_bed(field, parterre.grown(-22), plants.RED, plants.WHITE, plants.VIOLET)
        field.edge(stock.LOW_HEDGES, parterre, 40, size=0.75)
    field.reserve(terrace.grown(14))


def _maze(field):
    (left, top), (across, down), (columns, rows) = MAZE_CORNER, MAZE_CELL, MAZE_SIZE
    floor = field.box(left, top, left + across * columns, top + down * rows).grown(26)
    grounds.paved(field, floor, paints.earth(*RAKED_GRAVEL))
    for (x, y), upright in _maze_walls(field.random):
        for share in (0.25, 0.75):
            along = (0, share) if upright else (share, 0)
            field.fix(stock.HEDGES[(x + y) % 3], left + (x + along[0]) * across,
                      top + (y + along[1]) * down, 90 * upright, 0.66)
    field.reserve(floor.grown(12))
    field.keep_in_view(floor)


def _maze_walls(random):
    """The (corner, runs down the screen) of each wall left standing by a random walk."""
    columns, rows = MAZE_SIZE
    walls = {(corner, False) for corner in np.ndindex(columns, rows + 1)}
    walls |= {(corner, True) for corner in np.ndindex(columns + 1, rows)}
    unvisited, trail = set(np.ndindex(columns, rows)) - {(0, 0)}, [(0, 0)]
    while trail:
        x, y = trail[-1]
        ways = sorted({(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)} & unvisited)
        if not ways:
            trail.pop()
            continue
        step = ways[random.integers(len(ways))]
        walls.remove((max(step, (x, y)), step[1] == y))
        unvisited.remove(step)
        trail.append(step)
    return sorted(walls - {((0, 1), True), ((6, 0), False)})
