"""Today's game: the item set applied where the current client reads it
(Config\\Champions\\<Key>\\Recommended in the demo's common install), restored
away again, and the player's own sets left alone; and the apply journey played on
the current edition's shop."""
import os

import plan_page
import search

from e2e_session import JourneyFailed, champion_id, difference

DEFAULT_BUILD_SOURCE = (422, 155)


def check(condition, message):
    if not condition:
        raise JourneyFailed(message)


def plant_players_sets(session, champion):
    """A set of the player's own for the champion and one for every champion, where
    today's game reads them; returns {path: bytes}."""
    planted = {
        os.path.join(plan_page.todays_folder(session, champion), "mine.json"): b'{"title":"mine"}\n',
        os.path.join(session.game, "Config", "Global", "Recommended", "other.json"): b'{"title":"other"}\n',
    }
    for path, content in planted.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as file:
            file.write(content)
    return planted


def check_players_sets(planted, when):
    for path, content in planted.items():
        check(os.path.exists(path) and plan_page.read_bytes(path) == content, f"{path} did not survive {when}")


def check_applied(session, champion, title, lines):
    """Both the old files and today's file hold what the screen shows."""
    old = plan_page.item_set_text(champion, lines).encode("ascii")
    for name in (f"{champion}.json", f"Kelvo{champion}.json"):
        path = os.path.join(plan_page.recommended_folder(session, champion), name)
        check(plan_page.read_bytes(path) == old, f"{name} holds {plan_page.read_bytes(path)!r}, expected {old!r}")
    today = plan_page.current_item_set_text(title, lines, champion_id(champion, session.edition))
    written = plan_page.read_bytes(plan_page.todays_file(session, champion))
    check(written == today.encode("utf-8"), f"today's file holds {written!r}, expected {today.encode('utf-8')!r}")
    return today


def apply(session, shot):
    plan_page.press_and_confirm(session, plan_page.APPLY_BUTTON, "the applied message", shot)


def restore(session, champion, planted):
    """Apply from the default-build view: the program's file goes, the player's stay."""
    session.click(DEFAULT_BUILD_SOURCE)
    plan_page.press_and_confirm(session, plan_page.APPLY_BUTTON, "the restored message", "restored-message")
    check(not os.path.exists(plan_page.todays_file(session, champion)), "restore left the program's file")
    check(sorted(os.listdir(plan_page.todays_folder(session, champion))) == ["mine.json"],
          f"today's folder holds {sorted(os.listdir(plan_page.todays_folder(session, champion)))}")
    check_players_sets(planted, "restore")


def open_annie(session):
    search.rest(session, "champions")
    search.focus_field(session, search.CHAMPION_EDIT)
    search.type_text(session, search.CHAMPION_EDIT, "heianzhinv")
    search.key(session, "Return", search.CHAMPION_EDIT, "heianzhinv")
    session.wait_until(session.plan_page_shown, "the plan page after Return")


def drop_found_item(session, query, item, row, position):
    """Finds one item of today's shop by its English name and drags it into a slot."""
    search.rest(session, "plans")
    every_item = session.grab(search.ITEM_GRID)
    search.focus_field(session, search.ITEM_EDIT)
    search.type_text(session, search.ITEM_EDIT, query)
    session.wait_until(lambda: difference(session.grab(search.ITEM_GRID), every_item) > 2,
                       f"{query!r} narrowing the item grid", 20)
    empty = session.grab(plan_page.slot_rect(row, position))
    plan_page.drag(session, plan_page.item_cell_point(0), plan_page.slot_point(row, position))
    plan_page.leave_slots(session)
    session.wait_until(lambda: difference(session.grab(plan_page.slot_rect(row, position)), empty) > 4,
                       f"item {item} shown in slot {row},{position}", 20)
    search.rest(session, "plans")
    search.focus_field(session, search.ITEM_EDIT)
    search.key(session, "Escape", search.ITEM_EDIT, "")
    return item


def apply_on_todays_shop(session, with_items, stored_plan):
    """On the current edition: Annie's first plan made by dragging two items only
    today's shop sells and the first item of the grid, with its second line left
    empty; applied, copied with Ctrl+C and pasted back with Ctrl+V onto the same
    lines (the copy leaves the empty line out), saved, and restored."""
    champion = "Annie"
    planted = plant_players_sets(session, champion)
    session.start_host()
    session.wait_ready()
    session.park_pointer()
    open_annie(session)
    session.click(plan_page.MY_PLANS_SOURCE)
    first = drop_found_item(session, "tunneler", 2021, 0, 0)
    second = drop_found_item(session, "cull", 1083, 2, 0)
    third = plan_page.drop_item(session, 0, 2, 1)
    session.park_pointer()
    session.screenshot("todays-items")
    lines = with_items({(0, 0): first, (2, 0): second, (2, 1): third})
    apply(session, "applied-message")
    expected = check_applied(session, champion, "方案 1", lines)
    check_players_sets(planted, "apply")

    search.ctrl(session, "c")
    session.wait_until(lambda: session.ask("clipboard").get("text") == expected,
                       "Ctrl+C putting today's item set on the clipboard", 20)
    before = plan_page.popups(session)
    search.ctrl(session, "v")
    box = plan_page.wait_for_message_box(session, before, "the pasted notice")
    plan_page.answer(session, box, "ok")
    plan_page.press_and_confirm(session, plan_page.SAVE_BUTTON, "the saved-plan message")
    check(stored_plan(session, champion) == plan_page.plan_value("方案 1", lines),
          f"the copy pasted back as {stored_plan(session, champion)!r}")
    restore(session, champion, planted)
