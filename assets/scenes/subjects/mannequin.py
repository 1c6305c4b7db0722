"""A shop mannequin in a shaping garment. It faces -Y and is measured in metres."""

import bpy
import numpy as np

from kit import materials, patterns, shapes, studio, yarn
from kit.catalog import picture

# Cross-sections: height, half of the width, depth of the front and of the back, x of the middle.
TORSO = [
    (0.775, 0.03, 0.02, 0.02, 0),
    (0.83, 0.13, 0.075, 0.1, 0),
    (0.90, 0.17, 0.095, 0.135, 0),
    (0.98, 0.155, 0.1, 0.105, 0),
    (1.08, 0.118, 0.088, 0.065, 0),
    (1.17, 0.128, 0.098, 0.08, 0),
    (1.27, 0.152, 0.105, 0.095, 0),
    (1.35, 0.158, 0.082, 0.095, 0),
    (1.395, 0.178, 0.055, 0.08, 0),
    (1.425, 0.122, 0.042, 0.07, 0),
    (1.455, 0.052, 0.042, 0.055, 0),
    (1.49, 0.047, 0.047, 0.047, 0),
    (1.53, 0.046, 0.048, 0.044, 0),
]
THIGH = [
    (0.60, 0.064, 0.07, 0.062, 0.088),
    (0.70, 0.08, 0.084, 0.08, 0.088),
    (0.80, 0.088, 0.088, 0.1, 0.089),
    (0.88, 0.09, 0.082, 0.11, 0.082),
    (0.99, 0.06, 0.05, 0.06, 0.075),
]
CENTRE, SPAN = 1.05, 1.0  # of the square, seen from the front, on which the garment is drawn


def loft(sections, side=1):
    """A closed, smooth solid through the cross-sections."""
    sections = np.array(sections)
    z = np.linspace(sections[0, 0], sections[-1, 0], 160)
    kernel = np.hanning(15) / np.hanning(15).sum()
    width, front, back, middle = (
        np.convolve(np.pad(np.interp(z, sections[:, 0], column), 7, "edge"), kernel, "valid")
        for column in sections.T[1:]
    )
    angle = np.linspace(0, 2 * np.pi, 97)[:, None]
    x = side * middle + width * np.cos(angle)
    y = np.where(np.sin(angle) < 0, front, back) * np.sin(angle)
    rings = np.stack(np.broadcast_arrays(x, y, z), -1)
    ends = np.broadcast_to(rings.mean(0), rings.shape)
    return shapes.surface(np.concatenate([ends[:, :1], rings, ends[:, -1:]], 1), None)


def ellipsoid(at, radii):
    bpy.ops.mesh.primitive_uv_sphere_add(location=at)
    bpy.context.object.scale = radii
    return bpy.context.object


def figure():
    """The parts melted into one skin, with the UV square laid over it from the front."""
    parts = [loft(TORSO)]
    for side in (-1, 1):
        parts.append(loft(THIGH, side))
        parts.append(ellipsoid((side * 0.046, -0.06, 1.262), (0.088, 0.068, 0.072)))
        parts.append(ellipsoid((side * 0.148, 0.012, 1.358), (0.036, 0.056, 0.062)))
    for part in parts:
        part.select_set(True)
    body = bpy.context.view_layer.objects.active = parts[0]
    bpy.ops.object.join()
    melt = body.modifiers.new("melt", "REMESH")
    melt.voxel_size, melt.use_smooth_shade = 0.004, True
    polish = body.modifiers.new("polish", "SMOOTH")
    polish.factor, polish.iterations = 1, 110
    bpy.ops.object.convert(target="MESH")
    corners = np.array([body.data.vertices[loop.vertex_index].co.xz for loop in body.data.loops])
    body.data.uv_layers.new().data.foreach_set("uv", ((corners - (0, CENTRE)) / SPAN + 0.5).ravel())
    return body


def curve(at, *corners):
    """The height at `at` of a smooth line that follows `corners`."""
    return np.interp(at, *yarn.spline(corners, 200).T)


