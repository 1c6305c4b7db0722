"""Cloth: swirled, draped, fanned out, seen close up and sewn into filter sleeves."""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageOps

from kit import cloth, materials, patterns, shapes, studio, yarn
from kit.catalog import picture, progressive_jpeg


def swirl(rng, reach):
    """A square of cloth, pinched in the middle and turned until it winds into folds."""
    turn, out = shapes.grid(1441, 300)
    radius = out * reach * 1.42
    few, many = (
        np.array(cloth.gather(rng, turn.shape, folds, bends=2.0, steepness=1.25, lean=-0.4))
        for folds in (4.5, 11)
    )
    slide, height = many + (0.55 * few - many) * np.exp(-((radius / 0.62) ** 2))
    height = height * 5.8 * radius**0.5 * np.tanh(radius / 0.1) + 0.25 * np.exp(-(radius**2))
    polar = yarn.around_z(radius, turn + slide + winding(radius) / (2 * np.pi), height)
    polar[-1] = polar[0]
    # The folds are laid out round the pinch, but the weave needs a square lattice.
    u, v = shapes.grid(900, 900)
    flat = (2 * u - 1 + 1j * (2 * v - 1)) * reach
    turn = (np.angle(flat) - 0.95 * winding(abs(flat))) / (2 * np.pi) % 1
    sheet = cloth.sample(polar, turn, abs(flat) / (reach * 1.42))
    return sheet + 0.09 * shapes.waver(rng, u.shape, 8)


def winding(radius):
    """How far the folds have turned, in radians, at `radius` from the pinch."""
    return 1.9 * np.log(radius + 0.3)


@picture("CottonPhoto1", (534, 534))
def swirl_of_pink_twill(size, rng):
    sheet = cloth.rumple(swirl(rng, 2.6), rng, 0.008, 30)
    shapes.surface(sheet, materials.material("#dd7f9b"))
    warp, weft = cloth.weave(sheet, cloth.twill(2, 2), (640, 640), 0.003, rng, wander=0.2)
    for yarns, radius, colour in ((warp, 0.0042, "#fcbccd"), (weft, 0.0036, "#ec8fab")):
        shapes.strands(yarns + (0, 0, radius), radius, materials.fibre(colour, 0.1, roughness=0.8))
    shapes.strands(cloth.nap(sheet, 40000, 0.035, rng), 0.0005, materials.fibre("#ffc8d8"))
    studio.camera((0.1, -1.7, 6.4), (0.05, 0, 0.15), lens=70, blur=0.03)
    studio.softbox((-4, 3, 5), strength=1.05)
    studio.ambient(0.42)
    return studio.shoot(size, samples=24)


def petal(pen, root, reach, plumpness, colours, pointed=False):
    """Points of the pattern are complex numbers. `colours` are the outline's, tip's and root's."""
    along = np.linspace(0, 1, 24)
    profile = np.sin(np.pi * along**0.8) if pointed else np.sin(np.pi * along**1.7) ** 0.55
    half = plumpness * profile * (1 + 0.07 * np.sin(along * 25))
    edge = reach * np.concatenate([along + 1j * half, (along - 1j * half)[::-1]])
    outline, tip, base = (patterns.rgb(colour) for colour in colours)
    for scale in np.linspace(1, 0.3, 10):
        shade = base + (tip - base) * (scale - 0.3) / 0.7
        pen.polygon(pairs(root + edge * scale), tuple(shade.astype(int)))
    pen.line(pairs(root + edge), tuple(outline), 4)
    if pointed:
        pen.line(pairs(root + reach * np.array([0, 0.9])), tuple(outline), 3)
        for start in (0.15, 0.32, 0.49):
            vein = start + np.array([0.2 + 0.7j * plumpness, 0, 0.2 - 0.7j * plumpness])
            pen.line(pairs(root + reach * vein), tuple(outline), 3)


def pairs(points):
    return [(point.real, point.imag) for point in points]


def blossom(pen, centre, radius, colours, rng):
    for scale, count in ((1, 8), (0.72, 7), (0.46, 5), (0.2, 5)):
        for turn in (rng.permutation(count) + rng.random() + rng.normal(0, 0.08, count)) / count:
            reach = radius * scale * rng.uniform(0.9, 1.1) * np.exp(2j * np.pi * turn)
            petal(pen, centre, reach, 0.36, colours)


def sprig(pen, root, reach, colours, rng):
    heading = reach / 30 * np.exp(1j * np.linspace(0, rng.normal(0, 0.9), 30))
    stem = root + heading.cumsum()
    pen.line(pairs(stem), colours[1], 6)
    for step, side in zip((13, 16, 21, 23, 29), (1, -1, 1, -1, 0)):
        leaf = heading[step] * rng.uniform(10, 14) * np.exp(0.85j * side)
        petal(pen, stem[step], leaf, 0.24, colours, pointed=True)


