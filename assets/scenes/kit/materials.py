"""Materials. A colour is a CSS colour such as "#c8a070"; a pattern is a PIL image."""

import bpy
import numpy as np

from . import patterns, shapes


def linear(colour):
    value = patterns.rgb(colour) / 255
    return (*np.where(value < 0.04045, value / 12.92, ((value + 0.055) / 1.055) ** 2.4), 1.0)


def _texture(material, image, is_colour):
    pixels = np.asarray(image.convert("RGBA"), dtype=np.float32)[::-1] / 255
    data = bpy.data.images.new("pattern", *image.size, is_data=not is_colour)
    data.pixels.foreach_set(pixels.ravel())
    data.pack()
    node = material.node_tree.nodes.new("ShaderNodeTexImage")
    node.image = data
    return node.outputs["Color"]


def material(colour, relief=None, depth=0.01, **settings):
    """Blender's principled material, `settings` being its inputs: roughness=0.4, sheen=1 …

    `colour` and any setting may be a pattern, laid over the surface's UV square. `relief` is a
    pattern of heights, white standing `depth` above black.
    """
    made = bpy.data.materials.new("material")
    made.use_nodes = True
    tree = made.node_tree
    inputs = tree.nodes["Principled BSDF"].inputs
    for name, value in {"base_color": colour, "roughness": 0.7, **settings}.items():
        socket = inputs[name.replace("_", " ").title()]
        if isinstance(value, str):
            socket.default_value = linear(value)
        elif hasattr(value, "convert"):
            tree.links.new(_texture(made, value, socket.type == "RGBA"), socket)
        else:
            socket.default_value = value
    if relief is not None:
        bump = tree.nodes.new("ShaderNodeBump")
        bump.inputs["Distance"].default_value = depth
        tree.links.new(_texture(made, relief, False), bump.inputs["Height"])
        tree.links.new(bump.outputs["Normal"], inputs["Normal"])
    return made


def fibre(colour, variety=0.15, glow=0.0, **settings):
    """For `shapes.strands`: a little sheen, and each strand up to `variety` darker than `colour`.

    A faint `glow` stands for the light that real, translucent fibres pass to each other.
    """
    settings = {"roughness": 0.5, "specular": 0.3, "sheen": 0.3, **settings}
    made = material(colour, emission=colour, emission_strength=glow, **settings)
    tree = made.node_tree
    shade = tree.nodes.new("ShaderNodeMixRGB")
    shade.inputs["Color1"].default_value = linear(colour)
    shade.inputs["Color2"].default_value = (*np.multiply(linear(colour)[:3], 1 - variety), 1)
    tree.links.new(tree.nodes.new("ShaderNodeHairInfo").outputs["Random"], shade.inputs["Fac"])
    tree.links.new(shade.outputs["Color"], tree.nodes["Principled BSDF"].inputs["Base Color"])
    return made


def timber(rng, colour, grain):
    """`grain` is the number of streaks (along u, along v)."""
    shape = 768, 768
    rings = np.sin(9 * shapes.noise(rng, shape, np.maximum(np.array(grain) // 8, 3)))
    tone = 1 + 0.05 * rings + 0.09 * shapes.noise(rng, shape, grain)
    return material(patterns.over_uv(tone[..., None] * patterns.rgb(colour)), roughness=0.42)
