"""Works a plan (plans/nivelN.toml) out into the paths, layer switches and waves of a level."""

import tomllib
from dataclasses import dataclass
from pathlib import Path

from levels import curves, depth, walking, waves
from levels.levelfile import Point

PLANS = Path(__file__).parent / "plans"
_FINE_GAP = 6  # px between the points of a curve before it is sampled
_SEGMENT = 36  # px between vertices, unless the plan gives their number


@dataclass(frozen=True)
class Lane:
    """One path of the level."""

    vertices: list[Point]
    start_layer: int
    switches: list[tuple[int, int]]


def read_plan(number: int) -> dict:
    return tomllib.loads((PLANS / f"nivel{number}.toml").read_text(encoding="utf-8"))


def towers(plan: dict) -> list[depth.Tower]:
    return [(tuple(slot), group["layer"]) for group in plan["group"] for slot in group["slots"]]


def vertices(plan: dict, path: dict) -> list[Point]:
    stretches = plan["roads"][path["road"]]
    controls = [tuple(point) for name in stretches for point in plan["stretches"][name]]
    middle = curves.spaced(curves.rounded(controls, plan["bend"]), _FINE_GAP)
    line = curves.shifted(middle, path["lane"])
    if "ends" in path:
        line = curves.pinned(line, *path["ends"])
    if "vertices" in path:
        return walking.steadied(curves.resampled(line, path["vertices"]))
    return walking.steadied(curves.spaced(line, _SEGMENT))


def lanes(plan: dict) -> list[Lane]:
    result = []
    for number, path in enumerate(plan["paths"], 1):
        line = vertices(plan, path)
        switches = plan.get("switches", {}).get(str(number))
        if switches is None:
            switches = depth.switches(
                line, path["lane"], path["layer"], plan["layers"], towers(plan)
            )
        result.append(Lane(line, path["layer"], switches))
    return result


def releases(plan: dict) -> list[list[waves.Release]]:
    ways = _ways(plan["paths"])
    return [
        waves.releases(wave["squads"], wave.get("crowd", plan["crowd"]), ways)
        for wave in plan["wave"]
    ]


def _ways(paths: list[dict]) -> dict[str, waves.Way]:
    """Every road by its name and every path by its number."""
    numbered = list(enumerate(paths, 1))
    ways = {str(number): waves.Way([number], [number]) for number, _ in numbered}
    for road in {path["road"] for path in paths}:
        own = [(number, path) for number, path in numbered if path["road"] == road]
        walkers = [number for number, path in own if not path.get("trucks")]
        trucks = [number for number, path in own if path.get("trucks")]
        middle = [number for number, path in own if path["lane"] == 0]
        ways[road] = waves.Way(walkers, trucks or middle)
    return ways
