"""Microscope pictures: fields of heights, shaded the way each instrument shows them."""

import bpy
import numpy as np
from bpy_extras.object_utils import world_to_camera_view
from mathutils import Vector
from PIL import Image, ImageDraw, ImageOps

from kit import lettering, materials, patterns, shapes, studio
from kit.catalog import picture, progressive_jpeg

FIELD = (744, 678)  # Rows and columns of an electron micrograph before it is scaled down.
SCAN = (360, 360)
AXIS_TEXT = 46  # Large, because the picture is shown at less than a quarter of its size.


def lobes(rng, count, position):
    """Rounded ridges of uneven width between sharp creases, over `position` from 0 to 1."""
    creases = np.r_[0, rng.uniform(0.35, 1.65, count).cumsum()]
    phase = np.interp(position, creases / creases[-1], np.arange(count + 1))
    width = np.diff(creases)[np.minimum(phase.astype(int), count - 1)]
    return width * np.abs(np.sin(np.pi * phase)) ** 0.8


def lying_fibre(rng, through, degrees, radius, level):
    """The heights of a grooved fibre that crosses the field."""
    y, x = np.indices(FIELD) - np.reshape(through[::-1], (2, 1, 1))
    cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    along = x * cos - y * sin
    across = (x * sin + y * cos + rng.normal(0, 1.2e-4) * along**2) / radius
    around = np.arcsin(np.clip(across, -1, 1)) / np.pi + 0.5
    around += 0.007 * shapes.noise(rng, FIELD, 6) + along * rng.normal(0, 0.008) / radius
    grooves = 0.13 * lobes(rng, 9, around) + 0.012 * lobes(rng, 37, around)
    grooves += 0.002 * lobes(rng, 110, around)
    body = np.sqrt(np.clip(1 - across**2, 0, 1))
    return np.where(body > 0, level + radius * (body + grooves * body**0.4), 0)


def cut_fibre(rng, centre, radius, level):
    """The heights of a fibre that leans towards the viewer and shows its serrated cut end."""
    y, x = np.indices(FIELD) - np.reshape(centre[::-1], (2, 1, 1))
    around = (np.arctan2(1.2 * y, x) / (2 * np.pi) + rng.random()) % 1
    outline = 0.8 + 0.19 * lobes(rng, 12, around) + 0.08 * np.sin(4 * np.pi * around)
    inside = np.hypot(x, 1.2 * y) < radius * outline
    end = np.where(inside, level + 0.5 * y + 2.5 * shapes.noise(rng, FIELD, (100, 30)), 0)
    heights = end.copy()
    for step in range(1, FIELD[0]):
        np.maximum(heights[:-step], end[step:] - 1.3 * step, out=heights[:-step])
    return heights[::-1]


def dust(rng, count):
    specks = np.zeros(FIELD)
    specks[tuple(rng.integers(FIELD, size=(count, 2)).T)] = rng.random(count) ** 2
    return np.sqrt(np.maximum(shapes.blurred(specks, 3) * 3000 - 6, 0))


def electron_micrograph(rng, fibres):
    """Steep slopes and edges give off the most electrons, and hollows trap them."""
    heights = np.max(fibres, axis=0) + dust(rng, 60) + 0.3 * shapes.noise(rng, FIELD, 170)
    heights = shapes.blurred(heights, 1.3)
    down, across = np.gradient(heights)
    secant = np.sqrt(1 + down**2 + across**2)
    glow = 0.42 + 0.5 * (1 - 1 / secant) + (0.16 * across + 0.12 * down) / secant
    for reach in (5, 18, 60):
        hollow = np.maximum(shapes.blurred(heights, reach) - heights, 0)
        glow *= 0.45 + 0.55 * np.exp(-hollow / reach)
    glow *= 0.2 + 0.95 * np.sqrt(np.clip(heights / heights.max(), 0, 1))
    glow += rng.normal(0, 0.04, FIELD)
    return patterns.grey(glow)


def add_scale_bar(panel, length, caption):
    width, height = panel.size
    draw = ImageDraw.Draw(panel)
    draw.rectangle((0, height - 24, width, height), 0)
    draw.rectangle((width - 10 - length, height - 14, width - 10, height - 11), 255)
    at = (width - 18 - length, height - 12)
    lettering.write(panel, at, caption, 19, "#ffffff", bold=True, anchor="rm")


def tangle(rng):
    places = ((330, 90), (90, 400), (380, 560), (560, 330), (250, 300), (380, 330))
    slants = (12, 98, -14, 78, 58, -38)
    return [lying_fibre(rng, places[n], slants[n], 62, 40 + 75 * n) for n in range(len(places))]


def cut_bundle(rng):
    rows = {640: (110, 350, 590), 425: (0, 230, 470, 700), 210: (120, 360, 600)}
    centres = [rng.normal((x, y), (10, 22)) for y, row in rows.items() for x in row]
    return [cut_fibre(rng, centre, 108, rng.normal(520, 25)) for centre in centres]


