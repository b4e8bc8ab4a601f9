#!/usr/bin/python3
"""Generates the catalogue data sets of CommRes.dll (hero.xml, item.xml).

Input is the public game data folder (Riot Games' Data Dragon facts, see its
README): <data>/5.3.1, <data>/16.16.1 and <data>/champion_attributes.json.
Two editions come out of the same rules:

  classic  patch 5.3.1: every champion with Riot's Summoner's Rift default
           build, plus a jungle build where the data has one; the 5.3.1 shop.
  current  patch 16.16.1: every champion (no builds are published for it) and
           the 16.16.1 shop.

The output is committed, so a build never needs the data folder.

    generate_catalogue.py [--data DIR] [--out DIR]

writes <out>/hero.xml, <out>/item.xml (classic) and <out>/current/hero.xml,
<out>/current/item.xml (current), and prints what it had to leave out.
"""
import argparse
import json
import os
import re
import sys

import search_terms

EDITIONS = {
    "classic": {"patch": "5.3.1", "subdir": ""},
    "current": {"patch": "16.16.1", "subdir": "current"},
}

# Block type -> build line (0-based) of the default build.
LINE_OF_BLOCK = {
    "starting": 0,
    "essential": 1,
    "offensive": 2,
    "defensive": 3,
    "consumables": 4,
    "consumable": 4,
}
LINE_ELEMENTS = ["LineFirst", "LineSecond", "LineThird", "LineFourth", "LineFifth"]
SLOTS_PER_LINE = 6
JUNGLE_BUILD_NAME = "打野出装"

ROLE_CODES = {
    "Fighter": "1",
    "Tank": "2",
    "Mage": "3",
    "Assassin": "4",
    "Marksman": "5",
    "Support": "6",
    # Riot's 5.3.1 data spells Alistar's support tag this way.
    "Suppport": "6",
}
MELEE_RANGE_BELOW = 300
EASY_DIFFICULTY_AT_MOST = 3
HARD_DIFFICULTY_AT_LEAST = 8

# Tag words the item browser filters on; a tag not listed is snake-cased as is.
TAG_WORDS = {
    "CooldownReduction": "cooldown_reduction",
    "AbilityHaste": "cooldown_reduction",
    "MagicResist": "spell_block",
}

# Markup the program's description reader understands (it removes these tags and
# turns <br> into a line feed); every other tag is dropped here.
KEPT_TAGS = {
    "<br>", "<stats>", "</stats>", "<passive>", "</passive>", "<unique>", "</unique>",
    "<i>", "</i>", "<active>", "</active>", "<groupLimit>", "</groupLimit>",
    "<consumable>", "</consumable>", "<aura>", "</aura>",
}
KEPT_FONT_COLOURS = {"#BBFFFF", "#FDD017"}
TAG_PATTERN = re.compile(r"</?[A-Za-z][^<>]*>")
FONT_OPEN_PATTERN = re.compile(r"<font\s+color=['\"]?(#[0-9A-Fa-f]{6})['\"]?\s*>", re.IGNORECASE)


def snake_case(word):
    if word in TAG_WORDS:
        return TAG_WORDS[word]
    return re.sub(r"(?<=[a-z0-9])(?=[A-Z])", "_", word).lower()


def xml_attr(text):
    """Escapes text for a double-quoted XML attribute, keeping it on one line."""
    text = str(text)
    for raw, escaped in (("&", "&amp;"), ("<", "&lt;"), (">", "&gt;"), ('"', "&quot;")):
        text = text.replace(raw, escaped)
    for raw, escaped in (("\r", "&#13;"), ("\n", "&#10;"), ("\t", "&#9;")):
        text = text.replace(raw, escaped)
    return text


def convert_description(text):
    """Rewrites the game's description markup into the subset the program reads."""
    if not text:
        return ""
    text = text.replace("<br/>", "<br>").replace("<br />", "<br>")
    # A list item starts a new line.
    text = text.replace("<li>", "<br>")
    out = []
    font_stack = []  # per open <font>: whether it was kept
    pos = 0
    for match in TAG_PATTERN.finditer(text):
        out.append(text[pos:match.start()])
        pos = match.end()
        tag = match.group(0)
        font = FONT_OPEN_PATTERN.fullmatch(tag)
        if font:
            colour = font.group(1).upper()
            keep = colour in KEPT_FONT_COLOURS
            font_stack.append(keep)
            if keep:
                out.append("<font color='%s'>" % colour)
        elif tag.lower() == "</font>":
            if font_stack and font_stack.pop():
                out.append("</font>")
        elif tag in KEPT_TAGS:
            out.append(tag)
    out.append(text[pos:])
    result = "".join(out)
    # Dropped block tags can leave runs of blank lines; two breaks are enough.
    result = re.sub(r"(?:<br>){3,}", "<br><br>", result)
    # Breaks at either end would only show as blank lines in a tooltip.
    result = re.sub(r"^(?:<br>|\s)+|(?:<br>|\s)+$", "", result)
    return result


