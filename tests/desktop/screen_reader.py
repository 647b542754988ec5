#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What the desktop checks that read the program through AT-SPI share: the
session's accessibility bus, readied before pyatspi loads, the lookups a
screen reader makes, real keys and clicks (XTEST, via xdotool), and the
main of a check that runs on desktops of its own."""

import atexit
import os
import shutil
import signal
import subprocess
import sys
import tempfile

from check_desktop import CheckFailed, Desktop, menu_opened, poll, run, visible_window

# Qt joins the accessibility bus only when asked, or when a screen reader runs.
os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
# The bus's launcher, started by this session's bus, keeps its socket under
# XDG_RUNTIME_DIR: without one of its own, every run on the machine would
# share ~/.cache/at-spi/bus. Set before pyatspi asks for the bus.
RUNTIME = tempfile.mkdtemp(prefix="pelvaro-a11y-")
atexit.register(shutil.rmtree, RUNTIME, True)
os.environ["XDG_RUNTIME_DIR"] = RUNTIME
run("dbus-update-activation-environment", "XDG_RUNTIME_DIR")

import pyatspi  # noqa: E402

WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG}


def descendants(node):
    """Every accessible below `node`, depth first."""
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def has_state(node, state):
    return node.getState().contains(state)


def named(node, name, role=None):
    """The showing descendant of `node` with that name (and role), or None."""
    for child in descendants(node):
        if child.name == name and (role is None or child.getRole() == role) and has_state(child, pyatspi.STATE_SHOWING):
            return child
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and any(w is not None and w.name == "Pelvaro" for w in app):
            return app
    return None


def top_level(app, name, roles):
    for window in app:
        if window is not None and window.name == name and window.getRole() in roles:
            return window
    return None


def focused(node):
    for child in descendants(node):
        if has_state(child, pyatspi.STATE_FOCUSED) and child.getRole() != pyatspi.ROLE_FRAME:
            return child
    return None


def selection(node):
    """The selected text of a text control, "" when nothing is."""
    text = node.queryText()
    if text.getNSelections() == 0:
        return ""
    start, end = text.getSelection(0)
    return text.getText(start, end)


def result_lines(window):
    """The labels that show a result, told by their descriptions: their fixed
    words, and after a colon what a result adds."""
    return [c for c in descendants(window) if c.getRole() == pyatspi.ROLE_LABEL
            and c.description.split(":")[0] in ("Result in the larger unit", "Result in the smaller unit", "Scale answer")]


def press_menu(frame, menu, command):
    """Presses a menu command by its accessibility action, as a screen
    reader user would from the menu bar."""
    bar = next(c for c in frame if c is not None and c.getRole() == pyatspi.ROLE_MENU_BAR)
    title = next(c for c in bar if c.name == menu)
    item = named_any(title, command, pyatspi.ROLE_MENU_ITEM)
    action = item.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise CheckFailed(f"the menu item {command} offers {names}, no Press")
    action.doAction(names.index("Press"))


def named_any(node, name, role):
    for child in descendants(node):
        if child.name == name and child.getRole() == role:
            return child
    raise CheckFailed(f"no {pyatspi.Role(role)} named {name!r} under {node.name!r}")


def do_steps(window, steps):
    for kind, value in steps:
        if kind == "type":
            run("xdotool", "type", "--delay", "30", "--", value)
        elif kind == "key":
            run("xdotool", "key", "--clearmodifiers", value)
        else:
            target = poll(f"the control {value!r}", lambda: named(window, value))
            extents = target.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            run("xdotool", "mousemove", "--sync", str(extents.x + extents.width // 2),
                str(extents.y + extents.height // 2), "click", "1")


def open_by_keys(desktop, letter, first):
    """Calculate > the row's command by its access keys: Alt+C from the bare
    frame, F10 and C over a calculator, whose button keeps Alt+C."""
    if first:
        run("xdotool", "key", "--clearmodifiers", "alt+c")
    else:
        run("xdotool", "key", "--clearmodifiers", "F10")
        run("xdotool", "key", "c")
    if not menu_opened(desktop):
        raise CheckFailed("the Calculate menu did not open")
    run("xdotool", "key", letter)


def text_of(node):
    return node.queryText().getText(0, -1)


def open_model(desktop):
    """The program on the bus, its frame, and the Model window opened by
    its access keys with the focus in the size: (app, frame, window, size)."""
    poll("the frame to be mapped", lambda: visible_window("Pelvaro"))
    app = poll("the program on the accessibility bus", application, timeout=20)
    frame = top_level(app, "Pelvaro", WINDOW_ROLES)
    open_by_keys(desktop, "m", True)
    window = poll("the Model window", lambda: named(frame, "Model", pyatspi.ROLE_FRAME))
    size = poll("the focus in the size", lambda: (f := focused(window)) and f.name == "Subject Size" and f)
    return app, frame, window, size


def report_failures(body):
    """Runs `body` and returns its status; a failed check or command is
    printed, status 1."""
    try:
        return body()
    except CheckFailed as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    except subprocess.CalledProcessError as failure:
        print(f"FAIL: {failure}: {failure.stderr}", file=sys.stderr)
        return 1


def main_of(doc, *runs):
    """The main of a check of PROGRAM, its one argument: each run, a check
    and the locale it wants (or None), on a desktop of its own."""
    if len(sys.argv) != 2:
        print(doc, file=sys.stderr)
        return 2
    # A timeout's SIGTERM still stops the X server and the program.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))

    def body():
        for check, locale in runs:
            with Desktop(sys.argv[1], "", {"LC_ALL": locale} if locale else None) as desktop:
                check(desktop)
        return 0
    return report_failures(body)
