"""The height of the ground, kept per background pixel.

The ground's vertices slide along the camera's line of sight as they rise, so whatever is painted
or placed at a pixel shows at that pixel however high it is. Heights are in screen pixels: a wall
of height h hangs h pixels down the screen from its top edge.
"""
import numpy as np
from scipy import ndimage

from battlefields.region import CELL

# Walls lean out a little, so that the rocks hung in front of them hide them wholly.
OVERHANG = 1.1


class Relief:
    def __init__(self, site):
        self.site = site
        self.heights = np.zeros(site.shape, np.float32)

    def at(self, x, y):
        return self.heights[self.site.index(x, y)]

    def lift(self, region, height, slope=8):
        """Raises a region (a negative height sinks it) over a bank `slope` wide inside its edge."""
        self.heights += height * region.fade(slope)

    def roll(self, height, size, region=None, seed=3):
        """Rolling ground that dies away towards the roads and slots."""
        open_ground = (region or self.site.everywhere()) - self.site.in_play
        ease = ndimage.gaussian_filter(open_ground.fade(size / 2), 6)
        self.heights += height * ease * (0.5 + 0.5 * self.site.noise(size, seed))

    def terrace(self, top, height):
        """Raises `top` on sheer walls, and returns the region that the walls cover."""
        raised = top.fade(CELL * 2) * height
        for row in range(1, len(raised)):
            raised[row] = np.maximum(raised[row], raised[row - 1] - CELL * OVERHANG)
        self.heights += raised
        return self.site.where((raised > 0.5) & (top.distance > -CELL * 2))