def plain_name(text):
    """An item name without markup: the first line, tags removed."""
    first_line = re.split(r"<br\s*/?>", text)[0]
    return TAG_PATTERN.sub("", first_line).strip()


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def champion_type(champion, attributes, notes):
    key = champion["key"]
    codes = {"0"}
    for tag in champion.get("tags") or []:
        if tag in ROLE_CODES:
            codes.add(ROLE_CODES[tag])
        else:
            notes.append("%s: unknown role tag %r left out" % (key, tag))
    attr = attributes.get(key.lower())
    if attr is None:
        notes.append("%s: no attributes, codes 7, 8, 9, a, b left out" % key)
        return "".join(sorted(codes))
    attack_range = attr.get("attackrange")
    if isinstance(attack_range, (int, float)) and attack_range > 0:
        codes.add("7" if attack_range < MELEE_RANGE_BELOW else "8")
    else:
        notes.append("%s: no attack range, codes 7 and 8 left out" % key)
    difficulty = attr.get("difficulty")
    # Riot stores 0 for champions it has not rated; that is not "easiest".
    if isinstance(difficulty, (int, float)) and difficulty > 0:
        if difficulty <= EASY_DIFFICULTY_AT_MOST:
            codes.add("9")
        if difficulty >= HARD_DIFFICULTY_AT_LEAST:
            codes.add("a")
    else:
        notes.append("%s: difficulty unrated (%r), codes 9 and a left out" % (key, difficulty))
    partype = attr.get("partype")
    if partype:
        if partype != "Mana":
            codes.add("b")
    else:
        notes.append("%s: no resource type (%r), code b left out" % (key, partype))
    return "".join(sorted(codes))


def block_line(block):
    ids = []
    for item in block.get("items") or []:
        ids.extend([item["id"]] * max(1, int(item.get("count", 1))))
    return ids[:SLOTS_PER_LINE]


def build_lines(champion):
    """The default build and, when the data has jungle blocks, the jungle build."""
    blocks = {}
    for block in champion.get("recommended") or []:
        blocks.setdefault(block["type"], block)  # first block of each type
    lines = [[] for _ in LINE_ELEMENTS]
    for block_type, line in LINE_OF_BLOCK.items():
        if block_type in blocks and not lines[line]:
            lines[line] = block_line(blocks[block_type])
    jungle = None
    if "startingjungle" in blocks or "essentialjungle" in blocks:
        jungle = list(lines)
        jungle[0] = block_line(blocks["startingjungle"]) if "startingjungle" in blocks else []
        jungle[1] = block_line(blocks["essentialjungle"]) if "essentialjungle" in blocks else []
    return lines, jungle


def write_lines(out, indent, lines):
    for element, ids in zip(LINE_ELEMENTS, lines):
        if ids:
            out.append("%s<%s>%s</%s>" % (indent, element, ",".join(str(i) for i in ids), element))


def champion_xml(champions, attributes, with_builds, pinyin, notes):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<heroes>"]
    for champion in champions:
        name = "%s(%s)" % (champion["name_zh"], champion["title_zh"])
        search = search_terms.champion_terms(pinyin, champion["key"], champion.get("name_en") or "",
                                             champion["name_zh"], champion["title_zh"])
        # Id is Data Dragon's numeric champion id: what today's game client reports in
        # champion select and what an item set's associatedChampions lists.
        out.append('  <champion Key="%s" Id="%d" Type="%s" Name="%s" Search="%s">' % (
            xml_attr(champion["key"]), int(champion["id"]), champion_type(champion, attributes, notes),
            xml_attr(name), xml_attr(search)))
        if with_builds:
            lines, jungle = build_lines(champion)
            out.append("    <classic_itemS3>")
            write_lines(out, "      ", lines)
            out.append("    </classic_itemS3>")
            if jungle:
                out.append('    <recmd_item name="%s">' % xml_attr(JUNGLE_BUILD_NAME))
                write_lines(out, "      ", jungle)
                out.append("    </recmd_item>")
        out.append("  </champion>")
    out.append("</heroes>")
    return "\n".join(out) + "\n"


