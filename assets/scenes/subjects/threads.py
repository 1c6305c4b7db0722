"""Thread and yarn as they are sold: on bobbins, on spools and in balls."""

import numpy as np
from mathutils import Euler
from PIL import Image, ImageDraw

from kit import lettering, materials, shapes, studio, yarn
from kit.catalog import opaque_gif, picture


def tube(radius, height, material):
    inner = 0.86 * radius
    return shapes.lathe([(radius, 0), (radius, height), (inner, height), (inner, 0)], material)


def cross_winding(radii, height, gauge, rng, turns=1.25, points=160):
    """Thread laid up and down a bobbin, each pass beside an earlier one, which makes diamonds."""
    passes = int(1.5 * height / turns / gauge)
    order, along = shapes.grid(passes, points)
    traverse = 1 - np.abs(2 * along - 1)
    shoulder = 1 - 0.07 * np.abs(2 * traverse - 1) ** 24
    radius = np.interp(traverse, (0, 1), radii) * shoulder - 5 * gauge * (1 - order)
    start = 0.4 * np.arange(passes)[:, None] + 0.3 * order
    start += rng.normal(0, 0.15 / passes, (passes, 1))
    reach = height - 2 * gauge * rng.uniform(1, 2, (passes, 1))
    return yarn.around_z(radius, start + 2 * turns * along, height / 2 + reach * (traverse - 0.5))


def end_winding(inner, outer, height, gauge, rng, points=160):
    """The turns that show on the flat end of a bobbin."""
    rings = int((outer - inner) / gauge)
    order, along = shapes.grid(rings, points)
    sway, lift = (gauge * shapes.noise(rng, order.shape, (rings, 8)) for _ in range(2))
    radius = inner + (outer - inner) * order + 2 * sway
    return yarn.around_z(radius, rng.random((rings, 1)) + along, height - 2 * gauge + lift)


def wound_body(radii, core, height, gauge, material):
    """What lies under the outer layers of thread."""
    foot, head = np.subtract(radii, 6 * gauge)
    top = height - 3.5 * gauge
    outline = [(core, 3 * gauge), (0.92 * foot, 3 * gauge), (foot, 0.1 * height)]
    return shapes.lathe(outline + [(head, 0.9 * height), (0.92 * head, top), (core, top)], material)


def filament(colour, glow=0.08):
    return materials.fibre(colour, 0.06, glow, roughness=0.33, metallic=0.35, specular=0.8, sheen=0)


def close_winding(radius, height, gauge, rng, points):
    """Thread laid turn against turn."""
    order, along = shapes.grid(int(height / gauge / 1.8), points)
    swell, tilt = (0.2 * gauge * shapes.noise(rng, order.shape, (len(order), 5)) for _ in range(2))
    return yarn.around_z(radius + swell, 0.25 + along, height * order + tilt)


def cone(colour, height, rng, gauge=0.008):
    core, radii = 0.3, (0.9, 0.55)
    windings = [
        cross_winding(radii, height, gauge, rng, turns=2.25),
        end_winding(core, 0.93 * radii[1], height, gauge, rng),
    ]
    return [
        shapes.strands(np.concatenate(windings), gauge, filament(colour)),
        wound_body(radii, core, height, gauge, materials.material(colour)),
        tube(core, height + 0.3, materials.material("#e9e2d4", roughness=0.45)),
    ]


def smooth_bobbin(colour, radius, height, core_colour, rng, gauge=0.0135):
    """Closely wound with two-ply thread, so that its sides are straight and free of shadows."""
    core = 0.3
    side = close_winding(radius - gauge, height - 2 * gauge, gauge, rng, 900)
    end = end_winding(core, radius - 3 * gauge, height, gauge, rng, 900)
    plies = yarn.ply(np.concatenate([side, end]), 2, 0.22 * gauge, 8 * gauge, rng)
    silk = filament(colour, glow=0.235)
    under, top = radius - 1.5 * gauge, height - 3 * gauge
    return [
        shapes.strands(plies, 0.75 * gauge, silk),
        shapes.lathe([(under, 0), (under, top), (core, top)], silk),
        tube(core, height + 0.3, materials.material(core_colour, roughness=0.45)),
    ]


def spool(colour, rng, radius=0.36, height=1.0, gauge=0.009):
    turns = close_winding(radius, height - 0.16, gauge, rng, 48) + (0, 0, 0.08)
    rim, barrel, bore = 1.15 * radius, radius - gauge, 0.25 * radius
    end = [(bore, 0), (rim - 0.01, 0), (rim, 0.01), (rim, 0.05), (barrel, 0.09)]
    outline = end + [(r, height - z) for r, z in reversed(end)] + end[:1]
    return [
        shapes.strands(turns, gauge, filament(colour)),
        shapes.lathe(outline, materials.material("#f0ece4", roughness=0.35)),
    ]


