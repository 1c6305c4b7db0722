"""The list of pictures, and the file formats in which they are stored."""

import struct
import zlib
from dataclasses import dataclass
from typing import Callable

import numpy as np
from PIL import Image

PICTURES = {}


def baseline_jpeg(image, stem, **options):
    image.convert("RGB").save(
        stem.with_suffix(".jpg"), quality=90, subsampling=0, optimize=True, **options
    )


def progressive_jpeg(image, stem):
    baseline_jpeg(image, stem, progressive=True)


def opaque_gif(image, stem):
    """The last of the 256 colours is declared transparent, and no pixel has it."""
    indexed = image.convert("RGB").quantize(255, Image.MEDIANCUT, kmeans=1)
    indexed.putpalette(indexed.getpalette()[: 255 * 3] + [0, 255, 0])
    indexed.save(stem.with_suffix(".gif"), transparency=255, optimize=False, interlace=False)


def compact_jpeg(image, stem):
    """Baseline, with colour at half the resolution: for a large picture of soft glows."""
    image.save(stem.with_suffix(".jpg"), quality=88, optimize=True)


def _icon_bitmap(image, side, depth):
    """A header, a palette at depth 8, then the rows of pixels and of the mask, bottom first."""
    small = image.resize((side, side), Image.LANCZOS).transpose(Image.FLIP_TOP_BOTTOM)
    pixels = np.array(small)
    clear = pixels[..., 3] < 128
    pixels[clear] = 0  # What lies under the mask is XORed onto the screen.
    colours = pixels[..., 2::-1]
    if depth == 8:
        reduced = Image.fromarray(colours).quantize(255, Image.MAXCOVERAGE, kmeans=1)
        palette = np.zeros((256, 4), np.uint8)
        used = np.reshape(reduced.getpalette(), (-1, 3))[:255]
        palette[1 : len(used) + 1, :3] = used
        body = palette.tobytes() + np.where(clear, 0, np.array(reduced) + 1).tobytes()
    else:
        body = colours.tobytes()
    mask = np.packbits(np.pad(clear, ((0, 0), (0, -side % 32))), axis=1)
    return struct.pack("<IiiHH24x", 40, side, 2 * side, 1, depth) + body + mask.tobytes()


def icon(image, stem):
    """Scales an RGBA image to 16×16 in 24-bit colour and to 32×32 in 256 colours."""
    kinds = ((16, 24), (32, 8))
    directory, bitmaps = struct.pack("<HHH", 0, 1, len(kinds)), b""
    for side, depth in kinds:
        bitmap = _icon_bitmap(image, side, depth)
        offset = 6 + 16 * len(kinds) + len(bitmaps)
        directory += struct.pack("<BBxxHHII", side, side, 1, depth, len(bitmap), offset)
        bitmaps += bitmap
    stem.with_suffix(".ico").write_bytes(directory + bitmaps)


@dataclass(frozen=True)
class Picture:
    name: str
    size: tuple
    scene: Callable
    save: Callable

    def make(self):
        """Seeded by the name, so that a picture comes out the same alone or among the others."""
        image = self.scene(self.size, np.random.default_rng(zlib.crc32(self.name.encode())))
        assert image.size == self.size, f"{self.name} came out at {image.size}"
        return image


def picture(name, size, save=baseline_jpeg):
    """Lists a function `(size, rng) -> PIL image` as the source of the asset `name`."""

    def register(scene):
        PICTURES[name] = Picture(name, size, scene, save)
        return scene

    return register
