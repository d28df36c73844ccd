"""What lies behind the main menu and the loading screen."""

import random

import numpy as np
from PIL import Image

from interface.kit import ornaments, relief
from interface.kit.paints import JUICE, Paint
from interface.kit.shapes import box, disc, moved, oval, path
from interface.picture import Picture
from interface.props import prop
from studio.target import ASSETS

SCREEN = (3000, 1536)
SKY = ((0, "#1673d6"), (0.3, "#35a6f0"), (0.58, "#8fdcfa"), (0.8, "#fff3cf"), (1, "#ffe0a0"))
CLOUD = Paint("#ffffff", "#e4f2ff", "#8fb8ea", gloss=0)
# Seed, place and scale.
CLOUDS = ((1, -760, -560, 0.6), (2, 1080, -480, 0.66), (5, -1300, -40, 1.05), (6, 1330, 150, 1.1),
          (7, -470, 270, 1.2), (8, 520, 290, 1.25), (4, 960, 300, 0.9))
# From the farthest: the height of the crest, its swell, and the land's and the trees' paint.
HILLS = ((330, 80, Paint("#6fb8e0", "#bfe8d8", "#5898d0", gloss=0), None),
         (430, 48, Paint("#a5d98c", "#cfe89a", "#74b584", gloss=0),
          Paint("#86cb84", "#6fbb7c", "#519c74", gloss=0)),
         (540, 34, Paint("#93d04c", "#62b035", "#4c9634", gloss=0),
          Paint("#6cc043", "#479f36", "#2c7534", gloss=0)))
# The two ends of a garland, and its sag.
BEHIND_TITLE = ((-1540, -490), (-500, -350), 105)
ACROSS_CORNER = ((-1540, -300), (-560, -800), 150)
RAYS = 18
RAY_COLOUR = "#fffbe0"
HALO = ((0, "#d9f6ff"), (0.16, "#7fd6fb"), (0.42, "#2fa0ee"), (0.75, "#1668cc"), (1, "#124aa8"))
# Place, size and heading of the tomatoes in flight.
MENU_VOLLEY = ((-780, -110, 96, 58), (-420, 40, 74, 48), (830, -70, 112, -58), (470, 50, 76, -46),
               (1130, -130, 72, -66))
LOADING_VOLLEY = ((-640, -290, 130, -68), (-860, 130, 190, -102), (-1240, -110, 120, -88),
                  (660, -330, 110, 66), (830, 60, 170, 98), (1220, 240, 140, 104),
                  (-500, 330, 90, -130), (520, 340, 100, 128))


def _blend(stops, position):
    places, colours = zip(*stops)
    channels = np.array([relief.rgb(colour) for colour in colours]).T
    return np.dstack([np.interp(position, places, channel) for channel in channels])


def _grid(canvas):
    y, x = np.mgrid[:canvas.height, :canvas.width].astype(np.float32)
    return x - canvas.width / 2, y - canvas.height / 2


def _fill(canvas, colours):
    canvas.picture(Image.fromarray((colours * 255 + 0.5).astype(np.uint8)), canvas.width,
                   canvas.height)


def _cloud(canvas, seed):
    chance = random.Random(seed)
    for floor, reach, size in ((-22, 130, 105), (24, 215, 72)):
        puffs = [box(0, floor + 16, 2 * reach + 60, 56, 28)]
        for step in np.linspace(-1, 1, 3 if size > 100 else 5):
            radius = size * chance.uniform(0.8, 1.1) * (1 - 0.42 * abs(step))
            puffs.append(disc(step * reach + chance.uniform(-14, 14), floor + 44 - radius, radius))
        canvas.solid("".join(puffs), CLOUD, bevel=52, line=0)


