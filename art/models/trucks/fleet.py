"""What sets each truck apart."""

from dataclasses import dataclass

from models.people.looks import CAST
from studio.palette import CREAM, GOLD, STEEL, Paint, gloss


@dataclass(frozen=True)
class Truck:
    """`body` and `extras` name functions of bodywork.py; `riders` are (look, x, y) on the bed."""

    paint: Paint
    trim: Paint
    wheel: float
    axles: tuple
    body: str
    extras: tuple
    riders: tuple
    rider_size: float
    bonnet: bool = True


def _seated(seats, *keys):
    looks = (CAST[key if len(key) == 3 else (*key, "normal")] for key in keys)
    return tuple((look, *seat) for look, seat in zip(looks, seats))


SIX_SEATS = tuple((x, y) for x in (-0.18, -0.53, -0.88) for y in (-0.21, 0.21))
FOUR_SEATS = ((-0.1, -0.22), (-0.22, 0.23), (-0.68, -0.23), (-0.8, 0.22))
THREE_SEATS = ((-0.22, -0.2), (-0.42, 0.22), (-0.82, -0.08))
CHILDREN = ("azulito", "rosita", "naranja", "verde", "rosita", "azulito")

FLEET = {
    1: Truck(gloss("2a93e0"), gloss(CREAM), 0.24, (0.72, -0.68), "stake_bed", ("tomato_crate",),
             _seated(SIX_SEATS, *(("cabezon", 1, colour) for colour in CHILDREN)), 0.66),
    2: Truck(gloss("ff8a1c"), gloss(CREAM), 0.25, (0.72, -0.68), "pool", ("surfboard",),
             _seated(SIX_SEATS, *[("cabezon", 2)] * 4, *[("ciclado", 2)] * 2), 0.58),
    3: Truck(gloss("9147dc"), gloss("ffd523"), 0.25, (0.72, -0.68), "stage", ("loudspeakers",),
             _seated((*SIX_SEATS[:4], (-0.9, -0.27), (-0.86, 0.14)), *[("tirillas", 2)] * 5,
                     ("tochado", 2)), 0.56, bonnet=False),
    4: Truck(gloss("ffc21c"), STEEL, 0.26, (0.74, -0.28, -0.82), "skip", ("beacons", "stacks"),
             _seated(FOUR_SEATS, *[("ciclado", 3)] * 4), 0.53, bonnet=False),
    5: Truck(gloss("33304a"), GOLD, 0.33, (0.7, -0.66), "fortress",
             ("bull_horns", "stacks", "plough"),
             _seated(THREE_SEATS, *[("tochado", 3)] * 3), 0.43),
}
