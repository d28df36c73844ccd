"""Bright panels in the sky that only reflections see: they make gloss and gold gleam."""

import bpy
from mathutils import Vector

# Direction, the cosines at which a panel begins and is at its brightest, and its strength.
SOFTBOXES = (((-0.55, -0.45, 0.7), 0.9, 0.95, 3.2),
             ((0.8, 0.5, 0.3), 0.84, 0.95, 1.8),
             ((0.35, -0.9, -0.1), 0.7, 1.0, 0.6))
COLOUR = (1.0, 0.88, 0.7, 1)


def add_softboxes():
    tree = bpy.context.scene.world.node_tree
    direction = tree.nodes.new("ShaderNodeTexCoord").outputs["Generated"]
    reflected = tree.nodes.new("ShaderNodeLightPath").outputs["Is Glossy Ray"]
    total = None
    for towards, rim, core, brightness in SOFTBOXES:
        cosine = tree.nodes.new("ShaderNodeVectorMath")
        cosine.operation = "DOT_PRODUCT"
        cosine.inputs[1].default_value = Vector(towards).normalized()
        panel = tree.nodes.new("ShaderNodeMapRange")
        for index, value in enumerate((rim, core, 0.0, brightness), start=1):
            panel.inputs[index].default_value = value
        added = tree.nodes.new("ShaderNodeMath")
        added.operation = "MULTIPLY_ADD"
        added.inputs[2].default_value = 0
        tree.links.new(direction, cosine.inputs[0])
        tree.links.new(cosine.outputs["Value"], panel.inputs[0])
        tree.links.new(panel.outputs[0], added.inputs[0])
        tree.links.new(reflected, added.inputs[1])
        if total:
            tree.links.new(total, added.inputs[2])
        total = added.outputs[0]
    panels = tree.nodes.new("ShaderNodeBackground")
    panels.inputs["Color"].default_value = COLOUR
    both = tree.nodes.new("ShaderNodeAddShader")
    tree.links.new(total, panels.inputs["Strength"])
    tree.links.new(tree.nodes["Background"].outputs[0], both.inputs[0])
    tree.links.new(panels.outputs[0], both.inputs[1])
    tree.links.new(both.outputs[0], tree.nodes["World Output"].inputs["Surface"])
