"""The camera, the lights and the shutter. Z is up; a subject is a few units across."""

import tempfile
from pathlib import Path

import bpy
from mathutils import Vector
from PIL import Image, ImageFilter

from . import materials, shapes

draft = False


def clear():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def _aim(data, at, target):
    thing = shapes.link(data)
    thing.location = at
    thing.rotation_euler = (Vector(target) - Vector(at)).to_track_quat("-Z", "Y").to_euler()
    return thing


def camera(at, target=(0, 0, 0), lens=60, blur=0.0):
    """Focuses on `target`. `blur` is the radius of the aperture in scene units; 0 is all sharp."""
    data = bpy.data.cameras.new("camera")
    data.lens = lens
    if blur:
        data.dof.use_dof = True
        data.dof.focus_distance = (Vector(target) - Vector(at)).length
        data.dof.aperture_fstop = lens / 1000 / (2 * blur)
    bpy.context.scene.camera = _aim(data, at, target)
    return bpy.context.scene.camera


def softbox(at, target=(0, 0, 0), strength=1.0, spread=0.6, colour="#ffffff"):
    """A square light, `spread` times as wide as it is far. At strength 1 white comes out white."""
    distance = (Vector(target) - Vector(at)).length
    data = bpy.data.lights.new("softbox", "AREA")
    data.size = spread * distance
    data.energy = 12 * strength * distance**2
    data.color = materials.linear(colour)[:3]
    return _aim(data, at, target)


def ambient(strength=0.4, colour="#ffffff"):
    """Even light from all sides, which is also what the camera sees behind everything."""
    world = bpy.context.scene.world = bpy.data.worlds.new("world")
    world.use_nodes = True
    inputs = world.node_tree.nodes["Background"].inputs
    inputs["Color"].default_value = materials.linear(colour)
    inputs["Strength"].default_value = strength


def ground(material, height=0.0):
    corners = [[(x, y, height) for y in (-200, 200)] for x in (-200, 200)]
    return shapes.surface(corners, material)


def shoot(size, samples=48, transparent=False, caustics=False):
    """Unless drafting, renders at twice `size` and scales down, in place of a denoiser."""
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.resolution_percentage = 100 if draft else 200
    scene.render.film_transparent = transparent
    scene.cycles.samples = 16 if draft else samples
    scene.cycles.use_denoising = False
    scene.cycles.max_bounces = 8
    scene.cycles.sample_clamp_indirect = 4
    scene.cycles.caustics_reflective = scene.cycles.caustics_refractive = caustics
    scene.view_settings.view_transform = "Standard"
    with tempfile.TemporaryDirectory() as folder:
        scene.render.filepath = str(Path(folder) / "frame.png")
        bpy.ops.render.render(write_still=True)
        frame = Image.open(scene.render.filepath).convert("RGBA" if transparent else "RGB")
    return frame.resize(size, Image.LANCZOS)


def sharpened(image):
    """For a picture so small that it is shown enlarged."""
    return image.filter(ImageFilter.UnsharpMask(0.8, 70, 0))
