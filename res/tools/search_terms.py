"""What the program's search fields match a query against, beyond the names the
data sets already carry: English names, the pinyin of the Chinese names (full and
initials) and, for items, the names of the sub-filters that list them.

Pinyin comes from Unicode's Unihan database as Debian's unicode-data package
ships it (Unihan_Readings.txt.bz2): a character's first kMandarin value, which
Unihan gives as its customary reading, spells the name first. A character with
several readings (kMandarin's second value, the kXHC1983 dictionary readings) adds
spellings with each other reading, up to MAX_SPELLINGS per name, so that 长剑 is
found as "changjian" as well as "zhangjian". Tones are dropped and ü is written
"v", as pinyin input methods do.

The terms are joined with "|" into one attribute; the program splits nothing but
the separators and matches without converting anything at start.
"""
import bz2
import os
import unicodedata

import strings_table

UNIHAN_READINGS = "/usr/share/unicode/Unihan_Readings.txt.bz2"
SEPARATOR = "|"
# Spellings kept per name when characters with several readings multiply them.
MAX_SPELLINGS = 4

# Sub-filter tag words and the strings that label them, as the item browser has
# them. An item is listed under a sub-filter when its tags contain the word, except
# that "damage" also occurs inside "spell_damage" and "boots" inside
# "nonboots_movement".
SUB_FILTERS = [
    ("health", 330), ("health_regen", 331), ("armor", 332), ("spell_block", 333), ("tenacity", 436),
    ("damage", 334), ("critical_strike", 335), ("attack_speed", 336), ("life_steal", 337),
    ("mana", 338), ("spell_damage", 341), ("mana_regen", 339), ("cooldown_reduction", 340), ("spell_vamp", 437),
    ("boots", 441), ("nonboots_movement", 442),
    ("consumable", 438), ("gold_per", 439), ("vision", 440),
]


def listed_under(tags, word):
    if word not in tags:
        return False
    if word == "boots":
        return "nonboots_movement" not in tags
    if word == "damage":
        return "spell_damage" not in tags
    return True


def toneless(reading):
    reading = reading.replace("ü", "v").replace("ǖ", "v").replace("ǘ", "v").replace("ǚ", "v").replace("ǜ", "v")
    decomposed = unicodedata.normalize("NFD", reading)
    return "".join(c for c in decomposed if not unicodedata.combining(c)).lower()


class Pinyin:
    """Readings of the Han characters, first kMandarin value each."""

    def __init__(self, path=UNIHAN_READINGS):
        if not os.path.exists(path):
            raise SystemExit("%s is missing: install Debian's unicode-data (tools/setup.sh does)" % path)
        self.readings = {}
        # Other readings (kMandarin's second, the dictionary's kXHC1983), only to
        # report which names hold characters with several.
        self.others = {}
        with bz2.open(path, "rt", encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or line.count("\t") != 2:
                    continue
                code, field, values = line.rstrip("\n").split("\t")
                if field not in ("kMandarin", "kXHC1983"):
                    continue
                char = chr(int(code[2:], 16))
                values = [toneless(v.split(":")[-1]) for v in values.split()]
                if field == "kMandarin":
                    self.readings[char] = values[0]
                self.others.setdefault(char, set()).update(values)
        self.several = {c: sorted(o - {self.readings[c]}) for c, o in self.others.items()
                        if c in self.readings and o - {self.readings[c]}}
        self.missing = set()
        self.used_several = {}

    def spell(self, text):
        """Full pinyin and initials of text: the spelling with every character's
        first reading first, then spellings with the other readings of characters
        that have several, up to MAX_SPELLINGS in all. Letters and digits stay as
        they are (lower-cased); each run of letters gives its first one as initial."""
        spellings = [("", "")]
        in_word = False
        for char in text:
            if char in self.readings:
                readings = [self.readings[char]] + self.several.get(char, [])
                if len(readings) > 1:
                    self.used_several[char] = readings
                spellings = [(full + r, initials + r[0]) for full, initials in spellings for r in readings]
                spellings = spellings[:MAX_SPELLINGS]
                in_word = False
            elif char.isascii() and char.isalnum():
                initial = char.lower() if not in_word or char.isdigit() else ""
                spellings = [(full + char.lower(), initials + initial) for full, initials in spellings]
                in_word = True
            else:
                if unicodedata.category(char) == "Lo":
                    self.missing.add(char)
                in_word = False
        terms = []
        for full, initials in spellings:
            terms += [full, initials]
        return terms


def join_terms(terms, already):
    """Distinct non-empty terms without the separator, leaving out what the data
    set holds anyway (name, key)."""
    out = []
    skip = {a.lower() for a in already}
    for term in terms:
        term = term.replace(SEPARATOR, " ").strip().lower()
        if term and term not in out and term not in skip:
            out.append(term)
    return SEPARATOR.join(out)


def champion_terms(pinyin, key, name_en, epithet_zh, personal_zh):
    terms = [name_en]
    for part in (epithet_zh, personal_zh):
        terms.extend(pinyin.spell(part))
    return join_terms(terms, [key, epithet_zh, personal_zh])


def item_terms(pinyin, name_zh, name_en, tags):
    terms = [name_en]
    terms.extend(pinyin.spell(name_zh))
    terms.extend(strings_table.STRINGS[number] for word, number in SUB_FILTERS if listed_under(tags, word))
    return join_terms(terms, [name_zh])
