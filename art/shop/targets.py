"""The shop's rendered pictures, at the sizes its catalogue gives them."""

from studio.blender import blender_target

FOLDER = "imagenes/tpad"
WARE_WIDTH = 474
# Heights for the levels 2 to 5, and for the packs 1 to 4.
TOWER_HEIGHTS = {"metralleta": (384, 386, 391, 396), "chorro": (440, 452, 451, 462),
                 "area": (342, 342, 377, 394), "mortero": (272, 272, 272, 329),
                 "misil": (413, 416, 423, 427)}
CRATE_HEIGHTS = (463, 466, 470, 541)
PACK_HEIGHTS = {"monedas": (326, 350, 398, 460), "diamantes": (302, 355, 422, 465)}
ICON_SIZES = {"metralleta": (114, 115), "chorro": (91, 88), "area": (79, 124),
              "mortero": (115, 120), "misil": (102, 73), "monedas": (109, 93),
              "diamantes": (78, 96)}


def _target(name, function, *args):
    return blender_target(f"{FOLDER}/{name}", f"shop.{function}", *args)


def targets():
    return [
        *(_target(f"torres/{kind}nl{level}", "wares:make_tower", (WARE_WIDTH, height), kind, level)
          for kind, heights in TOWER_HEIGHTS.items() for level, height in enumerate(heights, 2)),
        *(_target(f"torres/cajanl{level}", "wares:make_crate", (WARE_WIDTH, height), level)
          for level, height in enumerate(CRATE_HEIGHTS, 2)),
        *(_target(f"packs/{kind}{slot}", "wares:make_pack", (WARE_WIDTH, height), kind, slot)
          for kind, heights in PACK_HEIGHTS.items() for slot, height in enumerate(heights, 1)),
        *(_target(f"iconos/{kind}", "icons:make", size, kind) for kind, size in ICON_SIZES.items()),
        _target("escenariotienda", "sceneries:make", "stall"),
        _target("escenariopacks", "sceneries:make", "treasury"),
        _target("ficha/siluetas", "silhouettes:make"),
    ]
