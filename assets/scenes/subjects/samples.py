"""Samples as a dyer or a school keeps them: tufts of fibre, colour cards and a boxed collection."""

import numpy as np
from PIL import Image, ImageDraw, ImageOps

from kit import lettering, materials, patterns, shapes, studio, yarn
from kit.catalog import picture

PAPER = "#f1eee6"
INK = "#14141c"
DOTS_PER_UNIT = 200
COLOUR_CODES = ("#d83030", "#f0b020", "#38a048", "#2870d0", "#9048b0")


def blank(width, height, colour=PAPER):
    return Image.new("RGB", (round(width * DOTS_PER_UNIT), round(height * DOTS_PER_UNIT)), colour)


def on_page(page, x, y):
    """The pixel of `page` at x, y scene units from its middle."""
    return page.width / 2 + x * DOTS_PER_UNIT, page.height / 2 - y * DOTS_PER_UNIT


def card(page, at=(0, 0, 0), turn=(0, 0, 0)):
    u, v = shapes.grid(2, 2)
    points = np.stack([(u - 0.5) * page.width, (v - 0.5) * page.height, 0 * u], -1) / DOTS_PER_UNIT
    face = materials.material(page, specular=0.05)
    return shapes.place(shapes.surface(points, face, thickness=0.02), at, turn)


def copy_stand_light():
    studio.softbox((-16, 16, 40), strength=0.68)
    studio.ambient(0.52)


def staple(colour):
    return materials.fibre(colour, 0.12, glow=0.05, specular=0.15, sheen=0.15)


def wool_lock(rng, at, colour):
    """Crimped locks that are bound together at the top and fall open below."""
    count, points = 34, 40
    along = np.linspace(0, 1, points) * rng.uniform(0.8, 1.05, (count, 1))
    spread = 0.05 + 0.33 * np.sin(np.pi * np.abs(along - 0.13) / 1.35) ** 1.1
    side = rng.uniform(-1, 1, (count, 1))
    crimp = 0.018 * np.sin(along * 34 + rng.uniform(0, 3, (count, 1)))
    x = side * spread + crimp + rng.normal(0, 0.05) * along**2
    z = 0.03 + 0.8 * spread * np.sqrt(1 - side**2) * rng.random((count, 1))
    locks = np.stack([x, -0.8 * along, z], -1) + at
    locks += 0.07 * shapes.waver(rng, (count, points), (count, 5)) * along[..., None]
    fibres = yarn.fibres(locks, 40, 0.036, 1.5, rng, 0.9)
    shapes.strands(fibres, 0.0025, staple(colour))
    shapes.strands(yarn.stray_hairs(fibres, 350, 0.15, rng), 0.002, staple(colour))
    binding = yarn.around_z(0.105, np.linspace(0, 3, 60), np.linspace(-0.03, 0.03, 60))
    thread = shapes.strands([binding], 0.013, materials.fibre("#d8c8a0"))
    shapes.place(thread, np.add(at, (0, -0.12, 0.04)), (90, 0, 0))


@picture("WoolPhoto2", (143, 150))
def numbered_tufts(size, rng):
    dyes = (
        *("#f7cf28", "#f58520", "#dc2c2c", "#8c1c3c"),
        *("#f590b4", "#8c50bc", "#2c50c0", "#58b4e8"),
        *("#1c8c58", "#98c43c", "#8c5c34", "#48484e"),
    )
    page = blank(3.9, 4.1)
    for index, dye in enumerate(dyes):
        x, y = (index % 4 - 1.5) * 0.93, 1.77 - index // 4 * 1.3
        lettering.write(page, on_page(page, x, y), str(index + 1), 88, INK, bold=True)
        wool_lock(rng, (x, y - 0.22, 0), dye)
    card(page)
    studio.ground(materials.material("#9a7a56"), -0.04)
    studio.camera((0, -0.5, 14), lens=120)
    copy_stand_light()
    return studio.shoot(size, 128)


