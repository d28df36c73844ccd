"""A plump white glove. The wrist is the origin, the fingers go along +X, the thumb is on top
and the palm faces -Y."""

from studio import painted
from studio.materials import finish_material
from studio.palette import WHITE
from studio.shapes import limb, sphere, torus, tube

FINGER = 0.19
VOXEL = 0.022
SMOOTHING = 14

# The thumb, then each finger from the top, as the points it runs through.
CURLED = [((0.8, 0.05, z), (1.2 - back, -0.05, z), (1.16 - back, -0.36, z - 0.02),
           (0.8 - back / 2, -0.42, z - 0.02))
          for z, back in ((0.36, 0), (0.02, 0.02), (-0.32, 0.1))]
THUMBS_UP = (((0.4, -0.08, 0.25), (0.52, -0.14, 0.7), (0.42, -0.14, 1.08)), *CURLED)
POINTING = (((0.35, -0.1, 0.2), (0.5, -0.2, 0.56), (0.62, -0.22, 0.78)),
            ((0.8, 0, 0.33), (1.5, -0.03, 0.35), (1.98, -0.03, 0.38)), *CURLED[1:])
OPEN = (((0.35, -0.05, 0.2), (0.5, -0.12, 0.62), (0.62, -0.14, 0.92)),
        ((0.8, 0, 0.24), (1.2, -0.02, 0.42), (1.52, -0.1, 0.56)),
        ((0.8, 0, 0), (1.3, -0.02, 0.02), (1.66, -0.1, 0.02)),
        ((0.8, 0, -0.24), (1.16, -0.02, -0.4), (1.44, -0.1, -0.52)))


def glove(gesture):
    hand = painted.show(painted.flattened(lambda: _hand(gesture)), finish_material("satin"))
    hand["colour"] = (0.9, 0.9, 0.9, 1.0)
    melted = hand.modifiers.new("melted", "REMESH")
    melted.voxel_size, melted.use_smooth_shade = VOXEL, True
    hand.modifiers.new("smoothed", "SMOOTH").iterations = SMOOTHING
    torus(0.33, 0.14, WHITE, rot=(0, 90, 0), sides=40)


def _hand(gesture):
    sphere((0.54, 0.33, 0.52), WHITE, (0.6, 0, 0))
    limb((0, 0, 0), (0.4, 0, 0), 0.27, WHITE, 0.3)
    for finger in gesture:
        tube(finger, FINGER, WHITE, sides=20)
