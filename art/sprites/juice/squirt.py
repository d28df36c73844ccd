"""The jet tower's wobbling gout of juice, the stain it leaves, and the puff of smoke."""
import math
import random

from PIL import Image, ImageFilter

from sprites.juice.burst import GROUND_SQUASH
from sprites.juice.canvas import GLINT, JUICE, PUDDLE, PULP, SEED, SMOKE, Blob, Canvas, star

# Head to tail: how far ahead of the picture's centre each blob flies, and its radius.
GOUT = ((22, 16.5), (9, 11), (-2, 7.5), (-11, 6), (-20, 7.5), (-34, 4.6), (-45, 3))
GOUT_GLINTS = ((-8, 17), (-26, -13), (24, -16))
# Puffs overlap in long trails and swell many times over, so each must be thin.
SMOKE_OPACITY = 0.5


def gout(size, degrees, phase, golden):
    """A gout flying at a screen angle; `phase`, from 0 to 1, runs one ripple down its length."""
    cos, sin = math.cos(math.radians(degrees)), -math.sin(math.radians(degrees))

    def place(ahead, aside):
        return ahead * cos - aside * sin, ahead * sin + aside * cos

    def ripple(step):
        return math.sin(math.tau * phase - step * 1.25)

    canvas = Canvas(size)
    body = [Blob(*place(ahead, ripple(step) * step * 0.7), radius * (1 + 0.1 * ripple(step + 1)))
            for step, (ahead, radius) in enumerate(GOUT)]
    body += [Blob(*place(2 - 34 * age, side * (17 + 4 * age)), 4.6 * (1 - age) ** 0.6)
             for side, age in ((1, phase), (-1, (phase + 0.5) % 1))]
    canvas.paint(body, JUICE)
    if golden:
        for step, spot in enumerate(GOUT_GLINTS):
            canvas.paint(star(*place(*spot), 7.5 + 4 * ripple(step * 1.7), points=4), GLINT)
    return canvas.image()


def stain(size, radius, seed, golden):
    """A smooth slick of juice: the game spreads it, so it has no flying parts."""
    rng = random.Random(seed)

    def scatter(count, near, far):
        for index in range(count):
            angle = math.tau * (index + rng.uniform(-0.3, 0.3)) / count
            out = radius * rng.uniform(near, far)
            yield math.cos(angle) * out, math.sin(angle) * out * GROUND_SQUASH

    canvas = Canvas(size)
    slick = [Blob(0, 0, radius * 0.55, GROUND_SQUASH)]
    for count, near, far, girth in ((7, 0.5, 0.72, 0.22), (6, 0.98, 1.1, 0.09)):
        slick += [Blob(x, y, radius * girth * rng.uniform(0.7, 1.2), 0.72)
                  for x, y in scatter(count, near, far)]
    canvas.paint(slick, PUDDLE, shadow=0.3)
    canvas.paint([Blob(x, y, radius * 0.12, 0.6) for x, y in scatter(3, 0.12, 0.3)], PULP)
    canvas.paint([Blob(x, y, 2.0, 0.58, x) for x, y in scatter(6, 0.2, 0.55)], SEED)
    if golden:
        for x, y in scatter(3, 0.5, 0.7):
            canvas.paint(star(x, y, radius * 0.2, points=4), GLINT)
    return canvas.image()


def smoke(size):
    """A cauliflower of a cloud in the middle of a square picture."""
    rng = random.Random(4)
    canvas = Canvas((size, size))
    ring = [Blob(math.cos(angle) * size * 0.17, math.sin(angle) * size * 0.15,
                 size * rng.uniform(0.095, 0.14))
            for angle in (math.tau * index / 6 + 0.3 for index in range(6))]
    canvas.paint(ring + [Blob(0, 0, size * 0.15)], SMOKE)
    picture = canvas.image(SMOKE_OPACITY)
    soft = Image.new("RGBA", picture.size, SMOKE.light)
    soft.alpha_composite(canvas.image())
    soft.putalpha(picture.getchannel("A").filter(ImageFilter.GaussianBlur(size / 45)))
    return soft
