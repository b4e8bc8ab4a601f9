"""Mock-ups for the contact sheet: the pictures put together where the program
places them (both main window pages, the message box, the tooltip and the
loading overlay), so the skin can be judged as a whole before running anything.
The program's own texts are approximated with the same font."""
from PIL import Image, ImageDraw

from draw_kit import cjk_font
import palette as P

GREY_MATRIX = (0.3, 0.59, 0.11)


def _frame(picture, k, count=4, row=None, rows=1):
    w = picture.width // count
    h = picture.height // rows
    top = 0 if row is None else row * h
    return picture.crop((k * w, top, (k + 1) * w, top + h))


def nine_grid(picture, width, height, tile):
    """The program's nine-grid drawing: corners a third of the source, edges and
    centre stretched or tiled."""
    sw, sh = picture.size
    cw, ch = sw // 3, sh // 3
    out = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    xs = [(0, cw, 0, cw), (cw, sw - cw, cw, width - cw), (sw - cw, sw, width - cw, width)]
    ys = [(0, ch, 0, ch), (ch, sh - ch, ch, height - ch), (sh - ch, sh, height - ch, height)]
    for sx0, sx1, dx0, dx1 in xs:
        for sy0, sy1, dy0, dy1 in ys:
            if dx1 <= dx0 or dy1 <= dy0:
                continue
            cell = picture.crop((sx0, sy0, sx1, sy1))
            if tile:
                block = Image.new("RGBA", (dx1 - dx0, dy1 - dy0))
                for y in range(0, dy1 - dy0, cell.height):
                    for x in range(0, dx1 - dx0, cell.width):
                        block.paste(cell, (x, y))
            else:
                block = cell.resize((dx1 - dx0, dy1 - dy0), Image.Resampling.BILINEAR)
            out.alpha_composite(block, (dx0, dy0))
    return out


def _grey(image):
    rgb = image.convert("RGB")
    lum = rgb.convert("L", (*GREY_MATRIX, 0, *GREY_MATRIX, 0, *GREY_MATRIX, 0))
    out = Image.merge("RGB", (lum, lum, lum)).convert("RGBA")
    out.putalpha(image.convert("RGBA").getchannel("A"))
    return out


class Window:
    def __init__(self, background):
        self.image = background.convert("RGBA").copy()
        self.draw = ImageDraw.Draw(self.image)

    def put(self, picture, box):
        l, t, r, b = box
        if picture.size != (r - l, b - t):
            picture = nine_grid(picture, r - l, b - t, tile=False)
        self.image.alpha_composite(picture, (l, t))

    def button(self, strip, box, state=0, text=None, colours=(P.WHITE,) * 4):
        self.put(_frame(strip, state), box)
        if text:
            self.text(box, text, colours[state], centre=True)

    def label_picture(self, picture, box, outer=None, inner=None):
        l, t, r, b = box
        if outer:
            self.draw.rectangle([l, t, r - 1, b - 1], outline=outer + (255,))
            l, t, r, b = l + 1, t + 1, r - 1, b - 1
        if inner:
            self.draw.rectangle([l, t, r - 1, b - 1], outline=inner + (255,))
            l, t, r, b = l + 1, t + 1, r - 1, b - 1
        w, h = picture.size
        w, h = min(w, r - l), min(h, b - t)
        x, y = l + (r - l - w) // 2, t + (b - t - h) // 2
        self.image.alpha_composite(picture.convert("RGBA").resize((w, h), Image.Resampling.BILINEAR), (x, y))

    def text(self, box, text, colour, centre=False, size=12):
        font = cjk_font(size)
        if centre:
            x, y, anchor = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2, "mm"
        else:
            x, y, anchor = box[0], (box[1] + box[3]) / 2, "lm"
        self.draw.text((x, y), text, font=font, fill=tuple(colour) + (255,), anchor=anchor)


def item_cell(base, icon, name, price, state):
    cell = _frame(base, state).copy()
    small = icon.convert("RGBA").resize((27, 27), Image.Resampling.BILINEAR)
    cell.alpha_composite(_grey(small) if state == 3 else small, (7, 7))
    draw = ImageDraw.Draw(cell)
    colour = P.WHITE if state == 2 else P.TEXT_STEEL
    draw.text((36, 3), name, font=cjk_font(12), fill=colour + (255,))
    draw.text((36, 25), str(price), font=cjk_font(12), fill=P.TEXT_PRICE + (255,))
    return cell


def champion_cell(base, portrait, title, state):
    cell = _frame(base, state).copy()
    small = portrait.convert("RGBA").resize((66, 66), Image.Resampling.BILINEAR)
    cell.alpha_composite(_grey(small) if state == 3 else small, (3, 3))
    draw = ImageDraw.Draw(cell)
    draw.text((36, 80), title, font=cjk_font(12), fill=(P.WHITE if state == 2 else P.TEXT_STEEL) + (255,),
              anchor="mm")
    return cell


