"""Text on PIL images, for labels, cards and scales."""

from PIL import Image, ImageDraw, ImageFont


def font(height, bold=False):
    return ImageFont.truetype(f"LiberationSans-{'Bold' if bold else 'Regular'}.ttf", round(height))


def write(image, at, text, height, colour="#000000", bold=False, anchor="mm", turn=0):
    """Writes `text` on `image`, turned `turn` degrees anticlockwise about `at`.

    `anchor` is PIL's name for the point of the text that lies at `at`: "mm" is its middle.
    """
    ink = Image.new("L", image.size)
    ImageDraw.Draw(ink).text(at, text, 255, font(height, bold), anchor, align="center")
    image.paste(colour, mask=ink.rotate(turn, Image.BICUBIC, center=tuple(at)))
