"""Journeys through RecItemLauncher.exe: the launcher finds the game through the
game client's settings file, hosts the tool, follows champion select through a fake
game client and leaves the tool alone when the client misbehaves or goes away."""
import getpass
import glob
import os
import shutil
import time

import fake_client
import plan_page
from e2e_session import BACK_BUTTON, CLOSE_BUTTON, JourneyFailed, windows_path

AHRI_ID, ANNIE_ID = 103, 1


def check(condition, message):
    if not condition:
        raise JourneyFailed(message)


def drive_c(session, *parts):
    return os.path.join(session.base, "wineprefix", "drive_c", *parts)


def host_directory(session):
    """%APPDATA%\\RecItem in the test prefix."""
    return drive_c(session, "users", getpass.getuser(), "AppData", "Roaming", "RecItem")


def lay_out_fixture(session):
    """A game install the launcher can only find through the client's settings file
    under ProgramData, and a fresh host directory."""
    shutil.rmtree(host_directory(session), ignore_errors=True)
    game_program = os.path.join(session.game, "Game", "League of Legends.exe")
    os.makedirs(os.path.dirname(game_program), exist_ok=True)
    open(game_program, "wb").close()
    for stale in ("lockfile", os.path.join("LeagueClient", "lockfile")):
        if os.path.exists(os.path.join(session.game, stale)):
            os.remove(os.path.join(session.game, stale))
    metadata = drive_c(session, "ProgramData", "Riot Games", "Metadata", "league_of_legends.live")
    os.makedirs(metadata, exist_ok=True)
    install = windows_path(session.game).replace("\\", "/")
    with open(os.path.join(metadata, "league_of_legends.live.product_settings.yaml"), "w") as file:
        file.write("auto_patching_enabled_by_player: false\n"
                   f"product_install_full_path: \"{install}\"\n"
                   "product_install_root: \"Z:/\"\n")


def local_info(session):
    """LocalInfo.ini as the profile functions read it (UTF-16 with a byte-order mark,
    or 8-bit)."""
    path = os.path.join(host_directory(session), "LocalInfo.ini")
    if not os.path.exists(path):
        return {}
    raw = open(path, "rb").read()
    text = raw.decode("utf-16") if raw.startswith(b"\xff\xfe") else raw.decode("latin-1")
    values, section = {}, None
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1]
        elif "=" in line and section:
            key, value = line.split("=", 1)
            values[(section, key)] = value
    return values


def launcher_state(session):
    return session.ask("launcher")


def visible_launcher_windows(session):
    """Windows of the launcher's process on the screen (a message box, a picker):
    none may be left open, the hidden host window is not among them."""
    return [w for w in launcher_state(session)["windows"] if not w["menu"]]


def shown_tool_popups(session):
    return [p for p in session.state()["popups"] if p["visible"]]


def wait_asks(session, client, count, what):
    start = client.ask_count()
    session.wait_until(lambda: client.ask_count() >= start + count, f"{count} asks of the client: {what}", 30)


def password_nowhere(session, password):
    """The client's password is in no file under the host directory, no window text
    and no program's command line."""
    encodings = [password.encode("utf-8"), password.encode("utf-16-le")]
    for folder, _, files in os.walk(host_directory(session)):
        for name in files:
            data = open(os.path.join(folder, name), "rb").read()
            check(not any(e in data for e in encodings), f"the password is in {os.path.join(folder, name)}")
    texts = session.ask("texts")["texts"]
    check(texts, "no window texts were read")
    check(not any(password in text for text in texts), "the password is in a window text")
    for cmdline in glob.glob("/proc/[0-9]*/cmdline"):
        try:
            data = open(cmdline, "rb").read()
        except OSError:
            continue
        check(password.encode() not in data, f"the password is on a command line ({cmdline})")


def start_and_wait(session):
    lay_out_fixture(session)
    session.start_launcher()
    state = session.wait_ready()
    session.park_pointer()
    return state


