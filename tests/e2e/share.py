"""A build shared through the clipboard as the game's item-set JSON: found by search,
pasted with Ctrl+V from another program's clipboard, saved, applied, and copied back
with Ctrl+C."""
import json
import os

import plan_page
import search
import todays_game

from e2e_session import JourneyFailed, item_ids, windows_path


def check(condition, message):
    if not condition:
        raise JourneyFailed(message)


def client_export(ids):
    """An item set as the game client exports one: pretty, CR LF, ids as strings,
    counts, members this program does not use, and one id no catalogue knows."""
    document = {
        "title": "Annie mid", "associatedMaps": [11], "associatedChampions": [1], "map": "any", "mode": "any",
        "preferredItemSlots": [], "sortrank": None, "startedFrom": "blank", "type": "custom", "uid": "e2e",
        "blocks": [
            {"type": "Starter", "recMath": False, "minSummonerLevel": -1, "showIfSummonerSpell": "",
             "items": [{"id": str(ids[0]), "count": 1}, {"id": str(ids[1]), "count": 2}]},
            {"type": "Core", "items": [{"id": "99999", "count": 1}, {"id": ids[2], "count": 1}]},
        ],
    }
    return json.dumps(document, indent=2, ensure_ascii=False).replace("\n", "\r\n")


def paste_save_apply(session, shows_portrait_of, with_items, stored_plan):
    champion = "Annie"
    session.start_host()
    session.wait_ready()
    session.park_pointer()
    search.rest(session, "champions")
    search.focus_field(session, search.CHAMPION_EDIT)
    search.type_text(session, search.CHAMPION_EDIT, "heianzhinv")
    search.key(session, "Return", search.CHAMPION_EDIT, "heianzhinv")
    session.wait_until(session.plan_page_shown, "the plan page after Return")
    session.wait_until(lambda: shows_portrait_of(session, champion), f"the portrait of {champion}", 20)
    search.rest(session, "plans")
    search.focus_field(session, search.ITEM_EDIT)
    search.type_text(session, search.ITEM_EDIT, "xue")
    search.key(session, "Escape", search.ITEM_EDIT, "")
    # To my plans, which also takes the keyboard from the search field.
    session.click(plan_page.MY_PLANS_SOURCE)
    session.wait_until(lambda: (s := session.state())["focus"] != search.edit(s, search.ITEM_EDIT)["handle"],
                       "the keyboard back with the plan", 20)

    ids = item_ids()
    path = os.path.join(session.demo, "clipboard.json")
    with open(path, "w", encoding="utf-8", newline="") as file:
        file.write(client_export(ids))
    check(session.ask(f"clipboard-set {windows_path(path)}").get("set"), "the probe could not set the clipboard")
    before = plan_page.popups(session)
    search.ctrl(session, "v")
    box = plan_page.wait_for_message_box(session, before, "the pasted notice")
    session.screenshot("pasted-notice")
    plan_page.answer(session, box, "ok")
    session.park_pointer()
    session.screenshot("pasted")

    lines = with_items({(0, 0): ids[0], (0, 1): ids[1], (0, 2): ids[1], (1, 0): ids[2]})
    plan_page.press_and_confirm(session, plan_page.SAVE_BUTTON, "the saved-plan message")
    check(stored_plan(session, champion) == plan_page.plan_value("方案 1", lines),
          f"the plan file holds {stored_plan(session, champion)!r}")

    planted = todays_game.plant_players_sets(session, champion)
    todays_game.apply(session, "applied-message")
    expected = todays_game.check_applied(session, champion, "方案 1", lines)
    todays_game.check_players_sets(planted, "apply")

    # Today's document: what the client's import and the web editors read.
    search.ctrl(session, "c")
    session.wait_until(lambda: session.ask("clipboard").get("text") == expected,
                       "Ctrl+C putting the applied item set on the clipboard", 20)
    todays_game.restore(session, champion, planted)
