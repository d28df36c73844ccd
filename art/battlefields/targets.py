"""The backgrounds and the grounds under the towers."""
from functools import partial

from battlefields.highlight import highlight
from studio.blender import blender_target
from studio.target import Target

FOLDER = "imagenes/escenarios/"
WORLDS = ("park", "streets", "mountains")
LEVELS_PER_WORLD = 5
SLOT_GROUNDS = ("tierra", "cemento", "ladrillo")
HIGHLIGHT = FOLDER + "hueco_tierra_rojo"


def staging_module(number):
    world = WORLDS[(number - 1) // LEVELS_PER_WORLD]
    return f"battlefields.{world}.level{number}"


def targets():
    levels = range(1, len(WORLDS) * LEVELS_PER_WORLD + 1)
    return [*(blender_target(f"{FOLDER}escenario{number}", "battlefields.render:battlefield",
                             number, staging_module(number)) for number in levels),
            *(blender_target(f"{FOLDER}hueco_{kind}", "battlefields.slots:slot_ground", kind)
              for kind in SLOT_GROUNDS),
            Target(HIGHLIGHT, partial(highlight, HIGHLIGHT))]
