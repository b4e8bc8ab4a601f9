"""The player's installer against a running tool with a modified plan: uninstalling
asks the tool to close, so the tool asks about the plan; the player's answer counts
(cancelling keeps the tool and its files), and once the player closes it, saving,
the uninstall goes on. The win64 installer comes from the package checks
(<build>/package-test/dist)."""
import glob
import os
import subprocess

import plan_page
from e2e_session import CLOSE_BUTTON, JourneyFailed, champion_keys, windows_path

CHAMPION_INDEX = 5
PROGRAM_FILES = ("RecItemLauncher.exe", "RecItem.exe", "Resources.dll", "CommRes.dll")


def check(condition, message):
    if not condition:
        raise JourneyFailed(message)


def the_installer(session):
    found = glob.glob(os.path.join(session.build, "package-test", "dist", "RecItem-*-win64-setup.exe"))
    check(len(found) == 1, f"one win64 installer expected (the package checks build it): {found}")
    return found[0]


def answer_question(session, before, choice, what):
    box = plan_page.wait_for_message_box(session, before, what)
    session.screenshot(f"question-{choice}")
    plan_page.answer(session, box, choice)


def uninstall_asks_about_unsaved_plans(session):
    check(session.run_wine(the_installer(session), "/S", "/D=" + windows_path(session.program)) == 0,
          "silent install into the program folder failed")
    champion = champion_keys(session.edition)[CHAMPION_INDEX]
    session.start_host()
    session.wait_ready()
    plan_page.open_my_plans(session, CHAMPION_INDEX)
    item = plan_page.add_item(session, 0, 0, 0)

    # In place (_?=), so that the uninstaller's own exit code can be read.
    before = plan_page.popups(session)
    uninstaller = subprocess.Popen(session._wine_command(
        os.path.join(session.program, "Uninstall.exe"), "/S", "_?=" + windows_path(session.program)),
        env=session.env)
    answer_question(session, before, "close", "the unsaved-plans question, asked for the uninstaller")
    session.wait_until(lambda: session.state()["visible"], "the tool still shown after cancelling", 10)
    check(uninstaller.poll() is None, "the uninstaller ended when the player kept the tool open")
    for name in PROGRAM_FILES:
        check(os.path.exists(os.path.join(session.program, name)), f"{name} removed from under the running tool")

    # The player closes the tool, saving; the waiting uninstaller goes on.
    before = plan_page.popups(session)
    session.click(CLOSE_BUTTON)
    answer_question(session, before, "yes", "the unsaved-plans question on closing")
    check(session.host_exit_code() == 0, "the tool did not end with 0 after saving")
    try:
        status = uninstaller.wait(timeout=60)
    except subprocess.TimeoutExpired:
        raise JourneyFailed("the uninstaller did not end after the tool did")
    check(status == 0, f"the uninstaller ended with {status}")
    for name in PROGRAM_FILES:
        check(not os.path.exists(os.path.join(session.program, name)), f"{name} left after the uninstall")
    lines = [[0] * 6 for _ in range(5)]
    lines[0][0] = item
    stored = plan_page.read_plan_file(session).get(champion.lower(), {}).get("1", "")
    check(stored == plan_page.plan_value("方案 1", lines), f"the saved plan is {stored!r}")


JOURNEYS = {
    "uninstall_asks_about_unsaved_plans": uninstall_asks_about_unsaved_plans,
}
