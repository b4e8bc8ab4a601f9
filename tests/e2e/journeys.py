#!/usr/bin/python3
"""End-to-end journeys through the real win64 RecItem.exe, played like a player.

Usage: journeys.py --build <build/win64> <journey>
Each journey is one ctest entry; its screenshots go to <build>/e2e-shots/<journey>."""
import argparse
import os
import sys
import time
from collections import Counter

import launcher_journeys
import package_journeys
import plan_file
import plan_page
import search
import share
import todays_game
from PIL import Image

from e2e_session import (BACK_BUTTON, CHAMPION_GRID, CLOSE_BUTTON, PORTRAIT, READY_SECONDS, TYPE_FILTERS,
                         JourneyFailed, Session, champion_keys, closest_portrait, difference, item_ids,
                         left_out_portraits, nearest_portrait)


def check(condition, message):
    if not condition:
        raise JourneyFailed(message)


def close_by_button(session):
    session.click(CLOSE_BUTTON)
    code = session.host_exit_code()
    check(code == 0, f"the program ended with exit code {code}")


def cache_files(session):
    files = {}
    for folder in ("ItemBlue", "HeroBlue"):
        path = os.path.join(session.program, folder)
        for name in os.listdir(path) if os.path.isdir(path) else []:
            files[os.path.join(folder, name)] = os.stat(os.path.join(path, name)).st_mtime_ns
    return files


def shows_portrait_of(session, key):
    shown = nearest_portrait(session.grab(PORTRAIT), session.game, champion_keys())
    return shown == key


def start_cold_then_warm(session):
    """Cold start fills the picture caches; the warm start reads them back."""
    session.clear_caches()
    session.start_host()
    session.wait_until(lambda: (s := session.state())["visible"] and s["overlay"],
                       "the loading overlay over the main window")
    session.screenshot("cold-loading")
    session.wait_ready()
    session.park_pointer()
    session.screenshot("cold-ready")

    # Ready comes with the champion grid's first screen; the other strips follow.
    with_portrait = [k for k in champion_keys() if k not in left_out_portraits()]
    session.wait_until(lambda: len(cache_files(session)) >= len(item_ids()) + len(with_portrait),
                       "every strip cached after ready", 300)
    files = cache_files(session)
    items = sum(1 for name in files if name.startswith("ItemBlue"))
    champions = sum(1 for name in files if name.startswith("HeroBlue"))
    check(items == len(item_ids()), f"{items} item strips cached, expected {len(item_ids())}")
    check(champions == len(with_portrait),
          f"{champions} champion strips cached, expected {len(with_portrait)} (champions with a portrait)")

    # The filters work once ready: one type narrows the grid, "all" brings it back.
    everyone = session.grab(CHAMPION_GRID)
    session.click(TYPE_FILTERS[1])
    session.park_pointer()
    session.wait_until(lambda: difference(session.grab(CHAMPION_GRID), everyone) > 2,
                       "type filter 1 changing the champion grid", 20)
    session.screenshot("cold-type-filter")
    session.click(TYPE_FILTERS[0])
    session.park_pointer()
    session.wait_until(lambda: difference(session.grab(CHAMPION_GRID), everyone) < 1,
                       "the all-types filter showing every champion again", 20)
    close_by_button(session)

    session.start_host()
    state = session.wait_ready()
    session.park_pointer()
    session.screenshot("warm-ready")
    check(cache_files(session) == files, "the warm start rewrote or added cached strips")
    warm = session.grab(CHAMPION_GRID, state)
    check(difference(warm, everyone) < 1, "the warm start shows another champion grid than the cold one")
    close_by_button(session)


