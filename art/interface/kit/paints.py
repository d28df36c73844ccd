"""The finishes of the interface."""

from dataclasses import dataclass

INK = "#3a160b"


@dataclass(frozen=True)
class Paint:
    """A colour that runs from `top` to `bottom`; `side` is its tone in the shade."""
    top: str
    bottom: str
    side: str
    gloss: float = 0.7
    grain: float = 0.0


RED = Paint("#ff5a3a", "#d81a14", "#8e0f10")
JUICE = Paint("#ff6a38", "#e61610", "#8c0a0e", gloss=1.0)
WINE = Paint("#8e1414", "#b3201a", "#560a0c", gloss=0.2)
GREEN = Paint("#84d532", "#2c9420", "#1d6418")
LEAF = Paint("#74cc38", "#2f8f26", "#195a18", gloss=0.35)
GOLD = Paint("#ffe95c", "#f7a511", "#b05e08", gloss=0.9)
ORANGE = Paint("#ffb53a", "#ee6f12", "#a33f08")
BLUE = Paint("#5cc6f7", "#1f7fd0", "#14508f")
SKY = Paint("#7fd0fa", "#e6f8ff", "#3d86b8", gloss=0.2)
NAVY = Paint("#174272", "#0f2c52", "#081a33", gloss=0.1)
PURPLE = Paint("#b874f0", "#7434c0", "#451c7c")
CREAM = Paint("#ffffff", "#fbe9c4", "#c9965c", gloss=0.4)
STEEL = Paint("#f0f5fa", "#93a2b6", "#525d72", gloss=0.9)
SLATE = Paint("#8492ad", "#525c78", "#2d3349", gloss=0.4)
WOOD = Paint("#e6a75a", "#bd7834", "#74401a", gloss=0.2, grain=0.2)
WALNUT = Paint("#8f5429", "#6d3a1b", "#3f1e0d", gloss=0.06, grain=0.2)
COCOA = Paint("#45200f", "#633218", "#220d05", gloss=0.1)
BURLAP = Paint("#f7d79a", "#d29a50", "#8c5724", gloss=0.1)
PARCHMENT = Paint("#fffdf2", "#ffe7b0", "#b98648", gloss=0.2)
PLUM = Paint("#37185c", "#552a86", "#1b0a33", gloss=0.1)
TEAL = Paint("#46dcc4", "#129488", "#0a5a58")

TOWERS = {"metralleta": RED, "chorro": BLUE, "area": PURPLE, "mortero": ORANGE, "misil": TEAL}
