"""Terraces of houses along the top and the bottom of a street."""
from itertools import count, cycle

from battlefields.placement import Pose
from models.town.houses import BAY, DEPTH, House
from studio.view import DEPTH_SCALE, PIXELS_PER_UNIT

BAY_WIDTH = BAY * PIXELS_PER_UNIT
HOUSE_DEPTH = DEPTH * PIXELS_PER_UNIT * DEPTH_SCALE
PORCH = 22  # pixels in front of a house that its steps and wares take up
SETBACK = 16
SIDESTEPS = sorted(range(-80, 81, 8), key=abs)
BAYS = (3, 2, 3, 2, 2, 3, 3, 2)


class Builder:
    """Builds the houses of one level, no two alike, and hands out its shops in turn."""

    def __init__(self, field, style, shops=()):
        self.field, self.style = field, style
        self._shops = list(shops)
        self._seeds = count(100 * field.level.number)
        self._bays = cycle(BAYS)

    def row(self, left, right, foot, storeys, shops=False):
        """Fills a stretch with houses whose fronts stand on the line `foot`."""
        widths, wanted = [], max(round((right - left) / BAY_WIDTH), 2)
        while (missing := wanted - sum(widths)) > 0:
            widths.append(missing if missing <= max(BAYS) else min(next(self._bays), missing - 2))
        size, x = (right - left) / (wanted * BAY_WIDTH), left
        for index, (bays, floors) in enumerate(zip(widths, cycle(storeys))):
            has_shop = shops and self._shops and index % 2 == 0 and floors > 1
            house = House(self.style, next(self._seeds), bays, floors,
                          self._shops.pop(0) if has_shop else None)
            width = bays * BAY_WIDTH * size
            self._place(house, x + width / 2, foot - SETBACK * (index % 2), size)
            x += width
        self.field.reserve(self.field.box(left, foot - HOUSE_DEPTH - SETBACK, right, foot + PORCH))

    def street_front(self, left, right, foot, storeys):
        """A row with shops, which nothing may hide, and the roofs of the town behind it."""
        self.row(left, right, foot, storeys, shops=True)
        self.field.keep_in_view(self.field.box(left, foot - 150, right, foot - 70))
        self.row(left, right, foot - HOUSE_DEPTH - 4 * SETBACK, (2, 3, 2))

    def _place(self, house, x, foot, size):
        """As near to `foot` as it can stand without covering a road or a slot."""
        for step in SIDESTEPS:
            if not self.field.covers_play(house, Pose(x, foot + step, size=size)):
                self.field.fix(house, x, foot + step, size=size)
                return
        print(f"  level {self.field.level.number}: no room for the house at {x:.0f}, {foot}")