def item_texts(item, notes):
    name = item.get("name_zh")
    description = item.get("desc_zh")
    if not name:
        name = item.get("name_zh_guess")
        if name:
            notes.append("item %d: no zh name, used the later patch's %r" % (item["id"], name))
    if not name:
        name = item.get("name_en") or ""
        notes.append("item %d: no zh name, used the English %r" % (item["id"], name))
    if not description:
        description = item.get("desc_en") or ""
        notes.append("item %d: no zh description, used the English one (%d chars)" % (item["id"], len(description)))
    return plain_name(name), convert_description(description)


def item_xml(items, pinyin, notes):
    shop = [item for item in items if item.get("sr_shop")]
    shop_ids = {item["id"] for item in shop}
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<items>"]
    for item in sorted(shop, key=lambda i: i["id"]):
        name, info = item_texts(item, notes)
        # Relations to items outside the shop (upgrades, champion-only parts) would
        # show as empty cells the user cannot select, so they are left out.
        children = [c for c in item.get("from") or [] if c in shop_ids]
        parents = [p for p in item.get("into") or [] if p in shop_ids]
        dropped = [r for r in (item.get("from") or []) + (item.get("into") or []) if r not in shop_ids]
        if dropped:
            notes.append("item %d: relations outside the shop left out: %s" % (item["id"], dropped))
        if len(children) > SLOTS_PER_LINE:
            notes.append("item %d: more than six components, kept six" % item["id"])
        tags = []
        for tag in item.get("tags") or []:
            word = snake_case(tag)
            if word not in tags:
                tags.append(word)
        attrs = [
            ("id", item["id"]),
            ("name", name),
            ("price", item.get("base") or 0),
            ("allprice", item.get("total") or 0),
        ]
        attrs += [("child%d" % (k + 1), c) for k, c in enumerate(children[:SLOTS_PER_LINE])]
        if parents:
            attrs.append(("parent", ",".join(str(p) for p in parents)))
        attrs.append(("tags", ",".join(tags)))
        attrs.append(("search", search_terms.item_terms(pinyin, name, plain_name(item.get("name_en") or ""),
                                                        ",".join(tags))))
        attrs.append(("info", info))
        out.append("  <RECORD %s/>" % " ".join('%s="%s"' % (k, xml_attr(v)) for k, v in attrs))
    out.append("</items>")
    return "\n".join(out) + "\n"


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data", default=os.path.join(repo, "..", "shared", "data"))
    parser.add_argument("--out", default=os.path.join(repo, "res", "data"))
    parser.add_argument("--unihan", default=search_terms.UNIHAN_READINGS,
                        help="Unihan_Readings.txt.bz2 (Debian's unicode-data)")
    args = parser.parse_args()
    pinyin = search_terms.Pinyin(args.unihan)

    attributes = {a["key"].lower(): a for a in load_json(os.path.join(args.data, "champion_attributes.json"))}
    for edition, edition_info in EDITIONS.items():
        notes = []
        folder = os.path.join(args.data, edition_info["patch"])
        champions = load_json(os.path.join(folder, "champions.json"))
        items = load_json(os.path.join(folder, "items.json"))
        out_dir = os.path.join(args.out, edition_info["subdir"]) if edition_info["subdir"] else args.out
        write_text(os.path.join(out_dir, "hero.xml"),
                   champion_xml(champions, attributes, edition == "classic", pinyin, notes))
        write_text(os.path.join(out_dir, "item.xml"), item_xml(items, pinyin, notes))
        print("%s (patch %s): %d champions, %d shop items -> %s" % (
            edition, edition_info["patch"], len(champions), sum(1 for i in items if i.get("sr_shop")), out_dir))
        for note in notes:
            print("  " + note)
    for char in sorted(pinyin.missing):
        print("  no Mandarin reading for %s (U+%04X): left out of the pinyin" % (char, ord(char)))
    print("characters with several readings, first one taken: %s" % " ".join(
        "%s %s" % (char, "/".join(readings)) for char, readings in sorted(pinyin.used_several.items())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
