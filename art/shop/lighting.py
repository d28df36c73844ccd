"""The shop is seen from lower down than a battle is, so its sun is lower too."""

from studio import scene
from studio.softboxes import add_softboxes

ELEVATION = 20
SUN_FROM_ZENITH, SUN_AZIMUTH = 48, -38


def light_shop():
    scene.aim_sun(SUN_FROM_ZENITH, SUN_AZIMUTH)
    add_softboxes()
