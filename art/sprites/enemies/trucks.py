"""The trucks' sheets: one picture for each heading."""

from models.trucks import truck as model
from models.trucks.fleet import FLEET
from sprites.enemies.finish import calmed
from sprites.enemies.turntable import render_turned
from studio.shapes import blob_shadow, group, instance, prototype
from studio.sheets import write_sheet

DIRECTIONS = 64
# By level: the untrimmed frame, the sheet, and the scale at which the truck fills them.
RUN_SHEETS = {
    1: ((322, 318), (1434, 2030), 0.93),
    2: ((322, 342), (1447, 2041), 0.93),
    3: ((322, 367), (1876, 1748), 0.94),
    4: ((322, 342), (1998, 1600), 0.94),
    5: ((334, 402), (2032, 1750), 0.94),
}
SAMPLES = 12
COLOURS = 112


def run_sheet(name, draft, level):
    box, sheet_size, scale = RUN_SHEETS[level]
    vehicle = prototype(model.on_the_road, FLEET[level])

    def pose(heading):
        with group(scale=scale):
            _grounded(vehicle)
            model.passengers(FLEET[level], heading)

    frames = render_turned([pose], DIRECTIONS, calmed, box, draft=draft, samples=SAMPLES)
    write_sheet(name, frames, sheet_size, dither=0, colours=COLOURS)


def wreck_sheet(name, draft, level):
    """A wreck has skidded, so half the headings are enough."""
    vehicle = prototype(model.wreck, FLEET[level])

    def pose(_heading):
        with group(scale=RUN_SHEETS[level][2]):
            _grounded(vehicle)

    frames = render_turned([pose], DIRECTIONS, calmed, every=2, draft=draft, samples=SAMPLES)
    write_sheet(name, frames, dither=0, colours=COLOURS)


def _grounded(vehicle):
    instance(vehicle)
    blob_shadow((1.25, 0.72), opacity=0.5)
