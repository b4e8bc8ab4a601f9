"""The colours of the skin, as (red, green, blue) triples.

The window and list colours are the ones the program itself fills with, so the
pictures must agree with them exactly; the rest are chosen to sit with them.
"""

# Fixed by the program: window and champion grid background, item grid background.
WINDOW = (19, 24, 37)
ITEM_GRID = (27, 34, 52)

# Border colours the program gives its labels (slots, builds-into row, ghost).
SLOT_BORDER = (41, 50, 76)
DETAIL_BORDER = (41, 49, 75)
SELECTED_BORDER = (74, 112, 177)

# Text colours the program draws with on top of these pictures.
TEXT_STEEL = (153, 185, 204)
TEXT_BLUE = (0, 104, 183)
TEXT_ROW = (37, 90, 180)
TEXT_TAB = (120, 148, 197)
TEXT_DISABLED = (112, 123, 141)
TEXT_PRICE = (218, 165, 87)
TEXT_LOADING = (166, 205, 239)

# The skin's own shades.
PANEL = (23, 29, 45)
PANEL_RAISED = (31, 39, 60)
PANEL_HOT = (40, 52, 80)
PANEL_DEEP = (14, 18, 29)
EDGE = (41, 49, 75)
EDGE_LIGHT = (64, 82, 122)
EDGE_HOT = (92, 128, 190)
ACCENT = (0, 104, 183)
ACCENT_LIGHT = (38, 140, 222)
ACCENT_DARK = (0, 70, 128)
GOLD = (218, 165, 87)
GOLD_DARK = (150, 104, 40)
DANGER = (196, 58, 52)
DANGER_DARK = (140, 36, 32)
GREY = (58, 62, 72)
GREY_LIGHT = (96, 100, 110)
WHITE = (255, 255, 255)


def rgba(colour, alpha=255):
    return (colour[0], colour[1], colour[2], alpha)


def mix(a, b, t):
    """Blend colour a towards b by t (0..1), channel by channel, rounded."""
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))
