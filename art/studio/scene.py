"""The studio itself: renderer, sun, sky and camera."""

import math

import bpy
import numpy as np
from mathutils import Euler, Vector

SUN_STRENGTH = 2.9
SUN_COLOUR = (1.0, 0.93, 0.8)
SUN_WIDTH = 8
SUN_FROM_ZENITH = 36
SUN_AZIMUTH = -45
SKY_STRENGTH = 0.72
# From straight down to straight up. Below the horizon the sky stands in for sunlit ground,
# which sprites are rendered without; it also gives metals something to mirror.
SKY = ((0.0, (0.62, 0.5, 0.34, 1)), (0.46, (0.5, 0.42, 0.3, 1)), (0.54, (0.72, 0.84, 1.0, 1)))
BOUNCES = 3
TRANSPARENT_BOUNCES = 16
NOISE_THRESHOLD = 0.03
FILTER_WIDTH = 1.3
CAMERA_DISTANCE = 400


def set_up():
    """Empties Blender's start-up scene and lights it."""
    bpy.data.batch_remove(list(bpy.data.objects))
    scene = bpy.context.scene
    _set_up_renderer(scene)
    _set_up_sky(scene.world)
    scene.camera = _add("camera", bpy.data.cameras.new("camera"))
    sun = _add("sun", bpy.data.lights.new("sun", "SUN")).data
    sun.energy, sun.color, sun.angle = SUN_STRENGTH, SUN_COLOUR, math.radians(SUN_WIDTH)
    aim_sun()


def clear():
    """Removes every model from the scene. Prototypes stay usable."""
    objects = bpy.context.scene.objects
    bpy.data.batch_remove([thing for thing in objects if thing.name not in ("camera", "sun")])


def vertices():
    """Those of each mesh on show, where they stand in the scene."""
    for shown in bpy.context.evaluated_depsgraph_get().object_instances:
        if shown.object.type != "MESH" or shown.object.is_shadow_catcher:
            continue
        corners = shown.object.data.vertices
        points = np.empty(len(corners) * 3, np.float32)
        corners.foreach_get("co", points)
        matrix = np.array(shown.matrix_world)
        yield points.reshape(-1, 3) @ matrix[:3, :3].T + matrix[:3, 3]


def aim_sun(from_zenith=SUN_FROM_ZENITH, azimuth=SUN_AZIMUTH):
    """An azimuth of 0 shines from the front, -90 from the left."""
    bpy.data.objects["sun"].rotation_euler = (math.radians(from_zenith), 0, math.radians(azimuth))


def camera_axes(elevation, azimuth=0):
    """The camera's right, up and backward directions."""
    turn = _camera_turn(elevation, azimuth).to_matrix()
    return tuple(Vector(turn.col[axis]) for axis in range(3))


def aim_camera(centre, width, elevation, azimuth=0, distance=None):
    """Shows `width` units across at `centre`; in perspective if given a distance."""
    camera = bpy.context.scene.camera
    backward = camera_axes(elevation, azimuth)[2]
    camera.rotation_euler = _camera_turn(elevation, azimuth)
    camera.location = Vector(centre) + backward * (distance or CAMERA_DISTANCE)
    camera.data.sensor_fit = "HORIZONTAL"
    camera.data.clip_end = 2 * CAMERA_DISTANCE
    camera.data.type = "PERSP" if distance else "ORTHO"
    camera.data.ortho_scale = width
    if distance:
        camera.data.lens = camera.data.sensor_width * distance / width


def _camera_turn(elevation, azimuth):
    return Euler((math.radians(90 - elevation), 0, math.radians(azimuth)))


def _add(name, data):
    thing = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(thing)
    return thing


def _set_up_renderer(scene):
    scene.render.engine = "CYCLES"
    scene.render.dither_intensity = 0
    scene.render.image_settings.color_mode = "RGBA"
    scene.render.image_settings.compression = 0
    scene.view_settings.view_transform = "Standard"
    cycles = scene.cycles
    cycles.use_denoising = False
    cycles.use_adaptive_sampling = True
    cycles.adaptive_threshold = NOISE_THRESHOLD
    cycles.adaptive_min_samples = 12
    cycles.max_bounces = BOUNCES
    cycles.transparent_max_bounces = TRANSPARENT_BOUNCES
    cycles.caustics_reflective = cycles.caustics_refractive = False
    cycles.sample_clamp_indirect = 3
    cycles.filter_width = FILTER_WIDTH


def _set_up_sky(world):
    world.use_nodes = True
    world.cycles.sampling_method = "NONE"
    tree = world.node_tree
    direction = tree.nodes.new("ShaderNodeTexCoord")
    height = tree.nodes.new("ShaderNodeSeparateXYZ")
    unit = tree.nodes.new("ShaderNodeMapRange")
    unit.inputs["From Min"].default_value = -1
    ramp = tree.nodes.new("ShaderNodeValToRGB")
    stops = ramp.color_ramp.elements
    stops.new(0.5)
    for stop, (position, colour) in zip(stops, SKY):
        stop.position, stop.color = position, colour
    background = tree.nodes["Background"]
    background.inputs["Strength"].default_value = SKY_STRENGTH
    tree.links.new(direction.outputs["Generated"], height.inputs[0])
    tree.links.new(height.outputs["Z"], unit.inputs[0])
    tree.links.new(unit.outputs[0], ramp.inputs[0])
    tree.links.new(ramp.outputs["Color"], background.inputs["Color"])
