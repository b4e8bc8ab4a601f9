#!/usr/bin/env python3
"""Generates the resource script and pictures of Resources.dll into a build folder.

Every picture is drawn here from code, so the same script always yields the same
bytes. Usage: generate_resources.py <output-dir>
"""
import os
import sys

from PIL import Image, ImageDraw

# Strings of the resource module, by number.
STRINGS = {
    319: "全部英雄",
    324: "已有方案",
}


def write_png(path, image):
    image.save(path, format="PNG", optimize=False)


def write_jpg(path, image):
    image.save(path, format="JPEG", quality=90, optimize=False, progressive=False)


def default_champion_icon():
    image = Image.new("RGBA", (64, 64), (27, 34, 52, 255))
    draw = ImageDraw.Draw(image)
    draw.rectangle([0, 0, 63, 63], outline=(75, 49, 41, 255), width=2)
    draw.ellipse([18, 10, 46, 38], fill=(96, 110, 140, 255))
    draw.rectangle([12, 40, 52, 58], fill=(96, 110, 140, 255))
    return image


def empty_slot_picture():
    image = Image.new("RGB", (48, 48), (19, 24, 37))
    draw = ImageDraw.Draw(image)
    draw.rectangle([0, 0, 47, 47], outline=(76, 50, 41), width=2)
    return image


def rc_string(text):
    """A wide RC string literal. windres mangles UTF-8 inside L"...", so every
    character outside printable ASCII is written as a four-digit escape."""
    out = []
    for c in text:
        if c == '"':
            out.append('""')
        elif c == "\\":
            out.append("\\\\")
        elif 32 <= ord(c) < 127:
            out.append(c)
        else:
            out.append("\\x%04x" % ord(c))
    return 'L"' + "".join(out) + '"'


def main():
    out = sys.argv[1]
    os.makedirs(os.path.join(out, "pictures"), exist_ok=True)
    write_png(os.path.join(out, "pictures", "png427.png"), default_champion_icon())
    write_jpg(os.path.join(out, "pictures", "jpg100.jpg"), empty_slot_picture())

    lines = ["#pragma code_page(65001)", "", "STRINGTABLE", "BEGIN"]
    for number, text in sorted(STRINGS.items()):
        lines.append(f"    {number} {rc_string(text)}")
    lines += ["END", "", '427 PNG "pictures/png427.png"', '100 JPG "pictures/jpg100.jpg"', ""]
    with open(os.path.join(out, "Resources.rc"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