def second_start(session):
    """A second start while the first runs brings the first to the front and ends with 0."""
    session.start_host()
    first = session.wait_ready()
    covered = session.ask("cover")
    session.wait_until(lambda: session.state()["foreground"] == covered["cover"], "the cover window in front")
    session.screenshot("covered")

    code = session.run_wine(os.path.join(session.program, "RecItem.exe"))
    check(code == 0, f"the second start ended with exit code {code}")
    state = session.wait_until(
        lambda: (s := session.state())["foreground"] == first["tool"] and s["visible"] and not s["iconic"] and s,
        "the first copy's window in front")
    session.park_pointer()
    session.screenshot("first-in-front")
    check(state["tool"] == first["tool"], "the first copy's window was replaced")
    check(session.host.poll() is None, "the first copy ended")
    # Wine without a window manager makes the window the foreground window but does
    # not raise it over the cover on the screen, so the screenshot may still show the
    # cover; the foreground window is what the hand-over controls.
    session.ask("uncover")
    close_by_button(session)


def pick_and_follow(session):
    """A click on a grid cell opens that champion; champion select through the host
    opens the picked one and brings the window to the front."""
    keys = champion_keys()
    session.start_host()
    session.wait_ready()

    picked_index = 12
    picked = keys[picked_index]
    column, row = picked_index % 10, picked_index // 10
    session.click((6 + column * 77 + 36, 94 + row * 100 + 36))
    session.wait_until(session.plan_page_shown, f"the plan page after clicking {picked}")
    session.park_pointer()
    session.screenshot(f"picked-{picked}")
    check(session.wait_until(lambda: shows_portrait_of(session, picked), f"the portrait of {picked}", 10),
          f"the plan page shows another champion than {picked}")

    session.click(BACK_BUTTON)
    session.wait_until(session.champion_page_shown, "the champion page after the back button")

    followed = keys[40]
    check(session.host_follow(followed) == 0, "the host could not send champion select")
    session.wait_until(session.plan_page_shown, f"the plan page after champion select of {followed}")
    session.park_pointer()
    session.screenshot(f"followed-{followed}")
    session.wait_until(lambda: shows_portrait_of(session, followed), f"the portrait of {followed}", 10)

    # A key in other letter case opens nothing: the champion from before stays.
    other = keys[60]
    check(session.host_follow(other.lower()) == 0, "the host could not send champion select")
    session.wait_until(session.plan_page_shown, "the plan page after an unknown key")
    session.screenshot(f"unknown-{other.lower()}")
    check(shows_portrait_of(session, followed), f"an unknown key replaced {followed}")

    # Champion select while another program is in front brings the window forward.
    session.click(BACK_BUTTON)
    session.wait_until(session.champion_page_shown, "the champion page after the back button")
    covered = session.ask("cover")
    session.wait_until(lambda: session.state()["foreground"] == covered["cover"], "the cover window in front")
    check(session.host_follow(other) == 0, "the host could not send champion select")
    # The window takes the foreground from the program in front. (Under Wine,
    # attaching to the other program's input and then taking the foreground leaves
    # no foreground window at all, so only the cover losing it can be checked here.)
    session.wait_until(lambda: session.state()["foreground"] != covered["cover"],
                       "the cover window losing the foreground after champion select")
    session.wait_until(session.plan_page_shown, f"the plan page after champion select of {other}")
    session.park_pointer()
    session.screenshot(f"followed-from-behind-{other}")
    # Nor does it raise the window on the screen: the cover goes before looking.
    session.ask("uncover")
    session.wait_until(lambda: shows_portrait_of(session, other), f"the portrait of {other}", 10)
    close_by_button(session)


GRID_COLUMNS, GRID_PITCH_X, GRID_PITCH_Y, GRID_ROWS_SHOWN = 10, 77, 100, 5


def portrait_in_cell(grid_picture, index, top_row):
    """The 66 x 66 portrait place of grid cell `index`, the grid scrolled so that
    row `top_row` is at its top."""
    column, row = index % GRID_COLUMNS, index // GRID_COLUMNS - top_row
    left, top = column * GRID_PITCH_X + 3, row * GRID_PITCH_Y + 3
    return grid_picture.crop((left, top, left + 66, top + 66))


