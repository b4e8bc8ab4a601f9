"""The plan page as a player meets it: where things are, dragging items, answering
message boxes, and what the game and plan files must then hold."""
import json
import os

from PIL import Image

from e2e_session import JourneyFailed, difference, item_ids

MY_PLANS_SOURCE = (582, 155)
FIRST_PLAN_TAB = (415, 183)
SAVE_BUTTON = (751, 518)
APPLY_BUTTON = (740, 570)
# The picture of the chosen item, the root of its recipe tree.
ITEM_DETAILS_ROOT = (168, 460, 208, 500)
# Inside the window but over no slot, item or button: the champion's caption line.
RESTING_POINT = (700, 100)
BLOCK_TYPES = ("starting", "essential", "offensive", "defensive", "Consumables")
# The blocks of today's item sets are titled as the plan page's captions read.
BLOCK_TITLES = ("出门装（旧版商店）", "核心物品", "进攻型物品", "防御性物品", "消耗品")
# Plan codes: item ids as two base-64 digits.
DIGITS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_~"


def slot_rect(row, position):
    left, top = 470 + 52 * position, 213 + 60 * row
    return (left, top, left + 46, top + 44)


def slot_point(row, position):
    left, top, _, bottom = slot_rect(row, position)
    # Left of centre and low, away from the slot's remove button in its top-right corner.
    return (left + 18, bottom - 12)


def item_cell_point(index):
    """The picture end of the item grid's cell `index` (two columns of 162 x 42 cells,
    gaps 6 and 5), away from the add button drawn inside the cell."""
    column, row = index % 2, index // 2
    return (11 + column * 168 + 18, 114 + row * 47 + 21)


def add_item(session, item_index, row, position):
    """Adds item `item_index` with the add button its grid cell shows under the
    pointer; it goes into the first free slot, expected at (row, position)."""
    column, grid_row = item_index % 2, item_index // 2
    left, top = 11 + column * 168, 114 + grid_row * 47
    empty = session.grab(slot_rect(row, position))
    session.click((left + 80, top + 21))
    session.click((left + 148, top + 28))
    session.park_pointer()
    session.wait_until(lambda: difference(session.grab(slot_rect(row, position)), empty) > 4,
                       f"item {item_index} shown in slot {row},{position}", 20)
    return item_ids(session.edition)[item_index]