def _hill(canvas, seed, crest, swell, land, foliage):
    chance = random.Random(seed)
    phase = chance.uniform(0, 6)

    def height(x):
        return crest - swell * (np.sin(x / 210 + phase) * 0.6 + np.sin(x / 390 + 2 * phase))

    ridge = " L".join(f"{x} {height(x):.1f}" for x in range(-1600, 1601, 16))
    canvas.solid(path(f"M-1600 900 L{ridge} L1600 900Z"), land, bevel=40, line=0)
    if foliage:
        size, trees = (crest - 300) / 8, []
        for x in (chance.uniform(-1500, 1500) for _ in range(26)):
            y = height(x) + chance.uniform(0, 50)
            trees += [oval(x, y - size * 0.6, size, size * 1.15), disc(x + size, y, size * 0.7),
                      disc(x - size * 0.9, y, size * 0.6)]
        canvas.solid("".join(trees), foliage, bevel=size * 0.8, line=0)


def sky(canvas):
    _fill(canvas, _blend(SKY, _grid(canvas)[1] / canvas.height + 0.5))
    for seed, x, y, scale in CLOUDS:
        with canvas.at(x, y, scale):
            _cloud(canvas, seed)
    for seed, hill in enumerate(HILLS):
        _hill(canvas, seed, *hill)
    _garlands(canvas, BEHIND_TITLE)
    _volley(canvas, MENU_VOLLEY)


def _garlands(canvas, cord):
    for mirror in (False, True):
        with canvas.at(mirror=mirror):
            ornaments.bunting(canvas, *cord, count=12, scale=1.1)


def _volley(canvas, tomatoes):
    for x, y, size, heading in tomatoes:
        with canvas.at(x, y, size / 100, heading):
            for length in (150, 210, 280):
                canvas.tint(path(f"M-44 0 Q-34 {length / 2} 0 {length} Q34 {length / 2} 44 0Z"),
                            "white", 0.2, blur=3)
            drops = disc(-20, 84, 8) + disc(16, 118, 6) + disc(-6, 160, 4.5)
            canvas.solid(drops, JUICE, bevel=6, line=0)
        prop(canvas, "tomato", x, y, size, turn=heading / 2, line=0, shadow=0)


def rays(canvas):
    """They fade out before the edge, which a large screen would otherwise show."""
    x, y = _grid(canvas)
    distance = np.hypot(x, y)
    reach = np.clip(1 - distance / (canvas.height / 2), 0, 1)
    beams = np.clip(0.5 + np.cos(np.arctan2(x, y) * RAYS) * distance / RAYS / 5, 0, 1)
    alpha = 0.3 * beams * reach ** 1.3 * np.clip(distance / 160, 0, 1) + 0.42 * reach ** 9
    picture = Image.new("RGBA", (canvas.width, canvas.height), RAY_COLOUR)
    picture.putalpha(Image.fromarray((alpha * 255 + 0.5).astype(np.uint8)))
    canvas.picture(picture, canvas.width, canvas.height)


def loading(canvas):
    x, y = _grid(canvas)
    _fill(canvas, _blend(HALO, np.hypot(x, y + 0.05 * canvas.height) / 1650))
    chance = random.Random(3)
    for paint in ornaments.FLAG_PAINTS:
        places = ((chance.choice((-1, 1)) * chance.uniform(480, 1480), chance.uniform(-500, 740))
                  for _ in range(11))
        canvas.tint("".join(moved(box(0, 0, 26, 14, 3), *place, chance.uniform(0.7, 1.3),
                                  chance.uniform(0, 360)) for place in places), paint.top)
    _garlands(canvas, ACROSS_CORNER)
    _volley(canvas, LOADING_VOLLEY)
    heap = Image.open(ASSETS / "imagenes/principal/fondo/tomates.png")
    with canvas.at(0, (canvas.height - heap.height) / 2):
        canvas.picture(heap, *heap.size)


def pictures():
    return [Picture("principal/fondo/fondocielo", SCREEN, sky, exact=True),
            Picture("principal/fondo/rayos", (2731, 2556), rays, exact=True),
            Picture("cargando/fondo", SCREEN, loading, jpeg=True)]
