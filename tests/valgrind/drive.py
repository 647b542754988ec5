#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real program under memcheck, as a user meets it: on Xvfb and openbox,
with the session's accessibility bus and Qt's bridge to it on, driven by
real keys (XTEST, via xdotool).

    drive.py PROGRAM SUPPRESSIONS LOG [VALGRIND OPTION...]

Opens each calculator by Calculate and its access key, computes once by
keys alone, reads the result lines through AT-SPI, closes the calculator
(Ctrl+F4), and at the end leaves by File > Exit. Every step waits for the
state it leads to, with a bound only for failing. Run it inside a private
session bus (dbus-run-session). Exit status 0 when the program did all of
it and ended by itself with memcheck's exit status 0.
"""

import os
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))

from check_desktop import CheckFailed, Desktop, poll, run  # noqa: E402
# Sets up the session's accessibility bus and Qt's bridge before pyatspi loads.
from screen_reader import (WINDOW_ROLES, application, descendants, focused, has_state,  # noqa: E402
                           named, report_failures, result_lines, top_level)

import pyatspi  # noqa: E402

# Memcheck runs the program some thirty times slower: bounds to match.
BOUND = 120.0

# Calculate's access key, the window's title, the control that first has the
# focus, the keys of one computation and the result lines they give. A check
# box's access key is followed by the state to wait for: Qt presses the box
# by a timer, which a key typed at once would overtake.
METRIC, WHOLE = "Display result in metric", "Round scale to whole number"
CALCULATORS = [
    ("m", "Model", "Subject Size",
     ["40", "Tab", "Down", "Down", "alt+m", "48", ("alt+d", METRIC, False), "alt+c"], ["0.83 feet", "10 inches"]),
    ("u", "Subject", "Model Size",
     ["1", "Tab", "Down", "Down", "alt+m", "72", "alt+c"], ["21.95 meters", "2194.56 centimeters"]),
    ("s", "Scale", "Model Size",
     ["25", "Tab", "Down", "alt+u", "1.8", ("alt+r", WHOLE, False), "alt+c"], ["1/7.2"]),
    ("o", "Scale Conversion", "Current Value",
     ["10", "alt+r", "72", "Tab", "48", ("alt+d", METRIC, False), "alt+c"], ["49.21 feet", "590.55 inches"]),
]

KEYS = {"Tab", "Down", "Up", "Return", "Escape", "BackSpace"}


def press(step):
    """A key chord ("alt+m", "Tab") pressed, or a text typed."""
    if "+" in step or step in KEYS:
        run("xdotool", "key", "--clearmodifiers", step)
    else:
        run("xdotool", "type", "--delay", "30", "--", step)


def menu_item_showing(app, name):
    return any(c.name == name and c.getRole() == pyatspi.ROLE_MENU_ITEM and has_state(c, pyatspi.STATE_SHOWING)
               for c in descendants(app))


def choose(app, menu_key, item, letter):
    """A menu opened by its access key, and once its items show, one of
    them by its letter."""
    press(menu_key)
    poll(f"the menu that holds {item!r}", lambda: menu_item_showing(app, item), timeout=BOUND)
    press(letter)


def compute(app, frame, letter, title, first, steps, results):
    choose(app, "alt+c", title, letter)
    window = poll(f"the {title} window", lambda: named(frame, title, pyatspi.ROLE_FRAME), timeout=BOUND)
    poll(f"the focus in {first!r}", lambda: (f := focused(window)) and f.name == first, timeout=BOUND)
    for step in steps:
        if isinstance(step, tuple):
            keys, box, checked = step
            press(keys)
            poll(f"{box!r} {'' if checked else 'un'}checked",
                 lambda: (c := named(window, box)) and has_state(c, pyatspi.STATE_CHECKED) == checked, timeout=BOUND)
        else:
            press(step)
    try:
        poll(f"the results {results}", lambda: [c.name for c in result_lines(window)] == results, timeout=BOUND)
    except CheckFailed:
        entries = [(c.name, c.queryText().getText(0, -1)) for c in descendants(window) if c.getRole() == pyatspi.ROLE_TEXT]
        raise CheckFailed(f"{title}: the results read {[c.name for c in result_lines(window)]}, not {results}, "
                          f"with the entries {entries}") from None
    print(f"{title}: the results read {results}", flush=True)
    press("ctrl+F4")
    poll(f"the {title} window to close", lambda: named(frame, title, pyatspi.ROLE_FRAME) is None, timeout=BOUND)


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    program, suppressions, log = (os.path.abspath(a) for a in sys.argv[1:4])
    # A timeout's SIGTERM still stops the X server and the program.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    with tempfile.TemporaryDirectory(prefix="pelvaro-memcheck-") as tmp:
        # The desktop starts one program by its path: memcheck's, around it.
        wrapper = os.path.join(tmp, "pelvaro-under-memcheck")
        command = ["valgrind", "--tool=memcheck", "--error-exitcode=1", "--errors-for-leak-kinds=definite",
                   "--leak-check=full", "--show-leak-kinds=definite", "--num-callers=40",
                   f"--suppressions={suppressions}", "--gen-suppressions=all", f"--log-file={log}",
                   *sys.argv[4:], program]
        with open(wrapper, "w") as f:
            f.write("#!/bin/sh\nexec " + " ".join(f"'{a}'" for a in command) + "\n")
        os.chmod(wrapper, 0o755)

        def drive():
            with Desktop(wrapper, "") as desktop:
                app = poll("the program on the accessibility bus", application, timeout=BOUND)
                frame = poll("the frame", lambda: top_level(app, "Pelvaro", WINDOW_ROLES), timeout=BOUND)
                for row in CALCULATORS:
                    compute(app, frame, *row)
                choose(app, "alt+f", "Exit", "x")
                try:
                    status = desktop.processes[-1].wait(timeout=BOUND)
                except subprocess.TimeoutExpired:
                    raise CheckFailed("File > Exit did not end the program") from None
                print(f"File > Exit: the program ended, memcheck's status {status}", flush=True)
                return 0 if status == 0 else 1
        return report_failures(drive)


if __name__ == "__main__":
    sys.exit(main())
