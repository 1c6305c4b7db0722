"""Turns NumPy arrays of points into things in the scene."""

import bpy
import numpy as np
from PIL import Image


def link(data, material=None):
    if material:
        data.materials.append(material)
    thing = bpy.data.objects.new(data.name, data)
    bpy.context.scene.collection.objects.link(thing)
    return thing


def place(thing, at=(0, 0, 0), turn=(0, 0, 0)):
    """`turn` is in degrees about X, Y and Z."""
    thing.location = at
    thing.rotation_euler = np.radians(turn)
    return thing


def place_all(things, at=(0, 0, 0), turn=(0, 0, 0)):
    for thing in things:
        place(thing, at, turn)


def surface(points, material, uv=None, thickness=0.0):
    """A smooth sheet through `points[u, v]`, under the UV square unless `uv[u, v]` is given."""
    points = np.asarray(points, dtype=float)
    rows, columns, _ = points.shape
    index = np.arange(rows * columns).reshape(rows, columns)
    quads = np.stack([index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]], -1)
    mesh = bpy.data.meshes.new("surface")
    mesh.from_pydata(points.reshape(-1, 3).tolist(), [], quads.reshape(-1, 4).tolist())
    mesh.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
    uv = np.stack(grid(rows, columns), -1) if uv is None else np.asarray(uv)
    mesh.uv_layers.new().data.foreach_set("uv", uv.reshape(-1, 2)[quads.ravel()].ravel())
    thing = link(mesh, material)
    if thickness:
        thing.modifiers.new("thickness", "SOLIDIFY").thickness = thickness
    return thing


def lathe(profile, material, steps=96):
    """Spins a profile of (radius, height) pairs about Z."""
    radius, height = np.asarray(profile, dtype=float).T
    angle = np.linspace(0, 2 * np.pi, steps)[:, None]
    points = np.broadcast_arrays(radius * np.cos(angle), radius * np.sin(angle), height)
    thing = surface(np.stack(points, -1), material)
    thing.modifiers.new("seam", "WELD").merge_threshold = 1e-5
    thing.modifiers.new("corners", "EDGE_SPLIT")
    return thing


def box(size, material, at=(0, 0, 0), turn=(0, 0, 0), rounding=0.01):
    """A block with its centre at `at`."""
    bpy.ops.mesh.primitive_cube_add(size=1)
    thing = bpy.context.object
    for vertex in thing.data.vertices:
        vertex.co = np.multiply(vertex.co, size)
    thing.data.materials.append(material)
    bevel = thing.modifiers.new("rounding", "BEVEL")
    bevel.width, bevel.segments = rounding, 4
    return place(thing, at, turn)


def strands(paths, radius, material):
    """Round strands along `paths[strand, point]`. They are hair to Cycles, so a million are cheap.

    `radius` is one number, or an array that spreads over [strand, point].
    """
    paths = np.asarray(paths, dtype=np.float32)
    count, length, _ = paths.shape
    mesh = bpy.data.meshes.new("strands")
    mesh.vertices.add(count * length)
    mesh.vertices.foreach_set("co", paths.ravel())
    starts = np.arange(count * length, dtype=np.int32).reshape(count, length)[:, :-1].ravel()
    mesh.edges.add(len(starts))
    mesh.edges.foreach_set("vertices", np.stack([starts, starts + 1], -1).ravel())
    radii = np.broadcast_to(np.float32(radius), (count, length))
    mesh.attributes.new("thickness", "FLOAT", "POINT").data.foreach_set("value", radii.ravel())
    thing = link(bpy.data.hair_curves.new("strands"), material)
    thing.modifiers.new("hair", "NODES").node_group = _edges_to_hair(mesh, material)
    bpy.context.scene.cycles_curves.shape = "THICK"
    return thing


def _edges_to_hair(mesh, material):
    """Python cannot fill a hair object in this Blender, but geometry nodes can."""
    tree = bpy.data.node_groups.new("hair", "GeometryNodeTree")
    tree.inputs.new("NodeSocketGeometry", "nothing")
    tree.outputs.new("NodeSocketGeometry", "hair")
    kinds = ("ObjectInfo", "MeshToCurve", "SetCurveRadius", "SetMaterial", "InputNamedAttribute")
    source, curves, thicken, dress, thickness = (tree.nodes.new(f"GeometryNode{k}") for k in kinds)
    source.inputs["Object"].default_value = bpy.data.objects.new("edges", mesh)
    thickness.inputs["Name"].default_value = "thickness"
    dress.inputs["Material"].default_value = material
    tree.links.new(source.outputs["Geometry"], curves.inputs["Mesh"])
    tree.links.new(curves.outputs["Curve"], thicken.inputs["Curve"])
    tree.links.new(next(o for o in thickness.outputs if o.enabled), thicken.inputs["Radius"])
    tree.links.new(thicken.outputs["Curve"], dress.inputs["Geometry"])
    tree.links.new(dress.outputs["Geometry"], tree.nodes.new("NodeGroupOutput").inputs[0])
    return tree


def grid(rows, columns):
    """The coordinates u and v, each from 0 to 1, of a rows × columns lattice."""
    return np.meshgrid(np.linspace(0, 1, rows), np.linspace(0, 1, columns), indexing="ij")


def noise(rng, shape, cells):
    """Smooth random values, mostly within ±1, with `cells` = (down, across) bumps over `shape`.

    A `shape` that is one number gives a row of that many values.
    """
    if np.isscalar(shape):
        return noise(rng, (1, shape), (1, cells))[0]
    coarse = rng.normal(0, 0.5, np.broadcast_to(cells, 2)).astype(np.float32)
    return np.asarray(Image.fromarray(coarse).resize(shape[::-1], Image.BICUBIC), dtype=float)


def waver(rng, shape, cells):
    """Smooth random offsets: `noise` along each of X, Y and Z."""
    return np.stack([noise(rng, shape, cells) for _ in "xyz"], -1)


def blurred(field, radius):
    """A Gaussian blur of a two-dimensional array, which is taken to be mirrored at its edges."""
    margin = int(3 * radius) + 1
    padded = np.pad(field, margin, "reflect")
    down, across = np.fft.fftfreq(len(padded))[:, None], np.fft.rfftfreq(padded.shape[1])
    damping = np.exp(-2 * (np.pi * radius) ** 2 * (down**2 + across**2))
    smooth = np.fft.irfft2(np.fft.rfft2(padded) * damping, padded.shape)
    return smooth[margin:-margin, margin:-margin]
