"""Item ids and champion keys of the committed catalogue data sets (res/data)."""
import glob
import os
import xml.etree.ElementTree as ET
from typing import NamedTuple

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


def data_files(name):
    """Every copy of a data set in res/data: the built-in edition and the others
    kept beside it in sub-folders, in a fixed order."""
    return sorted(glob.glob(os.path.join(DATA, "**", name), recursive=True))


class Item(NamedTuple):
    name: str
    tags: str
    price: int  # total price


def items():
    """id -> Item over every edition; the first edition to name an id wins."""
    found = {}
    for path in data_files("item.xml"):
        for record in ET.parse(path).getroot().findall("RECORD"):
            item_id = int(record.get("id", "0"))
            if item_id > 0 and item_id not in found:
                found[item_id] = Item(record.get("name", ""), record.get("tags", ""),
                                      int(record.get("allprice", "0") or 0))
    return dict(sorted(found.items()))


def champions():
    """key -> name over every edition; the first edition to name a key wins."""
    found = {}
    for path in data_files("hero.xml"):
        for champion in ET.parse(path).getroot().findall("champion"):
            key = champion.get("Key", "")
            if key and key not in found:
                found[key] = champion.get("Name", "")
    return dict(sorted(found.items()))


def input_files():
    return data_files("item.xml") + data_files("hero.xml")
