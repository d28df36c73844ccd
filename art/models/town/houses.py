"""Town houses, put together at random from the parts that their street favours."""
from dataclasses import dataclass

import numpy as np

from models.nature import plants, trees
from models.park.festive import CARNIVAL, pennants
from models.park.furniture import MARBLE, TERRACOTTA
from models.park.pastimes import cafe_table
from models.town import facades, roofs
from studio.palette import BLUE, CREAM, WOOD, WOOD_DARK, mix
from studio.shapes import box, cylinder, extrude, group, limb

BAY = 1.14
GROUND_FLOOR, STOREY = 1.85, 1.35
DEPTH = 2.1
GABLE_RISE = 0.66
BOUGAINVILLEA = (("8c1464", "d42a94", "f45cb8", "ffa8dc"), trees.JACARANDA)


@dataclass(frozen=True)
class Style:
    """`walls` are (wall, trim) pairs; `tops` and `ornaments` name methods of House."""
    walls: tuple
    shutters: tuple
    tiles: tuple = (roofs.CLAY, roofs.OLD_CLAY, roofs.RED_CLAY)
    tops: tuple = ("ridge", "hip", "gable", "terrace", "ridge")
    ornaments: tuple = ("bunting", "creeper")


class House:
    """Its origin is the middle of the foot of its front wall."""

    def __init__(self, style, seed, bays, storeys, shop=None):
        self.random = np.random.default_rng(seed)
        self.bays, self.storeys, self.shop = bays, storeys, shop
        self.width, self.height = bays * BAY, GROUND_FLOOR + (storeys - 1) * STOREY

        def in_turn(choices):
            return choices[seed % len(choices)]

        self.wall, self.trim = in_turn(style.walls)
        self.top, self.ornament = in_turn(style.tops), in_turn(style.ornaments)
        self.shutters, self.tiles = self._any(style.shutters), self._any(style.tiles)

    def __call__(self):
        self._walls()
        self._ground_floor()
        for storey in range(1, self.storeys):
            self._upper_floor(GROUND_FLOOR + (storey - 1) * STOREY, storey == 1)
        with group((0, DEPTH / 2, self.height)):
            getattr(self, f"_top_{self.top}")()
        if not self.shop:
            getattr(self, f"_hang_{self.ornament}")()

    def _any(self, choices):
        return choices[self.random.integers(len(choices))]

    def _bay_centres(self):
        return (np.arange(self.bays) - (self.bays - 1) / 2) * BAY

    def _course(self, z, height, colour, proud=0.03):
        box((self.width + proud, DEPTH + 2 * proud, height), colour, (0, DEPTH / 2, z))

    def _walls(self):
        box((self.width, DEPTH, self.height), self.wall, (0, DEPTH / 2, self.height / 2), 0.04)
        self._course(0.2, 0.4, self.trim)
        self._course(self.height - 0.08, 0.14, self.trim, 0.05)
        if self.storeys > 1:
            self._course(GROUND_FLOOR - 0.06, 0.09, self.trim)

    def _ground_floor(self):
        if self.shop:
            facades.shopfront(self.width, self.shop, self.random)
            return
        doorway = self.random.integers(self.bays)
        for bay, x in enumerate(self._bay_centres()):
            if bay == doorway:
                facades.door((x, 0, 0), self.trim, self._any((WOOD, WOOD_DARK, self.shutters)))
                facades.lantern((x + BAY / 2 - 0.06, 0, 1.25))
                facades.flowerpot((x - 0.5, -0.2, 0), self.random, size=1.5)
            else:
                facades.window((x, 0, 0.68), self.trim, self.shutters, self.random)

    def _upper_floor(self, z, is_first):
        for bay, x in enumerate(self._bay_centres()):
            is_middle = 0 < bay < self.bays - 1 or self.bays == 2
            if is_middle and not (is_first and self.shop):
                facades.balcony((x, 0, z + 0.04), self.trim, self.shutters, self.random)
            else:
                facades.window((x, 0, z + 0.3), self.trim, self.shutters, self.random)

    def _chimney(self):
        x = self._any((-1, 1)) * (self.width / 2 - 0.55)
        roofs.chimney((x, 0.1, 0.25), self.wall)

    def _top_ridge(self):
        roofs.roof(self.width - 0.1, DEPTH, (0, 0, 0), self.tiles, self.wall)
        self._chimney()
        if self.bays > 2:
            roofs.dormer((0, -0.78, 0.2), self.wall, self.tiles)

    def _top_hip(self):
        roofs.roof(self.width - 0.1, DEPTH, (0, 0, 0), self.tiles)
        self._chimney()

    def _top_gable(self):
        pitch = GABLE_RISE / (self.width / 2)
        roofs.roof(DEPTH + 0.12, self.width - 0.2, (0, 0, 0), self.tiles, self.wall, pitch, 90)
        facades.opening(0.26, 0.3, (0, -DEPTH / 2, 0.06), self.trim, facades.GLASS, 0.06)

    def _top_mansard(self):
        roofs.roof(self.width - 0.2, DEPTH, (0, 0, 0), self.tiles, pitch=0.95)
        for x in self._bay_centres()[1:-1]:
            roofs.dormer((x, -1.02, 0.1), self.wall, self.tiles)

    def _flat_roof(self):
        for x, y in np.ndindex(self.bays * 3, 7):
            shade = mix("d87c4c", "eeaa74", 0.6 * ((x + y) % 2) + 0.3 * self.random.random())
            at = ((x + 0.5) * BAY / 3 - self.width / 2, (y - 3) * DEPTH / 7.2, 0)
            facades.slat((BAY / 3 - 0.015, DEPTH / 7.2 - 0.015, 0.04), shade, at)
        for side in (-1, 1):
            for size, at in (((self.width, 0.14), (0, side * (DEPTH / 2 - 0.06))),
                             ((0.14, DEPTH - 0.25), (side * (self.width / 2 - 0.07), 0))):
                box((*size, 0.26), self.wall, (*at, 0.13))
                box((*size, 0.05), self.trim, (*at, 0.28))
            facades.flowerpot((side * (self.width / 2 - 0.1), -0.98, 0.3), self.random, size=1.3)

    def _top_terrace(self):
        self._flat_roof()
        edge = self.width / 2 - 0.3
        with group((0, 0.65, 0)):
            washing_line(2 * edge, self.random)
        if self.bays > 2:
            with group((edge - 0.55, -0.35, 0), scale=0.72):
                cafe_table(self._any(CARNIVAL[:3]))
        with group((0.2 - edge, -0.4, 0), scale=0.7):
            plants.topiary()

    def _top_cupola(self):
        self._flat_roof()
        cylinder(0.72, 0.6, self.wall)
        facades.opening(0.26, 0.36, (0, -0.69, 0.14), MARBLE, facades.GLASS, 0.05)
        roofs.dome(0.74, (0, 0, 0.6), self._any((roofs.BLUE_GLAZE, roofs.GREEN_GLAZE)))

    def _hang_bunting(self):
        z, half = self.height - 0.3, self.width / 2
        pennants((-half, -0.33, z), (half, -0.33, z), 0.22)

    def _hang_creeper(self):
        side = self._any((-1, 1))
        facades.creeper(side * (self.width / 2 - 0.12), 1.55, -side * self.width * 0.55,
                        self._any(BOUGAINVILLEA), self.random)

    def _hang_tarpaulin(self):
        facades.tarpaulin(self.width - 0.25, min(GROUND_FLOOR + 0.3, self.height - 0.3),
                          self.random)

    def _hang_pots(self):
        for x in self._bay_centres()[1:] - BAY / 2:
            for z in np.arange(0.55, self.height - 0.5, 0.5):
                facades.flowerpot((x, -0.12, z), self.random, self._any((BLUE, BLUE, TERRACOTTA)))


def washing_line(length, random):
    shirt = ((-0.2, 0), (0.2, 0), (0.22, -0.14), (0.12, -0.15), (0.12, -0.42), (-0.12, -0.42),
             (-0.12, -0.15), (-0.22, -0.14))
    for x in (-length / 2, length / 2):
        cylinder(0.025, 0.95, facades.IRON, (x, 0, 0), sides=6)
    limb((-length / 2, 0, 0.92), (length / 2, 0, 0.92), 0.012, CREAM)
    count = int(length / 0.46)
    for x in (np.arange(count) - (count - 1) / 2) * 0.46:
        extrude(shirt, 0.02, CARNIVAL[random.integers(5)], (x, 0, 0.92), 0, rot=(68, 0, 0))
