"""The coats of paint that most battlefields share: turf, the road and water."""
from battlefields import paints, stock
from models.nature import rocks

LAWN = ("3f9a2e", "5fb032", "86c73c", "a9d84c")
SAND = ("dca65c", "edc47c", "f8dfa0")
PAVING = ("c9c0b2", "ddd5c6", "ece6d8")
FRESH_WATER = ("7fe3dc", "35b6dc", "1f86c9")


def dirt_road(field, colours=SAND, verge="b5c94a", lip="2f7a26"):
    """A sandy track, worn pale in the middle, that the turf overhangs in small tongues."""
    road = field.road.rough(7, 110, 1).rough(3.5, 17, 2)
    field.paint(road.grown(26).rough(16, 60, 3), verge, soft=22, opacity=0.45)
    field.paint(road.grown(3), lip, soft=3, opacity=0.55)
    field.paint(road, paints.earth(*colours))
    field.paint(road.band(-13, 0), "a8733c", soft=9, opacity=0.3)
    field.paint(road - road.moved(2, 6), "7a4e2a", opacity=0.35)
    field.paint(field.road.grown(-50), "fff0c4", soft=26, opacity=0.25)
    ruts = field.road.band(-36, -29).rough(3, 70, 4) & field.patches(190, 0.55, 5)
    field.paint(ruts, "b98546", soft=4, opacity=0.22)
    sunken = stock.kinds(rocks.stone, 4, colours=colours, size=(0.11, 0.09, 0.018), detail=12)
    field.sprinkle(sunken, road.grown(-14) & field.patches(130, 0.14, 9), 30, (0.5, 1.25),
                   anywhere=True)
    field.relief.lift(field.road.grown(4), -3, slope=14)


def paved(field, region, paint, kerb="efe6d2", kerb_width=9):
    """Paving with a plain kerb round it."""
    field.paint(region.grown(kerb_width + 2).moved(1, 2), "33421f", soft=2.5, opacity=0.4)
    field.paint(region.grown(kerb_width), kerb)
    field.paint(region.grown(1.5), "6b5a48", opacity=0.45)
    field.paint(region, paint)


def clearings(field, colour="b4d455"):
    """Pale, trodden turf under the slots, so that they read as places to build."""
    field.paint(field.slots.grown(-8).rough(9, 40, 6), colour, soft=20, opacity=0.3)


def water(field, region, colours=FRESH_WATER, shore=("cdb27a", "e9d6a0"), reach=110, bank=16):
    """Water below a bank, inside a strip of shore. Nothing is placed on it except by `on=`."""
    beach = region.grown(bank + 6).rough(7, 50, 7)
    field.paint(beach.grown(3), "2f6a2a", soft=3, opacity=0.4)
    field.paint(beach, paints.earth(*shore))
    field.paint(region.grown(7), "6d5a38", soft=5, opacity=0.45)
    field.paint(region, paints.water(*colours, reach=reach))
    field.paint(region - region.moved(3, 16), "0f4f7a", soft=5, opacity=0.25)
    field.relief.lift(region.grown(bank) - field.in_play, -9, slope=bank)
    field.reserve(region.grown(6))
