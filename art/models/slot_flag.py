"""What marks a free tower slot: a pad of the level's ground, and a tomato banner on a pole."""

import math
import random

import numpy as np

from models.towers.parts import around
from studio.materials import finish_material
from studio.painted import Painted, grid_triangles, show
from studio.palette import (CREAM, GOLD, GRASS_LIGHT, IRON, LEAF, STEEL, TOMATO, WHITE, WOOD_DARK,
                            YELLOW, linear, matte)
from studio.shapes import box, cone, cylinder, group, rod, sphere, torus

PAD_RADIUS = 0.64
# Pads are ovals, like the footings that replace them when a tower is built.
PAD_SHAPE = (1, 0.8, 1)
POLE_FOOT = (-0.12, 0, 0)
POLE_HEIGHT = 1.34
CLOTH_LENGTH, CLOTH_HEIGHT = 0.76, 0.6
CLOTH_ROWS, CLOTH_COLUMNS = 56, 72
SWALLOWTAIL = 0.2
# The wind lifts the cloth's lower edge towards us, into the sun.
BILLOW = 0.4
PEBBLES = ("d9d2c3", "bdb5a6", "eae3d2")
BRICKS = ("c9603a", "b34c2e", "d97a4c")
# Radius, number of bricks and their height.
BRICK_RINGS = ((0.57, 16, 0.12), (0.41, 11, 0.08), (0.25, 7, 0.08), (0.1, 3, 0.08))


def pad(ground):
    with group(scale=PAD_SHAPE):
        {"tierra": _earth, "cemento": _concrete, "ladrillo": _bricks}[ground](random.Random(3))
    cone(0.1, 0.06, 0.17, IRON, POLE_FOOT)


def banner(phase):
    """The pole and its cloth; `phase`, from 0 to 1, runs one wave along it."""
    with group(POLE_FOOT):
        cylinder(0.03, POLE_HEIGHT - 0.15, WOOD_DARK, (0, 0, 0.15))
        sphere(0.062, GOLD, (0, 0, POLE_HEIGHT + 0.03))
        top = POLE_HEIGHT - 0.09
        for z in (top - 0.03, top - CLOTH_HEIGHT + 0.03):
            torus(0.032, 0.016, GOLD, (0, 0, z), sides=12)
        show(_cloth(phase), finish_material("satin", vertex_colours=True), at=(0.02, 0, top))


def _cloth(phase):
    down, out = (part.ravel() for part in np.meshgrid(
        np.linspace(0, 1, CLOTH_ROWS), np.linspace(0, 1, CLOTH_COLUMNS), indexing="ij"))
    x = out * CLOTH_LENGTH * (1 - SWALLOWTAIL * (1 - abs(2 * down - 1)))
    z = -down * CLOTH_HEIGHT
    wave = math.tau * (x / CLOTH_LENGTH * 1.15 - phase) - down * 0.9
    slack = (x / CLOTH_LENGTH) ** 0.8
    vertices = np.c_[x * (0.97 + 0.02 * np.cos(wave)), slack * (0.085 * np.sin(wave) + BILLOW * z),
                     z - 0.05 * slack ** 2]
    colours = np.tile(linear(CREAM)[:3], (len(x), 1))
    for area, colour in _emblem(x, z, (abs(down - 0.5) > 0.39) | (out > 0.91)):
        colours[area] = linear(colour)[:3]
    return Painted(vertices, grid_triangles(CLOTH_ROWS, CLOTH_COLUMNS), colours)


def _emblem(x, z, hem):
    """The cloth's areas of colour, back to front. Tall, because the camera shortens it."""
    across, up = (x - 0.28) / 0.16, (z + 0.325) / 0.165
    leaves = np.hypot(across, (up - 0.8) * 1.3) < 0.5 + 0.24 * np.cos(
        5 * np.arctan2(across, up - 0.8))
    return ((hem, TOMATO), (np.hypot(across, up) < 1, TOMATO),
            (np.hypot(across + 0.45, up - 0.1) < 0.17, WHITE), (leaves, LEAF))


def _earth(rng):
    cone(PAD_RADIUS - 0.02, PAD_RADIUS - 0.1, 0.04, matte("8a5a30"), sides=32)
    sphere((0.48, 0.48, 0.09), matte("a8733f"), (0, 0, 0.01))
    for index in around(15):
        size = rng.uniform(0.06, 0.085)
        sphere((size, size * 1.35, size * 0.85), matte(rng.choice(PEBBLES)),
               (PAD_RADIUS - 0.045, 0, 0.045), (0, 0, rng.uniform(-25, 25)), sides=10)
        for lean in (-0.06, 0, 0.06) if index % 4 == 1 else ():
            rod((PAD_RADIUS - 0.04, 0.11, 0), (PAD_RADIUS - 0.02, 0.11 + lean, 0.19), 0.026,
                GRASS_LIGHT, 0.004, sides=8)
    for _ in around(9):
        sphere(rng.uniform(0.022, 0.04), matte("7a4c26"), (rng.uniform(0.2, 0.36), 0, 0.07),
               sides=8)


def _concrete(_rng):
    cone(PAD_RADIUS + 0.02, PAD_RADIUS - 0.01, 0.08, matte("8f949c"), sides=40)
    cylinder(PAD_RADIUS - 0.17, 0.105, matte("b4b6b6"), sides=40)
    for index in around(16):
        box((0.115, 0.195, 0.03), (YELLOW, "3b3f4a")[index % 2], (PAD_RADIUS - 0.09, 0, 0.08),
            bevel=0.008)
    for _ in around(4, 45):
        cylinder(0.04, 0.035, STEEL, (0.31, 0, 0.1), bevel=0.008, sides=6)


def _bricks(rng):
    cylinder(PAD_RADIUS + 0.01, 0.055, matte("c9b08c"), sides=40)
    for radius, count, height in BRICK_RINGS:
        for _ in around(count, rng.uniform(0, 90)):
            box((0.135, math.tau * (radius - 0.055) / count, height), matte(rng.choice(BRICKS)),
                (radius, 0, height / 2))
