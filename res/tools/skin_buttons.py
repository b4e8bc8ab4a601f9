"""Four-state strips for buttons and tabs: normal, hot, pushed (or checked),
disabled, side by side. Each frame is drawn at the size of the control that shows
it, so the program's nine-grid drawing reproduces it pixel for pixel."""
from PIL import Image

from draw_kit import Canvas, cjk_font, draw_text_centred, strip
import palette as P

STATES = ("normal", "hot", "pushed", "disabled")


# Face looks by state: (gradient top, gradient bottom, border, top highlight or None).
SECONDARY = {
    "normal": ((54, 68, 101), (37, 47, 72), (78, 98, 142), (84, 104, 146)),
    "hot": ((70, 89, 131), (48, 61, 93), (116, 146, 204), (104, 128, 178)),
    "pushed": ((28, 36, 56), (40, 51, 78), (92, 128, 190), None),
    "disabled": ((40, 43, 51), (34, 37, 44), (56, 60, 68), None),
}
PRIMARY = {
    "normal": ((24, 128, 210), (0, 84, 154), (0, 58, 110), (84, 170, 236)),
    "hot": ((52, 152, 230), (8, 104, 180), (20, 80, 140), (120, 194, 248)),
    "pushed": ((0, 66, 122), (0, 92, 164), (0, 50, 96), None),
    "disabled": ((44, 48, 56), (36, 39, 46), (58, 62, 70), None),
}


def _face(canvas, box, look, radius):
    top, bottom, border, highlight = look
    canvas.rect(box, fill=border, radius=radius)
    l, t, r, b = box
    canvas.gradient((l + 1, t + 1, r - 1, b - 1), top, bottom, radius=max(0, radius - 1))
    if highlight:
        canvas.rect((l + 2, t + 1, r - 2, t + 2), fill=highlight)


def push_button_strip(width, height, looks, label=None, glyph=None, text_colours=None):
    """A rounded push button. label: text drawn into the picture itself (for
    buttons whose control carries no text); glyph(canvas, state): an extra shape."""
    frames = []
    for state in STATES:
        canvas = Canvas(width, height)
        _face(canvas, (0, 0, width, height), looks[state], radius=3)
        if glyph:
            glyph(canvas, state)
        frame = canvas.image()
        if label:
            colour = (text_colours or {}).get(state, P.WHITE if state != "disabled" else P.TEXT_DISABLED)
            shift = 1 if state == "pushed" else 0
            draw_text_centred(frame, (0, shift, width, height + shift), label, cjk_font(12), colour)
        frames.append(frame)
    return strip(frames)


def _tab_looks(kind):
    """Fill and edge colours of the tab rows by state."""
    if kind == "header":  # large tabs on the champion page header
        return {
            "normal": ((34, 43, 66), (25, 32, 50), P.EDGE),
            "hot": ((50, 65, 99), (35, 45, 70), P.EDGE_LIGHT),
            "pushed": ((12, 104, 182), (0, 64, 120), (0, 52, 98)),
            "disabled": ((32, 35, 42), (28, 31, 38), (44, 47, 55)),
        }
    return {  # the smaller tab rows of the plan page
        "normal": ((33, 42, 64), (27, 34, 52), P.EDGE),
        "hot": ((48, 62, 94), (36, 46, 71), P.EDGE_HOT),
        "pushed": ((10, 110, 190), (0, 70, 130), (0, 52, 98)),
        "disabled": ((30, 33, 41), (27, 30, 37), (42, 45, 53)),
    }


