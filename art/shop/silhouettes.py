"""The five classes of enemy down the side of the damage card, in its pale blue."""

from functools import partial

from PIL import Image, ImageOps

from models.people import poses
from models.people.figure import figure
from models.people.looks import CAST
from models.trucks import truck
from models.trucks.fleet import FLEET
from shop.lighting import light_shop
from studio import scene
from studio.pictures import save_png, visible_box
from studio.render import render_fitted
from studio.shapes import group

SIZE = (404, 899)
ROW_PITCH = 182
ELEVATION = 10
HEADING, TRUCK_HEADING = -58, -24
STRIDE = 0.2
SHADOWS, MIDTONES, HIGHLIGHTS = "#1f4f96", "#58a8e8", "#e6f6ff"
# From the top row down: the look, and its height on the card.
PEOPLE = ((("cabezon", 1, "azulito"), 142), (("tirillas", 1, "normal"), 164),
          (("ciclado", 1, "normal"), 158), (("tochado", 1, "normal"), 168))
TRUCK_HEIGHT = 162


def make(name, draft):
    light_shop()
    rows = [(partial(_runner, CAST[key]), height) for key, height in PEOPLE]
    rows.append((_truck, TRUCK_HEIGHT))
    card = Image.new("RGBA", SIZE)
    for row, (build, height) in enumerate(rows):
        scene.clear()
        build()
        picture = _tinted(render_fitted((SIZE[0], height), 0.01, ELEVATION, draft=draft))
        card.alpha_composite(picture, ((SIZE[0] - picture.width) // 2,
                                       (SIZE[1] - picture.height) // 2 + (row - 2) * ROW_PITCH))
    save_png(card, name)


def _runner(look):
    with group(rot=(0, 0, HEADING)):
        figure(look, poses.run(look, STRIDE))


def _truck():
    with group(rot=(0, 0, TRUCK_HEADING)):
        truck.on_the_road(FLEET[1])
        truck.passengers(FLEET[1], TRUCK_HEADING)


def _tinted(picture):
    tinted = ImageOps.colorize(picture.convert("L"), SHADOWS, HIGHLIGHTS, MIDTONES)
    tinted.putalpha(picture.getchannel("A"))
    return tinted.crop(visible_box(tinted))
