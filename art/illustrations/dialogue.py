"""The speakers of the tutorials, and the hand that points things out."""

from illustrations.finish import illustrate
from models.mascots import figures, glove
from studio.palette import GOLD, TOMATO, gloss
from studio.shapes import group, rod, sphere

SPEAKER_SIZE = (886, 480)
SPEAKER_ZOOM = 1.74
# The speech bubble and its tail cover the inner quarter of the picture.
AWAY_FROM_BUBBLE = 0.68
TURN_TO_BUBBLE = 12
HAND_SIZE = (335, 181)
HAND_MIDDLE = (0.79, 0, 0.21)
HAND_ZOOM = 1.08


def rubico(name, draft):
    _speaker(name, draft, figures.rubico, 1)


def rubica(name, draft):
    _speaker(name, draft, figures.rubica, -1)


def hand(name, draft, angle):
    """Points `angle` degrees anticlockwise from the right, thumb up or to the left."""
    with group(rot=(0, -angle, 0), scale=(1, 1, -1 if angle == 180 else 1)), \
            group([-value for value in HAND_MIDDLE]):
        glove.glove(glove.POINTING)
        rod((-0.6, 0, 0), (-0.08, 0, 0), 0.47, gloss(TOMATO), 0.4, bevel=0.1, sides=48)
        sphere((0.11, 0.06, 0.11), GOLD, (-0.33, -0.43, 0))
    size = HAND_SIZE[::-1] if angle % 180 else HAND_SIZE
    illustrate(name, draft, size, (0, 0, 0), HAND_ZOOM, outline=5, elevation=0)


def _speaker(name, draft, figure, bubble_side):
    with group(rot=(0, 0, bubble_side * TURN_TO_BUBBLE - 90)):
        figure()
    illustrate(name, draft, SPEAKER_SIZE, (bubble_side * AWAY_FROM_BUBBLE, 0, -0.07), SPEAKER_ZOOM,
               outline=4, elevation=8)
