"""Text on PIL images, for labels, cards and scales."""

from PIL import ImageDraw, ImageFont


def write(image, at, text, height, colour="#000000", bold=False, anchor="mm"):
    """`anchor` is PIL's name for the point of the text that lies at `at`: "mm" is its middle."""
    font = ImageFont.truetype(f"LiberationSans-{'Bold' if bold else 'Regular'}.ttf", height)
    ImageDraw.Draw(image).text(at, text, colour, font, anchor)
