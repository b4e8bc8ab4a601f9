"""The plan file as the player left it: an 8-bit file with a gap in a champion's
section and the hidden attribute, opened and given a new plan by the real program."""
import os
import subprocess

import plan_page
from e2e_session import CLOSE_BUTTON, champion_keys, windows_path

NEW_PLAN_BUTTON = (766, 182)


def plan_file(session):
    return os.path.join(session.host_dir, "Config", "ItemConfigS3.ini")


def attributes(session, path):
    """What Wine's attrib shows for the file: its attribute letters."""
    shown = subprocess.run(session._wine_command("attrib.exe", windows_path(path)), env=session.env,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=120).stdout
    return shown.decode("utf-8", "replace").split("Z:")[0]


def kept_as_the_player_set_it(session):
    """Opening a champion puts its section in order and a new plan named "方案 2" (which
    a Western code page cannot hold) turns the file into UTF-16: every other section,
    value and comment stays, and the file stays hidden."""
    champion = champion_keys()[0]
    first = plan_page.plan_value("First", [[1001, 0, 0, 0, 0, 0]] + [[0] * 6] * 4)
    ansi = ("; the player's own note\r\n[Other]\r\nkeep=caf\xe9\r\n"
            f"[{champion}]\r\n1=\r\n2={first}\r\n").encode("cp1252")
    open(plan_file(session), "wb").write(ansi)
    # A Western system: the 8-bit code page is 1252, which has no Chinese characters.
    session.env["LC_ALL"] = "en_US.UTF-8"
    subprocess.run(session._wine_command("attrib.exe", "+h", windows_path(plan_file(session))), env=session.env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120, check=True)
    plan_page.check("H" in attributes(session, plan_file(session)), "the demo file could not be made hidden")

    session.start_host()
    session.wait_ready()
    plan_page.open_my_plans(session, 0)
    raw = open(plan_file(session), "rb").read()
    plan_page.check(raw.startswith(b"; the player"), f"the file is no longer the 8-bit file: {raw[:20]!r}")
    stored = plan_page.read_plan_file(session)[champion.lower()]
    plan_page.check(stored.get("1") == first and not stored.get("2"), f"the section was not put in order: {stored}")

    session.click(NEW_PLAN_BUTTON)
    session.park_pointer()
    session.wait_until(lambda: open(plan_file(session), "rb").read()[:2] == b"\xff\xfe", "the file in UTF-16", 20)
    session.screenshot("new-plan-in-utf16")
    text = open(plan_file(session), "rb").read().decode("utf-16")
    plan_page.check("; the player's own note" in text, "the comment was lost")
    plan_page.check("keep=caf\u00e9" in text, "the other section's value was lost")
    stored = plan_page.read_plan_file(session)[champion.lower()]
    plan_page.check(stored.get("1") == first, f"the first plan changed: {stored}")
    plan_page.check(stored.get("2", "").startswith("(方案 2)"), f"the new plan is not stored: {stored}")
    plan_page.check("H" in attributes(session, plan_file(session)), "the plan file is no longer hidden")
    plan_page.check(not os.path.exists(plan_file(session) + ".new"), "the copy was left behind")
    session.click(CLOSE_BUTTON)
    code = session.host_exit_code()
    plan_page.check(code == 0, f"the program ended with exit code {code}")
