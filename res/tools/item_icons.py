"""Item pictures of our own: a frame and colours by the item's category, a faint
emblem of that category, and the first characters of the item's name large in
the middle. Drawn at 64 x 64; the program shows them from 27 to 48 pixels."""
import hashlib

from PIL import ImageDraw

from draw_kit import Canvas, cjk_font
import palette as P

SIZE = 64

# Category by the first matching tag word, in this order, with its (frame, deep) colours.
CATEGORIES = [
    ("consumable", ("consumable",), (86, 178, 96), (16, 46, 24)),
    ("vision", ("vision", "gold_per"), (214, 184, 72), (54, 44, 12)),
    ("boots", ("boots", "nonboots_movement"), (70, 190, 200), (12, 46, 52)),
    ("magic", ("spell_damage", "mana", "cooldown_reduction", "spell_vamp"), (160, 104, 230), (40, 20, 70)),
    ("attack", ("critical_strike", "attack_speed", "life_steal", "damage"), (226, 100, 64), (66, 22, 14)),
    ("defence", ("health", "armor", "spell_block", "tenacity"), (88, 150, 226), (16, 34, 70)),
]
OTHER = ("other", (), (150, 156, 170), (34, 38, 48))


def category_of(tags):
    for category in CATEGORIES:
        if any(word in tags for word in category[1]):
            return category
    return OTHER


def _is_cjk(ch):
    return 0x3400 <= ord(ch) <= 0x9FFF or 0xF900 <= ord(ch) <= 0xFAFF


def _core_name(name):
    """The words that tell the item apart: without a trailing note in brackets
    ("（饰品）", "（仅近战可用）") and, for "kind：name" items, the part after the colon."""
    for bracket in ("（", "("):
        if bracket in name and name.index(bracket) > 0:
            name = name[:name.index(bracket)]
    for colon in ("：", ":"):
        if colon in name:
            name = name.split(colon, 1)[1]
    return name.strip()


def icon_text(name):
    """What the icon shows large: the first two Chinese characters of the name, or
    the first two letters or digits (upper case) when it starts with Latin text
    (for example "B. F. 大剑" shows "BF")."""
    kept = [c for c in _core_name(name) if c.isalnum()]
    if not kept:
        return "?"
    if _is_cjk(kept[0]):
        return "".join(c for c in kept[:2] if _is_cjk(c))
    latin = []
    for c in kept:
        if _is_cjk(c) or len(latin) == 2:
            break
        latin.append(c.upper())
    return "".join(latin)


def badge_text(name):
    """The last Chinese character of a longer name, shown small in a corner, which
    tells apart items whose names start alike (多兰之刃, 多兰之盾, 多兰之戒)."""
    core = [c for c in _core_name(name) if c.isalnum()]
    if len(core) <= 2:
        return ""
    tail = [c for c in core[2:] if _is_cjk(c)]
    return tail[-1] if tail else ""


def _emblem(c, kind, colour):
    """A faint category emblem behind the characters."""
    s = SIZE
    if kind == "attack":  # a blade
        c.polygon([(s * 0.80, s * 0.12), (s * 0.88, s * 0.20), (s * 0.34, s * 0.74), (s * 0.26, s * 0.66)], colour)
        c.polygon([(s * 0.16, s * 0.62), (s * 0.38, s * 0.84), (s * 0.32, s * 0.90), (s * 0.10, s * 0.68)], colour)
    elif kind == "defence":  # a shield
        c.polygon([(s * 0.5, s * 0.10), (s * 0.84, s * 0.22), (s * 0.78, s * 0.62), (s * 0.5, s * 0.90),
                   (s * 0.22, s * 0.62), (s * 0.16, s * 0.22)], colour)
    elif kind == "magic":  # a four-pointed star
        c.polygon([(s * 0.5, s * 0.06), (s * 0.60, s * 0.40), (s * 0.94, s * 0.5), (s * 0.60, s * 0.60),
                   (s * 0.5, s * 0.94), (s * 0.40, s * 0.60), (s * 0.06, s * 0.5), (s * 0.40, s * 0.40)], colour)
    elif kind == "boots":  # a chevron of speed
        c.polygon([(s * 0.18, s * 0.18), (s * 0.50, s * 0.18), (s * 0.82, s * 0.5), (s * 0.50, s * 0.82),
                   (s * 0.18, s * 0.82), (s * 0.50, s * 0.5)], colour)
    elif kind == "consumable":  # a flask
        c.ellipse((s * 0.20, s * 0.34, s * 0.80, s * 0.92), fill=colour)
        c.rect((s * 0.40, s * 0.10, s * 0.60, s * 0.42), fill=colour)
    elif kind == "vision":  # an eye
        c.ellipse((s * 0.10, s * 0.28, s * 0.90, s * 0.72), fill=colour)
    else:  # a ring
        c.ellipse((s * 0.16, s * 0.16, s * 0.84, s * 0.84), outline=colour, width=6)


def item_icon(item_id, name, tags):
    kind, _, frame, deep = category_of(tags)
    # A small shift of brightness by id keeps neighbouring items of one category apart.
    shade = int(hashlib.sha1(str(item_id).encode()).hexdigest()[:2], 16) / 255.0 - 0.5
    top = P.mix(deep, frame, 0.42 + 0.12 * shade)
    bottom = P.mix(deep, (0, 0, 0), 0.35)
    c = Canvas(SIZE, SIZE, (0, 0, 0))
    c.rect((0, 0, SIZE, SIZE), fill=P.mix(frame, (0, 0, 0), 0.35))
    c.rect((1, 1, SIZE - 1, SIZE - 1), fill=frame)
    c.gradient((4, 4, SIZE - 4, SIZE - 4), top, bottom)
    _emblem(c, kind, P.mix(bottom, frame, 0.38))
    c.rect((4, 4, SIZE - 4, 5), fill=P.mix(top, (255, 255, 255), 0.25))
    image = c.image().convert("RGB")

    text = icon_text(name)
    badge = badge_text(name)
    draw = ImageDraw.Draw(image)
    cjk = _is_cjk(text[0])
    if len(text) >= 2:
        font = cjk_font(28) if cjk else cjk_font(26)
    else:
        font = cjk_font(40) if cjk else cjk_font(36)
    centre = (SIZE / 2, SIZE / 2 - (4 if badge else -1))
    draw.text(centre, text, font=font, fill=(0, 0, 0), anchor="mm", stroke_width=3, stroke_fill=(0, 0, 0))
    draw.text(centre, text, font=font, fill=(255, 255, 255), anchor="mm")
    if badge:
        draw.rounded_rectangle([41, 41, 59, 59], radius=3, fill=P.mix(deep, (0, 0, 0), 0.3), outline=frame)
        draw.text((50, 50), badge, font=cjk_font(15), fill=(255, 255, 255), anchor="mm")
    return image
