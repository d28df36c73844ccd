"""Spells a plan out as the assignment lines of a level file."""

from levels import design

_WAVE_LISTS = {
    "frecuencias": "interval",
    "tipos": "enemy_class",
    "niveles": "level",
    "colores": "colour",
    "caminos": "path",
}


def level_text(number: int, plan: dict) -> str:
    sections = (_world(number, plan), _slots(plan), _paths(plan), _waves(plan))
    return "\n".join(
        "".join(f"infoNivel.{field} = {_spelled(value)}\n" for field, value in section)
        for section in sections
    )


def _spelled(value) -> str:
    if isinstance(value, list):
        return "{" + ", ".join(map(_spelled, value)) + "}"
    return f'"{value}"' if isinstance(value, str) else str(value)


def _columns(names: tuple[str, ...], rows: list):
    for index, name in enumerate(names):
        yield name, [row[index] for row in rows]


def _pair_lists(names: tuple[str, str], lists: list[list]):
    """Two fields that hold, for each list of pairs that is not empty, one column each."""
    for name in names:
        yield name, []
    for number, pairs in enumerate(lists, 1):
        if pairs:
            yield from _columns(tuple(f"{name}[{number}]" for name in names), pairs)


def _world(number: int, plan: dict):
    yield "fondo", f"imagenes/escenarios/escenario{number}.jpg"
    yield from zip(("fondoW", "fondoH"), plan["size"])
    yield from _columns(("xMin", "xMax", "yMin", "yMax"), plan["no_splash"])
    yield from _columns(("exclamacionesX", "exclamacionesY"), plan["marks"])
    yield "capas", plan["layers"]
    yield "recursos", plan["money"]
    yield "vidaTotal", plan["lives"]
    yield "monedasPartida", plan["reward"]


def _slots(plan: dict):
    yield "tipoHueco", plan["ground"]
    yield "rTorreCapa", [group["layer"] for group in plan["group"]]
    yield from _pair_lists(("huecosX", "huecosY"), [group["slots"] for group in plan["group"]])


def _paths(plan: dict):
    lanes = design.lanes(plan)
    yield "rEnemigoCapa", [lane.start_layer for lane in lanes]
    yield from _pair_lists(("caminitosX", "caminitosY"), [lane.vertices for lane in lanes])
    yield from _pair_lists(
        ("caminitosCapasPto", "caminitosCapasNum"), [lane.switches for lane in lanes]
    )


def _waves(plan: dict):
    timings = [(wave["countdown"], wave["pause"]) for wave in plan["wave"]]
    yield "oleadas", []
    yield from _columns(
        ("oleadas.tiempos", "oleadas.posTiempos"), timings + plan.get("spare_timings", [])
    )
    for field in _WAVE_LISTS:
        yield f"oleadas.{field}", []
    for number, wave in enumerate(design.releases(plan), 1):
        for field, attribute in _WAVE_LISTS.items():
            yield f"oleadas.{field}[{number}]", [getattr(enemy, attribute) for enemy in wave]
