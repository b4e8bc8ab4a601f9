"""The program's icon: a blue tile holding a two-by-two grid of item slots, the
first one gold (a chosen item). Each size is drawn on its own so the small ones
stay crisp instead of being shrunk from the largest.

Usage: app_icon.py OUTPUT.ico [PREVIEW.png]"""
import sys

from draw_kit import Canvas
import palette as P

SIZES = (16, 32, 48)


def draw(size):
    canvas = Canvas(size, size)
    radius = max(2, size // 6)
    canvas.rect((0, 0, size, size), fill=P.ACCENT_DARK, radius=radius)
    edge = max(1, size // 16)
    canvas.gradient((edge, edge, size - edge, size - edge), P.ACCENT_LIGHT, P.ACCENT, radius=max(1, radius - edge))
    # Slots: a margin, a gap between them, and the same size each.
    margin = max(3, size * 3 // 16)
    gap = max(1, size // 12)
    cell = (size - 2 * margin - gap) // 2
    margin = (size - 2 * cell - gap) // 2
    slot_radius = max(0, cell // 5)
    for row in range(2):
        for column in range(2):
            left = margin + column * (cell + gap)
            top = margin + row * (cell + gap)
            face = P.GOLD if (row, column) == (0, 0) else P.PANEL_DEEP
            border = P.GOLD_DARK if (row, column) == (0, 0) else P.EDGE_LIGHT
            canvas.rect((left, top, left + cell, top + cell), fill=face, outline=border,
                        width=1 if size >= 32 else 0.5, radius=slot_radius)
    return canvas.image()


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    pictures = [draw(size) for size in SIZES]
    largest = pictures[-1]
    largest.save(sys.argv[1], format="ICO", sizes=[(s, s) for s in SIZES], append_images=pictures[:-1])
    if len(sys.argv) > 2:
        from PIL import Image
        sheet = Image.new("RGBA", (sum(SIZES) * 4 + 8 * len(SIZES), 48 * 4), (19, 24, 37, 255))
        x = 0
        for picture in pictures:
            big = picture.resize((picture.width * 4, picture.height * 4), Image.NEAREST)
            sheet.alpha_composite(big, (x, 0))
            x += big.width + 8
        sheet.save(sys.argv[2])


if __name__ == "__main__":
    main()