# A cell this close to a champion's portrait shows that champion; a cell still
# waiting for its strip (the base picture and the name) is far from every one.
SAME_PICTURE = 25


def grid_view(session, keys):
    """What one grab of the champion grid shows: for every cell whose picture is a
    champion's portrait, its place on the screen (0 for the top left) and the
    champion. Cells still waiting for their strips, empty places and the stand-in
    icon are far from every portrait and left out."""
    picture = session.grab(CHAMPION_GRID)
    shown = {}
    for place in range(GRID_ROWS_SHOWN * GRID_COLUMNS):
        cell = portrait_in_cell(picture, place, 0)
        nearest, distance = closest_portrait(cell, session.game, keys)
        if nearest is not None and distance < SAME_PICTURE:
            shown[place] = nearest
    return picture, shown


def cells_show_own_strips(session, keys, top_row, seen_wrong):
    """True when the grid is scrolled to `top_row` and every cell there that has a
    demo portrait shows its own champion.

    The wheel clicks may still be on their way when a grab is taken, so a grab can
    show any row at the top; what it may never show is a cell whose champion does
    not belong at its place in that same view. The view's top row is the one most
    recognised cells agree on; every cell that disagrees goes into seen_wrong."""
    picture, shown = grid_view(session, keys)
    first_index = {place: keys.index(key) - place for place, key in shown.items()}
    rows = Counter(first // GRID_COLUMNS for first in first_index.values() if first % GRID_COLUMNS == 0)
    view_row = rows.most_common(1)[0][0] if rows else None
    view_start = view_row * GRID_COLUMNS if view_row is not None else None
    wrong = set()
    for place, key in shown.items():
        if first_index[place] == view_start:
            continue
        belongs = view_start + place if view_start is not None else len(keys)
        wrong.add((keys[belongs] if belongs < len(keys) else f"place {place}", key))
    if wrong:
        if not seen_wrong:
            picture.save(os.path.join(session.shots, "wrong-pictures.png"))
        seen_wrong.update(wrong)
    if view_row != top_row:
        return False
    expected = [place for place in range(GRID_ROWS_SHOWN * GRID_COLUMNS)
                if top_row * GRID_COLUMNS + place < len(keys)
                and keys[top_row * GRID_COLUMNS + place] not in left_out_portraits()]
    return all(place in shown for place in expected)


def scroll_right_after_ready(session):
    """Cells scrolled into view right after a cold start's ready show their own
    strips once they arrive, and never another champion's picture meanwhile. (Cells
    of champions without a demo portrait show the stand-in icon and are left out.)"""
    keys = champion_keys()
    session.clear_caches()
    session.start_host()
    session.wait_ready()
    heroes = os.path.join(session.program, "HeroBlue")
    cached_at_ready = len(os.listdir(heroes)) if os.path.isdir(heroes) else 0
    x, y = session.to_screen((CHAMPION_GRID[0] + 300, CHAMPION_GRID[1] + 250))
    session.xdotool("mousemove", "--sync", x, y)
    rows = (len(keys) + GRID_COLUMNS - 1) // GRID_COLUMNS
    top_row = rows - GRID_ROWS_SHOWN
    session.xdotool("click", "--repeat", top_row + 2, "--delay", 40, 5)
    session.park_pointer()
    seen_wrong = set()
    session.wait_until(lambda: cells_show_own_strips(session, keys, top_row, seen_wrong),
                       "every cell of the last screen showing its own champion", 120)
    session.screenshot("last-screen")
    check(not seen_wrong, f"cells showed other champions' pictures: {sorted(seen_wrong)}")
    print(f"{cached_at_ready} of {len(keys)} champion strips were cached when the window was ready")
    close_by_button(session)


def close_during_background_strips(session):
    """Closing a cold start as soon as its overlay has left the screen, while the
    strips after ready are still being made, ends the program with 0; every strip
    written is whole, and the next start makes the rest."""
    session.clear_caches()
    session.start_host()
    session.wait_until(lambda: (s := session.state())["visible"] and not s["overlay_shown"],
                       "the loading overlay gone from the screen", READY_SECONDS)
    # The system's close command, as Alt+F4 gives it: under Wine with no window
    # manager the pointer reaches the window only two seconds later.
    at_close = len(cache_files(session))
    check(session.ask("close")["posted"], "the close command was not posted")
    code = session.host_exit_code()
    check(code == 0, f"the program ended with exit code {code}")
    expected = len(item_ids()) + len([k for k in champion_keys() if k not in left_out_portraits()])
    check(at_close < expected, "every strip was already made when the program was closed")
    files = cache_files(session)
    print(f"{at_close} of {expected} strips cached at the close, {len(files)} when the program had ended")
    for name in files:
        with Image.open(os.path.join(session.program, name)) as strip:
            strip.load()
            check(strip.size in ((648, 42), (288, 91)), f"{name} is {strip.size}")

    session.start_host()
    session.wait_ready()
    session.wait_until(lambda: len(cache_files(session)) == expected, "the rest of the strips cached", 300)
    close_by_button(session)


EMPTY_LINES = [[0] * 6 for _ in range(5)]


def with_items(placed):
    """Five lines of six ids with {(row, position): id} filled in."""
    lines = [[0] * 6 for _ in range(5)]
    for (row, position), item in placed.items():
        lines[row][position] = item
    return lines


def stored_plan(session, champion, key="1"):
    return plan_page.read_plan_file(session).get(champion.lower(), {}).get(key, "")


def edit_save_rename_apply(session):
    """Three items dragged into two blocks, two slots swapped, saved, renamed, applied:
    the game's item-set file and its copy, and the set where today's game reads it,
    hold exactly what the screen shows; the player's own sets stay."""
    champion = champion_keys()[0]
    session.start_host()
    session.wait_ready()
    plan_page.open_my_plans(session, 0)
    # Item 3 of the grid has one component and several items it builds into.
    plan_page.show_item_details(session, 3)
    first = plan_page.drop_item(session, 0, 0, 0)
    second = plan_page.drop_item(session, 1, 0, 1, shot="drag-in-progress")
    third = plan_page.drop_item(session, 2, 1, 0)
    session.screenshot("three-items")

    left, right = session.grab(plan_page.slot_rect(0, 0)), session.grab(plan_page.slot_rect(0, 1))
    plan_page.drag(session, plan_page.slot_point(0, 0), plan_page.slot_point(0, 1))
    plan_page.leave_slots(session)
    session.wait_until(lambda: difference(session.grab(plan_page.slot_rect(0, 0)), right) < 2
                       and difference(session.grab(plan_page.slot_rect(0, 1)), left) < 2,
                       "the two slots of the first block swapped", 20)
    session.screenshot("swapped")
    # Undo and redo from the keyboard: Ctrl+Z puts the two back, Ctrl+Y swaps them again.
    search.ctrl(session, "z")
    session.wait_until(lambda: difference(session.grab(plan_page.slot_rect(0, 0)), left) < 2
                       and difference(session.grab(plan_page.slot_rect(0, 1)), right) < 2,
                       "the swap undone by Ctrl+Z", 20)
    session.screenshot("undone")
    search.ctrl(session, "y")
    session.wait_until(lambda: difference(session.grab(plan_page.slot_rect(0, 0)), right) < 2
                       and difference(session.grab(plan_page.slot_rect(0, 1)), left) < 2,
                       "the swap redone by Ctrl+Y", 20)
    lines = with_items({(0, 0): second, (0, 1): first, (1, 0): third})

    before = plan_page.popups(session)
    session.click(plan_page.SAVE_BUTTON)
    box = plan_page.wait_for_message_box(session, before, "the saved-plan message")
    session.screenshot("saved-message")
    plan_page.answer(session, box, "ok")
    check(stored_plan(session, champion) == plan_page.plan_value("方案 1", lines),
          f"the plan file holds {stored_plan(session, champion)!r} after saving")

    before = plan_page.popups(session)
    x, y = session.to_screen(plan_page.FIRST_PLAN_TAB)
    session.xdotool("mousemove", "--sync", x, y)
    session.xdotool("click", "--repeat", 2, "--delay", 60, 1)
    rename = plan_page.wait_for_popup(session, before, "the rename dialog", max_size=(80, 50))
    session.screenshot("rename-dialog")
    session.xdotool("key", "End", *["BackSpace"] * 12)
    session.xdotool("type", "--delay", 40, "Mid lane")
    session.xdotool("mousemove", "--sync", rename["rect"][0] + 18, rename["rect"][1] + 30)
    session.xdotool("click", 1)
    session.wait_until(lambda: rename["handle"] not in plan_page.popups(session), "the rename dialog closed", 20)
    session.park_pointer()
    session.screenshot("renamed")
    session.wait_until(lambda: stored_plan(session, champion) == plan_page.plan_value("Mid lane", lines),
                       "the renamed plan in the plan file", 10)

    planted = todays_game.plant_players_sets(session, champion)
    todays_game.apply(session, "applied-message")
    todays_game.check_applied(session, champion, "Mid lane", lines)
    todays_game.check_players_sets(planted, "apply")
    close_by_button(session)


def restore_default(session):
    """Apply from the default-build view restores: the five names and the program's
    file where today's game reads sets are gone, nothing else."""
    champion = champion_keys()[1]
    folder = plan_page.recommended_folder(session, champion)
    os.makedirs(folder)
    five = [f"{champion}.json", f"{champion}SR.json", f"Kelvo{champion}.json", f"OB{champion}.json", "aa.json"]
    for name in five + ["Other.json"]:
        with open(os.path.join(folder, name), "w") as file:
            file.write("{}\n")
    planted = todays_game.plant_players_sets(session, champion)
    with open(plan_page.todays_file(session, champion), "w") as file:
        file.write("{}\n")
    session.start_host()
    session.wait_ready()
    session.click((6 + 1 * 77 + 36, 94 + 36))
    session.wait_until(session.plan_page_shown, "the plan page")
    session.screenshot("default-build")
    before = plan_page.popups(session)
    session.click(plan_page.APPLY_BUTTON)
    box = plan_page.wait_for_message_box(session, before, "the restored message")
    session.screenshot("restored-message")
    plan_page.answer(session, box, "ok")
    check(sorted(os.listdir(folder)) == ["Other.json"], f"the folder holds {sorted(os.listdir(folder))}")
    today = plan_page.todays_folder(session, champion)
    check(sorted(os.listdir(today)) == ["mine.json"], f"today's folder holds {sorted(os.listdir(today))}")
    todays_game.check_players_sets(planted, "restore")
    close_by_button(session)


def ask_on_follow(session, key, choice):
    """Champion select of `key` while a plan is modified; answers the question."""
    before = plan_page.popups(session)
    follow = session.host_follow_async(key)
    box = plan_page.wait_for_message_box(session, before, "the unsaved-plans question")
    session.screenshot(f"question-{choice}")
    plan_page.answer(session, box, choice)
    check(follow.wait(timeout=60) == 0, "the host could not send champion select")
    session.park_pointer()


def ask_on_close(session, choice):
    before = plan_page.popups(session)
    session.click(CLOSE_BUTTON)
    box = plan_page.wait_for_message_box(session, before, "the unsaved-plans question")
    session.screenshot(f"question-{choice}")
    plan_page.answer(session, box, choice)


def follow_with_unsaved_plan(session):
    """Champion select while a plan is modified asks first: no goes on without saving,
    yes saves and goes on."""
    keys = champion_keys()
    first, second, third = keys[2], keys[3], keys[4]
    session.start_host()
    session.wait_ready()
    plan_page.open_my_plans(session, 2)
    plan_page.add_item(session, 0, 0, 0)
    ask_on_follow(session, second, "no")
    session.wait_until(lambda: shows_portrait_of(session, second), f"{second} shown after no", 20)
    check(stored_plan(session, first) == plan_page.plan_value("方案 1", EMPTY_LINES),
          f"no saved {first}'s plan anyway: {stored_plan(session, first)!r}")

    session.click(plan_page.MY_PLANS_SOURCE)
    session.park_pointer()
    session.screenshot("my-plans")
    item = plan_page.add_item(session, 3, 0, 0)
    ask_on_follow(session, third, "yes")
    session.wait_until(lambda: shows_portrait_of(session, third), f"{third} shown after yes", 20)
    check(stored_plan(session, second) == plan_page.plan_value("方案 1", with_items({(0, 0): item})),
          f"{second}'s plan was not saved: {stored_plan(session, second)!r}")
    close_by_button(session)


def close_with_modified_plan(session):
    """Closing with a modified plan asks: no ends without saving, yes saves and ends."""
    champion = champion_keys()[5]
    for choice in ("no", "yes"):
        session.start_host()
        session.wait_ready()
        plan_page.open_my_plans(session, 5)
        item = plan_page.add_item(session, 4 if choice == "yes" else 0, 0, 0)
        ask_on_close(session, choice)
        check(session.host_exit_code() == 0, f"the program did not end with 0 after {choice}")
        expected = with_items({(0, 0): item}) if choice == "yes" else EMPTY_LINES
        check(stored_plan(session, champion) == plan_page.plan_value("方案 1", expected),
              f"after {choice} the plan file holds {stored_plan(session, champion)!r}")


def closing_the_question_cancels(session):
    """Closing the unsaved-plans question with its close button cancels both champion
    select and closing: the program stays, on the same champion, still modified."""
    keys = champion_keys()
    first, second = keys[6], keys[7]
    session.start_host()
    session.wait_ready()
    plan_page.open_my_plans(session, 6)
    plan_page.add_item(session, 0, 0, 0)
    ask_on_follow(session, second, "close")
    check(shows_portrait_of(session, first), f"closing the question left {first}")
    ask_on_close(session, "close")
    session.wait_until(lambda: session.state()["visible"], "the window still shown", 5)
    ask_on_close(session, "no")
    check(session.host_exit_code() == 0, "the program did not end with 0 after no")

def tab_follows_the_champion(session):
    """The second plan tab chosen for one champion, then an item dragged onto another
    champion's default build: it lands in that champion's own first plan, marked
    modified, and saving writes exactly that plan and touches no other."""
    keys = champion_keys()
    first, second = keys[8], keys[9]
    ids = item_ids()
    first_lines = [with_items({(0, 0): ids[5]}), with_items({(1, 0): ids[6]})]
    second_lines = with_items({(0, 0): ids[7]})
    stored = {first: [("出门", first_lines[0]), ("后期", first_lines[1])], second: [("对线", second_lines)]}
    text = "".join(f"[{key}]\r\n" + "".join(f"{n + 1}={plan_page.plan_value(name, lines)}\r\n"
                                            for n, (name, lines) in enumerate(plans))
                   for key, plans in stored.items())
    with open(os.path.join(session.host_dir, "Config", "ItemConfigS3.ini"), "wb") as file:
        file.write(b"\xff\xfe" + text.encode("utf-16-le"))

    session.start_host()
    session.wait_ready()
    plan_page.open_my_plans(session, 8)
    session.click((plan_page.FIRST_PLAN_TAB[0] + 93, plan_page.FIRST_PLAN_TAB[1]))
    session.park_pointer()
    session.screenshot("first-champion-plan-2")
    session.click(BACK_BUTTON)
    session.wait_until(session.champion_page_shown, "the champion grid")
    session.click((6 + 9 * 77 + 36, 94 + 36))
    session.wait_until(session.plan_page_shown, "the plan page")
    session.wait_until(lambda: shows_portrait_of(session, second), f"{second} shown", 20)
    session.park_pointer()
    session.screenshot("second-champion-default-build")
    item = plan_page.drop_item(session, 0, 0, 1)
    # Hiding the ghost holds the window two seconds under Wine without a window
    # manager, with the screen as it was; the page shows the drop after that.
    session.wait_until(lambda: not plan_page.shows_popup(session, plan_page.GHOST_SIZE, plan_page.GHOST_SIZE),
                       "the drag ghost hidden", 20)
    time.sleep(3)
    session.screenshot("dropped-into-plan-1")

    expected = with_items({(0, 0): ids[7], (0, 1): item})
    before = plan_page.popups(session)
    session.click(plan_page.SAVE_BUTTON)
    box = plan_page.wait_for_message_box(session, before, "the saved-plan message")
    session.screenshot("saved-message")
    plan_page.answer(session, box, "ok")
    sections = plan_page.read_plan_file(session)
    check(stored_plan(session, second) == plan_page.plan_value("对线", expected),
          f"{second}'s plan 1 holds {stored_plan(session, second)!r}")
    check(stored_plan(session, second, "2") in (None, ""), f"{second} got a second plan: {sections[second.lower()]}")
    for n, (name, lines) in enumerate(stored[first]):
        check(stored_plan(session, first, str(n + 1)) == plan_page.plan_value(name, lines),
              f"{first}'s plan {n + 1} changed: {stored_plan(session, first, str(n + 1))!r}")
    close_by_button(session)


def search_and_open(session):
    """Ctrl+F and typing in both search fields (letters, Chinese, no match, Escape,
    the clear mark), Return opening the only champion left and selecting the only
    item left."""
    search.search_and_open(session, shows_portrait_of, "Annie")
    close_by_button(session)


def paste_save_apply(session):
    """Annie found by typing, a client export pasted from the clipboard into her first
    plan, saved and applied; Ctrl+C gives back exactly the set today's game got; her
    default build then restores it away, her own sets left alone."""
    share.paste_save_apply(session, shows_portrait_of, with_items, stored_plan)
    close_by_button(session)


def apply_on_todays_shop(session):
    todays_game.apply_on_todays_shop(session, with_items, stored_plan)
    close_by_button(session)


JOURNEYS = {
    "start_cold_then_warm": start_cold_then_warm,
    "second_start": second_start,
    "pick_and_follow": pick_and_follow,
    "edit_save_rename_apply": edit_save_rename_apply,
    "restore_default": restore_default,
    "follow_with_unsaved_plan": follow_with_unsaved_plan,
    "close_with_modified_plan": close_with_modified_plan,
    "closing_the_question_cancels": closing_the_question_cancels,
    "tab_follows_the_champion": tab_follows_the_champion,
    "search_and_open": search_and_open,
    "paste_save_apply": paste_save_apply,
    "apply_on_todays_shop": apply_on_todays_shop,
    "scroll_right_after_ready": scroll_right_after_ready,
    "close_during_background_strips": close_during_background_strips,
    "plan_file_kept_as_the_player_set_it": plan_file.kept_as_the_player_set_it,
    **launcher_journeys.JOURNEYS,
    **package_journeys.JOURNEYS,
}


# Journeys played on the current edition's modules (bin/current) instead of the classic ones.
CURRENT_EDITION_JOURNEYS = {"apply_on_todays_shop", "uninstall_asks_about_unsaved_plans"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("journey", choices=sorted(JOURNEYS))
    options = parser.parse_args()
    edition = "current" if options.journey in CURRENT_EDITION_JOURNEYS else "classic"
    with Session(options.build, options.journey, edition) as session:
        try:
            JOURNEYS[options.journey](session)
        except JourneyFailed as failure:
            print(f"FAILED {options.journey}: {failure}\nscreenshots: {session.shots}", file=sys.stderr)
            raise
    print(f"passed {options.journey}; screenshots: {session.shots}")


if __name__ == "__main__":
    main()
