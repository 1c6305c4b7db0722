"""Things for the home: towels, blankets and a bed."""

from dataclasses import dataclass
from itertools import product

import numpy as np

from kit import cloth, materials, patterns, shapes, studio, yarn
from kit.catalog import picture, progressive_jpeg
from kit.yarn import unit

X, Y, Z = range(3)


def rumpling(rng, wavelength, amount):
    """A gentle warp of space. Layers put through the same one stay in touch and never cross."""
    waves = rng.normal(0, 2 * np.pi / wavelength / 1.7, (3, 16))
    phases, pushes = rng.uniform(0, 2 * np.pi, 16), rng.normal(0, amount / 3, (16, 3))
    return lambda points: points + np.sin(points @ waves + phases) @ pushes


@dataclass
class Slab:
    """Thick cloth with rounded edges. `flat` remembers where each point lay before folding."""

    points: np.ndarray
    flat: np.ndarray

    @classmethod
    def cut(cls, width, length, thickness, step=0.016):
        u, v = shapes.grid(int(width / step), int(length / step))
        x, y = u * width, v * length
        inside = np.minimum.reduce([x, width - x, y, length - y]) / (0.8 * thickness)
        half = thickness / 2 * np.sqrt(1 - (1 - np.minimum(inside, 1)) ** 2)
        face, back = (np.stack([x, y, thickness / 2 + side * half], -1) for side in (1, -1))
        points = np.concatenate([face, back[::-1]])
        return cls(points, points[..., :2].copy())

    def fold(self, axis, gap, short=0.0):
        """Lays the near half over the far one, its edge ending `short` of the other edge."""
        along, height = self.points[..., axis], self.points[..., Z]
        hinge = height.max() + gap / 2
        bend = 0.85 * np.pi * hinge
        crease = (along.min() + along.max() + bend - short) / 2
        past, radius = crease - along, hinge - height
        angle = np.pi * np.clip(past / bend, 0, 1)
        along[:] = np.maximum(-past, 0) + np.maximum(past - bend, 0) - radius * np.sin(angle)
        height[:] = hinge - radius * np.cos(angle)
        return self

    def roll(self, pitch):
        """Winds it about X, the loose end coming last."""
        y, z = self.points[..., Y], self.points[..., Z]
        angle = np.sqrt(4 * np.pi * y / pitch + 9)
        radius = pitch * angle / (2 * np.pi) + z.max() - z - 0.3 * pitch
        angle -= angle.max() + 0.75
        y[:], z[:] = -radius * np.cos(angle), -0.88 * radius * np.sin(angle)
        return self

    def lay(self, at, turn):
        """Puts the middle of its underside at `at`."""
        low, high = self.points.min((0, 1)), self.points.max((0, 1))
        self.points = yarn.turned(self.points - (low + high * (1, 1, 0)) / (2, 2, 1), turn, at)
        return self

    def warp(self, *warps):
        for warp in warps:
            self.points = warp(self.points)
        return self

    @property
    def top(self):
        return self.points[..., Z].max()

    def scatter(self, rng, density):
        """Random spots on the side that the camera may see: places, normals, flat coordinates."""
        corner = self.points[:-1, :-1]
        across, along = self.points[1:, :-1] - corner, self.points[:-1, 1:] - corner
        normal = np.cross(across, along)
        area = np.linalg.norm(normal, axis=-1) * (unit(normal) @ (0, -0.9, 0.4) > -0.35)
        counts = rng.poisson(density * area).ravel()
        cell = tuple(np.repeat(index.ravel(), counts) for index in np.indices(area.shape))
        u, v = rng.random((2, counts.sum(), 1))
        places = corner[cell] + u * across[cell] + v * along[cell]
        return places, unit(normal[cell]), self.flat[cell]


def stack(rng, slabs, at, turn, squash):
    """Piles the slabs up by hand, not quite squarely."""
    height = 0
    for slab in slabs:
        slab.lay((*(at + rng.normal(0, 0.025, 2)), height), turn + rng.normal(0, 1.6))
        height = slab.top - squash
    warps = rumpling(rng, 2.2, 0.028), rumpling(rng, 0.7, 0.009)
    return [slab.warp(*warps) for slab in slabs]


def tabletop():
    studio.ground(materials.material("#ecebe8", roughness=0.55, specular=0.2), -0.01)
    studio.ambient(0.68)
    studio.softbox((6, -5.5, 6), (0, 0, 0.7), 0.6, colour="#fffaf2")
    studio.softbox((-5, -7, 2), (0, 0, 0.7), 0.2)


