#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The installed program on a desktop, as its user meets it.

    desktop.py [PROGRAM]

Run on an X server (DISPLAY) inside a session bus of its own. Starts
openbox and PROGRAM (/usr/bin/pelvaro), and, by real keys (XTEST, via
xdotool): Alt+C and M open the Model window; 10 goes into the subject size,
meters stay chosen, Tab twice reaches the scale box, 72 goes in and Alt+C
computes. The result lines, read through AT-SPI as a screen reader reads
them, must say "0.14 meters" and "13.89 centimeters". Exit status 0 when
all holds, 1 when not; what the program and the window manager printed is
shown on a failure.
"""

import os
import subprocess
import sys
import tempfile
import time

# Qt joins the accessibility bus only when asked, or when a screen reader runs.
os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

import pyatspi  # noqa: E402


class Failed(Exception):
    pass


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=30).stdout


def key(*keys):
    run("xdotool", "key", "--clearmodifiers", *keys)


def type_text(text):
    run("xdotool", "type", "--delay", "30", "--", text)


def poll(what, probe, timeout=20.0):
    """probe's first true answer; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except (subprocess.CalledProcessError, subprocess.TimeoutExpired):
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failed(f"timed out waiting for {what}")
        time.sleep(0.05)


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def focused(window):
    for child in descendants(window):
        if child.getState().contains(pyatspi.STATE_FOCUSED) and child.getRole() != pyatspi.ROLE_FRAME:
            return child
    return None


def frame_of_program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == "Pelvaro" and window.getRole() == pyatspi.ROLE_FRAME:
                return window
    return None


def model_window(frame):
    for child in descendants(frame):
        if child.name == "Model" and child.getRole() == pyatspi.ROLE_FRAME and showing(child):
            return child
    return None


def result_lines(window):
    """The result labels, larger unit first, told by their descriptions."""
    lines = {}
    for child in descendants(window):
        if child.getRole() == pyatspi.ROLE_LABEL:
            kind = child.description.split(":")[0]
            if kind in ("Result in the larger unit", "Result in the smaller unit"):
                lines[kind] = child.name
    return [lines.get("Result in the larger unit"), lines.get("Result in the smaller unit")]


def program_windows():
    """The program's mapped X windows: the frame, and a menu while one is up."""
    try:
        return run("xdotool", "search", "--onlyvisible", "--class", "^Pelvaro$").split()
    except subprocess.CalledProcessError:
        return []


def focus_named(window, name):
    return poll(f"the focus in {name!r}", lambda: (f := focused(window)) is not None and f.name == name and f)


def text_of(node):
    return node.queryText().getText(0, -1)


def model_ten_meters_at_72():
    frame = poll("the program's frame on the accessibility bus", frame_of_program, timeout=60)
    window_id = poll("the frame to be mapped", lambda: run("xdotool", "search", "--onlyvisible", "--name", "^Pelvaro$").split())[0]
    poll("the frame to be active", lambda: run("xdotool", "getactivewindow").strip() == window_id)
    # Alt+C opens the Calculate menu, M its Model command; a key pressed
    # before the menu was up is pressed again.
    for _ in range(3):
        key("alt+c")
        try:
            poll("the Calculate menu", lambda: len(program_windows()) == 2, timeout=5)
            break
        except Failed:
            key("Escape")
    else:
        raise Failed("Alt+C opened no Calculate menu")
    key("m")
    window = poll("the Model window", lambda: model_window(frame))
    size = focus_named(window, "Subject Size")
    type_text("10")
    poll("10 in the subject size", lambda: text_of(size) == "10", timeout=5)
    key("Tab")
    unit = poll("the focus on the unit buttons", lambda: (f := focused(window)) is not None and f is not size and f)
    if unit.name != "meters" or not unit.getState().contains(pyatspi.STATE_CHECKED):
        raise Failed(f"after the size, Tab reached {unit.name!r} ({unit.getRoleName()}), not the chosen meters")
    key("Tab")
    scale = focus_named(window, "Model Scale")
    type_text("72")
    poll("72 in the scale box", lambda: text_of(scale) == "72", timeout=5)
    key("alt+c")
    want = ["0.14 meters", "13.89 centimeters"]
    try:
        got = poll(f"the results {want}", lambda: (lines := result_lines(window)) == want and lines, timeout=10)
    except Failed:
        raise Failed(f"the result lines read {result_lines(window)}, not {want}") from None
    print(f"Model: 10 meters at 1/72 computed by keys: {got[0]}, {got[1]}")


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "/usr/bin/pelvaro"
    log = tempfile.TemporaryFile(mode="w+")
    processes = []
    status = 0
    try:
        processes.append(subprocess.Popen(["openbox", "--sm-disable"], stdout=log, stderr=log))
        poll("the window manager", lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        env.pop("QT_STYLE_OVERRIDE", None)
        processes.append(subprocess.Popen([program], env=env, stdout=log, stderr=log))
        model_ten_meters_at_72()
        if processes[-1].poll() is not None:
            raise Failed(f"the program ended with status {processes[-1].returncode}")
    except (Failed, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
        print(f"FAIL: {failure}")
        status = 1
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    if status:
        log.seek(0)
        print("What the program and the window manager printed:\n" + log.read())
    return status


if __name__ == "__main__":
    sys.exit(main())
