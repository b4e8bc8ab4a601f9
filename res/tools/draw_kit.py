"""Small drawing helpers shared by every picture: fonts, a supersampled canvas for
smooth edges, gradients and strips of state frames."""
import functools
import os

from PIL import Image, ImageDraw, ImageFont

# Debian's fonts-wqy-microhei (a build dependency): Chinese and Latin in one face.
CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

# Drawing happens at this many times the final size and is then averaged down, which
# gives smooth rounded corners and circles without blurring straight edges that sit
# on whole pixels.
SCALE = 4


@functools.lru_cache(maxsize=None)
def cjk_font(size):
    if not os.path.exists(CJK_FONT):
        raise SystemExit(f"missing font {CJK_FONT} (install fonts-wqy-microhei)")
    return ImageFont.truetype(CJK_FONT, size, index=0)


def with_alpha(colour, alpha=255):
    return tuple(colour[:3]) + (alpha,)


class Canvas:
    """An RGBA drawing surface SCALE times larger than the picture it makes.

    Coordinates are given in final pixels; boxes are (left, top, right, bottom)
    with right and bottom exclusive, so a box covers exactly the pixels a Win32
    RECT would."""

    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width, self.height = width, height
        fill = tuple(fill) if len(fill) == 4 else with_alpha(fill)
        self.big = Image.new("RGBA", (width * SCALE, height * SCALE), fill)
        self.draw = ImageDraw.Draw(self.big)

    @staticmethod
    def _box(box):
        l, t, r, b = box
        return [l * SCALE, t * SCALE, r * SCALE - 1, b * SCALE - 1]

    def rect(self, box, fill=None, outline=None, width=1, radius=0):
        fill = with_alpha(fill) if fill and len(fill) == 3 else fill
        outline = with_alpha(outline) if outline and len(outline) == 3 else outline
        self.draw.rounded_rectangle(self._box(box), radius=radius * SCALE, fill=fill, outline=outline,
                                    width=int(width * SCALE))

    def gradient(self, box, top, bottom, radius=0):
        """Fills box with a vertical gradient from top to bottom colour, inside a
        rounded rectangle when radius is set."""
        l, t, r, b = self._box(box)
        w, h = r - l + 1, b - t + 1
        top = with_alpha(top) if len(top) == 3 else top
        bottom = with_alpha(bottom) if len(bottom) == 3 else bottom
        column = Image.new("RGBA", (1, h))
        column.putdata([tuple(int(round(a + (c - a) * y / max(1, h - 1))) for a, c in zip(top, bottom))
                        for y in range(h)])
        layer = column.resize((w, h), Image.Resampling.NEAREST)
        mask = Image.new("L", (w, h), 0)
        ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], radius=radius * SCALE, fill=255)
        self.big.paste(layer, (l, t), mask)

    def polygon(self, points, fill):
        fill = with_alpha(fill) if len(fill) == 3 else fill
        self.draw.polygon([(x * SCALE, y * SCALE) for x, y in points], fill=fill)

    def line(self, points, fill, width=1.0):
        fill = with_alpha(fill) if len(fill) == 3 else fill
        self.draw.line([(x * SCALE, y * SCALE) for x, y in points], fill=fill, width=int(round(width * SCALE)),
                       joint="curve")

    def ellipse(self, box, fill=None, outline=None, width=1.0):
        fill = with_alpha(fill) if fill and len(fill) == 3 else fill
        outline = with_alpha(outline) if outline and len(outline) == 3 else outline
        l, t, r, b = box
        self.draw.ellipse([l * SCALE, t * SCALE, r * SCALE, b * SCALE], fill=fill, outline=outline,
                          width=int(round(width * SCALE)))

    def image(self):
        return self.big.resize((self.width, self.height), Image.Resampling.BOX)


def text_size(font, text):
    l, t, r, b = font.getbbox(text)
    return r - l, b - t


def draw_text_centred(image, box, text, font, fill, dy=0):
    """Draws text centred in box on a final-size picture (no supersampling, so
    small text keeps the font's own hinting)."""
    draw = ImageDraw.Draw(image)
    cx = (box[0] + box[2]) / 2
    cy = (box[1] + box[3]) / 2 + dy
    draw.text((cx, cy), text, font=font, fill=with_alpha(fill) if len(fill) == 3 else fill, anchor="mm")


def strip(frames):
    """Puts equal frames side by side: the four-state layout of buttons and cells."""
    width, height = frames[0].size
    out = Image.new("RGBA", (width * len(frames), height), (0, 0, 0, 0))
    for i, frame in enumerate(frames):
        assert frame.size == (width, height)
        out.paste(frame, (i * width, 0))
    return out


def opaque(image, background):
    """Flattens a picture onto a solid colour (for pictures that must not let
    anything through)."""
    base = Image.new("RGBA", image.size, with_alpha(background))
    base.alpha_composite(image)
    return base


def greyed(image, amount=0.85, darken=0.75):
    """The disabled look: colours pulled towards their luminance and darkened."""
    rgba = image.convert("RGBA")
    r, g, b, a = rgba.split()
    lum = Image.merge("RGB", (r, g, b)).convert("L")
    grey = Image.merge("RGB", (lum, lum, lum))
    mixed = Image.blend(Image.merge("RGB", (r, g, b)), grey, amount)
    mixed = mixed.point(lambda v: int(v * darken))
    out = mixed.convert("RGBA")
    out.putalpha(a)
    return out
