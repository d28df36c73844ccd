"""The towers' sheets: turrets in every direction, the scatterer's spin, the mortar's kick."""

from functools import partial

from PIL import Image

from models.towers import KINDS, mortar, scatterer
from models.towers.parts import plinth_radius
from sprites.enemies.finish import calmed
from studio.inking import inked, shade
from studio.render import render_frames
from studio.shapes import group, instance, prototype
from studio.sheets import frame_name, write_sheet
from studio.softboxes import add_softboxes
from studio.view import DEPTH_SCALE, PIXELS_PER_UNIT, directions, facing

BOX = (303, 290)
JET_BOXES = {3: (317, 303), 4: (317, 303), 5: (314, 308)}
# Pixels worth rendering to each side of the tower's foot, above it and below it.
ASIDE, ABOVE, BELOW = 86, 145, 44
SAMPLES = 36
SHADOW_OPACITY = 0.34
TURRET_DIRECTIONS = 32

SPIN_UP_FRAMES, FULL_SPIN_FRAMES, SLOW_DOWN_FRAMES = 21, 18, 22
# Degrees a frame: any faster and the ride's stripes would seem to run backwards.
FULL_SPEED = 15
# Getting up to speed takes this many degrees, and so does stopping.
RUN_UP = 180

# The barrel's length, the tomato's rise and the smoke's age. The shell leaves on the third.
MORTAR_REST = (1.0, 1.0, 0.0)
MORTAR_CHARGE = (MORTAR_REST, (0.8, 0.75, 0.0), (1.24, 0.0, 0.12), (1.17, 0.0, 0.35),
                 (0.92, 0.0, 0.55), (0.96, 0.0, 0.75), (1.03, 0.0, 0.0), (1.0, 0.2, 0.0),
                 (1.0, 0.55, 0.0), (1.0, 0.9, 0.0), (1.0, 1.12, 0.0), MORTAR_REST)


def make_turret(name, draft, kind, level):
    head = prototype(KINDS[kind].head, level)
    poses = [(facing(angle),) for angle in directions(TURRET_DIRECTIONS)]
    frames = _render(kind, level, lambda turn: instance(head, rot=(0, 0, turn)), poses, draft)
    write_sheet(name, frames, dither=0)


def make_scatterer(name, draft, kind, level):
    def head(turn, speed):
        with group(rot=(0, 0, turn)):
            scatterer.head(level, speed)

    burst = list(_burst())
    poses = [(round(turn) % scatterer.SYMMETRY, speed) for _, turn, speed in burst]
    frames = _render(kind, level, head, poses, draft)
    names = [f"{part}/{frame_name(number)}" for number, (part, _, _) in enumerate(burst, start=1)]
    write_sheet(name, dict(zip(names, frames)), dither=0)


def make_mortar(name, draft, kind, level):
    frames = _render(kind, level, partial(mortar.head, level), MORTAR_CHARGE, draft)
    write_sheet(name, frames, dither=0)


def _burst():
    """The sub-animation, turn and speed of each frame of the scatterer, in order of play."""
    for index in range(SPIN_UP_FRAMES):
        speed = index / SPIN_UP_FRAMES
        yield "Aceleracion", RUN_UP * speed ** 2, speed
    for index in range(FULL_SPIN_FRAMES):
        yield "Vuelta", FULL_SPEED * index, 1.0
    # The battle stops one frame short of the end, so the last two are both at rest.
    for index in range(SLOW_DOWN_FRAMES):
        speed = max(1 - index / (SLOW_DOWN_FRAMES - 2), 0.0)
        yield "Deceleracion", -RUN_UP * speed ** 2, speed


def _render(kind, level, head, poses, draft):
    """A frame for each pose, which holds the arguments of `head`. Equal poses share a picture."""
    add_softboxes()
    stand = prototype(KINDS[kind].stand, level)

    def frame(pose):
        instance(stand)
        head(*pose)

    box = JET_BOXES.get(level, BOX) if kind == "chorro" else BOX
    x, y = box[0] // 2, box[1] // 2
    distinct = list(dict.fromkeys(poses))
    pictures = render_frames([partial(frame, pose) for pose in distinct], box,
                             (x - ASIDE, y - ABOVE, x + ASIDE, y + BELOW), draft=draft,
                             samples=SAMPLES)
    radius = plinth_radius(level) * PIXELS_PER_UNIT
    shadow = shade(box, (x + 7, y - 3), (radius + 9, radius * DEPTH_SCALE + 1), SHADOW_OPACITY)
    pictures = [Image.alpha_composite(shadow, inked(calmed(picture))) for picture in pictures]
    return [pictures[distinct.index(pose)] for pose in poses]
