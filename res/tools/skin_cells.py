"""Cell bases of the two grids, the scroll-bar skin, the spinner, the default
champion icon and the empty item slot."""
import math

from PIL import Image

from draw_kit import Canvas, strip
import palette as P


def item_cell_strip():
    """Base of every item cell (four frames of 162 x 42). The program draws the
    item's icon at (7, 7) in 27 x 27, its name at (36, 3) and its price at
    (36, 25) over it, and the add button at (139, 19) in hot and selected cells."""
    w, h = 162, 42
    looks = {
        "normal": ((36, 46, 70), (30, 38, 58), P.SLOT_BORDER, (14, 18, 29)),
        "hot": ((50, 66, 102), (37, 48, 76), P.EDGE_HOT, P.EDGE_HOT),
        "selected": ((8, 92, 164), (0, 60, 112), P.ACCENT_LIGHT, P.GOLD),
        "disabled": ((30, 33, 41), (26, 29, 36), (44, 47, 55), (40, 43, 50)),
    }
    frames = []
    for state in ("normal", "hot", "selected", "disabled"):
        top, bottom, edge, well = looks[state]
        c = Canvas(w, h)
        c.rect((0, 0, w, h), fill=edge, radius=3)
        c.gradient((1, 1, w - 1, h - 1), top, bottom, radius=2)
        c.rect((6, 6, 35, 35), fill=well)  # one pixel round the icon
        c.rect((7, 7, 34, 34), fill=P.PANEL_DEEP)
        frames.append(c.image())
    return strip(frames)


def champion_cell_strip():
    """Base of every champion cell (four frames of 72 x 91). The program draws the
    portrait at (3, 3) in 66 x 66 and the name centred in the band from y 71."""
    w, h = 72, 91
    looks = {
        "normal": (P.EDGE, 1, (27, 34, 53), P.EDGE),
        "hot": (P.EDGE_HOT, 2, (42, 55, 86), P.EDGE_HOT),
        "selected": (P.GOLD, 2, (0, 74, 136), P.ACCENT_LIGHT),
        "disabled": ((50, 53, 60), 1, (28, 30, 36), (44, 47, 55)),
    }
    frames = []
    for state in ("normal", "hot", "selected", "disabled"):
        ring, thickness, plate, plate_edge = looks[state]
        c = Canvas(w, h, P.WINDOW)
        c.rect((3 - thickness, 3 - thickness, 69 + thickness, 69 + thickness), fill=ring, radius=thickness)
        c.rect((3, 3, 69, 69), fill=P.PANEL_DEEP)
        c.rect((1, 72, 71, 89), fill=plate_edge, radius=3)
        c.rect((2, 73, 70, 88), fill=plate, radius=2)
        frames.append(c.image())
    return strip(frames)


def scroll_bar_skin(bar=17, arrow=18):
    """Scroll-bar parts in a grid of 3 columns (normal, hot, pressed) by 6 rows
    (up arrow, down arrow, track, thumb ends, thumb grip, thumb body), each cell
    bar x arrow pixels. Clear pixels show the list's own background colour."""
    thumbs = [(58, 74, 110), (80, 102, 150), P.ACCENT]
    thumb_edges = [(78, 98, 142), (112, 140, 196), P.ACCENT_LIGHT]
    arrows = [P.TEXT_STEEL, P.WHITE, P.WHITE]
    arrow_backs = [(0, 0, 0, 0), (48, 62, 94, 255), (0, 70, 130, 255)]
    image = Image.new("RGBA", (3 * bar, 6 * arrow), (0, 0, 0, 0))
    inset = 4  # the thumb leaves this many pixels of track on each side
    for col in range(3):
        x0 = col * bar
        for row in range(6):
            c = Canvas(bar, arrow)
            if row in (0, 1):
                c.rect((1, 1, bar - 1, arrow - 1), fill=arrow_backs[col], radius=3)
                cx, cy = bar / 2, arrow / 2
                s = 1 if row == 0 else -1
                c.polygon([(cx, cy - 3 * s), (cx + 4.5, cy + 2 * s), (cx - 4.5, cy + 2 * s)], arrows[col])
            elif row == 2:
                c.rect((bar // 2 - 1, 0, bar // 2 + 2, arrow), fill=(14, 18, 29, 255))
            elif row == 3:
                # Only the top two and bottom two pixel rows are used: the caps.
                c.rect((inset, 0, bar - inset, 4), fill=thumb_edges[col], radius=2)
                c.rect((inset + 1, 1, bar - inset - 1, 4), fill=thumbs[col], radius=1)
                c.rect((inset, arrow - 4, bar - inset, arrow), fill=thumb_edges[col], radius=2)
                c.rect((inset + 1, arrow - 4, bar - inset - 1, arrow - 1), fill=thumbs[col], radius=1)
            else:
                c.rect((inset, 0, bar - inset, arrow), fill=thumb_edges[col])
                c.rect((inset + 1, 0, bar - inset - 1, arrow), fill=thumbs[col])
                if row == 4:  # the grip: three ridges across the thumb
                    for y in (arrow / 2 - 3, arrow / 2, arrow / 2 + 3):
                        c.rect((inset + 2, y - 0.5, bar - inset - 2, y + 0.5), fill=thumb_edges[col])
            image.paste(c.image(), (x0, row * arrow))
    return image


def spinner(width=61, height=63):
    """Ten dots on a ring, brightest at the head and fading behind it. The program
    turns it about the pixel corner (30, 31) in steps of 36 degrees, so the ring
    is centred there and one step moves each dot onto the next."""
    c = Canvas(width, height)
    cx, cy, radius = 30.0, 31.0, 22.0
    for k in range(10):
        angle = math.radians(-90 + 36 * k)
        x, y = cx + radius * math.cos(angle), cy + radius * math.sin(angle)
        fade = 1 - k / 10
        r = 3.0 + 2.2 * fade
        colour = P.mix(P.TEXT_LOADING, P.WHITE, 0.5 * fade)
        c.ellipse((x - r, y - r, x + r, y + r), fill=colour + (int(40 + 215 * fade),))
    return c.image()


def default_champion_icon(size=66):
    """Shown for a champion whose picture the game folder lacks: a plain
    silhouette on the portrait well."""
    c = Canvas(size, size)
    c.gradient((0, 0, size, size), (40, 51, 78), (19, 24, 37))
    figure = (78, 98, 142)
    c.ellipse((size * 0.33, size * 0.17, size * 0.67, size * 0.53), fill=figure)
    c.ellipse((size * 0.16, size * 0.56, size * 0.84, size * 1.18), fill=figure)
    c.rect((0, 0, size, 1), fill=P.EDGE_LIGHT)
    c.rect((0, 0, 1, size), fill=P.EDGE_LIGHT)
    c.rect((size - 1, 0, size, size), fill=(12, 15, 24))
    c.rect((0, size - 1, size, size), fill=(12, 15, 24))
    return c.image()


def empty_slot(size=64):
    """An empty plan slot: a sunken well with a faint plus."""
    c = Canvas(size, size, (12, 15, 25))
    c.rect((2, 2, size - 2, size - 2), fill=(20, 25, 39))
    c.rect((4, 4, size - 4, size - 4), fill=(16, 20, 32))
    arm, half = size * 0.18, size * 0.035
    mid = size / 2
    c.rect((mid - arm, mid - half, mid + arm, mid + half), fill=(52, 64, 96))
    c.rect((mid - half, mid - arm, mid + half, mid + arm), fill=(52, 64, 96))
    return c.image().convert("RGB")