@picture("ButtonSkin", (934, 676), opaque_gif)
def bobbins_on_red(size, rng):
    """Buttons show at most the middle 273×49 pixels; captions reach 119 pixels from the centre.

    The white bobbin fills that, but for a gap of 3 pixels beyond the widest caption. The camera is
    far away so that the sides of the gap are parallel; a unit is then 130 pixels.
    """
    white, blue, pink, blush = "#f1f1f5", "#3f8fe6", "#f77fb0", "#faebf1"
    shapes.place_all(smooth_bobbin(white, 1.2, 2.6, "#3f78c8", rng), (-0.221, 0, 0))
    shapes.place_all(smooth_bobbin(blush, 0.85, 2.3, "#e9e2d4", rng), (1.853, 0.3, 0))
    for colour, height, at in (
        (blue, 2.7, (-2.55, 0, 0)),
        (pink, 2.7, (-1.65, 2.1, 0)),
        (blue, 2.6, (2.62, 2.5, 0)),
    ):
        shapes.place_all(cone(colour, height, rng), at)
    shapes.place_all(spool(pink, rng), (-2.85, -1.7, 0))
    shapes.place_all(spool(white, rng), (-1.85, -2.0, 0))
    shapes.place_all(spool(blue, rng), (-0.9, -2.15, 0.414), (0, 90, -20))
    shapes.place_all(spool(pink, rng), (1.0, -2.1, 0.414), (0, 90, 25))
    shapes.place_all(spool(blue, rng), (2.8, -1.0, 0))
    # Light thrown back by the red would turn the white yarn pink, so it comes from grey instead.
    red = materials.material("#960f1b", specular=0)
    studio.ground(red).visible_diffuse = False
    studio.ground(materials.material("#505050"), -0.01)
    studio.ambient(0.34)
    studio.softbox((9, -16, 3), strength=0.29, spread=0.4)
    studio.softbox((-9, -16, 4), strength=0.19, spread=0.4)
    studio.softbox((-5, -2, 20), strength=0.5, spread=0.5)
    studio.camera((0, -180, 77.3), (0, -0.3, 1.6), lens=977)
    return studio.shoot(size, samples=28)


def twisted_roll(rng, radius=0.72, height=2.1, gauge=0.034):
    core = 0.22
    windings = [
        cross_winding((radius, radius), height, gauge, rng, turns=0.75, points=500),
        end_winding(core + 3 * gauge, 0.88 * radius, height, 1.4 * gauge, rng, points=500),
    ]
    plies = yarn.ply(np.concatenate(windings), 2, 0.45 * gauge, 6 * gauge, rng)
    white = materials.fibre("#f7f5ef", variety=0.05)
    return [
        shapes.strands(plies, 0.55 * gauge, white),
        wound_body((radius, radius), core, height, gauge, materials.material("#dedad0")),
        tube(core, height + 0.06, materials.material("#b98f5c")),
    ]


@picture("TestPicture2", (225, 174))
def rolls_of_twisted_thread(size, rng):
    shapes.place_all(twisted_roll(rng), (-1.25, 0.5, 0))
    shapes.place_all(twisted_roll(rng), (0.2, 1.3, 0), (0, 0, 70))
    shapes.place_all(twisted_roll(rng), (2.05, -0.1, 0.73), (90, 0, -58))
    studio.ground(materials.material("#5a7590"))
    studio.ambient(0.4)
    studio.softbox((-6, -4, 7), strength=0.8)
    studio.camera((0, -9, 6), (0.18, 0.2, 0.98), lens=75)
    return studio.shoot(size, samples=200)


@picture("TestPicture1", (248, 186))
def monofilament_loop(size, rng):
    """Laid out as it is seen in its box, which stretches the picture sideways."""
    gauge, stretch = 0.021, 1.54
    # Springy thread does not lie flat, and its shadow parts from it where it rises.
    curves = [(-3.4, -1.35, 0.15), (-3.1, -0.1, 0), (-2.1, 1.0, 0.1), (-0.9, 0.85, 0.22)]
    curves += [(-0.1, -0.35, 0.1), (0.9, -1.1, 0), (2.1, -0.7, 0.15)]
    loop = [(2.8, 0.2, 0), (2.85, 0.95, 0), (2.35, 1.25, 0.05), (1.9, 0.85, 0.1), (2.15, 0.25, 0.1)]
    loop += [(2.75, 0.05, 0.1), (3.25, 0.15, 0.12)]
    path = yarn.spline(curves + loop, 1200) / (stretch, 1, 1) + (0, 0, gauge)
    nylon = materials.material("#3f9cff", roughness=0.1, transmission=1.0)
    shapes.surface(yarn.skin(path, gauge), nylon)
    studio.ground(materials.material("#ffffff", specular=0))
    studio.ambient(0.5)
    studio.softbox((-16, 12, 28), strength=0.66, spread=0.3)
    # A lamp bright enough to glint in so fine a thread would burn out the ground.
    glint = studio.softbox((-14, -8, 28), strength=5, spread=0.5)
    glint.visible_diffuse = glint.visible_transmission = False
    studio.camera((0, -1.5, 9.5), lens=71)
    return studio.shoot(size, samples=600, caustics=True)