def shaping_garment(rng):
    """Straps, a bodice and shorts, all drawn over the mannequin's own dark velvet."""
    down, across = shapes.grid(1600, 1600)
    x, z = abs(across - 0.5) * SPAN, CENTRE + (0.5 - down) * SPAN

    scoop = curve(x, (0, 1.322), (0.05, 1.326), (0.078, 1.365), (0.082, 1.5))
    armhole = curve(x, (0.114, 1.5), (0.116, 1.345), (0.14, 1.285), (0.2, 1.27))
    worn = (z < scoop) & (z < armhole) & (z > 0.655)
    binding = worn & (shapes.blurred(worn.astype(float), 9) < 0.91)

    underbust = curve(x, (0, 1.225), (0.03, 1.192), (0.1, 1.188), (0.15, 1.24))
    panel = curve(z, (0.655, 0.125), (0.85, 0.135), (0.96, 0.1), (1.08, 0.048), (1.2, 0.075))
    groin = curve(x, (0, 0.855), (0.03, 0.86), (0.1, 0.96), (0.2, 1.0))
    body = (z < underbust - 0.025) & (z > 0.695)
    band = (z < underbust) & (z > underbust - 0.025)
    flanks = body & (x > panel)
    front = body & (x < panel) & (z > groin)
    cuffs = z < 0.695

    seams = np.minimum.reduce(
        [
            np.where(body, abs(x - panel), 1),
            np.where(x < panel, abs(z - groin) * 0.7, 1),
            np.where((z > underbust) | (z < groin), x, 1),
            abs(z - underbust),
            abs(z - underbust + 0.025),
            abs(z - 0.695),
        ]
    )
    stitch, welt = np.exp(-((seams / 0.0015) ** 2)), np.exp(-((seams / 0.0045) ** 2))
    ribs = np.sin(z * 480) * flanks + np.sin(x * 600) * (band | cuffs)
    lattice = front * np.maximum(np.cos((z + 1.4 * x) * 230), np.cos((z - 1.4 * x) * 230)) ** 8
    knit = shapes.noise(rng, x.shape, (260, 260))

    tone = 1 - 0.13 * flanks - 0.09 * (band | cuffs) + 0.025 * ribs - 0.08 * lattice
    tone += 0.08 * welt - 0.25 * stitch - 0.07 * binding + 0.035 * knit
    beige, velvet = patterns.rgb("#d9bb98"), patterns.rgb("#2b2d33")
    colour = np.where(worn[..., None], tone[..., None] * beige, velvet)
    wrinkles = shapes.noise(rng, x.shape, (75, 12)) * np.exp(-(((z - 0.8) / 0.09) ** 2))
    relief = 0.5 + 0.3 * (welt - stitch + wrinkles) + 0.2 * binding + 0.06 * (ribs - lattice)
    relief *= worn
    colour, relief = patterns.image(colour), patterns.grey(relief)
    return materials.material(colour, relief, 0.003, roughness=0.55, specular=0.25, sheen=0.4)


def stand():
    steel = materials.material("#77787c", metallic=1, roughness=0.35)
    wood = materials.material("#74492a", roughness=0.3)
    cap = [(0.049, 1.522), (0.05, 1.538), (0.04, 1.545), (0.012, 1.548), (0.009, 1.56)]
    knob = [(0.02 * np.sin(a), 1.577 - 0.02 * np.cos(a)) for a in np.linspace(0.5, np.pi, 12)]
    shapes.lathe(cap + knob, wood)
    base = [(0.15, 0.44), (0.15, 0.458), (0.142, 0.465), (0.03, 0.468), (0, 0.468)]
    shapes.lathe(base, steel)
    shapes.lathe([(0.028, 0.465), (0.026, 0.478), (0.009, 0.485), (0.009, 0.82)], steel)


@picture("ChlorinPhoto1", (150, 306))
def dressed_mannequin(size, rng):
    body = figure()
    body.data.materials.clear()
    body.data.materials.append(shaping_garment(rng))
    stand()
    studio.ground(materials.material("#f0f4f9"), 0.44)
    studio.ambient(0.5)
    studio.softbox((-2.2, -1.8, 2.4), (0, 0, 1.05), 0.68)
    studio.softbox((2.5, 0.8, 1.8), (0, 0, 1.05), 0.3)
    studio.camera((0.6, -3.4, 1.75), (0, 0, 1.0), 101)
    return studio.shoot(size, 128)
