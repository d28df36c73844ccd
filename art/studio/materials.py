"""One material for each finish. The colour is the object's own, so that meshes can be shared."""

from functools import cache

import bpy

FINISHES = {
    "matte": {"Roughness": 0.9, "Specular": 0.05},
    "satin": {"Roughness": 0.45, "Specular": 0.25},
    "gloss": {"Roughness": 0.24, "Specular": 0.5},
    "peel": {"Roughness": 0.33, "Specular": 0.22},
    "metal": {"Roughness": 0.3, "Specular": 0.6, "Metallic": 0.7},
    "glass": {"Roughness": 0.12, "Specular": 0.8, "Alpha": 0.4},
    "glow": {"Base Color": (0, 0, 0, 1), "Specular": 0.0},
}
SHADOW_COLOUR = (0.012, 0.008, 0.02, 1)
SHADOW_CORE = 0.35


def new_material(name):
    """A fresh material, with its node tree and its Principled node."""
    material = bpy.data.materials.new(name)
    material.use_nodes = True
    material.cycles.use_transparent_shadow = True
    material.cycles.sample_as_light = False
    return material, material.node_tree, material.node_tree.nodes["Principled BSDF"]


@cache
def finish_material(finish, vertex_colours=False):
    """With `vertex_colours` the colour is read from the mesh's attribute "colour"."""
    material, tree, surface = new_material(finish)
    for name, value in FINISHES[finish].items():
        surface.inputs[name].default_value = value
    # A property rather than Object.color, which an instance would replace with its own.
    source = tree.nodes.new("ShaderNodeAttribute")
    source.attribute_name = "colour"
    source.attribute_type = "GEOMETRY" if vertex_colours else "OBJECT"
    socket = "Emission" if finish == "glow" else "Base Color"
    tree.links.new(source.outputs["Color"], surface.inputs[socket])
    return material


@cache
def shadow_material(opacity):
    """Dark in the middle of the unit disc, fading to nothing at its rim."""
    material, tree, _ = new_material("shadow")
    position = tree.nodes.new("ShaderNodeTexCoord")
    distance = tree.nodes.new("ShaderNodeVectorMath")
    distance.operation = "LENGTH"
    fade = tree.nodes.new("ShaderNodeMapRange")
    fade.interpolation_type = "SMOOTHSTEP"
    for index, value in enumerate((SHADOW_CORE, 1.0, opacity, 0.0), start=1):
        fade.inputs[index].default_value = value
    dark = tree.nodes.new("ShaderNodeEmission")
    dark.inputs["Color"].default_value = SHADOW_COLOUR
    blend = tree.nodes.new("ShaderNodeMixShader")
    tree.links.new(position.outputs["Object"], distance.inputs[0])
    tree.links.new(distance.outputs["Value"], fade.inputs[0])
    tree.links.new(fade.outputs[0], blend.inputs[0])
    tree.links.new(tree.nodes.new("ShaderNodeBsdfTransparent").outputs[0], blend.inputs[1])
    tree.links.new(dark.outputs[0], blend.inputs[2])
    tree.links.new(blend.outputs[0], tree.nodes["Material Output"].inputs["Surface"])
    return material
