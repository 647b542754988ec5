#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The middle button's paste of the X selection into a text box, which the
offscreen platform cannot show (it keeps no selection), under Xvfb and
openbox with real clicks (XTEST, via xdotool), read over AT-SPI: a text that
fits goes in whole; one that would take the box past its 1,024 characters,
by one or by 10 MiB, is refused with "Enter Numbers Only", and the box keeps
what it held.

usage: check_selection_paste.py PROGRAM
"""
import subprocess
import sys

from check_desktop import CheckFailed, hold_selection, poll, run, type_text
# Readies the session's accessibility bus before pyatspi loads.
from screen_reader import focused, main_of, open_model, pyatspi, text_of, top_level

LIMIT = 1024
HELD = "12"


def selection_starts():
    """The selection's first character, without reading it all."""
    with subprocess.Popen(["xclip", "-o", "-selection", "primary"], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL) as reader:
        first = reader.stdout.read(1)
        reader.kill()
    return first.decode()


def own_selection(desktop, text):
    """The X selection holds `text`, as where a program has text selected."""
    hold_selection(desktop, text, "primary")
    poll("the selection", lambda: selection_starts() == text[0], timeout=20)


def middle_click(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    run("xdotool", "mousemove", "--sync", str(extents.x + extents.width // 2), str(extents.y + extents.height // 2),
        "click", "2")


def alert(app):
    return top_level(app, "Pelvaro", {pyatspi.ROLE_ALERT})


def check(desktop):
    app, _, window, size = open_model(desktop)
    type_text(HELD)
    poll(f"the size to hold {HELD}", lambda: text_of(size) == HELD)
    # Each of other digits than the one before, to tell its selection apart.
    rows = [("one past the limit", "5" * (LIMIT - len(HELD) + 1), HELD),
            ("10 MiB", "6" * (10 * 1024 * 1024), HELD),
            ("to the limit", "7" * (LIMIT - len(HELD)), None)]
    for name, pasted, kept in rows:
        own_selection(desktop, pasted)
        middle_click(size)
        if kept is None:
            poll(f"{name}: the size to take the paste", lambda: len(text_of(size)) == LIMIT, timeout=10)
            if alert(app) is not None:
                raise CheckFailed(f"{name}: a paste that fits brought a message")
            print(f"{name}: the middle button's paste went in, {LIMIT} characters")
            continue
        box = poll(f"{name}: the message", lambda: alert(app), timeout=20)
        texts = [c.name for c in pyatspi.findAllDescendants(box, lambda c: c.getRole() == pyatspi.ROLE_LABEL and c.name)]
        if "Enter Numbers Only" not in texts:
            raise CheckFailed(f"{name}: the message says {texts}, not 'Enter Numbers Only'")
        run("xdotool", "key", "Return")
        poll(f"{name}: the message to close", lambda: alert(app) is None)
        poll(f"{name}: the focus back in the size", lambda: (f := focused(window)) and f.name == "Subject Size")
        if text_of(size) != kept:
            raise CheckFailed(f"{name}: the size holds {len(text_of(size))} characters, not {kept!r}")
        print(f"{name}: refused with 'Enter Numbers Only', the size still {kept!r}")


if __name__ == "__main__":
    sys.exit(main_of(__doc__, (check, None)))
