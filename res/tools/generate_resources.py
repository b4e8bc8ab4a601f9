#!/usr/bin/env python3
"""Generates everything in Resources.dll, and the demo game folder's portraits.

Every picture is drawn here from code (nothing is copied from anywhere), so the
same script and data sets always give the same bytes.

  generate_resources.py <output-dir> [<edition>]
      writes <output-dir>/Resources.rc, the pictures it names under
      <output-dir>/pictures/, and <output-dir>/contact_sheet.png; item pictures
      cover every edition of the data sets, and where two editions give one item
      id different names, the picture follows <edition> (classic or current, the
      one CommRes.dll carries; classic by default)
  generate_resources.py --portraits <folder>
      writes <Key>_Square_0.png for every champion of the data sets into
      <folder>, except the few left out on purpose (portraits.LEFT_OUT)
"""
import glob
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalogue  # noqa: E402
import contact_sheet  # noqa: E402
import item_icons  # noqa: E402
import portraits  # noqa: E402
from rc_script import resource_script  # noqa: E402
from skin import SKIN  # noqa: E402
from strings_table import STRINGS  # noqa: E402

EMPTY_SLOT = 100


def resource_number(item_id):
    """The number under which an item's picture is stored. Windows looks resources
    up by 16-bit numbers: asking for an id above 65535 (a few items of the current
    edition have six-digit ids) asks for its low 16 bits, so that is where such a
    picture has to be."""
    return item_id & 0xFFFF


def save(image, path, kind):
    if kind == "PNG":
        image.save(path, format="PNG", optimize=False)
    else:
        image.convert("RGB").save(path, format="JPEG", quality=92, optimize=False, progressive=False,
                                  subsampling=0)


def draw_skin():
    drawn = []
    for picture in SKIN:
        image = picture.draw()
        expected = (picture.width, picture.height)
        if image.size != expected:
            raise SystemExit(f"picture {picture.number} is {image.size}, expected {expected}")
        if picture.frames == 4 and picture.width % 4:
            raise SystemExit(f"picture {picture.number}: width {picture.width} is not four frames")
        drawn.append((picture, image))
    return drawn


def draw_portraits(keys_and_names):
    return {key: portraits.portrait(key, name) for key, name in keys_and_names.items()}


def generate_module(out, edition):
    pictures_dir = os.path.join(out, "pictures")
    os.makedirs(pictures_dir, exist_ok=True)
    entries = []

    skin = draw_skin()
    for picture, image in skin:
        name = f"{picture.kind.lower()}{picture.number}.{picture.kind.lower()}"
        save(image, os.path.join(pictures_dir, name), picture.kind)
        entries.append((picture.number, picture.kind, f"pictures/{name}"))

    items = catalogue.items(edition)
    icons = {}
    owners = {EMPTY_SLOT: "the empty slot"}
    for item_id, item in items.items():
        number = resource_number(item_id)
        if number in owners:
            raise SystemExit(f"item {item_id} would share picture number {number} with {owners[number]}")
        owners[number] = f"item {item_id}"
        icons[item_id] = item_icons.item_icon(item_id, item.name, item.tags)
        file_name = f"item{item_id}.jpg"
        save(icons[item_id], os.path.join(pictures_dir, file_name), "JPG")
        entries.append((number, "JPG", f"pictures/{file_name}"))

    champions = catalogue.champions(edition)
    sheet = contact_sheet.build(skin, icons, items, champions, draw_portraits(champions), portraits.LEFT_OUT)
    sheet.save(os.path.join(out, "contact_sheet.png"), format="PNG", optimize=False)

    script = resource_script(STRINGS, entries)
    # Written last and always: the build takes its time stamp for the pictures'.
    with open(os.path.join(out, "Resources.rc"), "w", encoding="ascii", newline="\n") as f:
        f.write(script)


def generate_portraits(folder):
    os.makedirs(folder, exist_ok=True)
    # Earlier portraits go first, so a champion left out now is really missing.
    for old in glob.glob(os.path.join(folder, "*_Square_0.png")):
        os.remove(old)
    for key, name in catalogue.champions("classic").items():
        if key in portraits.LEFT_OUT:
            continue
        save(portraits.portrait(key, name), os.path.join(folder, f"{key}_Square_0.png"), "PNG")


def main(argv):
    if len(argv) == 3 and argv[1] == "--portraits":
        generate_portraits(argv[2])
    elif len(argv) in (2, 3) and not argv[1].startswith("-"):
        edition = argv[2] if len(argv) == 3 else "classic"
        if edition not in catalogue.EDITION_FOLDERS:
            raise SystemExit(f"unknown edition {edition!r}")
        generate_module(argv[1], edition)
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
