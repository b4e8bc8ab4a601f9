#!/usr/bin/python3
"""Makes the README's picture from the real win64 program, as a player would see it:
Annie's first plan of "my plans" open on the plan page, the item browser searched for
an item whose details and recipe tree show below it. Played like a journey (same
session, real input), then the main window is cut out of the screen.

Usage: readme_screenshot.py --build <build/win64> --out <docs/screenshot.png>"""
import argparse
import os
import sys

import plan_page
import search
from PIL import Image

from e2e_session import CLOSE_BUTTON, JourneyFailed, Session, difference

CHAMPION = "Annie"
WINDOW_SIZE = (800, 600)
# Two plans of Annie's own: five blocks of item ids (the classic edition's shop).
PLANS = [
    ("对线", [[1056, 2003, 2003, 3340], [3020, 3027, 3089], [3135, 3165, 3151, 3157], [3116, 3174],
             [2003, 2044, 2043, 2139]]),
    ("后期", [[1056, 3340], [3020, 3089, 3157], [3135, 3165], [3001], [2139]]),
]
SEARCHED = "deathcap"


def six(line):
    return list(line) + [0] * (6 - len(line))


def write_plans(session):
    text = f"[{CHAMPION}]\r\n" + "".join(
        f"{n + 1}={plan_page.plan_value(name, [six(line) for line in lines])}\r\n"
        for n, (name, lines) in enumerate(PLANS))
    with open(os.path.join(session.host_dir, "Config", "ItemConfigS3.ini"), "wb") as file:
        file.write(b"\xff\xfe" + text.encode("utf-16-le"))


def check(condition, message):
    if not condition:
        raise JourneyFailed(message)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--out", required=True)
    options = parser.parse_args()
    with Session(options.build, "readme_screenshot") as session:
        write_plans(session)
        session.start_host()
        session.wait_ready()
        # Champion select through the host opens the plan page on Annie.
        check(session.host_follow(CHAMPION) == 0, "the host could not send champion select")
        session.wait_until(session.plan_page_shown, f"the plan page of {CHAMPION}")
        # Block 4 differs between Annie's default build and her first plan.
        default_build = session.grab(plan_page.slot_rect(3, 0))
        session.click(plan_page.MY_PLANS_SOURCE)
        session.park_pointer()
        session.wait_until(lambda: difference(session.grab(plan_page.slot_rect(3, 0)), default_build) > 4,
                           "Annie's first plan shown", 20)

        search.rest(session, "plans")
        search.focus_field(session, search.ITEM_EDIT)
        search.type_text(session, search.ITEM_EDIT, SEARCHED)
        root = session.grab(plan_page.ITEM_DETAILS_ROOT)
        session.click(plan_page.item_cell_point(0))
        session.wait_until(lambda: difference(session.grab(plan_page.ITEM_DETAILS_ROOT), root) > 4,
                           "the searched item's details", 20)
        session.park_pointer()
        # The tooltip of the item under the pointer goes once the pointer has left.
        session.wait_until(lambda: not plan_page.shows_popup(session, plan_page.TOOLTIP_WIDTH),
                           "the item tooltip hidden", 20)

        shot = session.screenshot("main-window")
        left, top = session.state()["origin"]
        with Image.open(shot) as screen:
            window = screen.convert("RGB").crop((left, top, left + WINDOW_SIZE[0], top + WINDOW_SIZE[1]))
        window.save(options.out, optimize=True)
        print(f"saved {options.out} ({WINDOW_SIZE[0]} x {WINDOW_SIZE[1]}) from {shot}")
        session.click(CLOSE_BUTTON)
        session.host_exit_code()


if __name__ == "__main__":
    try:
        main()
    except JourneyFailed as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
