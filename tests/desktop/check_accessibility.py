#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The program as a screen reader meets it: under Xvfb and openbox, with the
session's accessibility bus, read through AT-SPI (Debian's pyatspi) and driven
by real keys and clicks (XTEST, via xdotool).

    check_accessibility.py PROGRAM

Opens each calculator from the menu by its access keys, computes once and
fails one check in each, and reads what a screen reader would say: the
result captions, the alert's text, where the focus went and what is
selected. Then presses About > Instructions through its accessibility action
and finds the window by its title. Last, in a German locale, the keypad's
decimal key types a comma, and in an Arabic locale its own digits are typed
and shown. Run it inside a
private session bus (dbus-run-session). Exit status 0 when all holds.
"""

import sys

from check_desktop import CheckFailed, poll, run, visible_window
# Readies the session's accessibility bus before pyatspi loads.
from screen_reader import WINDOW_ROLES, application, descendants, do_steps, focused, has_state, main_of, named, \
    open_by_keys, open_model, press_menu, result_lines, selection, text_of, top_level

import pyatspi  # noqa: E402

# One row a calculator. `steps` are what the user does, in order:
#   ("type", text)      real keystrokes into the focused control
#   ("key", keys)       a real key press, e.g. "alt+m"
#   ("click", name)     a real click on the control of that accessible name
# `results` are the accessible names the result lines must then have.
# `failure` is a second run of steps ending in a failed check: the alert's
# text, the name of the control that then has the focus and whether its
# whole text is selected.
CALCULATORS = [
    {"window": "Model", "letter": "m", "first": "Subject Size",
     "steps": [("type", "40"), ("key", "Tab"), ("key", "Down"), ("key", "Down"),
               ("key", "alt+m"), ("type", "48"), ("key", "alt+d"), ("key", "alt+c")],
     "checked": {"feet": True, "Display result in metric": False}, "results": ["0.83 feet", "10 inches"],
     "failure": [("key", "alt+s"), ("key", "ctrl+a"), ("type", "12abc"), ("key", "alt+c")],
     "alert": "Enter Numbers Only", "focus": "Subject Size", "selected": "12abc"},
    {"window": "Subject", "letter": "u", "first": "Model Size",
     "steps": [("type", "1"), ("click", "feet"), ("key", "alt+m"), ("type", "72"), ("key", "alt+c")],
     "checked": {"feet": True, "Display result in metric": True}, "results": ["21.95 meters", "2194.56 centimeters"],
     "failure": [("key", "alt+m"), ("key", "ctrl+a"), ("key", "BackSpace"), ("key", "alt+c")],
     "alert": "Enter the Model's Scale", "focus": "Model Scale", "selected": ""},
    {"window": "Scale", "letter": "s", "first": "Model Size",
     "steps": [("type", "25"), ("click", "centimeters"), ("key", "alt+u"), ("type", "1.8"),
               ("key", "alt+r"), ("key", "alt+c")],
     "checked": {"centimeters": True, "Round scale to whole number": False}, "results": ["1/7.2"],
     "failure": [("key", "alt+u"), ("key", "ctrl+a"), ("type", "1,8"), ("key", "alt+c")],
     "alert": "Enter Numbers Only", "focus": "Subject Size", "selected": "1,8"},
    {"window": "Scale Conversion", "letter": "o", "first": "Current Value",
     "steps": [("type", "10"), ("key", "alt+r"), ("type", "72"), ("key", "Tab"), ("type", "48"),
               ("key", "alt+d"), ("key", "alt+c")],
     "checked": {"meters": True, "Display result in metric": False}, "results": ["49.21 feet", "590.55 inches"],
     "failure": [("key", "alt+u"), ("key", "ctrl+a"), ("type", "-10"), ("key", "alt+c")],
     "alert": "Cannot compute negative sizes", "focus": None, "selected": None},
]


def check_calculator(desktop, app, frame, row, first):
    open_by_keys(desktop, row["letter"], first)
    window = poll(f"the {row['window']} window", lambda: named(frame, row["window"], pyatspi.ROLE_FRAME))
    entry = poll(f"the focus in {row['first']!r}", lambda: (f := focused(window)) and f.name == row["first"] and f)
    print(f"{row['window']}: opened, the focus in {entry.name!r}")

    do_steps(window, row["steps"])
    for name, checked in row["checked"].items():
        control = poll(f"the control {name!r}", lambda: named(window, name))
        if has_state(control, pyatspi.STATE_CHECKED) != checked:
            raise CheckFailed(f"{row['window']}: {name!r} is {'not ' if checked else ''}checked")
    lines = result_lines(window)
    shown = poll(f"the results {row['results']}", lambda: [c.name for c in lines] == row["results"] and [c.name for c in lines],
                 timeout=5)
    print(f"{row['window']}: results read {shown}")

    do_steps(window, row["failure"])
    alert = poll("the alert", lambda: top_level(app, "Pelvaro", {pyatspi.ROLE_ALERT}))
    texts = [c.name for c in descendants(alert) if c.getRole() == pyatspi.ROLE_LABEL and c.name]
    if row["alert"] not in texts:
        raise CheckFailed(f"{row['window']}: the alert says {texts}, not {row['alert']!r}")
    run("xdotool", "key", "Return")
    poll("the alert to close", lambda: top_level(app, "Pelvaro", {pyatspi.ROLE_ALERT}) is None)
    if row["focus"] is None:
        # A negative size resets the window: every entry and result empty.
        poll("every entry emptied", lambda: all(c.queryText().characterCount == 0 for c in descendants(window)
                                                if c.getRole() == pyatspi.ROLE_TEXT))
        poll("the results emptied", lambda: not any(c.name for c in result_lines(window)))
        print(f"{row['window']}: the alert read {row['alert']!r}, the window reset")
    else:
        control = poll(f"the focus back in {row['focus']!r}",
                       lambda: (f := focused(window)) and f.name == row["focus"] and f)
        selected = selection(control)
        if selected != row["selected"]:
            raise CheckFailed(f"{row['window']}: {selected!r} is selected in {row['focus']!r}, not {row['selected']!r}")
        print(f"{row['window']}: the alert read {row['alert']!r}, the focus in {control.name!r}, {selected!r} selected")

    # The same command again only brings the window forward: the focus where
    # it was, the results as they were.
    shown = [c.name for c in result_lines(window)]
    open_by_keys(desktop, row["letter"], False)
    control = poll("the focus back in the window", lambda: focused(window))
    if row["focus"] is not None and control.name != row["focus"]:
        raise CheckFailed(f"{row['window']}: opened again, the focus is in {control.name!r}, not {row['focus']!r}")
    if [c.name for c in result_lines(window)] != shown:
        raise CheckFailed(f"{row['window']}: opened again, the results changed from {shown}")
    print(f"{row['window']}: opened again, the focus in {control.name!r}, the results kept")


def check_instructions(app, frame):
    press_menu(frame, "About", "Instructions")
    try:
        window = poll("the Instructions window", lambda: top_level(app, "Pelvaro - Instructions", WINDOW_ROLES))
    except CheckFailed:
        seen = [(w.getRoleName(), w.name) for w in app if w is not None]
        raise CheckFailed(f"no window titled 'Pelvaro - Instructions'; the program shows {seen}") from None
    text = poll("the help text", lambda: named(window, "How to use Pelvaro", pyatspi.ROLE_TEXT))
    if not text.queryText().getText(0, 9) == "Menu Bar:":
        raise CheckFailed("the help text does not begin with 'Menu Bar:'")
    print(f"Instructions: a {window.getRoleName()} titled {window.name!r}, its text box {text.name!r}")


def check_keypad_in_a_comma_locale(desktop):
    """The keypad's decimal key of a US keyboard, in a German locale, types
    the comma that the entries read; the result is written with one too."""
    _, _, window, size = open_model(desktop)
    do_steps(window, [("type", "1"), ("key", "KP_Decimal"), ("type", "5"), ("key", "alt+m"), ("type", "1"),
                      ("key", "alt+c")])
    typed = text_of(size)
    if typed != "1,5":
        raise CheckFailed(f"the keypad typed {typed!r} in a German locale, not '1,5'")
    want = ["1,5 meters", "150 centimeters"]
    poll(f"the results {want}", lambda: [c.name for c in result_lines(window)] == want, timeout=5)
    print(f"Model, German locale: the keypad typed {typed!r}, results read {want}")


def check_own_digits_in_an_arabic_locale(desktop):
    """Arabic-Indic digits and the Arabic decimal separator, typed as real
    keys in an Arabic locale, read as 12.5 meters; the result comes back in
    the same digits and separator. Then Alt+D and Alt+C with no pause
    between them: the result follows the new display choice."""
    app, _, window, size = open_model(desktop)
    # xdotool types a letter no key has by mapping a spare key to it for a
    # moment; on a busy machine a letter is sometimes lost on the way, so a
    # wrong text is typed again.
    for attempt in range(3):
        do_steps(window, [("key", "ctrl+a"), ("key", "Delete"), ("type", "\u0661\u0662\u066b\u0665")])
        typed = text_of(size)
        if typed == "\u0661\u0662\u066b\u0665":
            break
    else:
        raise CheckFailed(f"the keys typed {typed!r} in an Arabic locale")
    do_steps(window, [("key", "alt+m"), ("type", "\u0667\u0662"), ("key", "alt+c")])
    want = ["\u0660\u066b\u0661\u0667 meters", "\u0661\u0667\u066b\u0663\u0666 centimeters"]
    poll(f"the results {want}", lambda: [c.name for c in result_lines(window)] == want, timeout=5)
    print(f"Model, Arabic locale: typed {typed!r}, results read {want}")
    run("xdotool", "key", "--clearmodifiers", "--delay", "0", "alt+d", "alt+c")
    want = ["\u0660\u066b\u0665\u0667 feet", "\u0666\u066b\u0668\u0664 inches"]
    poll(f"the results {want}", lambda: [c.name for c in result_lines(window)] == want, timeout=5)
    print(f"Model, Alt+D Alt+C with no delay: results read {want}")
    # Reset and at once the next entries: a Reset that came late would
    # empty them, and the computation would ask for the size instead.
    run("xdotool", "key", "--clearmodifiers", "--delay", "0", "alt+s", "alt+e")
    run("xdotool", "type", "--delay", "0", "10")
    run("xdotool", "key", "--clearmodifiers", "--delay", "0", "alt+m")
    run("xdotool", "type", "--delay", "0", "72")
    run("xdotool", "key", "--clearmodifiers", "--delay", "0", "alt+c")
    want = ["\u0660\u066b\u0661\u0664 meters", "\u0661\u0663\u066b\u0668\u0669 centimeters"]
    poll(f"the results {want}", lambda: [c.name for c in result_lines(window)] == want, timeout=5)
    if top_level(app, "Pelvaro", {pyatspi.ROLE_ALERT}) is not None:
        raise CheckFailed("a message came up after Reset and fast typing")
    print(f"Model, Alt+E then 10, Alt+M, 72, Alt+C with no delay: results read {want}")


def check(desktop):
    poll("the frame to be mapped", lambda: visible_window("Pelvaro"))
    app = poll("the program on the accessibility bus", application, timeout=20)
    # What a screen reader announces as the program's name.
    if app.name != "Pelvaro":
        raise CheckFailed(f"the program is named {app.name!r} on the accessibility bus, not 'Pelvaro'")
    frame = top_level(app, "Pelvaro", WINDOW_ROLES)
    if frame is None:
        raise CheckFailed("the frame is not a window on the accessibility bus")
    for index, row in enumerate(CALCULATORS):
        check_calculator(desktop, app, frame, row, index == 0)
    check_instructions(app, frame)
    if not desktop.program_alive():
        raise CheckFailed("the program ended")


def main():
    return main_of(__doc__, (check, None), (check_keypad_in_a_comma_locale, "de_DE.UTF-8"),
                   (check_own_digits_in_an_arabic_locale, "ar_EG.UTF-8"))


if __name__ == "__main__":
    sys.exit(main())
