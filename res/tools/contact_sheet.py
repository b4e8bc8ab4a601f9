"""One PNG that shows every picture of Resources.dll for people to look at: the skin
pictures at their own size (small ones also doubled), the item icons at the sizes
the program shows them, and the demo portraits."""
from PIL import Image, ImageDraw

from draw_kit import cjk_font
import palette as P
import preview

WIDTH = 1700
MARGIN = 16
BACK = (44, 47, 56)
CHECKER = ((58, 61, 70), (50, 53, 62))


def _checkered(size):
    """A checker board behind pictures so their clear parts show."""
    board = Image.new("RGBA", size, CHECKER[0] + (255,))
    draw = ImageDraw.Draw(board)
    for y in range(0, size[1], 8):
        for x in range((y // 8) % 2 * 8, size[0], 16):
            draw.rectangle([x, y, x + 7, y + 7], fill=CHECKER[1] + (255,))
    return board


class Sheet:
    def __init__(self):
        self.parts = []  # (x, y, image or text)
        self.x = MARGIN
        self.y = MARGIN
        self.row_height = 0

    def newline(self, gap=12):
        self.y += self.row_height + gap
        self.x = MARGIN
        self.row_height = 0

    def heading(self, text):
        if self.x != MARGIN:
            self.newline()
        self.parts.append((self.x, self.y, text))
        self.row_height = 22
        self.newline(6)

    def add(self, image, caption):
        w, h = image.size
        if self.x + w > WIDTH - MARGIN and self.x != MARGIN:
            self.newline()
        self.parts.append((self.x, self.y, (image, caption)))
        self.x += max(w, 52) + 14
        self.row_height = max(self.row_height, h + 16)

    def render(self):
        self.newline(0)
        sheet = Image.new("RGBA", (WIDTH, self.y + MARGIN), BACK + (255,))
        draw = ImageDraw.Draw(sheet)
        for x, y, part in self.parts:
            if isinstance(part, str):
                draw.text((x, y), part, font=cjk_font(16), fill=P.WHITE + (255,))
                continue
            image, caption = part
            tile = _checkered(image.size)
            tile.alpha_composite(image.convert("RGBA"))
            sheet.paste(tile, (x, y))
            draw.text((x, y + image.size[1] + 2), caption, font=cjk_font(10), fill=(200, 205, 215, 255))
        return sheet.convert("RGB")


def mock_ups(sheet, skin_pictures, item_pictures, items, names, portraits):
    pics = {picture.number: image for picture, image in skin_pictures}
    if not item_pictures or not portraits:
        return
    sheet.heading("Mock-ups: the pictures where the program places them (texts approximated)")
    key = next(iter(portraits))
    champion = preview.champion_page(pics, {k: (portraits[k], names[k]) for k in portraits}, pics[427])
    plan = preview.plan_page(pics, item_pictures, items, portraits[key], names[key])
    sheet.add(champion, "champion page")
    sheet.add(plan, "plan page")
    sheet.newline()
    sheet.add(preview.loading(pics, champion).resize((400, 300), Image.Resampling.BOX), "loading overlay (1/2)")
    sheet.add(preview.message_box(pics), "message box")
    first = next(iter(item_pictures))
    sheet.add(preview.tooltip(pics, item_pictures[first], items[first].name), "item tooltip")
    sheet.add(preview.rename_box(pics).resize((140, 80), Image.Resampling.NEAREST), "rename box x2")


def build(skin_pictures, item_pictures, items, names, portraits, left_out):
    """skin_pictures: (Picture, image); item_pictures: id -> image; items: id ->
    catalogue.Item; names: champion key -> name; portraits: key -> image;
    left_out: keys whose portrait the demo game folder lacks."""
    sheet = Sheet()
    mock_ups(sheet, skin_pictures, item_pictures, items, names, portraits)
    sheet.heading("Resources.dll 皮肤图片 (skin pictures, actual size; small ones also at 2x)")
    for picture, image in skin_pictures:
        if image.size[0] >= 700:
            continue
        sheet.add(image, f"{picture.kind} {picture.number}  {image.size[0]}x{image.size[1]}")
        if image.size[0] * image.size[1] <= 110 * 110 or (image.size[1] <= 40 and image.size[0] <= 420):
            sheet.add(image.resize((image.size[0] * 2, image.size[1] * 2), Image.Resampling.NEAREST),
                      f"{picture.number} x2")
    sheet.heading("Large pictures (scaled to half)")
    for picture, image in skin_pictures:
        if image.size[0] >= 700:
            half = image.resize((image.size[0] // 2, image.size[1] // 2), Image.Resampling.BOX)
            sheet.add(half, f"{picture.kind} {picture.number}  {image.size[0]}x{image.size[1]} (1/2)")

    sheet.heading("Item icons at the sizes the program shows them: 27, 30, 40, 46, 48")
    sample = list(item_pictures.items())[:: max(1, len(item_pictures) // 12)][:12]
    for item_id, image in sample:
        for size in (27, 30, 40, 46, 48):
            sheet.add(image.resize((size, size), Image.Resampling.LANCZOS), f"{item_id}@{size}")
        sheet.newline(4)

    sheet.heading(f"Every item icon ({len(item_pictures)}, JPG by id, at 48)")
    for item_id, image in item_pictures.items():
        sheet.add(image.resize((48, 48), Image.Resampling.LANCZOS), str(item_id))

    sheet.heading(f"Demo game portraits ({len(portraits)}, at 66; those marked * are left out of the demo game folder)")
    for key, image in portraits.items():
        mark = "*" if key in left_out else ""
        sheet.add(image.resize((66, 66), Image.Resampling.LANCZOS), key[:11] + mark)
    return sheet.render()