def wound_swatch(rng, x, y, colours):
    """Turns of three-ply yarn around a slip of card; plies of different colours mottle it."""
    count, points = 9, 90
    angle = np.linspace(-0.25, np.pi + 0.25, points)
    across = (np.arange(count)[:, None] - (count - 1) / 2) * 0.081
    along = 0.35 * np.cos(angle) * rng.normal(1, 0.02, (count, 1))
    height = 0.02 + 0.1 * np.sin(angle) * (1 + 0.9 * np.cos(angle) ** 2)
    turns = np.stack(np.broadcast_arrays(x + across + 0.03 * along, y + along, height), -1)
    turns = np.stack([yarn.resample(turn, points) for turn in turns])
    plies = yarn.ply(
        turns + 0.012 * shapes.waver(rng, (count, points), (count, 5)), 3, 0.022, 0.3, rng
    )
    for index in range(3):
        material = materials.fibre(colours[index % len(colours)], roughness=0.38, sheen=0.1)
        fibres = yarn.fibres(plies[index::3], 26, 0.018, -0.3, rng)
        shapes.strands(fibres, 0.004, material)
        shapes.strands(yarn.stray_hairs(fibres, 110, 0.1, rng), 0.0014, material)
    shapes.box((0.8, 0.6, 0.04), materials.material("#d9d2c2"), (x, y, 0.03))


@picture("ViscosePhoto3", (350, 479))
def colour_card(size, rng):
    rows = (
        ("#faf0d4", "#fad030", "#f58020 #fae090", "#f07020"),
        ("#f8a0bc #ffffff #c83070", "#e8488c", "#d42028", "#801838 #e890a0"),
        ("#b898e0", "#6830a0 #e0c8f0", "#2848b8", "#58b8ec"),
        ("#189c9c #f0f0e0 #204888", "#18804c", "#a0cc40", "#587828 #e8d060 #c86820"),
        ("#d0a878", "#6c4024 #e8d0a8", "#28282c #f0f0f0", "#303038"),
    )
    page = blank(3.7, 5.0)
    ImageDraw.Draw(page).rectangle((0, 0, page.width, 122), "#80203c")
    lettering.write(page, on_page(page, 0, 2.15), "КАРТА ЦВЕТОВ", 74, "#ffffff", bold=True)
    card(page)
    for row, swatches in enumerate(rows):
        for column, colours in enumerate(swatches):
            wound_swatch(rng, (column - 1.5) * 0.86, 1.41 - row * 0.845, colours.split())
    studio.camera((0, -0.3, 14), lens=104)
    copy_stand_light()
    return studio.shoot(size, 32)


def curls(rng, roots, length, points, bend):
    """Paths that start at `roots` and turn this way and that, `bend` times over their length."""
    heading = rng.normal(0, 0.45, (len(roots), 1, 3)) + shapes.waver(
        rng, (len(roots), points), (len(roots), bend)
    )
    paths = yarn.unit(heading * (1, 1, 0.6)).cumsum(1) * length / points
    return roots[:, None] + paths - paths.mean(1, keepdims=True)


def swirled(rng, paths, amount, frequency):
    """Bends space itself, so that neighbouring fibres keep together in waves and eddies."""
    for _ in range(6):
        wave = yarn.unit(rng.normal(size=3))
        push = yarn.unit(np.cross(wave, rng.normal(size=3)))
        phase = frequency * paths @ wave + rng.uniform(0, 2 * np.pi)
        paths = paths + amount * push * np.sin(phase)[..., None]
    return paths