def launcher_follows_champion_select(session):
    """The launcher finds the fixture install, the tool shows; a fake client plays
    champion select up to a lock-in of Ahri, which brings the tool forward with her
    plan page; bad answers change nothing; with the tool closed, the next pick starts
    it on that champion; the client going away changes nothing."""
    start_and_wait(session)
    session.screenshot("tool-started-by-launcher")
    game = windows_path(session.game) + "\\"
    check(local_info(session).get(("Run", "GamePath")) == game,
          f"LocalInfo.ini holds the game path {local_info(session).get(('Run', 'GamePath'))!r}, expected {game!r}")
    check(launcher_state(session)["launcher"], "no launcher window")
    check(not launcher_state(session)["visible"], "the launcher's host window is visible")

    client = fake_client.FakeClient(session.game, os.path.join(session.base, "fake-client")).start()
    try:
        wait_asks(session, client, 2, "no champion select")
        check(session.champion_page_shown(), "the tool left the champion page without champion select")
        client.set_answer("session", fake_client.session(champion=0))
        wait_asks(session, client, 2, "a session with no pick")
        client.set_answer("session", fake_client.session(champion=0, pick_intent=ANNIE_ID))
        wait_asks(session, client, 2, "a hover")
        check(session.champion_page_shown(), "a hover opened a champion")

        covered = session.ask("cover")
        session.wait_until(lambda: session.state()["foreground"] == covered["cover"], "the cover window in front")
        client.set_answer("session", fake_client.session(champion=AHRI_ID))
        session.wait_until(session.plan_page_shown, "the plan page after the lock-in of Ahri")
        session.wait_until(lambda: session.state()["foreground"] != covered["cover"],
                           "the cover window losing the foreground after the lock-in")
        session.ask("uncover")
        session.park_pointer()
        session.wait_until(lambda: session.shows_portrait_of("Ahri"), "Ahri's portrait", 20)
        session.screenshot("locked-in-ahri")
        check(local_info(session).get(("SELECT_STAT", "CHAMPION")) == "Ahri", "LocalInfo.ini does not name Ahri")

        # Back to the champion page: a wrongful follow from here on would show.
        session.click(BACK_BUTTON)
        session.wait_until(session.champion_page_shown, "the champion page after the back button")
        bad_answers = [("body", "{\"localPlayerCellId\": 0, \"myTeam\": [{\"cellId\": 0, \"championId\": 1"),
                       ("status", 401), ("status", 500), ("body", "<html>busy</html>"),
                       ("session", fake_client.session(local_cell=2, champion=ANNIE_ID) | {"localPlayerCellId": 7})]
        for answer in bad_answers:
            client.set_answer(*answer)
            wait_asks(session, client, 2, f"the bad answer {answer[0]} {str(answer[1])[:20]}")
        check(session.champion_page_shown(), "a bad answer changed the tool's page")
        # A stalled answer: it comes, with a pick of Annie, long after the launcher
        # stopped waiting for it.
        client.set_answer("stall", 8)
        wait_asks(session, client, 1, "a stalled answer")
        time.sleep(10)
        check(session.champion_page_shown(), "a late answer opened a champion")
        client.set_answer("session", fake_client.session(champion=AHRI_ID))
        wait_asks(session, client, 2, "Ahri again after the bad answers")
        session.park_pointer()
        session.screenshot("after-bad-answers")
        check(session.champion_page_shown(), "the same pick again changed the tool's page")
        check(not shown_tool_popups(session), f"the tool shows {shown_tool_popups(session)}")
        check(not visible_launcher_windows(session), f"the launcher shows {visible_launcher_windows(session)}")

        # The tool closed by the player: the next game's pick starts it again, open on
        # the picked champion.
        session.click(CLOSE_BUTTON)
        session.wait_until(lambda: not session.state()["tool"], "the tool closed by its close button")
        client.set_answer("none")
        wait_asks(session, client, 2, "champion select over")
        client.set_answer("session", fake_client.session(champion=ANNIE_ID))
        session.wait_ready()
        session.wait_until(session.plan_page_shown, "the plan page of the tool started for Annie's pick")
        session.park_pointer()
        session.wait_until(lambda: session.shows_portrait_of("Annie"), "Annie's portrait", 20)
        session.screenshot("tool-started-for-annie")
        check(local_info(session).get(("SELECT_STAT", "CHAMPION")) == "Annie", "LocalInfo.ini does not name Annie")
        check(client.bad_auth == 0, f"{client.bad_auth} asks without the right authentication")
        check(not client.other_paths, f"the launcher asked for {client.other_paths}")
        password_nowhere(session, client.password)
    finally:
        client.stop()

    # The client is gone: the launcher looks for the lockfile and stays.
    time.sleep(6)
    check(session.host.poll() is None, "the launcher ended when the client went away")
    check(not visible_launcher_windows(session), f"the launcher shows {visible_launcher_windows(session)}")
    check(session.state()["ready"], "the tool went away with the client")
    password_nowhere(session, client.password)
    session.screenshot("client-gone")
    quit_through_menu(session)