def floral(rng, ground, radius, flowers, leaves):
    """Paints blossoms of about `radius` in half-drop rows, with leafy sprigs between them."""
    pen = ImageDraw.Draw(ground)
    step = 3.3 * radius
    centres = [
        step * (column + row % 2 / 2 + 0.87j * row + complex(*rng.normal(0, 0.08, 2)))
        for column in range(int(ground.width / step) + 2)
        for row in range(int(ground.height / step / 0.87) + 2)
    ]
    for centre in centres:
        for turn in np.arange(5) / 5 + rng.random():
            reach = 1.6 * radius * np.exp(2j * np.pi * turn)
            sprig(pen, centre, reach, rng.choice(leaves), rng)
    for centre in centres:
        blossom(pen, centre, radius * rng.uniform(0.8, 1.1), rng.choice(flowers), rng)
    return ground


def sweep(sheet, bend, flare):
    """Bends straight folds into an S and spreads them towards the near end."""
    x, y, z = np.moveaxis(sheet, -1, 0)
    spread = np.exp(-flare * y)
    return np.stack([x * spread + bend * np.sin(0.9 * y + 0.25 * x), y, z * spread], -1)


def threads(rng, size, cells):
    """The faint streaks of a fine weave, from 0 to 1."""
    streaks = shapes.noise(rng, size[::-1], cells) + shapes.noise(rng, size[::-1], cells[::-1])
    return 0.5 + 0.3 * streaks


@picture("AcetatePhoto1", (400, 245), progressive_jpeg)
def cream_jacquard(size, rng):
    tones = [("#000", "#fff", "#bbb")]
    figure = floral(rng, Image.new("RGB", (3000, 2200)), 112, tones, tones).convert("L")
    figure = np.asarray(figure.filter(ImageFilter.GaussianBlur(1.2))) / 255
    grain = threads(rng, (3000, 2200), (700, 150))
    damask = materials.material(
        ImageOps.colorize(patterns.grey(0.8 * figure + 0.2 * grain), "#f0e0c2", "#fffcf0"),
        relief=patterns.grey(0.7 * figure + 0.3 * grain),
        depth=0.009,
        metallic=patterns.grey(0.45 - 0.4 * figure),
        roughness=patterns.grey(0.48 + 0.3 * figure),
    )
    sheet = sweep(cloth.drape(rng, (6, 6), 9, bends=1.7, steepness=1.25, lean=-0.5), 0.45, 0.12)
    shapes.place(shapes.surface(cloth.rumple(sheet, rng, 0.015, 14), damask), turn=(0, 0, -50))
    studio.camera((0, -3, 6), lens=66, blur=0.03)
    studio.softbox((-9, 0.9, 9), strength=0.85)
    studio.ambient(0.47, "#fff8f4")
    return studio.shoot(size)


@picture("AcetatePhoto3", (625, 469))
def printed_satin(size, rng):
    wash = patterns.grey(0.5 + 0.6 * shapes.noise(rng, (2200, 3000), (9, 12)))
    flowers = [
        ("#f0d0ff", "#b43ae6", "#38087a"),
        ("#4a0c8c", "#d884f8", "#6a10b8"),
        ("#e0f6ff", "#30b4f8", "#1420a8"),
    ]
    leaves = [("#06502c", "#8ee030", "#0a9a48"), ("#b8f088", "#18c070", "#04683c")]
    ground = ImageOps.colorize(wash, "#5410a8", "#0890e0", mid="#1838c8")
    satin = materials.material(
        floral(rng, ground, 105, flowers, leaves).filter(ImageFilter.GaussianBlur(1.2)),
        relief=patterns.grey(threads(rng, (3000, 2200), (1100, 150))),
        depth=0.0005,
        metallic=0.55,
        roughness=0.4,
        specular=1.0,
        anisotropic=0.5,
    )
    sheet = sweep(cloth.drape(rng, (6.5, 6.5), 10, bends=1.8, steepness=1.45, lean=0.45), 0.6, 0.14)
    shapes.place(shapes.surface(cloth.rumple(sheet, rng, 0.02, 16), satin), turn=(0, 0, 52))
    studio.camera((0, -3, 6), lens=64, blur=0.03)
    studio.softbox((4, 3, 6), strength=1.3, spread=0.5)
    studio.softbox((-5, -1, 4), strength=0.25, spread=0.4)
    studio.ambient(0.4)
    return studio.shoot(size, samples=64)


