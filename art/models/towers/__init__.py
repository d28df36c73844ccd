"""The five towers, at levels 1 to 5.

Each module has `stand(level)`, the part that stays put, and `head(level)`, the part that moves.
"""

from models.towers import jet, launcher, machine_gun, mortar, scatterer
from studio.shapes import ORIGIN, group

KINDS = {"metralleta": machine_gun, "chorro": jet, "area": scatterer, "mortero": mortar,
         "misil": launcher}
TURRETS = ("metralleta", "chorro", "misil")


def tower(kind, level, heading=-35, at=ORIGIN, scale=1):
    """A whole tower at rest, about 1 wide, standing on `at`. Turrets turn to `heading`."""
    with group(at, scale=scale):
        KINDS[kind].stand(level)
        with group(rot=(0, 0, heading if kind in TURRETS else 0)):
            KINDS[kind].head(level)