@picture("ViscosePhoto1", (455, 500), progressive_jpeg)
def grooved_fibres(size, rng):
    views = (
        (tangle(rng), 50, "20 мкм"),
        ([lying_fibre(rng, (x, 340), 66 + x / 90, 128, 90) for x in (40, 345, 660)], 52, "10 мкм"),
        (cut_bundle(rng), 46, "10 мкм"),
        ([lying_fibre(rng, (340, 340), -52, 310, 120)], 62, "5 мкм"),
    )
    sheet = Image.new("L", size, 255)
    for index, (fibres, length, caption) in enumerate(views):
        panel = electron_micrograph(rng, fibres).resize((225, 248), Image.LANCZOS)
        add_scale_bar(panel, length, caption)
        sheet.paste(panel, (index % 2 * 230, index // 2 * 252))
    return sheet


def grains(rng, count, radius, stretch=1.0):
    """The heights, from 0 to 1, of a surface of packed nodules `stretch` times as long as wide."""
    y, x = np.indices(SCAN) + 0.3 * radius * np.stack([shapes.noise(rng, SCAN, 16) for _ in "yx"])
    x = x + 0.3 * y
    heights = np.zeros(SCAN)
    for left, top, scale in rng.uniform((0, -20, 0.55), (480, 380, 1.3), (count, 3)):
        distance = np.hypot(x - left, (y - top) / stretch) / (radius * scale)
        heights = np.maximum(heights, scale * (1 - 0.6 * distance**2))
    heights = shapes.blurred(heights, 1.6) + 0.3 * shapes.noise(rng, SCAN, (4, 6))
    heights += 0.035 * shapes.noise(rng, SCAN, 70) + rng.normal(0, 0.005, (SCAN[0], 1))
    return (heights - heights.min()) / np.ptp(heights)


def in_copper(values):
    return ImageOps.colorize(patterns.grey(values), "#240800", "#fff0c0", "#c86414", midpoint=135)


def add_axis(sheet, start, end, captions, tick, offset, anchor="mm"):
    """A line with evenly spaced ticks along the vector `tick`, each with a caption at `offset`."""
    points = np.linspace(start, end, len(captions))
    ink = Image.new("L", (4 * sheet.width, 4 * sheet.height))
    for line in [(start, end), *zip(points, points + tick)]:
        ImageDraw.Draw(ink).line(list(4 * np.ravel(line)), 255, 14)
    sheet.paste("#000000", mask=ink.reduce(4))
    for point, caption in zip(points, captions):
        lettering.write(sheet, tuple(point + offset), caption, AXIS_TEXT, bold=True, anchor=anchor)


def add_map(sheet, heights, left, span):
    side, top = 284, 36
    lit = heights + 2.5 * np.gradient(heights, axis=1)
    sheet.paste(in_copper(lit).resize((side, side), Image.LANCZOS), (left, top))
    origin, captions = (left, top + side), ["0", "", str(span // 2), "", "нм"]
    add_axis(sheet, origin, (left + side, top + side), captions, (0, 12), (0, 36))
    add_axis(sheet, origin, (left, top), ["", *captions[1:]], (-12, 0), (-17, 0), "rm")


def add_relief(sheet, heights, top):
    size = (sheet.width, sheet.height - top)
    u, v = shapes.grid(*SCAN)
    colours = materials.material(in_copper(heights.T[::-1]), roughness=0.45, specular=0.12)
    points = np.stack([2 * u - 1, 2 * v - 1, 0.02 + 0.3 * heights], -1)
    skirted = np.pad(points, ((1,), (1,), (0,)), "edge")
    skirted[[0, -1], :, 2] = skirted[:, [0, -1], 2] = 0
    shapes.surface(skirted, colours)
    camera = studio.camera((12, -17, 9.0), (0, 0, -0.04), lens=218)
    studio.softbox((-3, -5, 6), strength=0.8)
    studio.ambient(0.3)
    relief = studio.shoot(size, 24, transparent=True)
    sheet.paste(relief, (0, top), relief)

    def seen(*point):
        x, y, _ = world_to_camera_view(bpy.context.scene, camera, Vector(point))
        return x * size[0], top + (1 - y) * size[1]

    left, near, right = seen(-1, -1, 0), seen(1, -1, 0), seen(1, 1, 0)
    add_axis(sheet, left, near, ["0", "", "400", "", "нм"], (-9, 7), (-22, 34))
    add_axis(sheet, near, right, ["", "", "400", "", "нм"], (12, 4), (50, 26))
    add_axis(sheet, left, seen(-1, -1, 0.56), ["", "30", "нм"], (-12, 0), (-17, 0), "rm")


@picture("LavsanPhoto2", (862, 804), progressive_jpeg)
def probe_scans(size, rng):
    sheet = Image.new("RGB", size, "#ffffff")
    add_map(sheet, grains(rng, 520, 10, stretch=4), 108, 1000)
    add_map(sheet, grains(rng, 260, 25), 516, 400)
    add_relief(sheet, grains(rng, 420, 17, stretch=1.8), 390)
    return sheet
