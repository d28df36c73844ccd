"""The gardener's jobs that every green battlefield needs. Do `meadow` last: it fills the gaps."""
from battlefields import paints, stock
from battlefields.site import union

SOIL = ("5a3a22", "7a5030", "94683c")
FOREST_FLOOR = "1f6b34"
BEDDING_DISTANCE = 21


def turf(field, colours):
    field.paint(field.everywhere(), paints.grass(*colours))


def mown(field, region, heading=30):
    field.paint(region, paints.stripes("5cae30", "b4de56", 130, heading), soft=30, opacity=0.4)


def woods(field, trees, region, undergrowth=stock.BUSHES, size=(0.8, 1.15), floor=FOREST_FLOOR):
    """Trees as close as they will stand, on shaded ground, with a fringe of shrubs."""
    field.paint(region.rough(25, 90, 8) - field.in_play.grown(40), floor, soft=45, opacity=0.4)
    field.scatter(trees, region, size=size, crowd=0.62)
    field.scatter(undergrowth, region.band(-50, 45) & field.patches(200, 0.7, 9), size=(0.6, 1.1))


def flower_bed(field, region, *colours, kerb="f3e8d0"):
    """Bedding plants in rings, a colour to each from the edge inwards."""
    field.paint(region.grown(9).moved(1, 3), "24501c", soft=3, opacity=0.45)
    field.paint(region.grown(8), kerb)
    field.paint(region, paints.earth(*SOIL))
    depth = -region.distance.min()
    rings = round(depth / BEDDING_DISTANCE + 0.3)
    for ring in range(rings):
        bloom = stock.bedding(colours[ring % len(colours)])
        field.edge(bloom, region.grown(-depth * (ring + 0.5) / rings), BEDDING_DISTANCE)
    field.reserve(region.grown(10))


def waterside(field, water, clear=None):
    """Reeds and stones along a shore, and lilies off it, except where it is to stay `clear`."""
    clear = field.in_play.grown(25) | (clear or field.nowhere())
    shore = water.band(-14, 12) - clear
    field.scatter(stock.REEDS, shore & field.patches(150, 0.35, 12), on=shore.grown(40), crowd=0.5)
    field.scatter(stock.STONES, shore & field.patches(110, 0.3, 14), size=(0.7, 1.6),
                  on=shore.grown(40))
    field.scatter(stock.LILIES, water.band(-110, -35) - clear & field.patches(170, 0.3, 16),
                  size=(0.7, 1.3), on=water, crowd=1.25)


def meadow(field, blooms, region=None, tufts=stock.TUFTS, share=0.1):
    """Grass in clumps and along the road, and for each colour drifts over a `share` of it."""
    region = region or field.everywhere()
    field.sprinkle(tufts, region & field.patches(170, 0.4, 20), 44, (0.6, 1.15))
    field.sprinkle(tufts, region & field.road.band(0, 14), 24, (0.5, 1))
    field.sprinkle(stock.GRAVEL, field.road.band(-24, -4), 46, (0.5, 1.3), anywhere=True)
    open_ground = region - field.in_play.grown(12)
    drifts = [field.patches(190, share, 30 + 2 * index) for index in range(len(blooms))]
    for bloom, drift in zip(blooms, drifts):
        field.sprinkle(stock.flowers(bloom, count=2), open_ground & drift, 31, (0.7, 1.1))
    field.sprinkle(stock.flowers(*blooms, count=1), open_ground - union(drifts), 120, (0.6, 0.9))
