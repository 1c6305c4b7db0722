"""The program's own dress: the backdrop of its screens, and its icon."""

import numpy as np

from kit import materials, patterns, shapes, studio, yarn
from kit.catalog import compact_jpeg, icon, picture

DEEP_BLUE = (6, 18, 92)
PLAIN_CORNER = (626, 499)


def ramp(value, start, end):
    share = np.clip((value - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def fan(rng, count, steps=2600):
    """The x and y, in pixels, of fibres that leave one ferrule and sag under their own weight."""
    rise = rng.uniform(0, 1, (count, 1)) ** 1.15
    reach = np.interp(rise, (0, 0.3, 0.5, 0.66, 0.8, 1), (2150, 2280, 2000, 1520, 1130, 880))
    length = reach * (1 - 0.6 * rng.uniform(0, 1, (count, 1)) ** 1.7)
    along = np.linspace(0, 1, steps) * length / 2200
    sag = rng.normal(24, 2.5, (count, 1)) * along**1.7
    heading = np.radians(6 + 78 * rise - sag)
    x = 20 + 40 * (1 - rise) + np.cumsum(np.cos(heading), 1) * length / steps
    y = 1690 - np.cumsum(np.sin(heading), 1) * length / steps
    return x, y


def exposed(size, x, y, light):
    """A film of `size` on which `light` has fallen at each of the points."""
    width, height = size
    light = np.broadcast_to(light, x.shape).ravel()
    bounds = ((0, height), (0, width))
    return np.histogram2d(y.ravel(), x.ravel(), (height, width), bounds, weights=light)[0]


def clear_of_text(x, y):
    """1 along the bottom and the right edge, 0 where the screens write on the scaled picture."""
    return np.maximum(ramp(y, 1120, 1400), ramp(x, 1880, 2020) * ramp(y, 560, 800))


@picture("BackgroundPicture", (2123, 1664), compact_jpeg)
def optical_fibres(size, rng):
    blue, white = np.zeros((2, *size[::-1]))
    for count, softness in ((200, 5.0), (260, 2.4), (260, 1.5)):
        x, y = fan(rng, count)
        power = rng.uniform(0.25, 1, (count, 1)) ** 2
        pace = np.hypot(np.gradient(x, axis=1), np.gradient(y, axis=1))
        shine = power * pace * (0.7 + clear_of_text(x, y)) * np.linspace(0.7, 1.5, x.shape[1])
        fibres = shapes.blurred(exposed(size, x, y, shine), softness)
        x, y, power = x[:, -1], y[:, -1], 0.35 + power[:, 0]
        tips = exposed(size, x, y, power * (0.13 + clear_of_text(x, y)))
        sparks = exposed(size, x, y, power * clear_of_text(x, y))
        blue += 0.8 * fibres + 0.25 * shapes.blurred(fibres, 50)
        blue += 330 * shapes.blurred(tips, 2.5 + softness) + 700 * shapes.blurred(tips, 16)
        white += 210 * shapes.blurred(sparks, 1.8 + softness)
    down, across = np.indices(blue.shape)
    blue *= ramp(np.maximum(across - PLAIN_CORNER[0], down - PLAIN_CORNER[1]), 16, 80)
    light = blue[..., None] * (0.07, 0.36, 1.0) + white[..., None] * (0.8, 1.0, 1.0)
    return patterns.image(np.rint(255 - np.subtract(255, DEEP_BLUE) * np.exp(-light)))


def band_of_turns(turn, radius, count, wool):
    """Parallel turns of yarn around a ball, on a dark lining that keeps them apart at 16×16."""
    height = (np.arange(count)[:, None] - (count - 1) / 2) * 0.36
    girth = np.sqrt(radius**2 - height**2)
    turns = yarn.around_z(girth, np.linspace(0, 1, 80), height)
    shapes.place(shapes.strands(turns, 0.115, wool), turn=turn)
    lining = materials.material("#800020", specular=0)
    shapes.place(shapes.lathe(np.hstack([girth + 0.05, height]), lining), turn=turn)


@picture("ProgramIcon", (128, 128), icon)
def yarn_emblem(size, rng):
    wool = materials.fibre("#ff6078", 0.1)
    band_of_turns((0, 45, 0), 0.86, 5, wool)
    band_of_turns((20, -45, 0), 0.97, 3, wool)
    tail = [(-0.3, 0, -0.8), (0.2, -0.3, -1.15), (0.8, -0.3, -0.9), (1.05, -0.3, -1.05)]
    shapes.strands([yarn.spline(tail, 30)], 0.1, wool)
    angle = np.linspace(0, np.pi, 24)
    shapes.lathe(0.85 * np.stack([np.sin(angle), np.cos(angle)], -1), materials.material("#c02848"))
    studio.camera((0.02, -20, -0.02), (0.02, 0, -0.02), lens=315)
    studio.softbox((-2, -7, 4))
    studio.ambient(0.45)
    return studio.shoot(size, transparent=True)