def drag(session, from_client, to_client, shot=None):
    """Presses, moves in steps as a hand does, and releases; with `shot`, takes a
    screenshot of that name with the button still down, once the ghost shows."""
    state = session.state()
    x0, y0 = session.to_screen(from_client, state)
    x1, y1 = session.to_screen(to_client, state)
    session.xdotool("mousemove", "--sync", x0, y0)
    session.xdotool("mousedown", 1)
    # Sideways first, then down: the item tooltip hangs below the pressed cell.
    steps = 8
    for i in range(1, steps + 1):
        session.xdotool("mousemove", "--sync", x0 + (x1 - x0) * i // steps, y0)
    for i in range(1, steps + 1):
        session.xdotool("mousemove", "--sync", x1, y0 + (y1 - y0) * i // steps)
    if shot:
        session.wait_until(lambda: shows_popup(session, GHOST_SIZE, GHOST_SIZE), "the drag ghost shown", 10)
        session.screenshot(shot, settle_seconds=2)
    session.xdotool("mouseup", 1)


def leave_slots(session):
    """Moves the pointer off the slots across the window, then off the window. The
    slot under the pointer shows its remove button and the tooltip hangs below it
    until the window sees the pointer elsewhere; a jump straight off the window
    would leave both showing in later screenshots. The window passes over a move
    to the point it handled last, so each call rests at a point of its own."""
    session.rests = getattr(session, "rests", 0) + 1
    x, y = session.to_screen((RESTING_POINT[0] + session.rests % 40, RESTING_POINT[1]))
    session.xdotool("mousemove", "--sync", x, y)
    session.wait_until(lambda: not shows_popup(session, TOOLTIP_WIDTH), "the tooltip hidden", 20)
    session.park_pointer()


def popups(session):
    return {p["handle"]: p for p in session.state()["popups"] if p["visible"]}


def shows_popup(session, width, height=None):
    """Whether a visible popup has this width (and height, when given)."""
    for left, top, right, bottom in (p["rect"] for p in popups(session).values()):
        if right - left == width and (height is None or bottom - top == height):
            return True
    return False


TOOLTIP_WIDTH = 251
GHOST_SIZE = 48


def wait_for_popup(session, before, what, min_size=(0, 0), max_size=(10000, 10000)):
    def appeared():
        for handle, popup in popups(session).items():
            left, top, right, bottom = popup["rect"]
            size = (right - left, bottom - top)
            fits = min_size[0] <= size[0] <= max_size[0] and min_size[1] <= size[1] <= max_size[1]
            # "LayerWnd" is the grey layer that covers the window under a modal box.
            if handle not in before and fits and size[0] != TOOLTIP_WIDTH and popup["class"] != "LayerWnd":
                return popup
        return None
    return session.wait_until(appeared, what, 30)


def wait_for_message_box(session, before, what):
    # The smallest box is 247 x 167; the rename dialog (70 x 40) and the drag ghost
    # (48 x 48) are smaller, and the item tooltip is always 251 wide.
    return wait_for_popup(session, before, what, min_size=(240, 160))


def answer(session, box, choice):
    """Clicks a message box button: "ok" (one-button box), "yes", "no" or "close"."""
    if box["native_buttons"]:
        # The system's own box by keyboard. The skinned box is a dialog too (same
        # class), but its keys differ: Return presses its "ok" button (yes) wherever
        # the focus is, so it is always clicked.
        session.xdotool("key", *{"ok": ["Return"], "yes": ["Return"], "no": ["Tab", "Return"],
                                 "close": ["Escape"]}[choice])
        session.wait_until(lambda: box["handle"] not in popups(session), f"the message box gone after {choice}", 30)
        return
    left, top, right, bottom = box["rect"]
    width, height = right - left, bottom - top
    y = top + height - 25 - 15
    if choice == "ok":
        x = left + (width - 86) // 2 + 43
    elif choice in ("yes", "no"):
        first = left + (width - 2 * 86 - 10) // 2
        x = first + 43 + (96 if choice == "no" else 0)
    else:
        x, y = right - 26, top + 11
    # As a hand does: the button lights up under the pointer before it is pressed.
    area = (x - 20, y - 8, x + 20, y + 8)
    before = screen_area(session, area)
    session.xdotool("mousemove", "--sync", x, y)
    try:
        session.wait_until(lambda: difference(screen_area(session, area), before) > 1, "the button lit", 3)
    except JourneyFailed:
        pass
    session.xdotool("click", 1)
    session.wait_until(lambda: box["handle"] not in popups(session), f"the message box gone after {choice}", 30)


def press_and_confirm(session, button, what, shot=None):
    """Clicks a button that answers with a message box, and closes the box with OK;
    with `shot`, takes a screenshot of that name of the box first."""
    before = popups(session)
    session.click(button)
    box = wait_for_message_box(session, before, what)
    if shot:
        session.screenshot(shot)
    answer(session, box, "ok")


def screen_area(session, area):
    """The screen in a rectangle given in screen pixels."""
    path = session.screenshot("grab", settle_seconds=0)
    with Image.open(path) as whole:
        picture = whole.convert("RGB").crop(area)
    os.remove(path)
    session.shot_count -= 1
    return picture


def open_my_plans(session, champion_index):
    column, row = champion_index % 10, champion_index // 10
    session.click((6 + column * 77 + 36, 94 + row * 100 + 36))
    session.wait_until(session.plan_page_shown, "the plan page")
    session.click(MY_PLANS_SOURCE)
    session.park_pointer()
    session.screenshot("my-plans")


def show_item_details(session, item_index):
    """Clicks an item of the item grid and rests on it: its details (picture, recipe
    tree and the lines between) show below the grid and its tooltip beside it."""
    root = session.grab(ITEM_DETAILS_ROOT)
    session.click(item_cell_point(item_index))
    session.wait_until(lambda: difference(session.grab(ITEM_DETAILS_ROOT), root) > 4,
                       f"the details of item {item_index}", 20)
    session.wait_until(lambda: shows_popup(session, TOOLTIP_WIDTH), "the item tooltip", 20)
    session.screenshot("item-details-and-tooltip")
    leave_slots(session)


def drop_item(session, item_index, row, position, shot=None):
    """Drags item `item_index` of the item grid into a slot; returns its item id."""
    empty = session.grab(slot_rect(row, position))
    drag(session, item_cell_point(item_index), slot_point(row, position), shot)
    leave_slots(session)
    session.wait_until(lambda: difference(session.grab(slot_rect(row, position)), empty) > 4,
                       f"item {item_index} shown in slot {row},{position}", 20)
    return item_ids(session.edition)[item_index]


def item_set_text(champion, lines):
    """The item-set file the game reads, for five lines of six item ids."""
    blocks = []
    for kind, line in zip(BLOCK_TYPES, lines):
        ids = [i for i in line if i]
        if ids:
            items = ",".join('{"count":1,"id":"%d"}' % i for i in ids)
            blocks.append('{"items":[%s],"type":"%s"}' % (items, kind))
        else:
            blocks.append('{"type":"%s"}' % kind)
    return ('{"blocks":[%s],"champion":"%s","map":"1","mode":"CLASSIC","priority":false,'
            '"title":"ombrix","type":"ombrix"}\n' % (",".join(blocks), champion))


def current_item_set_text(title, lines, champion_id):
    """The item set today's game reads, for five lines of six item ids: compact, keys
    in byte order, UTF-8, one block per filled line titled as the page shows it."""
    blocks = [{"items": [{"count": 1, "id": str(i)} for i in line if i], "type": title_of_block}
              for title_of_block, line in zip(BLOCK_TITLES, lines) if any(line)]
    document = {"associatedChampions": [champion_id] if champion_id else [], "associatedMaps": [11],
                "blocks": blocks, "map": "any", "mode": "any", "priority": False, "sortrank": 0, "title": title,
                "type": "custom"}
    return json.dumps(document, ensure_ascii=False, sort_keys=True, separators=(",", ":")) + "\n"


def plan_value(name, lines):
    def code(item):
        return DIGITS[item // 64] + DIGITS[item % 64]
    return "(" + name + ")" + "".join(
        f"[kind_{n + 1}]" + "".join(code(i) for i in line) for n, line in enumerate(lines))


def read_plan_file(session):
    """Section -> {key: value} of the plan file, whatever encoding the system chose."""
    path = os.path.join(session.host_dir, "Config", "ItemConfigS3.ini")
    if not os.path.exists(path):
        return {}
    raw = open(path, "rb").read()
    text = raw.decode("utf-16") if raw[:2] in (b"\xff\xfe", b"\xfe\xff") else raw.decode("utf-8", "replace")
    sections, current = {}, None
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            current = sections.setdefault(line[1:-1].lower(), {})
        elif current is not None and "=" in line:
            key, value = line.split("=", 1)
            current[key.strip()] = value.strip()
    return sections


def recommended_folder(session, champion):
    return os.path.join(session.game, "Game", "DATA", "Characters", champion, "Recommended")


def todays_folder(session, champion):
    """Where today's game reads the champion's item sets in the demo's common install."""
    return os.path.join(session.game, "Config", "Champions", champion, "Recommended")


def todays_file(session, champion):
    return os.path.join(todays_folder(session, champion), f"RecItem_{champion}.json")


def read_bytes(path):
    if not os.path.exists(path):
        raise JourneyFailed(f"{path} was not written")
    with open(path, "rb") as file:
        return file.read()


def check(condition, message):
    if not condition:
        raise JourneyFailed(message)
