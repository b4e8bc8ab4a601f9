#!/usr/bin/env python3
"""Writes the picture workers' test module: a resource script with tiny solid-colour
pictures and a three-item, three-champion catalogue, so tests can tell every part of a
strip apart by colour. Usage: make_picture_fixture.py <output-dir>
"""
import os
import sys

from PIL import Image

# Kept in step with tests/mainwindow/picture_fixture.h.
FRAME_MARKS = [(120, 30, 30), (30, 120, 30), (30, 30, 120), (120, 120, 30)]
STAND_IN = (40, 60, 220)
ICONS = {1001: (200, 100, 50), 3089: (60, 160, 90)}  # item 1004 has no icon

ITEMS = """<?xml version="1.0" encoding="utf-8"?>
<items>
  <RECORD id="1001" name="速度之靴" price="325" allprice="325" tags="boots" info="boots"/>
  <RECORD id="1004" name="仙女护符" price="180" allprice="180" tags="mana_regen" info="charm"/>
  <RECORD id="3089" name="灭世者的死亡之帽" price="1600" allprice="3300" tags="spell_damage" info="hat"/>
</items>
"""

CHAMPIONS = """<?xml version="1.0" encoding="utf-8"?>
<heroes>
  <champion Key="Ahri" Type="0348" Name="九尾妖狐(阿狸)"/>
  <champion Key="Annie" Type="03" Name="Annie"/>
  <champion Key="Zed" Type="047" Name="影流之主(劫)"/>
</heroes>
"""


def base_strip(width, height, frame_width):
    """Transparent but for a one-pixel top line per frame in that frame's colour."""
    image = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for frame, colour in enumerate(FRAME_MARKS):
        for x in range(frame * frame_width, (frame + 1) * frame_width):
            image.putpixel((x, 0), colour + (255,))
    return image


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    base_strip(648, 42, 162).save(os.path.join(out, "png330.png"))
    base_strip(288, 91, 72).save(os.path.join(out, "png191.png"))
    Image.new("RGBA", (66, 66), STAND_IN + (255,)).save(os.path.join(out, "png427.png"))
    for item_id, colour in ICONS.items():
        Image.new("RGB", (64, 64), colour).save(os.path.join(out, f"jpg{item_id}.jpg"), quality=95)
    with open(os.path.join(out, "item.xml"), "w", encoding="utf-8") as f:
        f.write(ITEMS)
    with open(os.path.join(out, "hero.xml"), "w", encoding="utf-8") as f:
        f.write(CHAMPIONS)
    lines = [
        '330 PNG "png330.png"',
        '191 PNG "png191.png"',
        '427 PNG "png427.png"',
        *[f'{item_id} JPG "jpg{item_id}.jpg"' for item_id in ICONS],
        '101 XML "hero.xml"',
        '102 XML "item.xml"',
        "",
    ]
    with open(os.path.join(out, "PictureWorkerFixture.rc"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