def tab_strip(width, height, kind="plan", top_rounded=True, accent_bar=True):
    """A tab: rounded top corners (or all four for a pill), and a bright bar along
    the bottom of the checked tab so it reads as the selected one of its row."""
    looks = _tab_looks(kind)
    frames = []
    for state in STATES:
        top, bottom, edge = looks[state]
        canvas = Canvas(width, height)
        radius = 3
        canvas.rect((0, 0, width, height), fill=edge, radius=radius)
        canvas.gradient((1, 1, width - 1, height - 1), top, bottom, radius=radius - 1)
        if top_rounded:
            # Square off the bottom corners so the tab sits flat on its row.
            canvas.rect((0, height - radius, width, height), fill=edge)
            canvas.rect((1, height - radius - 1, width - 1, height - 1), fill=bottom)
        if state == "pushed" and accent_bar:
            canvas.rect((1, height - 3, width - 1, height - 1), fill=P.ACCENT_LIGHT)
        if state == "hot" and accent_bar:
            canvas.rect((1, height - 2, width - 1, height - 1), fill=P.EDGE_HOT)
        if state == "normal":
            canvas.rect((2, 1, width - 2, 2), fill=(48, 60, 90))
        frames.append(canvas.image())
    return strip(frames)


def underline_tab_strip(width, height):
    """The plan-source tabs: text-like tabs on a line; the checked one is filled."""
    frames = []
    for state in STATES:
        canvas = Canvas(width, height)
        if state == "normal":
            canvas.rect((0, 0, width, height), fill=(25, 31, 48, 255), radius=3)
            canvas.rect((0, height - 1, width, height), fill=P.EDGE)
        elif state == "hot":
            canvas.rect((0, 0, width, height), fill=(36, 46, 71, 255), radius=3)
            canvas.rect((0, height - 2, width, height), fill=P.ACCENT)
        elif state == "pushed":
            canvas.rect((0, 0, width, height), fill=(0, 52, 98), radius=3)
            canvas.gradient((1, 1, width - 1, height - 1), (10, 110, 190), (0, 70, 130), radius=2)
            canvas.rect((0, height - 2, width, height), fill=P.ACCENT_LIGHT)
        else:
            canvas.rect((0, 0, width, height), fill=(28, 31, 38, 255), radius=3)
            canvas.rect((0, height - 1, width, height), fill=(44, 47, 55))
        frames.append(canvas.image())
    return strip(frames)


def _cross(canvas, cx, cy, half, colour, width):
    canvas.line([(cx - half, cy - half), (cx + half, cy + half)], colour, width)
    canvas.line([(cx - half, cy + half), (cx + half, cy - half)], colour, width)


def close_strip(width=52, height=22):
    """The close button of the window corner and the message box caption: a
    cross on the caption strip, red under the pointer."""
    frames = []
    for state in STATES:
        canvas = Canvas(width, height)
        colour = {"normal": P.TEXT_STEEL, "hot": P.WHITE, "pushed": (230, 210, 210), "disabled": P.GREY_LIGHT}[state]
        if state == "hot":
            canvas.rect((0, 0, width, height), fill=P.DANGER, radius=3)
            canvas.rect((0, 0, width, 3), fill=P.DANGER)
            canvas.rect((width - 3, 0, width, height), fill=P.DANGER)
        elif state == "pushed":
            canvas.rect((0, 0, width, height), fill=P.DANGER_DARK, radius=3)
            canvas.rect((0, 0, width, 3), fill=P.DANGER_DARK)
            canvas.rect((width - 3, 0, width, height), fill=P.DANGER_DARK)
        _cross(canvas, width / 2, height / 2 + (0.5 if state == "pushed" else 0), 4.5, colour, 1.6)
        frames.append(canvas.image())
    return strip(frames)


def badge_cross_strip(width, height, backed):
    """Small remove/delete buttons: a cross in a round badge. backed: the normal
    state has a dark badge too (it sits on item pictures); otherwise the normal
    state is a bare cross on the tab it belongs to."""
    frames = []
    diameter = min(width, height) - 2
    cx, cy = width / 2, height / 2
    box = (cx - diameter / 2, cy - diameter / 2, cx + diameter / 2, cy + diameter / 2)
    for state in STATES:
        canvas = Canvas(width, height)
        if state == "hot":
            canvas.ellipse(box, fill=P.DANGER, outline=(240, 150, 140), width=1)
            colour = P.WHITE
        elif state == "pushed":
            canvas.ellipse(box, fill=P.DANGER_DARK, outline=(180, 90, 84), width=1)
            colour = (235, 215, 215)
        elif state == "disabled":
            if backed:
                canvas.ellipse(box, fill=(30, 32, 38, 200))
            colour = P.GREY_LIGHT
        else:
            if backed:
                canvas.ellipse(box, fill=(12, 15, 24, 215), outline=(120, 140, 176), width=1)
            colour = (214, 224, 238) if backed else P.TEXT_STEEL
        _cross(canvas, cx, cy, diameter * 0.2, colour, 1.5)
        frames.append(canvas.image())
    return strip(frames)


