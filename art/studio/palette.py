"""The game's colours and the finishes they come in. A bare "rrggbb" is satin paint."""

from typing import NamedTuple

TOMATO = "e2261c"
TOMATO_DARK = "a8140f"
PULP = "f04a2a"
SEED = "ffd97a"
LEAF = "3f9b2c"
GRASS_DARK = "58a22e"
GRASS_LIGHT = "93c63e"
ROAD = "e0b877"
WOOD = "a96c36"
WOOD_DARK = "70421f"
WOOD_LIGHT = "d29a58"
YELLOW = "f2b52b"
ORANGE = "f5821f"
PINK = "f76fae"
PURPLE = "8349c4"
BLUE = "2d8fd0"
NAVY = "24407e"
CREAM = "fbf7ee"
WHITE = "ffffff"
STONE = "b5ada0"
INK = "23202b"


class Paint(NamedTuple):
    colour: str
    finish: str = "satin"


def matte(colour):
    return Paint(colour, "matte")


def gloss(colour):
    return Paint(colour, "gloss")


def metal(colour):
    return Paint(colour, "metal")


def glow(colour):
    """Unlit: shows as exactly this colour."""
    return Paint(colour, "glow")


def glass(colour):
    return Paint(colour, "glass")


GOLD = metal("ffc02e")
BRASS = metal("d99a3a")
STEEL = metal("c9d2dc")
IRON = metal("4d5563")
TOMATO_SKIN = gloss(TOMATO)


def rgb(colour):
    """The three bytes of a colour."""
    return tuple(bytes.fromhex(colour.lstrip("#")))


def linear(colour):
    """A colour as the linear RGBA that Blender works in."""
    channels = (byte / 255 for byte in rgb(colour))
    return (*(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels), 1.0)


def mix(first, second, amount):
    """The colour `amount` (0 to 1) of the way from one colour to another."""
    return bytes(round(a + (b - a) * amount) for a, b in zip(rgb(first), rgb(second))).hex()
