"""Stand-in champion portraits for the demo game folder and the tests: the game's
own pictures are not ours to ship. Each is a coloured medallion with the
champion's short name character and its key, 120 x 120 like the game's
square portraits (the program scales them down to 66 and 78 pixels)."""
import colorsys
import hashlib

from PIL import ImageDraw

from draw_kit import Canvas, cjk_font

SIZE = 120

# Left out of the demo game folder on purpose, so the program's path for a missing
# champion picture shows (in the grid it falls back to the default icon).
LEFT_OUT = ("Karthus", "Shaco", "Zyra")


def short_name(name):
    """The champion's own name: the part in parentheses of "title(name)", else the
    whole name."""
    if "(" in name and name.endswith(")"):
        return name[name.index("(") + 1:-1]
    return name


def _hue(key):
    return int(hashlib.sha1(key.encode()).hexdigest()[:4], 16) / 65535.0


def _colour(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h, s, v)
    return int(round(r * 255)), int(round(g * 255)), int(round(b * 255))


def portrait(key, name):
    h = _hue(key)
    c = Canvas(SIZE, SIZE)
    c.gradient((0, 0, SIZE, SIZE), _colour(h, 0.55, 0.42), _colour(h, 0.70, 0.16))
    c.ellipse((14, 10, 106, 102), fill=_colour(h, 0.50, 0.62))
    c.ellipse((20, 16, 100, 96), fill=_colour(h, 0.62, 0.30))
    c.rect((0, 0, SIZE, 2), fill=_colour(h, 0.35, 0.85))
    c.rect((0, SIZE - 2, SIZE, SIZE), fill=_colour(h, 0.70, 0.10))
    image = c.image().convert("RGBA")
    draw = ImageDraw.Draw(image)
    glyph = short_name(name)[:1] or key[:1]
    draw.text((60, 55), glyph, font=cjk_font(52), fill=(255, 255, 255, 255), anchor="mm",
              stroke_width=2, stroke_fill=(0, 0, 0, 160))
    size = 15
    while size > 9 and cjk_font(size).getlength(key) > SIZE - 12:
        size -= 1
    draw.text((60, 107), key, font=cjk_font(size), fill=(255, 255, 255, 235), anchor="mm",
              stroke_width=1, stroke_fill=(0, 0, 0, 150))
    return image
