"""Who is in the cast: the four builds, and what each level and colour wears."""

from dataclasses import dataclass

from studio.palette import CREAM, NAVY, ORANGE, PINK, PURPLE, TOMATO


@dataclass(frozen=True)
class Build:
    """Lengths and radii in scene units. Points are (x, y, z) from the hips, for the left side."""

    head: tuple
    neck: tuple
    shoulder: tuple
    hip_width: float
    leg: float
    leg_radius: float
    foot: float
    arm: float
    arm_radius: float
    hand: float
    seat: float


BUILDS = {
    "cabezon": Build(head=(0.29, 0.31, 0.28), neck=(0.02, 0, 0.53), shoulder=(0, 0.15, 0.23),
                     hip_width=0.075, leg=0.27, leg_radius=0.052, foot=0.1, arm=0.22,
                     arm_radius=0.043, hand=0.062, seat=0.1),
    "tirillas": Build(head=(0.175, 0.175, 0.21), neck=(0.04, 0, 0.58), shoulder=(0, 0.11, 0.29),
                      hip_width=0.055, leg=0.55, leg_radius=0.036, foot=0.125, arm=0.38,
                      arm_radius=0.03, hand=0.058, seat=0.08),
    "ciclado": Build(head=(0.175, 0.175, 0.185), neck=(0.08, 0, 0.72), shoulder=(0, 0.3, 0.45),
                     hip_width=0.085, leg=0.36, leg_radius=0.062, foot=0.1, arm=0.46,
                     arm_radius=0.075, hand=0.095, seat=0.11),
    "tochado": Build(head=(0.235, 0.25, 0.225), neck=(0.13, 0, 0.95), shoulder=(0, 0.38, 0.62),
                     hip_width=0.2, leg=0.38, leg_radius=0.125, foot=0.18, arm=0.52,
                     arm_radius=0.115, hand=0.145, seat=0.18),
}

FAIR = "ffc59a"
TANNED = "e89c62"
BROWN = "b06f43"
BLOND = "ffcf3a"
GINGER = "e8661a"
CHESTNUT = "6b3718"
BLACK = "2b2233"
SKY = "2a9df0"
LIME = "27b24a"
LEMON = "ffd523"
TEAL = "12b8b4"


@dataclass(frozen=True)
class Look:
    """`on_head` and `on_body` name functions of hair.py and outfits.py; `hat` one of hats.py;
    `left` and `right` those of props.py."""

    kind: str
    size: float
    skin: str
    hair: str
    shirt: str
    shorts: str
    shoes: str
    on_head: tuple = ()
    on_body: tuple = ()
    hat: str = ""
    left: str = ""
    right: str = ""
    girl: bool = False
    fierce: bool = False

    @property
    def build(self):
        return BUILDS[self.kind]


CAST = {
    ("cabezon", 1, "azulito"): Look("cabezon", 0.94, FAIR, CHESTNUT, SKY, CREAM, NAVY,
                                    ("quiff",), ("neckerchief",), "peaked_cap"),
    ("cabezon", 1, "rosita"): Look("cabezon", 0.94, FAIR, BLOND, PINK, CREAM, PINK,
                                   ("pigtails",), ("neckerchief",), girl=True),
    ("cabezon", 1, "naranja"): Look("cabezon", 0.98, TANNED, BLACK, ORANGE, NAVY, CREAM,
                                    ("crop",), ("neckerchief",), "bucket_hat", fierce=True),
    ("cabezon", 1, "verde"): Look("cabezon", 0.98, BROWN, BLACK, LIME, CREAM, LIME,
                                  ("curls", "headband"), ("neckerchief",), fierce=True),
    ("cabezon", 2, "normal"): Look("cabezon", 1.06, FAIR, CHESTNUT, PURPLE, PURPLE, TEAL,
                                   ("swim_cap", "diving_mask"), ("duck_float",)),
    ("cabezon", 3, "normal"): Look("cabezon", 1.15, FAIR, BLACK, NAVY, CREAM, CHESTNUT,
                                   ("crop", "moustache"), ("neckerchief",), "saucepan",
                                   "pot_lid", "spoon", fierce=True),
    ("tirillas", 1, "normal"): Look("tirillas", 0.94, FAIR, GINGER, LEMON, NAVY, CREAM,
                                    ("spikes", "headband"), ("race_number",)),
    ("tirillas", 1, "rosita"): Look("tirillas", 0.97, TANNED, CHESTNUT, PINK, PURPLE, PINK,
                                    ("ponytail", "headband"), ("race_number",), girl=True),
    ("tirillas", 2, "normal"): Look("tirillas", 1.03, FAIR, BLACK, TEAL, TEAL, ORANGE,
                                    ("crop", "goggles"), ("stripes",), "propeller_cap"),
    ("tirillas", 3, "normal"): Look("tirillas", 1.12, TANNED, BLACK, PURPLE, BLACK, LEMON,
                                    ("crop", "sunglasses"), ("rocket",), "racing_helmet",
                                    fierce=True),
    ("ciclado", 1, "normal"): Look("ciclado", 1.0, TANNED, BLOND, "1673e6", BLACK, CREAM,
                                   ("crop", "pompadour", "sunglasses"), fierce=True),
    ("ciclado", 2, "normal"): Look("ciclado", 1.08, BROWN, LEMON, LIME, BLACK, LEMON,
                                   ("mohawk", "goggles"), ("champion_belt",), "",
                                   "dumbbell", "dumbbell", fierce=True),
    ("ciclado", 3, "normal"): Look("ciclado", 1.17, TANNED, BLACK, NAVY, SKY, LEMON,
                                   ("crop",), ("champion_belt", "pauldrons"), "crested_helmet",
                                   "boxing_glove", "boxing_glove", fierce=True),
    ("tochado", 1, "normal"): Look("tochado", 0.94, FAIR, BLACK, CREAM, NAVY, CHESTNUT,
                                   ("crop", "moustache"), ("sash", "braces"), "beret",
                                   right="loaf"),
    ("tochado", 2, "normal"): Look("tochado", 1.02, FAIR, GINGER, SKY, NAVY, BLACK,
                                   ("crop", "beard"), ("barrel",), "melon", right="mallet",
                                   fierce=True),
    ("tochado", 3, "normal"): Look("tochado", 1.22, TANNED, BLACK, "4a2a86", BLACK, TOMATO,
                                   ("crop", "beard"), ("champion_belt", "pauldrons", "cape"),
                                   "horned_helmet", "paella_pan", "ham", fierce=True),
}
