"""Cliffs, pastures and crops."""
from dataclasses import dataclass
from functools import partial

from battlefields import grounds, paints, planting, stock
from battlefields.placement import Pose
from battlefields.region import stations
from models.country import animals, camp, farm
from models.nature import rocks
from studio.view import HEIGHT_SCALE, PIXELS_PER_UNIT

RISE_PER_UNIT = PIXELS_PER_UNIT * HEIGHT_SCALE
CRAG_SPACING = 72
SHEEP = [animals.sheep, partial(animals.sheep, grazing=True)]
WALLS = stock.kinds(farm.stone_wall)


@dataclass(frozen=True)
class Rock:
    """The colours of a cliff's face, and of what grows on its ledges."""
    colours: tuple
    moss: tuple = None


GRANITE = Rock(rocks.GREY, rocks.MOSS)


def cliff(field, top, height, rock, turf, gap=None):
    """Raises `top` by `height` pixels on a face of crags, none of which stands in the `gap`.

    Raise the lower of two cliffs first. Returns the region of the face.
    """
    face = field.relief.terrace(top, height)
    level = field.relief.heights.copy()
    field.paint(face.grown(70).rough(22, 60, 5) - top - field.in_play.grown(6),
                paints.earth(*rock.colours[:3]), soft=22, opacity=0.55)
    field.paint(face.grown(4), rock.colours[0])
    field.paint(top.grown(20), paints.grass(*turf, seed=height))
    crags = stock.kinds(rocks.crag, 5, colours=rock.colours, height=height / RISE_PER_UNIT,
                        moss=rock.moss)
    for outline in top.grown(-8).outlines():
        for x, y, _ in stations(outline, CRAG_SPACING):
            size = 1 + field.random.uniform(-22, 8) / height
            foot = y + height
            lift = level[field.index(x, y)] - height - field.relief.at(x, foot)
            pose = Pose(x, foot, field.random.uniform(0, 360), size, lift)
            model = crags[field.random.integers(len(crags))]
            if not field.covers_play(model, pose) and not (gap and gap.contains(x, y)):
                field.poses[model].append(pose)
    field.reserve(face.grown(42) | top.band(-26, 40))
    return face


def peaks(field, rock, *places):
    """Snowy summits, each at an (x, y, size)."""
    for seed, (x, y, size) in enumerate(places):
        field.fix(partial(rocks.peak, seed, rock.colours), x, y, size=size)
        field.reserve(field.disc(x, y, 215 * size))
        field.keep_in_view(field.disc(x, y - 200 * size, 150 * size))


def scree(field, faces, tops, rock):
    """Fallen stones at the foot of cliffs."""
    foot = faces.band(40, 110) - tops
    field.scatter(stock.kinds(rocks.boulders, colours=rock.colours, moss=rock.moss),
                  foot & field.patches(160, 0.3, 18), size=(0.6, 1.3))
    field.sprinkle(stock.kinds(rocks.pebble, colours=rock.colours), foot, 42, (1, 2.6))


def pasture(field, region, herd, count, fence=farm.rail_fence, spacing=90):
    field.border(fence, region, spacing)
    field.scatter(herd, region.grown(-45), count, size=(1.05, 1.25), turn=(-200, 20), crowd=1.5)
    field.keep_in_view(region.grown(-40))


def crop(field, region, plants, along, between, heading=0, soil=planting.SOIL, size=(0.9, 1.15)):
    """A ploughed plot, cut back from the roads and slots, and planted in rows."""
    plot = (region - field.in_play.grown(34)).rounded(36).rough(3, 30)
    field.paint(plot.grown(9), soil[2], soft=5, opacity=0.7)
    field.paint(plot, paints.stripes(soil[0], soil[2], between, heading))
    field.rows(plants, plot.grown(-14), along, between, heading, size)
    field.reserve(plot.grown(8))
    field.keep_in_view(plot.grown(-70))
    return plot


def yard(field, region):
    """Ground trodden bare."""
    field.paint(region.rough(16, 70, 3) - field.road, paints.earth(*grounds.SAND), soft=12,
                opacity=0.85)


def campsite(field, x, y, *colours):
    """Two tents by a fire."""
    tents = [partial(camp.tent, colour) for colour in colours]
    yard(field, field.disc(x, y, 170))
    field.put(camp.campfire, x, y + 20, size=1.2)
    field.put_each(tents, [(x - 150, y - 60, 35), (x + 130, y - 75, -30)], size=1.1)
    field.put_each(rocks.log, [(x - 90, y + 85, -30), (x + 105, y + 75, 40)], size=0.8)
    field.reserve(field.disc(x, y, 150))