def terry(rng, slab, colour, border):
    """Covers the slab with loops, but for a ribbed woven band `border` from the hem."""

    def in_band(x):
        return (abs(x - border) < 0.075) | (abs(abs(x - border) - 0.16) < 0.022)

    x = np.linspace(0, slab.flat[..., X].max(), 2000)[:, None]
    ribs = patterns.over_uv(127 + 127 * np.sin(x * 210) * in_band(x))
    backing = materials.material(colour, ribs, 0.004, specular=0.15, sheen=0.3)
    shapes.surface(slab.points, backing, slab.flat / slab.flat.max((0, 1)))

    root, normal, flat = slab.scatter(rng, 9000)
    root, normal = (values[~in_band(flat[:, X])] for values in (root, normal))
    tufting = rumpling(rng, 0.07, 0.33)(root) - root
    up = unit(normal + tufting + rng.normal(0, 0.28, root.shape))
    side = unit(np.cross(up, rng.normal(size=root.shape)))
    height = rng.normal(0.019, 0.0035, (len(root), 1, 1))
    rise, swing = np.array([[-0.1, 0.65, 1, 0.65, -0.1], [-0.12, -0.3, 0, 0.3, 0.12]])[..., None]
    loops = root[:, None] + height * (rise * up[:, None] + swing * side[:, None])
    shapes.strands(loops, 0.003, materials.fibre(colour, 0.1, roughness=0.9, specular=0.05))


def bamboo_leaf(rng, root, heading, length, material):
    t, across = shapes.grid(24, 7)
    heading = unit(heading)
    side = unit(np.cross(heading, rng.normal((0, -1, 0.7), 0.5)))
    width = 0.2 * length * (across - 0.5) * np.sin(np.pi * t**0.65) ** 1.2
    droop = rng.uniform(0.2, 0.6) * length * t**2 - 0.5 * abs(width)
    blade = length * t[..., None] * heading + width[..., None] * side - droop[..., None] * (0, 0, 1)
    shapes.surface(root + blade, material)


def bamboo(rng, at, height, radius, twigs):
    """An upright cane. `twigs` maps the number of a joint to the direction of its twig."""
    z = np.linspace(0, height, 500)
    joints = np.cumsum(rng.uniform(0.5, 0.62, 8)) - 0.25
    gap = abs(z[:, None] - joints).min(1)
    swell = 1 + 0.16 * np.exp(-gap / 0.045) - 0.1 * np.exp(-((gap / 0.008) ** 2))
    mouth = [(0.74 * radius, height), (0.72 * radius, height - 0.2)]
    tones = np.array([patterns.rgb(tone) for tone in ("#4d4420", "#c9c47c", "#5f8d25", "#86ac35")])
    skin = np.stack([np.interp(gap, (0.005, 0.018, 0.05, 0.25), tone) for tone in tones.T], -1)
    skin = skin * (1 + 0.12 * shapes.noise(rng, (200, 500), (70, 5)))[..., None]
    cane = materials.material(patterns.over_uv(skin), roughness=0.33)
    shapes.place(shapes.lathe([*zip(radius * swell, z), *mouth], cane), at)

    veins = 1 + 0.15 * shapes.noise(rng, (32, 64), (3, 24))
    green = materials.material(
        patterns.over_uv(veins[..., None] * patterns.rgb("#4f9126")), roughness=0.4
    )
    t = np.linspace(0, 1, 12)[:, None]
    for joint, heading in twigs.items():
        twig = np.add(at, (0, 0, joints[joint])) + t * heading + 0.2 * t * (1 - t) * (0, 0, 1)
        shapes.strands([twig], 0.013 - 0.008 * t.T, materials.material("#6f9a2c"))
        for index, fan in ((5, -0.8), (7, 0.9), (10, -0.7), (11, 0.0), (11, 0.7)):
            aim = unit(np.array(heading)) + fan * unit(np.cross(heading, (0, 1, 0)))
            bamboo_leaf(rng, twig[index], rng.normal(aim, 0.25), rng.uniform(0.45, 0.65), green)


