"""Kapron ropes and cords."""

from functools import partial

import numpy as np
from PIL import Image

from kit import materials, patterns, shapes, studio, yarn
from kit.catalog import picture


def laid_rope(path, radius, rng, per_strand):
    """The three strands of a laid rope, and the yarns twisted the other way that cover them."""
    strands = yarn.ply(path, 3, 0.53 * radius, 5.9 * radius, rng, unevenness=0.04)
    return strands, yarn.ply(strands, per_strand, 0.42 * radius, -7 * radius, rng, unevenness=0.1)


def rope_in_close_up(path, radius, colour, rng):
    nylon = materials.fibre(colour, variety=0.2, roughness=0.3, specular=0.7, sheen=0.15)
    strands, yarns = laid_rope(path, radius, rng, per_strand=13)
    filaments = yarn.fibres(yarns, 30, 0.098 * radius, 2.2 * radius, rng, unevenness=0.1)
    shapes.strands(strands, 0.36 * radius, nylon)
    shapes.strands(yarns, 0.075 * radius, nylon)
    shapes.strands(filaments, 0.013 * radius, nylon)
    shapes.strands(yarn.stray_hairs(filaments, 1600, 0.45 * radius, rng), 0.005 * radius, nylon)


@picture("KapronPhoto2", (800, 531))
def beige_ropes(size, rng):
    ropes = [
        (0.29, "#f2e2c4", (-2.3, -1.75, -1.42, -1.42, -1.8)),
        (0.38, "#efdbba", (-1.1, -0.95, -0.66, -0.62, -0.8)),
        (0.38, "#f4e6cc", (-0.2, -0.14, 0.12, 0.2, 0.2)),
        (0.33, "#edd8b4", (0.7, 0.7, 1.02, 1.1, 1.2)),
        (0.27, "#f2e2c4", (1.8, 1.45, 1.64, 1.8, 2.1)),
    ]
    for radius, colour, offsets in ropes:
        corners = [(x, y, radius) for x, y in zip(np.linspace(-5, 5, 5), offsets)]
        rope_in_close_up(yarn.spline(corners, 260), radius, colour, rng)
    studio.ground(materials.material("#a5cdee", specular=0.1))
    studio.ambient(0.48)
    studio.softbox((-8, 0, 12), strength=0.8, spread=0.5)
    studio.camera((-2.5, -5.2, 6.8), (-0.1, -0.15, 0.5), lens=68, blur=0.07)
    return studio.shoot(size, samples=40)


def evenly(path, step):
    return yarn.resample(path, int(yarn.distances(path)[-1] / step))


def twisted(colour, path, radius, rng):
    nylon = materials.fibre(colour, variety=0.22, roughness=0.4, specular=0.4, sheen=0.1)
    strands, yarns = laid_rope(evenly(path, 0.55 * radius), radius, rng, per_strand=16)
    yield shapes.strands(strands, 0.39 * radius, nylon)
    yield shapes.strands(yarns, 0.075 * radius, nylon)
    yield shapes.strands(yarn.stray_hairs(yarns, 2 * len(path), radius, rng), 0.0012, nylon)


def braided(colours, path, radius, rng):
    """The first colour, flecked with the others."""
    path = evenly(path, 0.2 * radius)
    main, *flecks = (materials.fibre(colour, roughness=0.35, sheen=0.1) for colour in colours)
    carriers = yarn.braid(path, 8, 0.7 * radius, 7 * radius)[rng.permutation(16)]
    yield shapes.strands([path], 0.7 * radius, main)
    yield shapes.strands(carriers[len(flecks) :], 0.19 * radius, main)
    for carrier, fleck in zip(carriers, flecks):
        yield shapes.strands([carrier], 0.2 * radius, fleck)


def coil(rope, radius, outer, rings, courses, rng):
    """Goes up the outside course by course, inwards over the top, and down the eye."""
    stages = np.cumsum((0, courses - 1, rings, courses - 1))
    turns = np.linspace(0, stages[-1], 60 * stages[-1])
    inner, top = outer - 2 * radius * rings, radius * (2 * courses - 1)
    height = np.interp(turns, stages, (radius, top, top, radius))
    reach = np.interp(turns, stages, (outer, outer, inner, inner))
    reach += radius * (np.sin(np.pi * height / top) * (reach > inner))
    reach += 0.6 * radius * shapes.noise(rng, len(turns), 2 * stages[-1])
    height += 0.25 * radius * shapes.noise(rng, len(turns), 3 * stages[-1])
    yield from rope(yarn.around_z(reach, turns, height), radius, rng)
    near, far, under = inner + radius, outer - radius, top - radius
    filling = [(far, 0), (far, under), (near, under), (near, 0)]
    yield shapes.lathe(filling, materials.material("#4a4034"))
    yield from ties(inner - radius, outer + radius, top + radius, radius, rng)