def plan_page(pics, icons, items, portrait, champion_name):
    w = Window(pics[334])
    w.button(pics[105], (748, 0, 800, 22))
    tab_colours = ((120, 148, 197), P.WHITE, P.WHITE, P.TEXT_DISABLED)
    tabs = [(10, 68), (68, 126), (126, 177), (177, 235), (235, 293), (291, 361)]
    for k, (texts, (l, r)) in enumerate(zip(["全部", "防御", "攻击", "魔法", "移动速度", "工具"], tabs)):
        w.button(pics[341], (l, 32, r, 65), 2 if k == 2 else 0, texts, tab_colours)
    subs = [(8, 89), (89, 160), (160, 231), (231, 302), (302, 363)]
    for k, (text, (l, r)) in enumerate(zip(["攻击力", "暴击", "攻击速度", "生命偷取", ""], subs)):
        w.button(pics[336], (l, 63, r, 86), 3 if k == 4 else (1 if k == 1 else 0), text, tab_colours)
    ids = list(icons)
    ids = [ids[i * len(ids) // 12 % len(ids)] for i in range(12)]  # a spread over the catalogue
    # The search field the program draws above the grid.
    w.image.paste((64, 82, 122, 255), (10, 89, 364, 111))
    w.image.paste((14, 18, 29, 255), (11, 90, 363, 110))
    for n, item_id in enumerate(ids[:10]):
        col, row = n % 2, n // 2
        x, y = 11 + col * 168, 114 + row * 47
        state = 2 if n == 3 else (1 if n == 4 else (3 if n == 11 else 0))
        item = items[item_id]
        cell = item_cell(pics[330], icons[item_id], item.name[:8], item.price, state)
        if state in (1, 2):
            cell.alpha_composite(_frame(pics[331], 1 if state == 1 else 0).resize((20, 20)), (139, 19))
        w.image.alpha_composite(cell, (x, y))
    sb = pics[112]
    w.put(sb.crop((0, 0, 17, 18)), (346, 114, 363, 132))
    w.put(sb.crop((0, 18, 17, 36)), (346, 362, 363, 380))
    w.put(sb.crop((0, 36, 17, 54)).resize((17, 230)), (346, 132, 363, 362))
    w.put(sb.crop((17, 90, 34, 108)).resize((17, 60)), (346, 130, 363, 190))
    w.put(sb.crop((17, 72, 34, 90)), (346, 151, 363, 169))
    for k in range(4):
        w.label_picture(icons[ids[k + 4]], (10 + 32 * k, 397, 40 + 32 * k, 427), outer=P.DETAIL_BORDER)
    w.label_picture(icons[ids[3]], (168, 460, 208, 500), outer=P.SELECTED_BORDER, inner=P.SELECTED_BORDER)
    for k, x in enumerate((126, 221)):
        w.label_picture(icons[ids[5 + k]], (x, 520, x + 30, 550), outer=P.DETAIL_BORDER)
    w.draw.line([(188, 500), (188, 510)], fill=P.SLOT_BORDER + (255,), width=2)
    w.draw.line([(141, 510), (236, 510)], fill=P.SLOT_BORDER + (255,), width=2)
    for x in (141, 236):
        w.draw.line([(x, 510), (x, 520)], fill=P.SLOT_BORDER + (255,), width=2)

    w.label_picture(portrait, (390, 46, 468, 124))
    w.text((480, 53, 700, 76), champion_name, P.TEXT_BLUE, size=13)
    w.text((480, 96, 700, 116), "类型: 法师 远程", P.TEXT_BLUE)
    src_colours = ((93, 120, 165), P.TEXT_BLUE, P.WHITE, (151, 151, 151))
    for k, text in enumerate(["默认出装", "推荐出装", "我的方案"]):
        w.button(pics[343], (385 + 80 * k, 142, 460 + 80 * k, 168), 2 if k == 2 else (1 if k == 1 else 0), text,
                 src_colours)
    for k, text in enumerate(["方案 1*", "方案 2"]):
        w.put(_frame(pics[362], 2 if k == 0 else 0), (385 + 93 * k, 172, 475 + 93 * k, 194))
        w.text((385 + 93 * k, 173, 465 + 93 * k, 193), text, P.WHITE, centre=True)
        w.button(pics[346], (457 + 93 * k, 174, 474 + 93 * k, 191), 1 if k == 1 else 0)
    w.button(pics[331], (755, 171, 777, 193))
    captions = [" 出门装", " 核心物品", " 进攻型物品", " 防御性物品", " 消耗品"]
    for m in range(5):
        top = 208 + 60 * m
        w.put(pics[432], (393, top, 779, top + 54))
        w.text((393, top + 8, 470, top + 26), captions[m], P.TEXT_ROW)
        w.text((393, top + 28, 470, top + 46), " 总价：1250", (125, 152, 199))
        for n in range(6):
            box = (470 + 52 * n, 213 + 60 * m, 516 + 52 * n, 257 + 60 * m)
            filled = (m + n) % 3 != 2
            if filled:
                w.label_picture(icons[ids[(m * 6 + n) % len(ids)]], box, outer=P.SLOT_BORDER, inner=(160, 160, 160))
            else:
                w.label_picture(pics[100], box)
            if m == 1 and n == 1:
                w.button(pics[342], (499 + 52 * n, 213 + 60 * m, 516 + 52 * n, 231 + 60 * m), 1)
            if m == 1 and n == 0:
                w.button(pics[342], (499 + 52 * n, 213 + 60 * m, 516 + 52 * n, 231 + 60 * m), 0)
    w.button(pics[347], (720, 507, 782, 529), 0)
    w.button(pics[345], (660, 507, 712, 529), 0)
    w.button(pics[394], (380, 555, 470, 585), 0)
    w.button(pics[103], (690, 555, 790, 585), 0, "应用到游戏")
    return w.image


def champion_page(pics, portraits, default_icon):
    w = Window(pics[334])
    w.button(pics[105], (748, 0, 800, 22), 1)
    w.put(pics[333], (1, 26, 799, 95))
    w.draw.rectangle([6, 94, 794, 593], fill=P.WINDOW + (255,))
    w.button(pics[332], (1, 26, 125, 63), 2, "全部英雄")
    w.button(pics[332], (125, 26, 249, 63), 0, "已有方案")
    lefts = [10, 65, 125, 185, 245, 305, 365, 425, 485, 545, 605, 665]
    texts = ["全部", "战士", "坦克", "法师", "刺客", "射手", "辅助", "近战", "远程", "新手", "高手", "无蓝"]
    for k, (x, text) in enumerate(zip(lefts, texts)):
        checked = k in (0, 3)
        glyph = _frame(pics[104], 1 if k == 3 else 0, row=1 if checked else 0, rows=2)
        w.image.alpha_composite(glyph, (x + 2, 70 + 2))
        w.text((x + 18, 70, x + 55, 86), text, P.TEXT_STEEL)
    keys = list(portraits)
    keys = [keys[i % len(keys)] for i in range(40)]
    for n, key in enumerate(keys):
        col, row = n % 10, n // 10
        x, y = 6 + col * 77, 94 + row * 100
        state = 2 if n == 12 else (1 if n == 13 else 0)
        picture = default_icon if n == 7 else portraits[key][0]
        title = portraits[key][1].split("(")[0] if "(" in portraits[key][1] else ""
        w.image.alpha_composite(champion_cell(pics[191], picture, title, state), (x, y))
    sb = pics[112]
    w.put(sb.crop((0, 0, 17, 18)), (778, 94, 795, 112))
    w.put(sb.crop((0, 36, 17, 54)).resize((17, 464)), (778, 112, 795, 576))
    w.put(sb.crop((0, 18, 17, 36)), (778, 576, 795, 594))
    w.put(sb.crop((0, 90, 17, 108)).resize((17, 150)), (778, 112, 795, 262))
    w.put(sb.crop((0, 72, 17, 90)), (778, 178, 795, 196))
    return w.image


def message_box(pics):
    width, height = 300, 167
    w = Window(nine_grid(pics[106], width, height, tile=True))
    w.text((42, 8, 250, 22), "提示", P.WHITE)
    w.button(pics[105], (width - 52, 0, width, 22))
    w.text((107, 60, 275, 80), "确定删除该方案？", P.WHITE)
    w.draw.ellipse([25, 55, 56, 86], fill=(40, 110, 200, 255))
    w.text((25, 55, 57, 87), "i", P.WHITE, centre=True, size=18)
    w.button(pics[102], (59, 112, 145, 142), 1, "是")
    w.button(pics[102], (155, 112, 241, 142), 0, "否")
    return w.image


def rename_box(pics):
    w = Window(nine_grid(pics[106], 70, 40, tile=True))
    w.draw.rectangle([0, 0, 67, 19], fill=(218, 224, 230, 255))
    w.text((0, 0, 68, 20), "方案 1", (0, 0, 0), centre=True)
    w.button(pics[103], (1, 20, 35, 40), 0, "确定")
    w.button(pics[102], (36, 20, 70, 40), 0, "取消")
    return w.image


def tooltip(pics, icon, name):
    w = Window(nine_grid(pics[338], 251, 125, tile=True))
    w.label_picture(icon, (5, 5, 40, 40), outer=P.DETAIL_BORDER)
    w.text((45, 8, 245, 28), name, P.TEXT_PRICE, size=16)
    w.text((45, 40, 240, 60), "+25 移动速度", (84, 111, 145))
    w.text((45, 104, 245, 120), "价格: 300", P.TEXT_PRICE)
    return w.image


def loading(pics, page):
    out = page.copy()
    out.alpha_composite(pics[393])
    spinner = pics[392].rotate(-144, resample=Image.Resampling.BICUBIC, center=(30, 31))
    out.alpha_composite(spinner, (400 - 30, 300 - 31))
    ImageDraw.Draw(out).text((400, 359), "正在载入请稍等...", font=cjk_font(18), fill=P.TEXT_LOADING + (255,),
                             anchor="mm")
    return out