def loose_tuft(rng, at, extent, colour, locks=130, fineness=0.0015):
    """A soft heap of crimped locks in a haze of single fibres, `extent` being its half-axes."""
    points = 40
    along = np.linspace(-1, 1, points) * rng.uniform(0.5, 1, (locks, 1))
    along += rng.normal(0, 0.14, (locks, 1))
    girth = 0.85 * rng.random((locks, 1)) ** 0.35 * np.exp(-1.1 * along**2)
    guides = yarn.around_z(girth, rng.random((locks, 1)) + 0.13 * along, 1.05 * along)[..., ::-1]
    guides += 0.16 * shapes.waver(rng, (locks, points), (locks, 4)) + 0.03 * shapes.waver(
        rng, (locks, points), (locks, 18)
    )
    fibres = np.repeat(guides, 70, axis=0)
    fraying = 0.06 + 0.1 * np.linspace(-1, 1, points)[:, None] ** 2
    fibres += fraying * shapes.waver(rng, (len(fibres), points), (len(fibres), 5))
    fibres += 0.014 * shapes.waver(rng, (len(fibres), points), (len(fibres), 22))
    haze = curls(rng, rng.choice(fibres.reshape(-1, 3), 20 * locks), 1, points, 9)
    paths = swirled(rng, swirled(rng, np.concatenate([fibres, haze]), 0.11, 3.2), 0.04, 8)
    paths = (paths - paths.mean((0, 1))) * extent
    paths[..., 2] = np.abs(paths[..., 2] + 0.55 * extent[2])
    return shapes.place(shapes.strands(paths, fineness, staple(colour)), at)


@picture("TestPicture3", (360, 360))
def staple_fibre(size, rng):
    colours = ("#f44850", "#ff9c38", "#58c468", "#58c0f4", "#4c6ce0", "#cc74dc")
    loose_tuft(rng, (0, 0, 0), (0.85, 0.95, 0.8), "#fce050")
    for index, colour in enumerate(colours):
        at = yarn.around_z(rng.normal(1.8, 0.03), (index + 0.7) / 6, 0)
        tuft = loose_tuft(rng, at, (0.86, 0.8, 0.66), colour)
        shapes.place(tuft, at, (0, 0, 60 * index + rng.normal(95, 12)))
    studio.ground(materials.material("#e8e8ea"))
    studio.camera((0, -5, 12), (0, -0.1, 0.3), lens=81, blur=0.05)
    studio.softbox((-14, -3, 20), strength=0.8)
    studio.ambient(0.5)
    return studio.shoot(size, 32)


def chart(rng):
    """A table whose rows are colour-coded like the samples; its entries are too small to read."""
    page = blank(4.7, 1.8)
    draw = ImageDraw.Draw(page)
    lettering.write(page, (page.width / 2, 48), "ВОЛОКНА", 84, INK, bold=True)
    for row, code in enumerate(COLOUR_CODES):
        top = 98 + 51 * row
        tint = Image.blend(blank(1, 1, code), blank(1, 1), 0.6).getpixel((0, 0))
        draw.rectangle((20, top, 208, top + 41), code)
        for left in range(220, 900, 142):
            draw.rectangle((left, top, left + 130, top + 41), tint)
            draw.line((left + 14, top + 20, left + rng.integers(60, 118), top + 20), "#505058", 7)
    return page


def open_box(rng):
    board, lining = materials.material("#2c4c80", roughness=0.5), materials.material("#27324a")
    shapes.box((5, 2.6, 0.2), lining, (0, 0, 0.1))
    for side in (-1, 1):
        shapes.box((5.12, 0.06, 0.46), board, (0, 1.33 * side, 0.23))
        shapes.box((0.06, 2.6, 0.46), board, (2.53 * side, 0, 0.23))
    hinge = shapes.box((5.12, 0.05, 0.05), board, (0, 1.38, 0.46), (80, 0, 0))
    lid = (
        shapes.box((5.12, 2.1, 0.05), board, (0, 1.05, -0.03)),
        shapes.box((5.12, 0.06, 0.2), board, (0, 2.1, 0.07)),
        *(shapes.box((0.06, 2.1, 0.2), board, (x, 1.05, 0.07)) for x in (-2.53, 2.53)),
        card(chart(rng), (0, 1.05, 0.03)),
    )
    for part in lid:
        part.parent = hinge