def ties(inner, outer, top, slack, rng):
    """Twine through the eye, which keeps a coil together."""
    lap = [(inner, 0), (inner, top + 0.3 * slack), (outer - 2 * slack, top + 0.3 * slack)]
    lap += [(outer + 0.4 * slack, top), (outer + 1.4 * slack, 0.5 * top)]
    lap += [(outer + 0.7 * slack, 0.5 * slack), (outer - 0.3 * slack, 0), (outer - 2 * slack, 0)]
    reach, height = yarn.spline(lap, 240).T
    twine = materials.fibre("#e9dfc8")
    for bearing in np.arange(4) / 4 + rng.uniform(0.07, 0.18):
        for aside in (0, 0.005):
            path = yarn.around_z(reach, bearing + aside + 0.004 * shapes.noise(rng, 240, 4), height)
            yield shapes.strands(yarn.ply(path, 2, 0.007, 0.1, rng), 0.009, twine)


def reel(rope, radius, outer, courses, rng):
    turns = np.linspace(0, courses, 60 * courses)
    cheek, width = 0.08, 2 * radius * courses
    reach = outer + 0.55 * radius * shapes.noise(rng, len(turns), 2 * courses)
    height = np.clip(2 * turns + 0.25 * shapes.noise(rng, len(turns), 40), 1, 2 * courses - 1)
    yield from rope(yarn.around_z(reach, turns, cheek + radius * height), radius, rng)
    barrel = [(outer - radius, cheek), (outer - radius, cheek + width)]
    yield shapes.lathe(barrel, materials.material("#4a4034"))
    plywood = materials.timber(rng, "#d5ae77", (5, 40))
    for base in (0, cheek + width):
        rim, bore = outer + 0.16, 0.11
        disc = [(bore, base), (rim, base), (rim, base + cheek), (bore, base + cheek), (bore, base)]
        yield shapes.lathe(disc, plywood)


def deck(rng):
    for plank in range(-7, 5):
        wood = materials.timber(rng, "#b0916a", (5, 160))
        shapes.box((16, 0.55, 0.2), wood, (0, 0.6 * plank, -0.1), rounding=0.015)


def sky(size, rng):
    shape = size[::-1]
    height = np.linspace(0, 1, shape[0])[:, None, None]
    blue = (72, 138, 214) + height * (200, 136, 48)
    billows = sum(shapes.noise(rng, shape, (9 * 2**k, 9 * 2**k)) * 0.55**k for k in range(7))
    cover = 1 - np.exp(-1.8 * np.clip(billows + 0.15, 0, None)[..., None] ** 2)
    above = billows[np.maximum(np.arange(shape[0]) - 12, 0)]
    underside = np.clip(above - billows + 0.2, 0, 1)[..., None]
    cloud = 252 - underside * (50, 40, 24)
    return patterns.image(blue + (cloud - blue) * cover)


@picture("KapronPhoto1", (1200, 626))
def coils_and_reels(size, rng):
    natural, white, yellow, orange = (
        partial(twisted, colour) for colour in ("#e2c79a", "#f3f1ec", "#ffcb14", "#ff6a13")
    )
    red = partial(braided, ("#dc2020", "#ffffff"))
    blue = partial(braided, ("#1868e0", "#ffffff", "#ffd21e"))
    green = partial(braided, ("#18b05a", "#102818", "#ffffff"))
    shapes.place_all(coil(natural, 0.105, 1.1, 3, 11, rng), (-2.8, 1.0, 0), (0, 0, 90))
    shapes.place_all(reel(white, 0.08, 0.85, 16, rng), (-0.35, 1.4, 0), (0, 0, 90))
    shapes.place_all(reel(blue, 0.07, 0.72, 11, rng), (1.65, 1.3, 0), (0, 0, 90))
    shapes.place_all(coil(yellow, 0.06, 0.68, 3, 6, rng), (1.65, 1.3, 1.7), (0, 0, 90))
    shapes.place_all(reel(orange, 0.07, 0.7, 16, rng), (3.5, 1.1, 0), (0, 0, 90))
    shapes.place_all(reel(red, 0.06, 0.55, 9, rng), (-1.5, -1.2, 0.71), (0, 90, 20))
    shapes.place_all(coil(white, 0.065, 0.66, 3, 4, rng), (-2.65, -1.45, 0), (0, 0, 90))
    shapes.place_all(coil(green, 0.06, 0.68, 3, 5, rng), (0.8, -1.2, 0), (0, 0, 90))
    shapes.place_all(coil(natural, 0.07, 0.76, 3, 5, rng), (2.55, -1.2, 0), (0, 0, 90))
    bends = [(-6, -2.0), (-3, -2.9), (-1.2, -2.2), (0.4, -2.5), (2.2, -3), (4, -2.3), (6, -2.4)]
    trailing = yarn.spline([(x, y, 0) for x, y in bends], 400)
    shapes.place_all(natural(trailing, 0.1, rng), (0, 0, 0.095))
    deck(rng)
    studio.ambient(0.5, "#dfebff")
    studio.softbox((-12, -14, 16), strength=0.95, spread=0.15, colour="#fff3df")
    studio.camera((0, -11.5, 4), (0, 0, 1.05), lens=50, blur=0.015)
    goods = studio.shoot(size, samples=24, transparent=True)
    return Image.composite(goods.convert("RGB"), sky(size, rng), goods.getchannel("A"))