def tray_icon_point(session):
    """The launcher's icon in the notification area: under Wine without a desktop
    the icons sit in a small stand-alone window, the first one at its left."""
    tray = session.wait_until(
        lambda: next((w for w in session.ask("shown")["windows"] if w["class"] == "__winex11_standalone_tray"),
                     None), "the notification area")
    left, _, _, bottom = tray["rect"]
    return left + 12, bottom - 13


def quit_through_menu(session):
    """A right click on the icon, then the menu's last entry (quit) with the pointer:
    the tool closes and the launcher ends."""
    session.xdotool("mousemove", "--sync", *tray_icon_point(session))
    session.xdotool("click", 3)
    menu = session.wait_until(
        lambda: next((w for w in launcher_state(session)["windows"] if w["menu"]), None), "the icon's menu")
    session.screenshot("tray-menu")
    left, top, right, bottom = menu["rect"]
    session.xdotool("mousemove", "--sync", (left + right) // 2, bottom - 12)
    session.xdotool("click", 1)
    code = session.host_exit_code()
    check(code == 0, f"the launcher ended with exit code {code}")
    check(not session.state()["tool"], "the tool still has a window after quit")


def launcher_second_start_and_close(session):
    """A second launcher hands over to the first and brings the tool back when it was
    closed; the launcher stays while the tool is closed; closing the launcher's window
    (as the uninstaller does) closes the tool through its own question about unsaved
    plans, and ends the launcher only when the tool ends."""
    first = start_and_wait(session)
    launcher = launcher_state(session)
    code = session.run_wine(os.path.join(session.program, "RecItemLauncher.exe"))
    check(code == 0, f"the second launcher ended with exit code {code}")
    check(launcher_state(session)["pid"] == launcher["pid"], "the second launcher replaced the first")
    check(session.state()["tool"] == first["tool"], "the second launcher started another tool")

    session.click(CLOSE_BUTTON)
    session.wait_until(lambda: not session.state()["tool"], "the tool closed by its close button")
    time.sleep(3)
    check(session.host.poll() is None, "the launcher ended with the tool")
    check(not visible_launcher_windows(session), f"the launcher shows {visible_launcher_windows(session)}")

    code = session.run_wine(os.path.join(session.program, "RecItemLauncher.exe"))
    check(code == 0, f"the second launcher ended with exit code {code}")
    again = session.wait_ready()
    check(again["tool"] != first["tool"], "no new tool window after the second start")
    session.park_pointer()
    session.screenshot("tool-back-after-second-start")

    # With a plan modified, closing the launcher asks the tool's question first; the
    # question closed keeps both, "no" ends both.
    plan_page.open_my_plans(session, 5)
    plan_page.add_item(session, 0, 0, 0)
    for choice in ("close", "no"):
        before = plan_page.popups(session)
        check(session.ask("launcher-close")["posted"], "the launcher's window was not found")
        box = plan_page.wait_for_message_box(session, before, "the unsaved-plans question")
        session.screenshot(f"question-{choice}")
        plan_page.answer(session, box, choice)
        if choice == "close":
            time.sleep(10)
            check(session.host.poll() is None, "the launcher ended although the tool stayed")
            check(session.state()["visible"], "the tool went away although its question was closed")
    code = session.host_exit_code()
    check(code == 0, f"the launcher ended with exit code {code}")
    check(not session.state()["tool"], "the tool still has a window after the launcher closed")


JOURNEYS = {
    "launcher_follows_champion_select": launcher_follows_champion_select,
    "launcher_second_start_and_close": launcher_second_start_and_close,
}