def skein_surface(directions):
    """Moves unit vectors onto an oblong ball that its band draws in at the waist."""
    waist = 1 - 0.13 * np.exp(-((directions[..., :1] / 0.5) ** 4))
    return directions * np.concatenate([np.full_like(waist, 1.55), waist, waist], -1)


def ball_winding(rng, gauge, layers=16, abreast=9):
    """Turns lie abreast in ribbons, each ribbon across the ones before it."""
    across, along = shapes.grid(abreast, 420)
    ribbons = []
    for layer in range(layers):
        aside = (across - 0.5) * abreast * gauge * 1.75 + 0.015 * shapes.noise(rng, along.shape, 9)
        ring = yarn.unit(yarn.around_z(1, along, aside))
        tilt = Euler((0, rng.uniform(0.35, 0.7), 0)).to_matrix()
        roll = Euler((layer * 2.4, 0, 0)).to_matrix()
        depth = 0.5 * gauge * (layers - layer)
        ribbons.append(skein_surface(ring @ np.array(roll @ tilt).T) * (1 - depth))
    return np.concatenate(ribbons)


def knitting_yarn(paths, gauge, rng, fibres):
    raspberry = materials.fibre("#e0246c", variety=0.3, roughness=0.4, specular=0.35, sheen=0.1)
    plies = yarn.ply(paths, 3, 0.52 * gauge, 9 * gauge, rng)
    fine = 1.1 * gauge / fibres**0.7
    shapes.strands(plies, 0.42 * gauge, raspberry)
    shapes.strands(yarn.fibres(plies, fibres, 0.5 * gauge, -9 * gauge, rng), fine, raspberry)
    fuzz = yarn.stray_hairs(plies, 40 * len(paths), 3.5 * gauge, rng)
    shapes.strands(fuzz, 0.02 * gauge, raspberry)


def paper_band(radius, width):
    label = Image.new("RGB", (600, 3000), "#efe9dc")
    for x in (25, 545):
        ImageDraw.Draw(label).rectangle((x, 0, x + 30, 3000), "#8e1747")
    lettering.write(label, (300, 1400), "ПРЯЖА", 112, "#8e1747", bold=True)
    lettering.write(label, (300, 1540), "вискоза", 104, "#3a3033", bold=True)
    lettering.write(label, (300, 1680), "100 г", 95, "#3a3033")
    across, around = shapes.grid(2, 96)
    points = yarn.around_z(radius, around - 0.655, (across - 0.5) * width)[..., ::-1]
    return shapes.surface(points, materials.material(label), thickness=0.004)


def ball_of_yarn(size, rng):
    gauge = 0.042
    knitting_yarn(ball_winding(rng, gauge), gauge, rng, fibres=8)
    down, around = shapes.grid(40, 40)
    globe = yarn.around_z(np.sin(np.pi * down), around, np.cos(np.pi * down))
    shapes.surface(0.7 * skein_surface(globe), materials.material("#8c103f"))
    paper_band(0.915, 1.1)
    end = [(-0.9, 0, -0.6), (-1.2, -0.7, -0.88), (-1.3, -1.4, -0.88), (-0.3, -1.3, -0.88)]
    end += [(0.3, -1.9, -0.88), (-0.6, -2.2, -0.88), (-0.8, -3.2, -0.88)]
    knitting_yarn([yarn.spline(end, 300)], gauge, rng, fibres=8)
    studio.ground(materials.material("#ffffff"), -0.92)
    studio.ambient(0.55)
    studio.softbox((-8, -10, 14), strength=0.62)
    studio.camera((1.8, -8, 5.5), (0.4, 0, -0.38), lens=88)
    return studio.shoot(size, samples=128)


def yarn_close_up(size, rng):
    gauge = 0.2
    across, along = shapes.grid(11, 200)
    sway, lift = (0.06 * shapes.noise(rng, along.shape, (11, 4)) for _ in range(2))
    rows = np.stack([5 * along - 2.5, 3.7 * (across - 0.5) + sway, lift], -1)
    knitting_yarn(rows, gauge, rng, fibres=70)
    studio.ground(materials.material("#8c103f"), -gauge)
    studio.ambient(0.5)
    studio.softbox((-4, -1, 6), strength=0.9)
    studio.camera((2, -2.5, 8), lens=150)
    return studio.shoot(size, samples=128)


def paste_disc(image, inset, corner, colour):
    """Shows `inset` through a round window, cut at four times the size for a smooth edge."""
    side = 4 * inset.width
    for margin, layer in ((0, colour), (4, "#ffffff"), (14, inset)):
        mask = Image.new("L", (side, side))
        ImageDraw.Draw(mask).ellipse((margin, margin, side - 1 - margin, side - 1 - margin), 255)
        image.paste(layer, corner, mask.resize(inset.size, Image.LANCZOS))


@picture("ViscosePhoto2", (300, 239))
def ball_with_close_up(size, rng):
    image = ball_of_yarn(size, rng)
    studio.clear()
    paste_disc(image, yarn_close_up((124, 124), rng), (172, 111), "#b9aeb0")
    return image
