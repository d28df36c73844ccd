"""The ground of the town: carriageways, pavements, mosaics and flower beds."""
import numpy as np

from battlefields import grounds, paints, stock
from battlefields.region import smoothstep

KERB = "f6efdf"
KERB_HEIGHT = 5
PATH_BESIDE_BEDS = 26
FLOWER_SPACING, TUFT_SPACING = 23, 46
CELLS_PER_BUSH = 2600


def carriageway(field, paint, gutter):
    """The road, sunk between kerbs and worn pale in the middle."""
    road = field.road
    field.paint(road.grown(15), "6b5a48", opacity=0.35)
    field.paint(road.grown(13), KERB)
    field.paint(road, paint)
    field.paint(road.band(-13, 0), gutter, opacity=0.55)
    field.paint(road.grown(-48), "fffaf0", soft=30, opacity=0.14)
    field.paint(road - road.moved(2, 7), "3c3040", opacity=0.4)
    field.relief.lift(road.grown(2), -KERB_HEIGHT, slope=8)


def inlaid(ground, colour, spacing, radius):
    """A paint set with a lattice of glazed diamonds."""
    def paint(patch):
        row = np.floor(patch.y / spacing)
        across, down = (np.abs(v % spacing - spacing / 2)
                        for v in (patch.x + row * FLOWER_SPACING, patch.y))
        return paints.mix(ground(patch), colour, smoothstep(radius + 1, radius - 1, across + down))
    return paint


def roundel(field, x, y, radius, *rings):
    """Circles of setts; each ring is (share of the radius, colours), the outermost first."""
    for share, colours in rings:
        disc = field.disc(x, y, radius * share)
        field.paint(disc.grown(5) - field.road.grown(13), KERB)
        field.paint(disc - field.road.grown(13), paints.circles(colours, colours[0], x, y, 30, 22))


def slot_pads(field, colours):
    for x, y in field.level.slots:
        roundel(field, x, y, 80, (1, colours))


def _sow(field, lawn):
    grounds.paved(field, lawn, paints.grass(*grounds.LAWN), KERB, 7)
    field.paint(lawn.band(-9, 0), "1f6a2a", soft=6, opacity=0.35)


def beds(field, area):
    """Lawn on as much of an area as the roads and slots leave free. Returns it."""
    lawn = (area - field.in_play.grown(PATH_BESIDE_BEDS)).rounded(26)
    _sow(field, lawn)
    return lawn


def turf(field, area):
    """Lawn from kerb to kerb, for an island that is mostly slots. Lay their pads afterwards."""
    lawn = (area - field.road.grown(14)).rounded(10)
    _sow(field, lawn)
    return lawn - field.slots


def plant(field, lawn, *blooms):
    """Fills what is left of a lawn: bushes, a border of flowers, and tufts."""
    field.scatter(stock.BUSHES + stock.ROSES, lawn.grown(-34),
                  int(lawn.mask.sum() / CELLS_PER_BUSH) + 1, size=(0.6, 0.9))
    field.sprinkle(stock.flowers(*blooms), lawn.band(-34, -12),
                   FLOWER_SPACING, size=(0.7, 1.0))
    field.sprinkle(stock.TUFTS, lawn.grown(-12), TUFT_SPACING)
    field.reserve(lawn.grown(6))


def grove(field, area, trees):
    """A dark wood, against which a monument stands out."""
    field.paint(area, paints.grass(*grounds.LAWN[:2]))
    field.scatter(trees, area, size=(0.7, 0.9), crowd=0.55)


def pool(field, region):
    """Still water in a surround of glazed tiles."""
    tiles = paints.bricks(("2f7fd0", "ffffff"), KERB, 18, 18, stagger=0)
    grounds.paved(field, region.grown(18), tiles, KERB, 6)
    field.paint(region, paints.water(*grounds.FRESH_WATER, reach=70))
    field.paint(region - region.moved(3, 12), "0f4f7a", soft=4, opacity=0.3)
    field.reserve(region.grown(22))
