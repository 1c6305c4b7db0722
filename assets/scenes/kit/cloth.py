"""Cloth. A sheet is an array of points `sheet[u, v]`, such as `shapes.surface` takes."""

import numpy as np

from . import shapes


def normals(sheet):
    """They point up from a sheet whose u runs along X and whose v runs along Y."""
    across = np.cross(np.gradient(sheet, axis=0), np.gradient(sheet, axis=1))
    return across / (np.linalg.norm(across, axis=-1, keepdims=True) + 1e-12)


def sample(sheet, u, v):
    """What lies between the points of `sheet`, at `u` and `v` from 0 to 1."""
    u, v = np.clip(u, 0, 1) * (sheet.shape[0] - 1), np.clip(v, 0, 1) * (sheet.shape[1] - 1)
    i, j = np.minimum(u.astype(int), len(sheet) - 2), np.minimum(v.astype(int), sheet.shape[1] - 2)
    a, b = (u - i)[..., None], (v - j)[..., None]
    near = sheet[i, j] * (1 - b) + sheet[i, j + 1] * b
    far = sheet[i + 1, j] * (1 - b) + sheet[i + 1, j + 1] * b
    return near * (1 - a) + far * a


def lay(sheet, u, v, height=0.0):
    """The points that stand `height` above the sheet at `u`, `v`: for stitches, yarns and trim."""
    return sample(sheet, u, v) + sample(normals(sheet), u, v) * np.asarray(height)[..., None]


def rumple(sheet, rng, depth, cells):
    """Pushes the sheet in and out by about `depth`, in `cells` = (along u, along v) soft bumps."""
    return sheet + normals(sheet) * depth * shapes.noise(rng, sheet.shape[:2], cells)[..., None]


def twill(over, under):
    """One repeat of the weave, `[end, pick]`: true where the warp lies on top. (1, 1) is plain."""
    steps = np.arange(over + under)
    return (steps[:, None] - steps) % (over + under) < over


def weave(sheet, repeat, counts, crimp, rng, wander=0.1):
    """The paths of the warp (along v) and of the weft (along u), `counts` = (ends, picks) of them.

    A yarn rises and dips by `crimp`, and strays sideways by about `wander` of the spacing.
    """
    ends, picks = np.indices(counts)
    rise = np.where(repeat[ends % repeat.shape[0], picks % repeat.shape[1]], crimp, -crimp)
    u = ends + 0.5 + wander * shapes.noise(rng, counts, (counts[0], counts[1] // 6 + 2))
    v = picks + 0.5 + wander * shapes.noise(rng, counts, (counts[0] // 6 + 2, counts[1]))
    u, v = u / counts[0], v / counts[1]
    return lay(sheet, u, v, rise), lay(sheet, u, v, -rise).swapaxes(0, 1)


def nap(sheet, count, length, rng, lean=1.0):
    """Paths of short curly hairs all over the sheet. The greater `lean`, the flatter they lie."""
    u, v = rng.random((2, count))
    up = sample(normals(sheet), u, v)[:, None]
    aside = rng.normal(0, 1, (count, 1, 3)) + rng.normal(0, 0.6, (count, 4, 3)).cumsum(1)
    steps = up + lean * np.cross(up, aside)
    steps *= length / 3 / np.linalg.norm(steps, axis=-1, keepdims=True)
    steps[:, 0] = 0
    return sample(sheet, u, v)[:, None] + steps.cumsum(1) * rng.uniform(0.4, 1.3, (count, 1, 1))


def _ripples(rng, shape, folds, bends):
    """Noise that wraps round: about `folds` waves along u, changing `bends` times along v."""
    along_u, along_v = (np.fft.fftfreq(count, 1 / count) for count in shape)
    octaves = np.log2(np.abs(along_u[:, None]) / folds + 1e-9)
    band = np.exp(-((octaves / 0.75) ** 2) - (along_v / bends) ** 2)
    waves = np.fft.ifft2(np.fft.fft2(rng.normal(size=shape)) * band).real
    return waves / waves.std()


def _soften(values, reach):
    """Blurs along u, wrapping round, over `reach` of the length."""
    waves = np.fft.rfftfreq(len(values), 1 / len(values))[:, None]
    kept = np.exp(-2 * (np.pi * reach * waves) ** 2)
    return np.fft.irfft(np.fft.rfft(values, axis=0) * kept, len(values), axis=0)


def gather(rng, shape, folds, bends=1.5, steepness=1.0, lean=0.0):
    """Pushes a unit of cloth together along u, into folds that run along v, fork and die away.

    Gives how far each point has slid along u from an even spread, and how high it stands. The
    cloth keeps its length, so a pattern disappears into the folds as it should.
    """
    slope = 1.7 * np.tanh(steepness * _ripples(rng, shape, folds, bends) / 1.7)
    run, rise = np.cos(slope), np.sin(slope)
    travels = ((step - step.mean(0)).cumsum(0) / run.mean() / len(run) for step in (run, rise))
    slide, height = (travel - _soften(travel, 0.6 / folds) for travel in travels)
    return slide + lean * height, height


def drape(rng, size, folds, **manner):
    """A sheet of `size` about the origin, in folds along Y. `manner` is as for `gather`."""
    u, v = shapes.grid(700, 300)
    slide, height = gather(rng, u.shape, folds, **manner)
    return np.stack([(u + slide - 0.5) * size[0], (v - 0.5) * size[1], height * size[0]], -1)