def plus_strip(width=22, height=22):
    """The new-plan button, also drawn as the add button inside hot item cells."""
    looks = {
        "normal": ((22, 128, 212), (0, 88, 160), (0, 60, 112)),
        "hot": ((60, 160, 236), (18, 114, 194), (150, 200, 245)),
        "pushed": ((0, 62, 116), (0, 86, 152), (0, 44, 86)),
        "disabled": ((58, 62, 72), (48, 52, 60), (66, 70, 80)),
    }
    frames = []
    for state in STATES:
        top, bottom, edge = looks[state]
        canvas = Canvas(width, height)
        canvas.rect((0, 0, width, height), fill=edge, radius=4)
        canvas.gradient((1, 1, width - 1, height - 1), top, bottom, radius=3)
        colour = P.WHITE if state != "disabled" else (120, 124, 132)
        arm = width * 0.27
        cx, cy = width / 2, height / 2 + (0.5 if state == "pushed" else 0)
        canvas.rect((cx - arm, cy - 1.25, cx + arm, cy + 1.25), fill=colour)
        canvas.rect((cx - 1.25, cy - arm, cx + 1.25, cy + arm), fill=colour)
        frames.append(canvas.image())
    return strip(frames)


def back_arrow(canvas, state):
    colour = P.WHITE if state != "disabled" else P.TEXT_DISABLED
    y = 15 + (1 if state == "pushed" else 0)
    canvas.polygon([(17, y), (24, y - 5.5), (24, y + 5.5)], colour)


def option_glyph_strip(round_glyph, size=14):
    """Check box or radio glyphs: four state frames side by side, the top row
    unchecked and the bottom row checked."""
    looks = {
        "normal": ((14, 18, 29), (84, 106, 150), P.ACCENT, P.WHITE),
        "hot": ((24, 31, 49), (128, 160, 216), P.ACCENT_LIGHT, P.WHITE),
        "pushed": ((10, 13, 22), P.ACCENT_LIGHT, P.ACCENT_DARK, (220, 232, 245)),
        "disabled": ((24, 26, 32), (58, 62, 70), (56, 60, 68), (122, 126, 134)),
    }
    rows = []
    for checked in (False, True):
        frames = []
        for state in STATES:
            empty_fill, edge, checked_fill, mark = looks[state]
            canvas = Canvas(size, size)
            box = (1, 1, size - 1, size - 1)
            if round_glyph:
                canvas.ellipse((0.5, 0.5, size - 0.5, size - 0.5), fill=edge)
                canvas.ellipse((1.5, 1.5, size - 1.5, size - 1.5), fill=empty_fill)
                if checked:
                    canvas.ellipse((4, 4, size - 4, size - 4), fill=checked_fill if state != "disabled" else mark)
            else:
                canvas.rect(box, fill=checked_fill if checked else edge, radius=2)
                if not checked:
                    canvas.rect((2, 2, size - 2, size - 2), fill=empty_fill, radius=1)
                else:
                    canvas.line([(3.6, 7.2), (6.0, 9.6), (10.6, 4.4)], mark, 1.7)
            frames.append(canvas.image())
        rows.append(strip(frames))
    out = Image.new("RGBA", (rows[0].width, size * 2), (0, 0, 0, 0))
    out.paste(rows[0], (0, 0))
    out.paste(rows[1], (0, size))
    return out