def doubled(rng, length, width):
    """A doubled length of cloth: its plump fold runs along X, and it lies on the +Y side."""
    u, v = shapes.grid(500, 300)
    roll = 0.1
    along = v * width - np.pi * roll
    curl, flat = np.clip(-along / roll, 0, np.pi), np.maximum(along, 0)
    y = flat - roll * np.sin(curl) + 0.06 * shapes.noise(rng, u.shape, (7, 1))
    z = roll * (1 + np.cos(curl)) * (0.3 + 0.7 * np.exp(-((flat / 0.9) ** 2)))
    z *= 1 + 0.3 * shapes.noise(rng, u.shape, (10, 4))
    return np.stack([u * length, y, z], -1)


def scrolls(rng, length, width, radius):
    """Rows of spirals with sweeping tails, as complex points `[spiral, point]` on the cloth."""
    along = np.linspace(0, 1, 400)
    spiral = (0.08 + 0.92 * along + 1.2 * along**14) * np.exp(2j * np.pi * 2.4 * (along - 1))
    counts = int(width / radius / 2.1) - 1, int(length / radius / 2.3) - 1
    rows, columns = np.indices(counts).reshape(2, -1, 1)
    centres = radius * (2.3 * (columns + rows % 2 / 2) + 2.1j * rows + 1.9j)
    poses = rng.uniform(0.85, 1.05, rows.shape) * np.exp(1j * rng.normal(0, 0.2, rows.shape))
    return centres + radius * poses * np.where(columns % 2, spiral, spiral.conj())


def embroidered(sheet, length, width, colour, metal, rng):
    shapes.surface(sheet, materials.material(colour, specular=0.1))
    counts = 55 * length, 55 * width
    for yarns in cloth.weave(sheet, cloth.twill(1, 1), counts, 0.003, rng, wander=0.25):
        shapes.strands(yarns, 0.008, materials.fibre(colour, 0.2, specular=0.15, sheen=0.1))
    design = scrolls(rng, length, width, 0.24)
    cords = cloth.lay(sheet, design.real / length, design.imag / width, 0.018)
    lurex = materials.material(metal, metallic=1.0, roughness=0.27)
    shapes.strands(yarn.ply(cords, 2, 0.008, 0.09, rng, unevenness=0.3), 0.009, lurex)


@picture("AcetatePhoto2", (350, 253))
def fan_of_embroidered_cloths(size, rng):
    beige, black, cream = ("#c9ad88", "#fff0c8"), ("#141315", "#f2cc80"), ("#f8efda", "#d4a650")
    length, width = 9, 3
    for layer, colours in enumerate([black, beige, cream, black, beige, cream, black]):
        x, y, z = np.moveaxis(doubled(rng, length, width), -1, 0)
        plan = (x + 1j * y) * np.exp(1j * np.radians(15 * layer - 12)) - 2.6 - 2.9j + 0.14j * layer
        swell = 0.09 * np.sin(3.1 * abs(plan + 4 + 2j) + 1.5 * np.sin(1.3 * plan.imag))
        sheet = np.stack([plan.real, plan.imag, z + swell + 0.12 * layer], -1)
        embroidered(sheet, length, width, *colours, rng)
    studio.ground(materials.material(beige[0]), -0.1)
    studio.camera((0.6, -4, 5.6), (0, -0.2, 0.5), lens=54, blur=0.04)
    studio.softbox((-4, 1, 5), strength=0.8)
    studio.softbox((3, -4, 5), strength=0.25, spread=0.15)
    studio.ambient(0.35)
    return studio.shoot(size)


@picture("NitronPhoto1", (180, 142))
def tweed_close_up(size, rng):
    black, white, mustard = "#18181b", "#faf8f0", "#dfae26"
    u, v = shapes.grid(40, 40)
    sheet = cloth.rumple(np.stack([8 * u - 4, 8 * v - 4, 0 * u], -1), rng, 0.05, 6)
    warp, weft = cloth.weave(sheet, cloth.twill(2, 2), (32, 32), 0.095, rng, wander=0.18)
    warp_sett = [black, black, white, white, black, mustard, mustard, white]
    weft_sett = [white, black, black, mustard, mustard, black, black, white]
    for paths, sett in ((warp, warp_sett), (weft, weft_sett)):
        for number, path in enumerate(paths):
            plies = yarn.ply(yarn.spline(path, 260), 2, 0.04, 0.9, rng, unevenness=0.25)
            spun = yarn.fibres(plies, 70, rng.uniform(0.06, 0.08), 1.1, rng, unevenness=0.25)
            wool = materials.fibre(sett[number % len(sett)], specular=0.15, sheen=0.1)
            shapes.strands(spun, 0.007, wool)
            shapes.strands(yarn.stray_hairs(spun, 1300, 0.22, rng), 0.0014, wool)
    studio.ground(materials.material("#1a1814"), -0.25)
    studio.camera((0.7, -2.2, 7), lens=56, blur=0.04)
    studio.softbox((-4, 2, 6), strength=0.95)
    studio.ambient(0.55)
    return studio.shoot(size, samples=128)


