"""Item ids and champion keys of the committed catalogue data sets (res/data)."""
import glob
import os
import xml.etree.ElementTree as ET
from typing import NamedTuple

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


# Editions of the data sets: the classic one in res/data itself, others in sub-folders.
EDITION_FOLDERS = {"classic": "", "current": "current"}


def data_files(name, edition="classic"):
    """Every copy of a data set in res/data, the given edition's first and the
    others after it in a fixed order."""
    preferred = os.path.normpath(os.path.join(DATA, EDITION_FOLDERS[edition], name))
    found = sorted(os.path.normpath(p) for p in glob.glob(os.path.join(DATA, "**", name), recursive=True))
    return [p for p in found if p == preferred] + [p for p in found if p != preferred]


class Item(NamedTuple):
    name: str
    tags: str
    price: int  # total price


def items(edition):
    """id -> Item over every edition. An id that two editions give different
    names takes the given edition's (the one CommRes.dll carries)."""
    found = {}
    for path in data_files("item.xml", edition):
        for record in ET.parse(path).getroot().findall("RECORD"):
            item_id = int(record.get("id", "0"))
            if item_id > 0 and item_id not in found:
                found[item_id] = Item(record.get("name", ""), record.get("tags", ""),
                                      int(record.get("allprice", "0") or 0))
    return dict(sorted(found.items()))


def champions(edition):
    """key -> name over every edition, the given edition's name first."""
    found = {}
    for path in data_files("hero.xml", edition):
        for champion in ET.parse(path).getroot().findall("champion"):
            key = champion.get("Key", "")
            if key and key not in found:
                found[key] = champion.get("Name", "")
    return dict(sorted(found.items()))
