"""A target is one thing that art/build can remake by name."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ART = Path(__file__).resolve().parent.parent
ASSETS = ART.parent / "assets"
CACHE = ART / ".cache"


@dataclass(frozen=True)
class Target:
    """`name` is the path under assets/ without extension; `make(draft)` writes the files."""

    name: str
    make: Callable[[bool], None]
