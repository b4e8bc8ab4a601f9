"""The search fields as a player uses them: Ctrl+F, typing in Latin letters and in
Chinese, Escape, the clear mark, Return, and the empty-result text."""
import plan_page

from e2e_session import CHAMPION_GRID, JourneyFailed, difference

CHAMPION_EDIT = 1156
ITEM_EDIT = 1160
CHAMPION_CLEAR = (695, 44)
# In the champion page's header, over no control.
CHAMPION_REST = (380, 45)
ITEM_GRID = (11, 114, 363, 380)
# Where the empty-result texts stand in for the grids.
CHAMPION_EMPTY = (6, 150, 795, 180)
ITEM_EMPTY = (11, 200, 363, 230)


def check(condition, message):
    if not condition:
        raise JourneyFailed(message)


def edit(state, control_id):
    for found in state.get("edits", []):
        if found["id"] == control_id:
            return found
    raise JourneyFailed(f"no search edit {control_id} in {state.get('edits')}")


def rest(session, page):
    """Without a window manager the X server gives the keys to the window under the
    pointer: between keys the pointer rests inside the window, over no control and
    off the grids (which take the keyboard when the pointer passes over them)."""
    x, y = session.to_screen(CHAMPION_REST if page == "champions" else plan_page.RESTING_POINT)
    session.xdotool("mousemove", "--sync", x, y)


def focus_field(session, control_id):
    """Ctrl+F gives the keyboard to the search field of the page shown (Ctrl goes
    down first, as under a hand)."""
    session.xdotool("keydown", "ctrl")
    session.xdotool("key", "f")
    session.xdotool("keyup", "ctrl")
    session.wait_until(lambda: (s := session.state())["focus"] == edit(s, control_id)["handle"],
                       f"the keyboard in search field {control_id}", 20)


def ctrl(session, letter):
    """Ctrl+letter on the plan page; Ctrl goes down first, as under a hand (a single
    burst can lose it)."""
    rest(session, "plans")
    session.xdotool("keydown", "ctrl")
    session.xdotool("key", letter)
    session.xdotool("keyup", "ctrl")


def type_text(session, control_id, text):
    """Types like a person, key by key, each key once it is clear the one before
    arrived. xdotool types a character the keyboard map lacks (Chinese) by mapping
    a spare key to it for the moment; Wine on Xvfb now and then reads the map after
    it has changed back and the character never arrives, so such a key goes again."""
    def field_text():
        return edit(session.state(), control_id)["text"]

    for char in text:
        expected = field_text() + char
        for attempt in range(3):
            session.xdotool("type", "--delay", 60, char)
            try:
                session.wait_until(lambda: field_text() == expected, f"{expected!r} in search field {control_id}",
                                   5 if char.isascii() or attempt < 2 else 20)
                break
            except JourneyFailed:
                if field_text() != expected[:-1] or attempt == 2:
                    raise


def key(session, name, control_id, expected_text):
    session.xdotool("key", name)
    session.wait_until(lambda: edit(session.state(), control_id)["text"] == expected_text,
                       f"search field {control_id} holding {expected_text!r} after {name}", 20)


def grid_visible(session, wide):
    grid = session.grid(session.state(), wide)
    return bool(grid and grid["visible"])


def champion_field(session, everyone):
    """Letters in any case, then Chinese, narrow the grid; a query without match
    shows the empty-result text; Escape and the clear mark bring every champion back."""
    focus_field(session, CHAMPION_EDIT)
    type_text(session, CHAMPION_EDIT, "zzqx")
    session.wait_until(lambda: not grid_visible(session, True), "the champion grid giving way to the text", 20)
    rest(session, "champions")
    session.screenshot("champions-nothing-matches")
    check(difference(session.grab(CHAMPION_EMPTY), session.grab((6, 200, 795, 230))) > 1,
          "no empty-result text over the champion grid")
    key(session, "Escape", CHAMPION_EDIT, "")
    session.wait_until(lambda: grid_visible(session, True)
                       and difference(session.grab(CHAMPION_GRID), everyone) < 1,
                       "every champion back after Escape", 20)

    type_text(session, CHAMPION_EDIT, "黑暗")
    session.wait_until(lambda: difference(session.grab(CHAMPION_GRID), everyone) > 2,
                       "the Chinese query narrowing the champion grid", 20)
    rest(session, "champions")
    session.screenshot("champions-chinese")
    session.click(CHAMPION_CLEAR)
    session.wait_until(lambda: edit(session.state(), CHAMPION_EDIT)["text"] == "", "the clear mark emptying", 20)
    session.wait_until(lambda: difference(session.grab(CHAMPION_GRID), everyone) < 1,
                       "every champion back after the clear mark", 20)

    focus_field(session, CHAMPION_EDIT)
    type_text(session, CHAMPION_EDIT, "HaZn")
    narrowed = session.wait_until(lambda: (g := session.grab(CHAMPION_GRID)) and difference(g, everyone) > 2 and g,
                                  "the initials narrowing the champion grid", 20)
    rest(session, "champions")
    session.screenshot("champions-initials")
    return narrowed


def item_field(session):
    """Full pinyin narrows the item grid to one item; Return selects it and shows its
    details; a query without match shows the text; Escape brings the grid back."""
    rest(session, "plans")
    every_item = session.grab(ITEM_GRID)
    root = session.grab(plan_page.ITEM_DETAILS_ROOT)
    focus_field(session, ITEM_EDIT)
    type_text(session, ITEM_EDIT, "changjian")
    session.wait_until(lambda: difference(session.grab(ITEM_GRID), every_item) > 2,
                       "the pinyin narrowing the item grid", 20)
    key(session, "Return", ITEM_EDIT, "changjian")
    session.wait_until(lambda: difference(session.grab(plan_page.ITEM_DETAILS_ROOT), root) > 4,
                       "the only item left selected, its details shown", 20)
    rest(session, "plans")
    session.screenshot("items-pinyin-return")

    type_text(session, ITEM_EDIT, "qq")
    session.wait_until(lambda: not grid_visible(session, False), "the item grid giving way to the text", 20)
    session.screenshot("items-nothing-matches")
    key(session, "Escape", ITEM_EDIT, "")
    session.wait_until(lambda: grid_visible(session, False)
                       and difference(session.grab(ITEM_GRID), every_item) < 1,
                       "every item back after Escape", 20)


def search_and_open(session, shows_portrait_of, champion):
    """Types into both search fields and opens the only champion left with Return."""
    session.start_host()
    state = session.wait_ready()
    session.park_pointer()
    everyone = session.grab(CHAMPION_GRID, state)
    rest(session, "champions")
    champion_field(session, everyone)
    key(session, "Return", CHAMPION_EDIT, "HaZn")
    session.wait_until(session.plan_page_shown, "the plan page after Return")
    check(session.wait_until(lambda: shows_portrait_of(session, champion), f"the portrait of {champion}", 10),
          f"Return opened another champion than {champion}")
    item_field(session)