def hank(rng, colour):
    """A few locks twisted loosely together, thick enough to be told apart in a small picture."""
    along = np.linspace(-1, 1, 60)
    spine = np.stack([0.04 * np.sin(3 * along + rng.uniform(0, 6)), 0.42 * along, 0 * along], -1)
    locks = yarn.fibres(spine, 30, 0.17, 1.8, rng, 0.35)
    locks[..., 0] *= 0.75 + 0.9 * along**2
    locks[..., 2] *= 0.6
    fibres = yarn.fibres(locks, 6, 0.012, 0.5, rng)
    wisps = yarn.stray_hairs(fibres, 40, 0.2, rng)
    material = materials.fibre(colour, 0.45, glow=0.05, sheen=0)
    return shapes.strands(fibres, 0.006, material), shapes.strands(wisps, 0.004, material)


def bagged_fibre(rng, at, colour, code):
    u, v = shapes.grid(50, 60)
    pillow = np.sqrt(np.abs(np.sin(np.pi * u) * np.sin(np.pi * np.minimum(v / 0.85, 1))))
    height = 0.03 + pillow * (0.3 + 0.04 * shapes.noise(rng, u.shape, (6, 6)))
    sealed = np.minimum.reduce([u, 1 - u, v]) < 0.04
    haze = patterns.over_uv(np.where(sealed, 170, 14))
    film = materials.material("#e8f0f8", roughness=0.15, metallic=0.2, alpha=haze)
    bag = shapes.surface(np.stack([0.88 * (u - 0.5), 1.25 * (v - 0.42), height], -1), film)
    label = blank(0.88, 0.22)
    ImageDraw.Draw(label).rectangle((0, 20, label.width, 44), code)
    card(label, (0, 0.64, 0.06)).parent = bag
    for part in hank(rng, colour):
        shapes.place(part, (0, 0.02, 0.1)).parent = bag
    shapes.place(bag, at, (14, 0, rng.normal(0, 3)))


def mounted_cloth(rng, at, colours, code):
    """A checked or plain cutting with pinked edges, on a card."""
    page = blank(0.86, 1.1)
    ImageDraw.Draw(page).rectangle((0, 0, page.width, 34), code)
    mount = card(page, at, (5, 0, rng.normal(0, 3)))
    stripe = np.indices((70, 70)) // 10 % 2
    weave = patterns.image(110 * stripe.sum(0) + rng.integers(35, size=(70, 70)))
    pattern = ImageOps.colorize(weave, *colours[::-1])
    u, v = shapes.grid(15, 15)
    pinking = 1 + 0.09 * (np.arange(15)[:, None] % 2)
    height = 0.05 + 0.03 * shapes.noise(rng, u.shape, 3)
    points = np.stack([0.68 * (u - 0.5), 0.7 * (v - 0.5) * pinking - 0.09, height], -1)
    shapes.surface(points, materials.material(pattern, specular=0.1), thickness=0.02).parent = mount


@picture("ChlorinPhoto2", (147, 110))
def boxed_collection(size, rng):
    open_box(rng)
    fibres = ("#f04878", "#f8b838", "#ffffff", "#48b0e8", "#d89050")
    cloths = (
        ("#e8d8c0", "#b01828"),
        ("#305090", "#4060a4"),
        ("#e0d890", "#186038"),
        ("#e8a020", "#f0b840"),
        ("#f0e8f0", "#683080"),
    )
    for index, code in enumerate(COLOUR_CODES):
        x = (index - 2) * 0.98
        bagged_fibre(rng, (x, 0.5, 0.4), fibres[index], code)
        mounted_cloth(rng, (x, -0.7, 0.4), cloths[index], code)
    studio.ground(materials.material("#e4e0d8"))
    studio.camera((0.5, -13, 16), (0.0, 0.4, 0.95), lens=121)
    studio.softbox((-9, -12, 22), strength=0.75)
    studio.ambient(0.55)
    return studio.sharpened(studio.shoot(size, 128))
