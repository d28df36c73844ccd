"""The level files. One that breaks a rule is not written."""

from functools import partial

from levels import checks, design, levelfile, writer
from studio.target import Target


def targets() -> list[Target]:
    return [Target(f"niveles/nivel{n}", partial(_write, n)) for n in levelfile.NUMBERS]


def _write(number: int, _draft: bool) -> None:
    text = writer.level_text(number, design.read_plan(number))
    if faults := checks.faults(levelfile.parse(number, text)):
        raise ValueError("\n  ".join([f"level {number}:", *faults]))
    levelfile.FOLDER.mkdir(parents=True, exist_ok=True)
    levelfile.file_of(number).write_text(text, encoding="utf-8")
