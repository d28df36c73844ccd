"""A run sheet and a fall sheet for every enemy."""

from models.people.looks import CAST
from models.trucks.fleet import FLEET
from studio.blender import blender_target

FOLDER = "animaciones/enemigos"


def targets():
    found = []
    for (kind, level, colour), look in CAST.items():
        folder = f"{FOLDER}/{kind}/nivel{level}/{colour}"
        found += [blender_target(f"{folder}/correr", "sprites.enemies.people:run_sheet", look),
                  blender_target(f"{folder}/muerte", "sprites.enemies.people:fall_sheet", look)]
    for level in FLEET:
        folder = f"{FOLDER}/camion/nivel{level}/normal"
        found += [blender_target(f"{folder}/correr", "sprites.enemies.trucks:run_sheet", level),
                  blender_target(f"{folder}/muerte", "sprites.enemies.trucks:wreck_sheet", level)]
    return found