def felt_tube(spine, round_for, rng):
    """A tube lying on `spine` in the XZ plane: beaded at its start, flat after `round_for`."""
    radius, flat = 0.5, 0.07
    along = yarn.distances(spine)[:, None]
    up = np.cross(yarn.unit(np.gradient(spine, axis=0)), (0, 1, 0))[:, None]
    angle = np.linspace(-0.5 * np.pi, 1.5 * np.pi, 121)
    openness = np.exp(-((np.maximum(along - round_for, 0) / 0.95) ** 2))
    beads = sum(0.028 * np.exp(-(((along - at) / 0.05) ** 2)) for at in (0.04, 0.2))
    cuff = beads + 0.025 * (along < 0.48)
    half_height = flat + (radius - flat) * openness
    half_width = radius * (1.5 - 0.5 * openness)
    rise = np.sign(np.sin(angle)) * abs(np.sin(angle)) ** (0.5 + 0.5 * openness)
    middle = half_height - flat + 0.07 * np.exp(-(along**2))
    tube = spine[:, None] + up * ((half_height + cuff) * rise + middle)[..., None]
    tube[..., 1] -= (half_width + cuff) * np.cos(angle)
    dents = shapes.noise(rng, tube.shape[:2], (int(along.max() * 2.5), 11))
    dents *= np.sin(np.linspace(0, np.pi, len(angle))) * np.tanh(along)
    return tube + cloth.normals(tube) * (0.02 + 0.03 * openness[..., None]) * dents[..., None]


def stitches(tube, u, v):
    """Running stitch through the points at `u`, `v`."""
    line = cloth.lay(tube, *np.broadcast_arrays(u, v), 0.003)
    count = int(yarn.distances(line)[-1] / 0.08)
    return yarn.resample(line, 4 * count).reshape(count, 4, 3)


def filter_sleeve(corners, round_for, at, turn, rng):
    """Lies along the (x, z) `corners` from its cuff, with a triple seam down its whole length."""
    spine = yarn.spline([(x, 0, z + 0.08) for x, z in corners], 900)
    length = yarn.distances(spine)[-1]
    tube = felt_tube(spine, round_for, rng)
    needling = patterns.grey(0.5 + 0.4 * shapes.noise(rng, (600, 2400), (100, int(32 * length))))
    mottle = ImageOps.colorize(needling, "#e9e7e0", "#fffefa")
    felt = materials.material(mottle, needling, 0.012, roughness=1, specular=0, sheen=0.5)
    run = np.linspace(0, 1, 900)
    seams = [stitches(tube, run, v) for v in (0.47, 0.495, 0.52)]
    seams += [stitches(tube, back / length, run) for back in (0.33, 0.43)]
    fuzz = cloth.nap(tube, int(7000 * length), 0.04, rng, lean=2.5)
    parts = [
        shapes.surface(tube, felt, thickness=0.04),
        shapes.strands(np.concatenate(seams), 0.007, materials.fibre("#a5a297")),
        shapes.strands(fuzz, 0.001, materials.fibre("#fffefa", 0.05, glow=0.05)),
    ]
    shapes.place_all(parts, at, turn)


@picture("LavsanPhoto1", (257, 258))
def filter_sleeves(size, rng):
    turns = np.linspace(0, 3.3, 90)
    coil = 0.7j + (0.7 - 0.175 * turns) * np.exp(2j * np.pi * (turns - 0.25))
    rolled = [(-2.3, 0), (-0.4, 0), *zip(coil.real, coil.imag)]
    ends = (0.9, -1.75, 0.95, -1.8)
    bends = [(x, 0.155 * (4 - fold - side)) for fold, x in enumerate(ends) for side in (0, 1)]
    filter_sleeve(rolled, 0.55, (1.2, -1.45, 0), (0, 0, 22), rng)
    filter_sleeve([(-1.65, 0.62), *bends, (0.9, 0)], 0.55, (-0.6, -0.25, 0), (0, 0, 27), rng)
    for at in ((-1.4, 1.25, 0), (-1.8, 2.24, 0), (-1.35, 1.88, 0.88)):
        filter_sleeve([(0, 0), (9, 0)], 9, at, (0, 0, 27), rng)
    studio.ground(materials.material("#6f9ac6"))
    studio.camera((-2.6, -9.5, 7.4), (0.17, -0.03, 0.85), lens=76, blur=0.03)
    studio.softbox((-5, -2, 7), strength=0.8)
    studio.ambient(0.42)
    return studio.shoot(size, samples=96)
