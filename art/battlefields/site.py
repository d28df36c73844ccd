"""What a level file fixes about its battlefield, as regions."""
import operator
from functools import reduce

import numpy as np

from battlefields.region import MARGIN, SQUASH, Grid, curve
from levels import levelfile

ROAD_WIDTH_ABOUT_A_PATH = 104
SLOT_RADIUS = 92
# A run that ends this near the picture's edge carries on out of sight; others end at a door.
EDGE_REACH = 20


def union(regions):
    return reduce(operator.or_, regions)


class Site(Grid):
    def __init__(self, number):
        self.level = levelfile.load(number)
        super().__init__(self.level.width, self.level.height)
        self.paths = [self._carried_on(path) for path in self.level.paths]
        self.road = self._road()
        self.slots = union(self.disc(x, y, SLOT_RADIUS) for x, y in self.level.slots)
        self.in_play = self.road | self.slots
        self.no_splash = [self.box(*self._past_the_edges(box)) for box in self.level.no_splash]

    def rim(self, width):
        """The outer `width` of the picture, and all beyond it."""
        return ~self.box(width, width, self.width - width, self.height - width, corner=width)

    def _road(self):
        """Everything near a path, with the wedges where lanes part filled in."""
        lanes = self.strokes([curve(path) for path in self.paths], ROAD_WIDTH_ABOUT_A_PATH)
        return self.where(self.where(lanes.distance < 40).distance < -40)

    def _carried_on(self, path):
        points = np.array(path, float)

        def beyond(end, before):
            inside = min(*end, self.width - end[0], self.height - end[1]) > EDGE_REACH
            step = (end - before) / np.linalg.norm(end - before)
            return [] if inside else [end + step * MARGIN * k / 6 / SQUASH for k in range(1, 7)]

        return [*beyond(points[0], points[1])[::-1], *points, *beyond(points[-1], points[-2])]

    def _past_the_edges(self, box):
        limits = (0, 0, self.width, self.height)
        outwards = (-1, -1, 1, 1)
        return [edge + sign * 2 * MARGIN if abs(edge - limit) <= EDGE_REACH else edge
                for edge, limit, sign in zip(box, limits, outwards)]
