"""A battlefield being staged: paint its ground, shape its relief, then place its props.

A *model* is a function without arguments (use functools.partial) that builds a prop about the
origin. Each is built once, however often it is placed. Where a list of models is accepted, they
are drawn from at random.
"""
from collections import defaultdict
from itertools import cycle

import numpy as np

from battlefields.canvas import Canvas
from battlefields.placement import Placement, Pose
from battlefields.region import CELL, SQUASH, stations
from battlefields.relief import Relief
from battlefields.site import Site

GOLDEN_ANGLE = 2.39996
NUDGES = 90
TRIES_PER_PROP = 25


class Field(Site):
    def __init__(self, number, scale, hull_of=None):
        """`hull_of(model)` gives the points of a model's convex hull."""
        super().__init__(number)
        self.canvas = Canvas(self, scale)
        self.relief = Relief(self)
        self.random = np.random.default_rng(number)
        self.poses = defaultdict(list)
        self._hull_of = hull_of
        self._placement = Placement(self, self.in_play)
        self.paint = self.canvas.paint
        self.reserve = self._placement.reserve
        self.keep_in_view = self._placement.keep_in_view

    def fix(self, model, x, y, turn=0, size=1, lift=0):
        """Sets a model down unchecked: for what belongs to the ground, such as a bridge."""
        self.poses[model].append(Pose(x, y, turn, size, lift))

    def put(self, model, x, y, turn=0, size=1, slack=70, on=None, crowd=1.0, landmark=True):
        """Places a prop at the nearest fit within `slack` pixels, and returns its pose.

        Nothing placed later may hide a `landmark`. `on` is reserved ground that it may use.
        """
        ground = self._ground(on)
        objections = []
        for nudge in range(NUDGES if slack else 1):
            reach, angle = slack * np.sqrt(nudge / NUDGES), nudge * GOLDEN_ANGLE
            pose = Pose(x + reach * np.cos(angle), y + reach * np.sin(angle), turn, size)
            objections.append(self._try(model, pose, crowd, ground, landmark))
            if not objections[-1]:
                return pose
        name = getattr(model, "func", model).__name__
        print(f"  level {self.level.number}: {name} at {x:.0f}, {y:.0f} {objections[0]}: left out")
        return None

    def put_each(self, models, places, **options):
        """`put` at each (x, y) or (x, y, turn), taking a list of models in turn."""
        models = [models] if callable(models) else models
        for model, place in zip(cycle(models), places):
            self.put(model, *place, **options)

    def scatter(self, models, region, count=None, size=(0.85, 1.15), turn=(0, 360), crowd=0.8,
                on=None):
        """Up to `count` props at random in a region; without a count, as many as will fit."""
        ground = self._ground(on)
        free = region.mask & ~(self._placement.taken if ground is None else ground)
        reach = 50 * crowd * size[0] * np.ptp(self._hull_of(self._pick(models))[:, 0])
        room = int(free.sum() * CELL ** 2 / reach ** 2) + 1
        left = room if count is None else count
        for x, y in zip(*self._points(free, min(left * TRIES_PER_PROP, room * 5))):
            pose = Pose(x, y, self.random.uniform(*turn), self.random.uniform(*size))
            left -= not self._try(self._pick(models), pose, crowd, ground)
            if not left:
                break

    def line(self, models, polyline, spacing, turn=0, size=1, crowd=0.85, on=None):
        """A row along a polyline, each with its X along it; those that do not fit are skipped.

        Neighbours in the row may touch, so lengths of fence, wall or hedge join up.
        """
        ground = self._ground(on)
        row = [(self._pick(models), Pose(x, y, heading + turn, size))
               for x, y, heading in stations(polyline, spacing)]
        for model, pose in [prop for prop in row if not self._objection(*prop, crowd, ground)]:
            self._add(model, pose, crowd, False)

    def border(self, models, region, spacing, within=None, **options):
        """A `line` along the edge of a region, or only along the stretches `within` another."""
        for outline in region.outlines():
            wanted = (within or self.everywhere()).contains(*outline.T)
            cuts = np.flatnonzero(np.diff(wanted)) + 1
            for stretch, keep in zip(np.split(outline, cuts), np.split(wanted, cuts)):
                if keep[0] and len(stretch) * CELL > spacing:
                    self.line(models, stretch, spacing, **options)

    def edge(self, models, region, spacing, size=1):
        """Like `border`, but unchecked."""
        for outline in region.outlines():
            for x, y, heading in stations(outline, spacing):
                self.fix(self._pick(models), x, y, heading, size)

    def rows(self, models, region, along, between, heading=0, size=(0.9, 1.1), on=None):
        """A plantation: props `along` apart, in rows `between` apart that run on a heading."""
        reach = self.width + self.height
        u, v = np.meshgrid(np.arange(-reach, reach, along), np.arange(-reach, reach, between))
        cos, sin = np.cos(np.radians(heading)), np.sin(np.radians(heading))
        x, y = u * cos + v * sin, (v * cos - u * sin) * SQUASH
        inside = region.contains(x, y) & ~self.rim(0).grown(-120).contains(x, y)
        ground = self._ground(on)
        plants = [(self._pick(models), Pose(*point, heading, self.random.uniform(*size)))
                  for point in zip(x[inside], y[inside])]
        for model, pose in [plant for plant in plants if not self._objection(*plant, 0.6, ground)]:
            self._add(model, pose, 0.8, False)

    def sprinkle(self, models, region, spacing, size=(0.8, 1.3), anywhere=False):
        """Tufts and pebbles about `spacing` apart, on free ground unless `anywhere`."""
        mask = region.mask if anywhere else region.mask & ~self._placement.taken
        for x, y in zip(*self._points(mask, int(mask.sum() * CELL ** 2 / spacing ** 2))):
            self.fix(self._pick(models), x, y, self.random.uniform(0, 360),
                     self.random.uniform(*size))

    def covers_play(self, model, pose):
        return self._placement.covers_play(self._hull_of(model), pose)

    def _ground(self, on):
        return None if on is None else ~on.mask | self.in_play.mask

    def _pick(self, models):
        return models if callable(models) else models[self.random.integers(len(models))]

    def _points(self, mask, count):
        rows, columns = np.nonzero(mask)
        chosen = self.random.integers(len(rows), size=count) if len(rows) else []
        return self.x[0, columns[chosen]], self.y[rows[chosen], 0]

    def _objection(self, model, pose, crowd, ground):
        return self._placement.objection(self._hull_of(model), pose, crowd, ground)

    def _try(self, model, pose, crowd, ground, landmark=False):
        objection = self._objection(model, pose, crowd, ground)
        if not objection:
            self._add(model, pose, crowd, landmark)
        return objection

    def _add(self, model, pose, crowd, landmark):
        self._placement.occupy(self._hull_of(model), pose, crowd, landmark)
        self.poses[model].append(pose)
