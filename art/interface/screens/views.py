"""Views of the battlefields for the level select, cut from the finished backgrounds."""

import math
from functools import cache, partial

import numpy as np
from PIL import Image
from scipy import ndimage

from interface.picture import Picture
from interface.props import TOWER_KINDS
from interface.screens import level_select
from levels import levelfile
from studio.sheets import frame_name, read_sheet
from studio.target import ASSETS

LEVELS_PER_WORLD = 5
# The level that stands for each world.
WORLD_LEVELS = (1, 9, 12)
# How many pixels of the background a view is wide.
TILE_SPAN, WORLD_SPAN, PANEL_SPAN = 1150, 1500, 2600
SURVEY_STEP = 16
COLOUR_STEP = 40
ROAD_APPEAL = 2.0
RUNNERS = ("cabezon/nivel1/azulito", "tirillas/nivel1/normal", "cabezon/nivel1/rosita",
           "cabezon/nivel1/naranja", "tirillas/nivel1/rosita")
RUNNER_SPACING = 7
DIRECTION_STEP = 22.5

_sheet = cache(read_sheet)


def _liveliest(ground, level, size):
    """The box of a size that holds most road and most rare colours, which landmarks have."""
    cells = np.asarray(ground.reduce(SURVEY_STEP)) // COLOUR_STEP
    _, kinds, counts = np.unique(cells.reshape(-1, 3), axis=0, return_inverse=True,
                                 return_counts=True)
    appeal = -np.log(counts[kinds] / kinds.size).reshape(cells.shape[:2])
    for x, y in (point for path in level.paths for point in path):
        if 0 <= x < ground.width and 0 <= y < ground.height:
            appeal[int(y) // SURVEY_STEP, int(x) // SURVEY_STEP] += ROAD_APPEAL
    width, height = size
    appeal = ndimage.gaussian_filter(appeal, width / SURVEY_STEP / 5)
    row, column = np.unravel_index(appeal.argmax(), appeal.shape)
    left = np.clip(column * SURVEY_STEP - width / 2, 0, ground.width - width)
    top = np.clip(row * SURVEY_STEP - height / 2, 0, ground.height - height)
    return left, top, left + width, top + height


def _figures(level):
    """The sprites and places of a battle in progress."""
    for index, slot in enumerate(level.slots[::2]):
        kind = TOWER_KINDS[index % len(TOWER_KINDS)]
        rank = 2 + (level.number - 1) // LEVELS_PER_WORLD
        frames = _sheet(f"animaciones/torres/{kind}/nivel{rank}/{kind}")
        yield list(frames.values())[-len(frames) // 8], slot
    for number, path in enumerate(level.paths):
        stride = RUNNER_SPACING * len(level.paths)
        for step in range(RUNNER_SPACING * number, len(path) - 1, stride):
            (x, y), (next_x, next_y) = path[step:step + 2]
            turns = round(math.degrees(math.atan2(y - next_y, next_x - x)) / DIRECTION_STEP)
            frames = _sheet(f"animaciones/enemigos/{RUNNERS[step % len(RUNNERS)]}/correr")
            yield frames[frame_name(1, turns * DIRECTION_STEP % 360)], (x, y)


def view(canvas, number, opening, span, peopled):
    y, width, height = opening
    level = levelfile.load(number)
    ground = Image.open(ASSETS / level.fields["fondo"]).convert("RGB")
    span = min(span, ground.width, ground.height * width // height)
    crop = _liveliest(ground, level, (span, span * height // width))
    if peopled:
        for sprite, (across, down) in sorted(_figures(level), key=lambda figure: figure[1][1]):
            corner = round(across - sprite.width / 2), round(down - sprite.height / 2)
            ground.paste(sprite, corner, sprite)
    cut = ground.resize((2 * width, 2 * height), Image.LANCZOS, crop)
    with canvas.at(0, y):
        canvas.picture(cut, width, height, within=level_select.window((0, width, height)))


def pictures():
    world_view = partial(view, opening=level_select.WORLD_WINDOW, span=WORLD_SPAN, peopled=True)
    tile_view = partial(view, opening=level_select.TILE_WINDOW, span=TILE_SPAN, peopled=True)
    map_view = partial(view, opening=level_select.PANEL_WINDOW, span=PANEL_SPAN, peopled=False)
    found = [Picture(f"niveles/mundos/mundo{world}", level_select.WORLD,
                     partial(world_view, number=number), busy=True)
             for world, number in enumerate(WORLD_LEVELS, 1)]
    for number in levelfile.NUMBERS:
        world, position = divmod(number - 1, LEVELS_PER_WORLD)
        found += [Picture(f"niveles/niveles/nivel{world + 1}-{position + 1}", level_select.TILE,
                          partial(tile_view, number=number), busy=True),
                  Picture(f"niveles/dificultad/nivel{number}", level_select.PANEL,
                          partial(map_view, number=number), busy=True)]
    return found
