"""The mascots and hands of the tutorials, the scenery of the main menu, and the icon."""

from studio.blender import blender_target

DIALOGUE = "imagenes/dialogos/"
COVER = "imagenes/principal/fondo/"
ICON = "imagenes/icono"
HANDS = {"manodcha": 0, "manoarba": 90, "manoizda": 180, "manoabjo": 270}
SCENERY = {"edifizda": "left_street", "edifdcha": "right_street", "camion": "party_truck",
           "tomates": "tomato_bank"}


def targets():
    return [
        *(blender_target(DIALOGUE + who, f"illustrations.dialogue:{who}")
          for who in ("rubico", "rubica")),
        *(blender_target(DIALOGUE + name, "illustrations.dialogue:hand", angle)
          for name, angle in HANDS.items()),
        *(blender_target(COVER + name, f"illustrations.cover:{function}")
          for name, function in SCENERY.items()),
        blender_target(ICON, "illustrations.icon:icon"),
    ]