@picture("CottonPhoto2", (475, 320), progressive_jpeg)
def terry_towels(size, rng):
    colours = "#62a8dc", "#b4d676", "#f59fba", "#f8e184", "#f9f7f2"
    towels = [Slab.cut(4.4, 3.6, 0.07).fold(X, 0.008, 0.04).fold(Y, 0.04, 0.05) for _ in colours]
    for towel, colour in zip(stack(rng, towels, (-0.32, 0.65), 27, 0.0), colours):
        terry(rng, towel, colour, 3.9)
    rolled = Slab.cut(1.7, 3.9, 0.075).roll(0.132).lay((0.85, -1.15, 0.01), 46)
    terry(rng, rolled.warp(rumpling(rng, 1.2, 0.018), rumpling(rng, 0.4, 0.008)), "#fb9238", 0.5)
    bamboo(rng, (1.55, 0.9, 0), 3.2, 0.085, {2: (0.2, -0.3, 0.3), 3: (-0.3, -0.3, 0.1)})
    bamboo(rng, (1.76, 0.72, 0), 1.25, 0.075, {1: (0.15, -0.2, 0.2)})
    tabletop()
    studio.camera((0.2, -8.5, 3.0), (0.27, -0.5, 0.82), 72, blur=0.04)
    return studio.shoot(size, 32)


def woollen(rng, slab, palette, design):
    """A brushed blanket. `design(x, y)` picks the colour from the palette for flat coordinates."""
    extent = slab.flat.max((0, 1))
    u, v = shapes.grid(1200, 1200)
    weave = np.array([patterns.rgb(colour) for colour in palette])[
        design(u * extent[X], v * extent[Y])
    ]
    twill = np.sin((u * extent[X] + v * extent[Y]) * 150) + shapes.noise(rng, u.shape, 350)
    weave = patterns.over_uv(weave * (0.95 + 0.04 * twill[..., None]))
    backing = materials.material(
        weave, patterns.over_uv(127 + 50 * twill), 0.005, roughness=1, specular=0
    )
    shapes.surface(slab.points, backing, slab.flat / extent)

    root, normal, flat = slab.scatter(rng, 9000)
    shade = design(*(flat + rng.normal(0.008, 0.004, flat.shape)).T)
    stray = rng.random((len(root), 1, 1)) < 0.015
    steps = rng.normal(0, 0.004, (len(root), 4, 3)) + 0.0025 * normal[:, None]
    steps += unit(np.cross(normal, rng.normal(size=root.shape)))[:, None] * 0.007
    steps[:, 0] = 0
    hairs = root[:, None] + np.cumsum(steps, 1) * np.where(stray, 3, 1)
    radius = np.where(stray[:, 0], 0.0007, 0.0012)
    for index, colour in enumerate(palette):
        wool = materials.fibre(colour, 0.2, roughness=0.8, specular=0.05)
        shapes.strands(hairs[shade == index], radius[shade == index], wool)


def rosettes(x, y):
    row = np.floor(y / 0.62)
    dx, dy = (x / 0.66 + row / 2) % 1 - 0.5, y / 0.62 % 1 - 0.5
    radius, petals = np.hypot(dx, dy), abs(np.cos(4 * np.arctan2(dy, dx)))
    return ((radius > 0.11) & (radius < 0.24 + 0.21 * petals) & (petals > 0.3)).astype(int)


def chevrons(x, y):
    phase = (y + abs(x % 0.5 - 0.25)) / 0.4 % 1
    return ((phase < 0.3) | (abs(phase - 0.65) < 0.05)).astype(int)


def diamonds(x, y):
    distance = abs(x / 0.66 % 1 - 0.5) + abs(y / 0.62 % 1 - 0.5)
    return np.digitize(distance, (0.13, 0.23, 0.44, 0.56, 0.77, 0.87), right=True) % 2


@picture("WoolPhoto3", (500, 484), progressive_jpeg)
def patterned_blankets(size, rng):
    designs = ("#0c8790", diamonds), ("#6b422a", chevrons), ("#c01a70", rosettes)
    blankets = [Slab.cut(5, 5, 0.13).fold(X, 0.005, 0.06).fold(Y, 0.05, 0.08) for _ in designs]
    for blanket, (colour, design) in zip(stack(rng, blankets, (0, 0), 29, 0.03), designs):
        woollen(rng, blanket, (colour, "#f3eee4"), design)
    tabletop()
    studio.camera((0, -8, 4.5), (0.07, -0.4, 1.0), 87, blur=0.035)
    return studio.shoot(size, 32)


def plaid(x, y):
    """Warp and weft follow one sequence of stripes; where two tones cross, they blend."""
    bounds, tones = (0.3, 0.36, 0.41, 0.62, 0.66, 0.87, 0.92, 1), np.array([2, 0, 1, 0, 2, 0, 1, 0])
    return sum(tones[np.digitize(axis / 0.85 % 1, bounds)] for axis in (x, y))


