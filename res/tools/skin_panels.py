"""Backgrounds: the main window, the champion header, the plan block rows, the
nine-grid backgrounds of dialogs and the tooltip, and the loading mask."""
from PIL import Image, ImageDraw

from draw_kit import Canvas, cjk_font, with_alpha
import palette as P


def _frame(canvas, box, fill, edge=P.EDGE, radius=3):
    canvas.rect(box, fill=edge, radius=radius)
    l, t, r, b = box
    canvas.rect((l + 1, t + 1, r - 1, b - 1), fill=fill, radius=max(0, radius - 1))


def main_background():
    """The main window's face behind both pages (800 x 600). The champion page
    covers most of it with its header and grid; the plan page shows its two panels:
    the item browser on the left and the champion's plans on the right."""
    w, h = 800, 600
    c = Canvas(w, h, P.WINDOW)
    # Caption strip (the window is dragged by it) with the close button at its end.
    c.gradient((0, 0, w, 26), (34, 43, 66), (23, 29, 45))
    c.rect((0, 25, w, 26), fill=P.EDGE)
    c.polygon([(13, 7), (19, 13), (13, 19), (7, 13)], P.GOLD)
    c.polygon([(13, 10), (16, 13), (13, 16), (10, 13)], P.GOLD_DARK)
    # Outer edge of the window.
    c.rect((0, 0, w, 1), fill=P.EDGE_LIGHT)
    c.rect((0, 0, 1, h), fill=P.EDGE_LIGHT)
    c.rect((w - 1, 0, w, h), fill=P.EDGE_LIGHT)
    c.rect((0, h - 1, w, h), fill=P.EDGE_LIGHT)

    # Item browser panel: category tabs, sub-filters, the item grid, details.
    _frame(c, (4, 28, 369, 596), P.PANEL)
    c.rect((8, 65, 365, 66), fill=P.ACCENT_DARK)
    # The program draws the search field at (10, 89) - (364, 111) above the grid.
    c.rect((10, 113, 364, 381), fill=P.EDGE)  # frame around the item grid
    c.rect((11, 114, 363, 380), fill=P.ITEM_GRID)
    c.rect((10, 438, 364, 439), fill=P.EDGE)

    # Plan panel: champion header, source tabs, plan tabs, block rows, buttons.
    _frame(c, (372, 28, 796, 596), P.PANEL)
    c.rect((389, 45, 469, 125), fill=P.EDGE_LIGHT)  # portrait frame
    c.rect((390, 46, 468, 124), fill=P.PANEL_DEEP)
    c.rect((480, 86, 780, 87), fill=P.EDGE)
    c.rect((380, 134, 788, 135), fill=P.EDGE)
    c.rect((380, 168, 788, 169), fill=P.ACCENT_DARK)
    c.rect((380, 195, 788, 196), fill=P.EDGE)
    c.rect((380, 543, 788, 544), fill=P.EDGE)
    image = c.image()

    draw = ImageDraw.Draw(image)
    draw.text((26, 13), "出装推荐", font=cjk_font(13), fill=with_alpha(P.TEXT_STEEL), anchor="lm")
    small = cjk_font(11)
    draw.text((12, 383), "可合成", font=small, fill=with_alpha(P.TEXT_DISABLED))
    draw.text((12, 443), "合成路线", font=small, fill=with_alpha(P.TEXT_DISABLED))
    return image


def champion_header(width=798, height=69):
    """Header of the champion page: the all/with-plans tab row on top and the row of
    champion-type check boxes below it."""
    c = Canvas(width, height, P.PANEL)
    c.gradient((0, 0, width, 37), (22, 28, 44), (18, 23, 36))
    c.rect((0, 36, width, 37), fill=P.ACCENT_DARK)
    c.gradient((0, 37, width, height), (30, 38, 59), (23, 29, 45))
    c.rect((0, height - 1, width, height), fill=P.EDGE)
    # A faint rule of diamonds at the right end of the tab row.
    for i in range(5):
        x = width - 24 - i * 14
        c.polygon([(x, 13), (x + 5, 18), (x, 23), (x - 5, 18)], (41, 52, 80) if i else P.GOLD_DARK)
    return c.image()


def block_row(width=386, height=54):
    """One block row of the plan editor: a caption column (block name and total
    price) and the six item slots to its right."""
    c = Canvas(width, height)
    c.rect((0, 0, width, height), fill=P.EDGE, radius=3)
    c.rect((1, 1, width - 1, height - 1), fill=(25, 31, 48), radius=2)
    c.gradient((1, 1, 73, height - 1), (19, 24, 38), (15, 19, 31), radius=2)
    c.rect((70, 1, 73, height - 1), fill=(15, 19, 31))
    c.rect((73, 1, 74, height - 1), fill=P.EDGE)
    return c.image()


def dialog_background():
    """Nine-grid background of the dialogs (message box, rename box): a 30-pixel
    caption band on top, an edge all round. Cells are 30 x 30 and tile seamlessly."""
    size = 90
    c = Canvas(size, size, P.EDGE_LIGHT)
    c.rect((1, 1, size - 1, size - 1), fill=P.WINDOW)
    c.gradient((1, 1, size - 1, 29), (40, 51, 78), (27, 34, 53))
    c.rect((1, 29, size - 1, 30), fill=P.ACCENT_DARK)
    return c.image()


def tooltip_background():
    """Nine-grid background of the item tooltip (10 x 10 cells)."""
    size = 30
    c = Canvas(size, size, (70, 92, 134))
    c.rect((1, 1, size - 1, size - 1), fill=(27, 34, 52))
    c.rect((2, 2, size - 2, size - 2), fill=(12, 16, 26))
    return c.image()


def loading_mask(width=800, height=600):
    """Translucent cover of the main window while pictures load, with a panel
    behind the spinner (centred) and the loading text (from y 350)."""
    image = Image.new("RGBA", (width, height), (8, 11, 19, 205))
    c = Canvas(300, 150)
    c.rect((0, 0, 300, 150), fill=(64, 82, 122, 255), radius=8)
    c.rect((1, 1, 299, 149), fill=(20, 26, 41, 242), radius=7)
    panel = c.image()
    image.alpha_composite(panel, (250, 240))
    # Leave the two cut pixels of each window corner fully clear.
    clear = (0, 0, 0, 0)
    for x, y in ((0, 0), (1, 0), (0, 1)):
        for px, py in ((x, y), (width - 1 - x, y), (x, height - 1 - y), (width - 1 - x, height - 1 - y)):
            image.putpixel((px, py), clear)
    return image
