"""Turns NumPy arrays into PIL images, for pictures and for the patterns of materials."""

import numpy as np
from PIL import Image, ImageColor


def rgb(colour):
    return np.array(ImageColor.getrgb(colour))


def image(levels):
    """From levels of 0 to 255 in `[row, column]`, or in `[row, column, rgb]` for colour."""
    return Image.fromarray(np.uint8(np.clip(levels, 0, 255)))


def grey(values):
    """From values of 0 to 1 in `[row, column]`."""
    return image(255 * values)


def over_uv(levels):
    """As `image`, from an array indexed by `[u, v]` that is to lie over the UV square."""
    return image(levels.swapaxes(0, 1)[::-1])