def tassel(rng, root, heading, colour):
    """Two plies twisted together, which leave `root` along `heading` and sink to the ground."""
    reach = (0.42 - 0.4 * root[Z]) * unit(heading + rng.normal(0, 0.2, 3) * (1, 1, 0))
    tip = (root + reach) * (1, 1, 0) + (0, 0, 0.02 + 0.3 * root[Z])
    path = yarn.spline([root, root + 0.5 * reach, tip - 0.15 * reach, tip], 40)
    fibres = yarn.fibres(yarn.ply(path, 2, 0.008, 0.13, rng), 14, 0.009, -0.2, rng)
    shapes.strands(fibres, 0.003, materials.fibre(colour, specular=0.05))


@picture("WoolPhoto1", (150, 150))
def plaid_blanket(size, rng):
    palette = "#ecdcbd", "#cbab80", "#a0764c", "#77502f", "#4e2e1a"
    blanket = Slab.cut(2.1, 9.0, 0.15).fold(Y, 0.02, 0.06).fold(Y, 0.06, 0.12)
    stack(rng, [blanket], (0, 0), 164, 0)
    woollen(rng, blanket, palette, plaid)
    face = slice(2, len(blanket.points) // 2, 4)
    for end in (0, -1):
        for root, (x, _) in zip(blanket.points[face, end], blanket.flat[face, end]):
            tassel(rng, root, yarn.turned(np.eye(3)[Y], 164), palette[plaid(x, x)])
    tabletop()
    studio.camera((0, -5.6, 5.6), (-0.06, -0.29, 0.27), 98)
    return studio.sharpened(studio.shoot(size, 96))


def creases(rng, shape, cells):
    """Narrow ridges that come and go, as on washed cotton."""
    ridges = np.exp(-((shapes.noise(rng, shape, cells) / 0.25) ** 2))
    return ridges * np.clip(0.3 + shapes.noise(rng, shape, 7), 0, 1)


def quilt(rng, material, at, half_width, length):
    """Runs from `at` towards -Y and hangs, with a piped hem, over the sides and the foot."""
    drop, rounding = 0.43, 0.1
    u, v = shapes.grid(520, 420)
    x, y = (2 * u - 1) * (half_width + drop), (v - 1) * (length + drop)
    held = np.stack([np.clip(x, -half_width, half_width), np.maximum(y, -length)], -1)
    beyond = np.stack([x, y], -1) - held
    over = np.linalg.norm(beyond, axis=-1)
    angle = np.minimum(over / rounding, 1.42)
    hanging = 0.38 * np.tanh(np.maximum(over - angle * rounding, 0) / 0.33)
    around = np.arctan2(-beyond[..., Y], abs(beyond[..., X]))
    corner = np.sin(2 * around) * (0.1 - 0.1 * np.cos(12 * around))
    flare = 0.15 + corner + 0.1 * shapes.noise(rng, u.shape, 16)
    out = rounding * np.sin(angle) + hanging * flare
    z = -rounding * (1 - np.cos(angle)) - hanging
    sheet = np.dstack([held + unit(beyond) * out[..., None], z])
    sheet = cloth.rumple(sheet, rng, 0.012, 9)

    x, y = (axis + 0.008 * shapes.noise(rng, u.shape, 18) for axis in (x, y))
    seams = [abs(np.sin(np.pi * (x + way * y) / 0.33)) for way in (1, -1)]
    padding = (seams[0] * seams[1]) ** 0.42
    puckers = shapes.noise(rng, u.shape, 170) * (1 - padding)
    squeeze = 0.6 * np.sin(2 * around) * np.sin(angle) + 0.2 * shapes.noise(rng, u.shape, 20)
    loft = 0.028 * padding * (1 - squeeze) + 0.004 * puckers
    loft += 0.003 * creases(rng, u.shape, (22, 40))
    sheet += cloth.normals(sheet) * loft[..., None]
    hem = np.concatenate([sheet[0, ::-1], sheet[1:, 0], sheet[-1, 1:]])
    shapes.surface(sheet + at, material)
    shapes.strands([hem + at], 0.009, material)


def pillow(rng, material, at, turn):
    u, v = (-np.cos(np.pi * axis) for axis in shapes.grid(140, 110))
    x, y = 0.4 * u * (1 - 0.07 * (1 - v**2)), 0.28 * v * (1 - 0.12 * (1 - u**2))
    filling = ((1 - abs(u) ** 2.4) * (1 - abs(v) ** 2.4)) ** 0.48
    gathers = u**2 * creases(rng, u.shape, (4, 14)) + v**2 * creases(rng, u.shape, (16, 4))
    depth = filling * (0.15 + 0.025 * shapes.noise(rng, u.shape, 6) - 0.03 * gathers)
    case = np.concatenate([np.dstack([x, y, depth]), np.dstack([x, y, -depth])[::-1]])
    shapes.place(shapes.surface(rumpling(rng, 0.7, 0.012)(case), material), at, turn)


def bedside_table(x, wood):
    brass = materials.material("#c9a868", metallic=1, roughness=0.3)
    shapes.box((0.46, 0.38, 0.36), wood, (x, -0.22, 0.33))
    shapes.box((0.5, 0.43, 0.03), wood, (x, -0.235, 0.525))
    for z in (0.245, 0.42):
        shapes.box((0.42, 0.03, 0.155), wood, (x, -0.415, z), rounding=0.006)
        shapes.box((0.12, 0.025, 0.014), brass, (x, -0.445, z), rounding=0.005)
    for dx, y in product((-0.19, 0.19), (-0.37, -0.07)):
        shapes.place(shapes.lathe([(0.013, 0), (0.023, 0.16)], wood), (x + dx, y, 0))


def lamp(at):
    outline = [(0.04, 0), (0.1, 0.07), (0.07, 0.15), (0.012, 0.19), (0.012, 0.3)]
    glaze = materials.material("#557f88", roughness=0.15)
    shapes.place(shapes.lathe(yarn.spline(outline, 40), glaze), at)
    linen = materials.material("#eadfc8", emission="#ffcf8c", emission_strength=0.35)
    shapes.place(shapes.lathe([(0.15, 0.25), (0.1, 0.46)], linen), at)


def bedroom(rng):
    shapes.box((9, 0.1, 3), materials.material("#c3d1d4"), (0, 0.05, 1.5))
    shapes.box((9, 0.03, 0.1), materials.material("#eeeeea"), (0, -0.01, 0.05))
    pile = shapes.noise(rng, (700, 700), 330)
    rug = materials.material(
        patterns.over_uv((1 + 0.1 * pile[..., None]) * patterns.rgb("#c4bfb4")), specular=0
    )
    u, v = shapes.grid(*pile.shape)
    shapes.surface(np.dstack([3 * u - 1.5, 2.2 * v - 3.05, 0.012 + 0.003 * pile]), rug)
    oaks = [materials.timber(rng, tone, (4, 50)) for tone in ("#c9a87e", "#bf9c70", "#d0b189")]
    for x in np.arange(-4, 4, 0.16):
        for y in rng.uniform(0, 1.5) - np.arange(4) * 1.5:
            shapes.box((0.159, 1.499, 0.02), rng.choice(oaks), (x, y, -0.01), rounding=0.002)


def bedstead(rng, wood):
    for z in np.arange(0.35, 1.2, 0.2):
        shapes.box((1.7, 0.04, 0.197), materials.timber(rng, "#96602f", (60, 4)), (0, -0.06, z))
    shapes.box((1.9, 0.1, 0.045), wood, (0, -0.07, 1.27))
    shapes.box((1.7, 2.0, 0.14), wood, (0, -1.08, 0.19))
    for x in (-1, 1):
        shapes.box((0.08, 0.075, 1.26), wood, (0.88 * x, -0.07, 0.63))
        shapes.box((0.08, 0.08, 0.2), wood, (0.79 * x, -2.02, 0.1))


@picture("CottonPhoto3", (536, 455))
def made_bed(size, rng):
    bedroom(rng)
    walnut = materials.timber(rng, "#8c582c", (90, 5))
    bedstead(rng, walnut)
    for x in (-1.25, 1.25):
        bedside_table(x, walnut)
        lamp((x, -0.22, 0.54))
    cotton = materials.material("#f1f1f0", roughness=0.85, specular=0.15, sheen=0.2)
    shapes.box((1.66, 1.98, 0.28), cotton, (0, -1.07, 0.4), rounding=0.07)
    quilt(rng, cotton, (0, -0.45, 0.57), 0.8, 1.6)
    pillow(rng, cotton, (-0.41, -0.3, 0.785), (56, 1, 2))
    pillow(rng, cotton, (0.41, -0.3, 0.785), (53, -2, -3))
    studio.ambient(0.5)
    studio.softbox((-5, -2.6, 3), (0, -1, 0.5), 0.74, 0.45, "#fff8ee")
    studio.softbox((3, -6, 2), (0, -1, 0.5), 0.12)
    studio.camera((1.15, -5.6, 2.1), (0.03, -1.0, 0.53), 61)
    return studio.shoot(size, 64)
