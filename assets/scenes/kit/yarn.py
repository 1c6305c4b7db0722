"""Paths for `shapes.strands`: yarn and rope as helices around helices.

A path is an array [point, xyz]. Whatever takes `paths` takes one path or [strand, point, xyz] and
gives [strand, point, xyz], so calls nest. A `pitch` is the length of one full twist, negative for
a left-handed one; it should span eight points of the path or more.
"""

import numpy as np

from . import shapes


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def distances(paths):
    """How far along its path each point lies."""
    steps = np.diff(paths, axis=-2, prepend=paths[..., :1, :])
    return np.linalg.norm(steps, axis=-1).cumsum(-1)


def resample(path, count):
    """The same path as `count` evenly spaced points."""
    along = distances(path)
    even = np.linspace(0, along[-1], count)
    return np.stack([np.interp(even, along, axis) for axis in path.T], -1)


def spline(corners, count):
    """`count` points, flat or in space, from the first corner to the last, rounding the rest."""
    path = np.asarray(corners, dtype=float)
    for _ in range(6):
        cuts = np.stack([0.75 * path[:-1] + 0.25 * path[1:], 0.25 * path[:-1] + 0.75 * path[1:]], 1)
        path = np.concatenate([path[:1], cuts.reshape(-1, path.shape[1]), path[-1:]])
    return resample(path, count)


def around_z(radius, turns, height):
    """Points from cylindrical coordinates, for anything that is wound or coiled."""
    angle = 2 * np.pi * turns
    return np.stack(np.broadcast_arrays(radius * np.cos(angle), radius * np.sin(angle), height), -1)


def turned(points, degrees, to=(0, 0, 0)):
    """Turned about Z, then moved."""
    cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    return points @ np.array([[cos, sin, 0], [-sin, cos, 0], [0, 0, 1]]) + to


def _frames(paths):
    """Two directions square to the path at each point, carried along it without twisting."""
    ahead = unit(np.gradient(paths, axis=-2))
    side = np.empty_like(ahead)
    carried = np.cross((0.01, 0.02, 1), ahead[..., 0, :])
    for point in range(paths.shape[-2]):
        tangent = ahead[..., point, :]
        carried = unit(carried - tangent * (carried * tangent).sum(-1, keepdims=True))
        side[..., point, :] = carried
    return side, np.cross(ahead, side)


def skin(path, radius):
    """A tube around `path` for `shapes.surface`: unlike a strand, it has an inside to refract."""
    side, up = (direction[:, None] for direction in _frames(path))
    angle = np.linspace(0, 2 * np.pi, 25)[:, None]
    return path[:, None] + radius * (side * np.cos(angle) - up * np.sin(angle))


def _bundle(paths):
    paths = np.asarray(paths, dtype=float)
    return paths.reshape(-1, *paths.shape[-2:])


def _helices(paths, radius, phase, pitch):
    """`radius`, and `phase` in turns, spread over [path, helix, point]."""
    side, up = (direction[:, None] for direction in _frames(paths))
    angle = 2 * np.pi * (phase + distances(paths)[:, None] / pitch)[..., None]
    offset = np.asarray(radius)[..., None] * (side * np.cos(angle) + up * np.sin(angle))
    return _bundle(paths[:, None] + offset)


def _wander(paths, count, pitch, rng):
    """Smooth noise over [path, helix, point] that changes about twice in a twist."""
    strands, points = len(paths) * count, paths.shape[1]
    bumps = int(min(points, 3 + 2 * distances(paths[0])[-1] / abs(pitch)))
    return shapes.noise(rng, (strands, points), (strands, bumps)).reshape(-1, count, points)


def ply(paths, count, radius, pitch, rng, unevenness=0.08):
    """`count` evenly spaced strands twisted around each path, their centres `radius` from it."""
    paths = _bundle(paths)
    swell, slip = (unevenness * _wander(paths, count, pitch, rng) for _ in range(2))
    phase = rng.random((len(paths), 1, 1)) + (np.arange(count)[:, None] + slip) / count
    return _helices(paths, radius * (1 + swell), phase, pitch)


def fibres(paths, count, radius, pitch, rng, unevenness=0.15):
    """`count` fibres spun at random into a yarn of `radius` around each path."""
    paths = _bundle(paths)
    swell, slip = (unevenness * _wander(paths, count, pitch, rng) for _ in range(2))
    depth, phase = rng.random((2, len(paths), count, 1))
    return _helices(paths, radius * (depth**0.3 + swell), phase + slip / 4, pitch)


def braid(path, carriers, radius, pitch):
    """A tubular plait: `carriers` strands each way around `path`, going over and under."""
    paths = _bundle(path)
    phase = np.arange(carriers)[:, None] / carriers
    crossings = 2 * np.pi * carriers * distances(paths)[:, None] / pitch
    weave = np.cos(crossings) * radius * 1.1 / carriers
    return np.concatenate(
        [_helices(paths, radius + way * weave, phase, way * pitch) for way in (1, -1)]
    )


def stray_hairs(paths, count, length, rng, curl=0.5):
    """Loose ends about `length` long that leave `paths` at random places and curl away."""
    paths = _bundle(paths)
    strand = rng.integers(len(paths), size=count)
    point = rng.integers(paths.shape[1] - 1, size=count)
    root = paths[strand, point]
    heading = unit(paths[strand, point + 1] - root) * rng.choice([-1, 1], (count, 1))
    bend = rng.normal(0, curl / 3, (count, 1, 3)) + rng.normal(0, curl / 2, (count, 7, 3))
    steps = unit(heading[:, None] + bend.cumsum(1)) * rng.uniform(0.4, 1.6, (count, 1, 1))
    return root[:, None] + (steps.cumsum(1) - steps[:, :1]) * length / 6
