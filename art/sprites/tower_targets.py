"""The rendered sheets of towers, slot flags, shots and the loading tomato."""

from studio.blender import blender_target

LEVELS = range(1, 6)
TOWER_MAKERS = {"metralleta": "make_turret", "chorro": "make_turret", "misil": "make_turret",
                "area": "make_scatterer", "mortero": "make_mortar"}
GROUND_KINDS = ("tierra", "cemento", "ladrillo")
# The jet's shots are liquid, and are painted with the splashes.
SHOT_LEVELS = {"metralleta": (*LEVELS, "5l"), "area": LEVELS, "mortero": LEVELS, "misil": LEVELS}


def targets():
    return [
        blender_target("animaciones/cargando/tomate", "sprites.loading:make"),
        *(blender_target(f"animaciones/torres/{kind}/nivel{level}/{kind}",
                         f"sprites.towers:{maker}", kind, level)
          for kind, maker in TOWER_MAKERS.items() for level in LEVELS),
        *(blender_target(f"animaciones/torres/bandera/{ground}", "sprites.flags:make", ground)
          for ground in GROUND_KINDS),
        *(blender_target(f"animaciones/proyectiles/{kind}/nivel{level}/disparo",
                         "sprites.shots:make", kind, level)
          for kind, levels in SHOT_LEVELS.items() for level in levels),
    ]
