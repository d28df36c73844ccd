"""Every picture of the interface."""

from interface.screens import (backdrops, damage_card, hud, level_select, main_menu, options,
                               results, ring, shop, stars, title, views)

SCREENS = (backdrops, title, main_menu, hud, ring, stars, level_select, views, options, results,
           shop, damage_card)


def targets():
    return [picture.target() for screen in SCREENS for picture in screen.pictures()]
