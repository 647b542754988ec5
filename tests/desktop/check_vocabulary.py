#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The Common Scales menu and a result's readouts on a real desktop: under
Xvfb and openbox, driven by real keys (XTEST, via xdotool) and read through
AT-SPI, as a keyboard and screen reader user meets them.

    check_vocabulary.py PROGRAM

In the Model window: the Menu key in the scale box opens its context menu,
its access key the Common Scales submenu, the arrow keys and Return pick
1/87 HO; the box then holds 87 and nothing is computed. Qt does not put its
popup menus on the accessibility bus, so they are told by their X windows. Shift+F10 opens
the same menu. Alt+C computes, and the result line's description carries
the result in millimeters and in feet and inches. Run it inside a private
session bus (dbus-run-session). Exit status 0 when all holds.
"""

import subprocess
import sys

from check_desktop import CheckFailed, key, poll, run
# Readies the session's accessibility bus before pyatspi loads.
from screen_reader import focused, main_of, open_model, result_lines, text_of

HO_PLACE = 4  # 1/87 HO among the Railways; the first is selected as the submenu opens


def menus_open():
    """How many menus the program shows: its mapped X windows but the frame."""
    try:
        windows = run("xdotool", "search", "--onlyvisible", "--class", r"^Pelvaro$").split()
    except subprocess.CalledProcessError:
        windows = []
    return len(windows) - 1


def open_common_scales(opening):
    """The scale box's context menu by `opening`, then Common Scales by its
    access key; a key that came before its menu was up is pressed again."""
    for _ in range(3):
        key(opening)
        try:
            poll("the context menu", lambda: menus_open() == 1, timeout=3)
            key("m")
            poll("the Common Scales submenu", lambda: menus_open() == 2, timeout=3)
            return
        except CheckFailed:
            key("Escape", "Escape")
            poll("the menus to close", lambda: menus_open() == 0)
    raise CheckFailed(f"{opening} and M opened no Common Scales submenu")


def check(desktop):
    _, _, window, _ = open_model(desktop)
    run("xdotool", "type", "--delay", "30", "20")
    key("alt+m")
    box = poll("the focus in the scale box", lambda: (f := focused(window)) and f.name == "Model Scale" and f)

    if menus_open() != 0:
        raise CheckFailed("a menu is up before the Menu key")
    open_common_scales("Menu")
    for _ in range(HO_PLACE):
        key("Down")
    key("Return")
    poll("the menus to close", lambda: menus_open() == 0)
    typed = poll("the box filled", lambda: text_of(box), timeout=5)
    if typed != "87":
        raise CheckFailed(f"1/87 HO put {typed!r} into the scale box, not '87'")
    if (f := focused(window)) is None or f.name != "Model Scale":
        raise CheckFailed(f"after the choice the focus is in {f.name if f else None!r}, not the scale box")
    if any(c.name for c in result_lines(window)):
        raise CheckFailed("choosing a scale computed a result")
    print(f"Model: Menu key, M, {HO_PLACE} x Down, Return put {typed!r} into the scale box, nothing computed")

    # Shift+F10 opens the same menu, once; Escape leaves the box as it was.
    open_common_scales("shift+F10")
    key("Escape", "Escape")
    poll("the menus to close", lambda: menus_open() == 0)
    if text_of(box) != "87":
        raise CheckFailed(f"Shift+F10 and Escape changed the box to {text_of(box)!r}")
    print("Model: Shift+F10 opened the Common Scales submenu")

    key("alt+c")
    want = ["0.23 meters", "22.99 centimeters"]
    lines = poll(f"the results {want}", lambda: (found := result_lines(window)) and [c.name for c in found] == want
                 and found, timeout=5)
    description = "Result in the larger unit: 229.89 mm, 9 3/64 in"
    poll(f"the description {description!r}", lambda: lines[0].description == description, timeout=5)
    print(f"Model: computed {want}, line 0 described as {lines[0].description!r}")
    if not desktop.program_alive():
        raise CheckFailed("the program ended")


def main():
    return main_of(__doc__, (check, None))


if __name__ == "__main__":
    sys.exit(main())
