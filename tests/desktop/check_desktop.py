#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What only a real desktop shows: the program under Xvfb and openbox, read
through the X tools and driven by real key events (XTEST, via xdotool).

    check_desktop.py PROGRAM CHECK [STYLE]

CHECK is one of:
  centring      the frame stands centred by its outer size, decorations
                (_NET_FRAME_EXTENTS) included, from the moment it is mapped
  centring-no-wm  with no window manager, the frame is created where it
                stands centred, and never moves
  instructions  About > Instructions, typed, leaves the Instructions window
                active and holding the keyboard, the first time as later
  focus         after a Reset that hides the focused scale box (Subject,
                a negative size, the message box closed by Enter) a typed
                key lands in a control
  paste         a text pasted from the X clipboard with a trailing line
                break reads as the box shows it
  f10           F10 reaches the menus as a lone Alt does, keys sent with no
                delay: it lights File where the eye sees it and Right moves
                the light; Right, Down, Return opens Model; Escape gives the
                keyboard back; C, M opens Model; Left wraps to About
  above         the Instructions window, owned by the frame, stays above it
                when the frame is maximised and clicked
  small         on a 1024x600 screen at scale factor 2 and on a 640x480
                screen, the frame's and the Instructions window's title bars
                start on the screen
  centring-scaled  centring at a scale factor of 2 (QT_SCALE_FACTOR), the
                window manager's extents in device pixels
  dark          under GTK's dark Adwaita theme, a screenshot of the
                Instructions text shows ink of at least 4.5:1 on its grey
                (PELVARO_SCREENSHOTS=DIR keeps the screenshot there)
Each run starts its own X server and window manager (none for
centring-no-wm) and stops them, even on failure. Exit status 0 when the check holds, 1 when it does not.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

SCREEN = (1280, 1024)
DESKTOP_SH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib", "desktop.sh")


class CheckFailed(Exception):
    pass


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def poll(what, probe, timeout=10.0, interval=0.02):
    """Calls probe until it returns something true; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except subprocess.CalledProcessError:
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise CheckFailed(f"timed out waiting for {what}")
        time.sleep(interval)


class Desktop:
    """An X server of its own (-displayfd, so parallel runs never collide)
    with openbox, and the program started in it."""

    def __init__(self, program, style, environment=None, screen=SCREEN, window_manager=True):
        self.program = program
        self.window_manager = window_manager
        self.style = style
        self.screen = screen
        self.environment = environment or {}  # for the program, over the defaults
        self.processes = []

    def __enter__(self):
        # A with-block's exit does not run when its entry fails: a server
        # already started would outlive the check.
        try:
            return self.start()
        except BaseException:
            self.__exit__(None, None, None)
            raise

    def start(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="pelvaro-desktop-")
        # The project's one desktop fixture, Xvfb and openbox, kept until stopped.
        server = subprocess.Popen(["bash", DESKTOP_SH, "serve", f"{self.screen[0]}x{self.screen[1]}"]
                                  + ([] if self.window_manager else ["--no-wm"]),
                                  stdout=subprocess.PIPE, text=True)
        self.processes.append(server)
        display = server.stdout.readline().strip()
        if not display:
            raise CheckFailed("the desktop did not start")
        os.environ["DISPLAY"] = display
        runtime = os.path.join(self.tmp.name, "runtime")
        os.mkdir(runtime, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        # Every map and move of a top-level window, from before the program
        # starts; the recorder is listening once a change of the root's
        # properties reaches its log.
        self.events_path = os.path.join(self.tmp.name, "structure-events")
        with open(self.events_path, "w") as events:
            self.recorder = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure",
                                              "-event", "property"],
                                             stdout=events, stderr=subprocess.DEVNULL)
        self.processes.append(self.recorder)

        def recording():
            run("xprop", "-root", "-f", "_PELVARO_PROBE", "8s", "-set", "_PELVARO_PROBE", "1")
            return "_PELVARO_PROBE" in self.structure_events()
        poll("the event recorder", recording)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        env.pop("QT_STYLE_OVERRIDE", None)
        if self.style:
            env["QT_STYLE_OVERRIDE"] = self.style
        env.update(self.environment)
        self.processes.append(subprocess.Popen([self.program], env=env, stdout=subprocess.DEVNULL))
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if hasattr(self, "tmp"):
            self.tmp.cleanup()
        return False

    def structure_events(self):
        with open(self.events_path) as events:
            return events.read()

    def program_alive(self):
        return self.processes[-1].poll() is None


def visible_window(name):
    """The id of the mapped window titled exactly `name`, or None."""
    ids = run("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(name)}$").split()
    return ids[0] if ids else None


def frame_extents(window):
    """left, right, top, bottom as the window manager reports them, or None."""
    match = re.search(r"= (\d+), (\d+), (\d+), (\d+)", run("xprop", "-id", window, "_NET_FRAME_EXTENTS"))
    return tuple(int(n) for n in match.groups()) if match else None


def client_geometry(window):
    info = run("xwininfo", "-id", window)
    value = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
    return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"))


def outer_rect(window, extents=None):
    left, right, top, bottom = extents or frame_extents(window)
    x, y, width, height = client_geometry(window)
    return (x - left, y - top, width + left + right, height + top + bottom)


def active_window():
    return run("xdotool", "getactivewindow").strip()


def focus_window():
    return run("xdotool", "getwindowfocus").strip()


def top_level_ancestor(window):
    """The child of the root window that holds `window`: the window
    manager's frame around it."""
    while True:
        tree = run("xwininfo", "-id", window, "-tree")
        root = re.search(r"Root window id: (0x[0-9a-f]+)", tree).group(1)
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1)
        if parent == root:
            return window
        window = parent


def places_once_mapped(events, window, from_creation=False):
    """Where `window` stood when it was mapped and everywhere it went after
    (or from its creation on), as the root window's structure events tell."""
    place, mapped, places = None, False, []
    for block in events.split("\n\n"):
        if block.startswith("ConfigureNotify") or block.startswith("CreateNotify"):
            match = re.search(rf"window {window}, \((-?\d+),(-?\d+)\)", block)
            if match:
                place = (int(match.group(1)), int(match.group(2)))
                if mapped or from_creation:
                    places.append(place)
        elif block.startswith("MapNotify") and re.search(rf"window {window},", block) and not mapped:
            mapped = True
            if not from_creation:
                places.append(place)
    if not mapped:
        raise CheckFailed(f"the event recorder saw no map of {window}")
    return places


def check_centring(desktop):
    client = poll("the frame to be mapped", lambda: visible_window("Pelvaro"))
    # Nothing puts decorations around it without a window manager.
    extents = poll("the frame extents", lambda: frame_extents(client)) if desktop.window_manager else (0, 0, 0, 0)
    frame = "0x%x" % int(top_level_ancestor(hex(int(client))), 16)
    poll("the frame's map in the event log", lambda: f"window {frame}," in "".join(
        block for block in desktop.structure_events().split("\n\n") if block.startswith("MapNotify")))
    x, y, width, height = outer_rect(client, extents)
    want_x, want_y = (SCREEN[0] - width) / 2, (SCREEN[1] - height) / 2
    print(f"outer {width}x{height} at {x},{y}; centred is {want_x},{want_y}; extents {extents}")
    if abs(x - want_x) > 1 or abs(y - want_y) > 1:
        raise CheckFailed(f"the frame's outer rectangle is at {x},{y}, not at {want_x},{want_y}")
    # Shown in one place only: it never appears elsewhere first and jumps;
    # with no window manager it is made where it stays.
    places = places_once_mapped(desktop.structure_events(), frame, from_creation=not desktop.window_manager)
    if any(place != (x, y) for place in places):
        raise CheckFailed(f"the frame moved after it was {'mapped' if desktop.window_manager else 'made'}: {places}")


def check_instructions(desktop):
    frame = poll("the frame to be mapped", lambda: visible_window("Pelvaro"))
    poll("the frame to be active", lambda: active_window() == frame)

    def open_instructions(time_round):
        try:
            window = open_instructions_by_menu(desktop)
        except CheckFailed:
            raise CheckFailed(f"{time_round}: About > Instructions did not open the window")
        try:
            poll("the Instructions window to be active", lambda: active_window() == window, timeout=3)
        except CheckFailed:
            raise CheckFailed(f"{time_round}: the Instructions window opened inactive; "
                              f"the active window is {active_window()}, the frame is {frame}")
        # The keys go where the window manager says the activity is.
        poll("the keyboard focus", lambda: focus_window() == window, timeout=3)
        return window

    instructions = open_instructions("first opening")
    # Back to the frame, and again: the window already open comes forward.
    run("xdotool", "windowactivate", "--sync", frame)
    poll("the frame to be active again", lambda: active_window() == frame)
    if open_instructions("second opening") != instructions:
        raise CheckFailed("a second Instructions window opened")
    if not desktop.program_alive():
        raise CheckFailed("the program ended")
    print("the Instructions window was active both times")


def menu_opened(desktop):
    """Waits for a menu of the program to be up (a visible window that the
    window manager does not frame); False if none came."""
    def menu():
        for window in run("xdotool", "search", "--onlyvisible", "--pid", str(desktop.processes[-1].pid)).split():
            if "Override Redirect State: yes" in run("xwininfo", "-id", window):
                return True
        return False
    try:
        return poll("a menu to open", menu, timeout=3)
    except CheckFailed:
        return False


def open_instructions_by_menu(desktop):
    for _ in range(3):
        run("xdotool", "key", "--clearmodifiers", "alt+a")
        if not menu_opened(desktop):
            continue
        run("xdotool", "key", "i")
        try:
            return poll("the Instructions window", lambda: visible_window("Pelvaro - Instructions"), timeout=3)
        except CheckFailed:
            run("xdotool", "key", "Escape", "Escape")
    raise CheckFailed("About > Instructions did not open the window")


def stacking():
    """The managed windows from bottom to top, as the window manager says."""
    line = run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
    return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", line)]


def check_above(desktop):
    frame = poll("the frame to be mapped", lambda: visible_window("Pelvaro"))
    poll("the frame to be active", lambda: active_window() == frame)
    instructions = open_instructions_by_menu(desktop)
    transient = run("xprop", "-id", instructions, "WM_TRANSIENT_FOR")
    if int(frame) not in [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", transient)]:
        raise CheckFailed(f"the Instructions window is not owned by the frame: {transient.strip()}")
    run("wmctrl", "-i", "-r", frame, "-b", "add,maximized_vert,maximized_horz")
    poll("the frame to be maximised", lambda: "_NET_WM_STATE_MAXIMIZED_HORZ" in run("xprop", "-id", frame, "_NET_WM_STATE"))
    for round in range(2):
        x, y, width, height = client_geometry(frame)
        run("xdotool", "mousemove", str(x + width // 2), str(y + height - 20), "click", "1")
        poll("the frame to be active", lambda: active_window() == frame, timeout=3)
        order = stacking()
        if int(instructions) not in order or order.index(int(instructions)) < order.index(int(frame)):
            raise CheckFailed(f"after a click on the maximised frame the Instructions window is below it: {order}")
        if "IsViewable" not in run("xwininfo", "-id", instructions):
            raise CheckFailed("after a click on the maximised frame the Instructions window is not shown")
        # Once more after the help window was used.
        run("xdotool", "windowactivate", "--sync", instructions)
    # It still moves freely.
    run("xdotool", "windowmove", "--sync", instructions, "200", "150")
    x, y, _, _ = client_geometry(instructions)
    if (x, y) == (0, 0):
        raise CheckFailed("the Instructions window did not move")
    print(f"the Instructions window stayed above the maximised frame; moved to {x},{y}")


def check_small(program, style):
    for screen, environment in (((1024, 600), {"QT_SCALE_FACTOR": "2"}), ((640, 480), {})):
        with Desktop(program, style, environment, screen) as desktop:
            frame = poll("the frame to be mapped", lambda: visible_window("Pelvaro"))
            poll("the frame extents", lambda: frame_extents(frame))
            poll("the frame to be active", lambda: active_window() == frame)
            x, y, width, height = outer_rect(frame)
            print(f"{screen[0]}x{screen[1]} {environment}: frame outer {width}x{height} at {x},{y}")
            if x < 0 or y < 0:
                raise CheckFailed(f"on {screen} the frame's title bar starts at {x},{y}, off the screen")
            instructions = open_instructions_by_menu(desktop)
            poll("the Instructions extents", lambda: frame_extents(instructions))
            ix, iy, iwidth, iheight = outer_rect(instructions)
            print(f"  Instructions outer {iwidth}x{iheight} at {ix},{iy}")
            if ix < 0 or iy < 0 or ix >= screen[0] or iy >= screen[1]:
                raise CheckFailed(f"on {screen} the Instructions title bar starts at {ix},{iy}, off the screen")
            if not desktop.program_alive():
                raise CheckFailed("the program ended")


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def histogram(path, crop):
    """(count, (r, g, b)) for every colour of `crop` (WxH+X+Y) of the image."""
    info = run("convert", path, "-crop", crop, "+repage", "-depth", "8", "-format", "%c", "histogram:info:-")
    colours = []
    for line in info.splitlines():
        match = re.match(r"\s*(\d+): \(\s*(\d+),\s*(\d+),\s*(\d+)", line)
        if match:
            colours.append((int(match.group(1)), tuple(int(match.group(i)) for i in (2, 3, 4))))
    return sorted(colours, reverse=True)


def check_dark(program, style):
    environment = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}
    with Desktop(program, style, environment) as desktop:
        frame = poll("the frame to be mapped", lambda: visible_window("Pelvaro"))
        poll("the frame to be active", lambda: active_window() == frame)
        instructions = open_instructions_by_menu(desktop)
        poll("the Instructions window to be active", lambda: active_window() == instructions, timeout=5)
        keep = os.environ.get("PELVARO_SCREENSHOTS")
        path = os.path.join(keep or desktop.tmp.name, "instructions-dark.png")
        measured = {}

        def legible():
            run("import", "-window", instructions, path)
            _, _, width, height = client_geometry(instructions)
            # Inside the text box, clear of its border and scroll bar: its
            # commonest colour is the ground, and the ink the frequent colour
            # farthest from it (glyph edges blend the two).
            counts = histogram(path, f"{width * 3 // 4}x{height // 2}+{width // 50}+{height * 2 // 5}")
            ground = counts[0][1]
            total = sum(n for n, _ in counts)
            ink = max((c for n, c in counts[1:] if n >= total // 2000), key=lambda c: contrast(c, ground),
                      default=ground)
            measured.update(ink=ink, ground=ground, ratio=contrast(ink, ground))
            return measured["ratio"] >= 4.5
        # Drawn once the text reads; a bound on the wait, not a time to wait.
        try:
            poll("the Instructions text drawn legibly", legible, timeout=5)
        except CheckFailed:
            pass
        ink, ground, ratio = measured["ink"], measured["ground"], measured["ratio"]
        print(f"dark theme: Instructions text #{'%02x%02x%02x' % ink} on #{'%02x%02x%02x' % ground}, {ratio:.2f}:1")
        if ratio < 4.5:
            raise CheckFailed(f"under a dark theme the Instructions text reads {ratio:.2f}:1 on its box")
        # The theme did reach the program: the frame's own surface is dark.
        frame_path = os.path.join(keep or desktop.tmp.name, "frame-dark.png")
        run("import", "-window", frame, frame_path)
        _, _, fwidth, fheight = client_geometry(frame)
        surface = histogram(frame_path, f"{fwidth // 2}x{fheight // 4}+{fwidth // 4}+{fheight // 2}")[0][1]
        if luminance(surface) > 0.2:
            raise CheckFailed(f"the dark theme did not apply: the frame's surface is {surface}")
        if not desktop.program_alive():
            raise CheckFailed("the program ended")


def key(*keys):
    run("xdotool", "key", "--clearmodifiers", *keys)


def type_text(text):
    run("xdotool", "type", "--delay", "30", text)


def hold_selection(desktop, text, selection):
    """Makes a process of its own hold `text` as the X `selection`; stopped
    with the desktop."""
    holder = subprocess.Popen(["xclip", "-quiet", "-selection", selection], stdin=subprocess.PIPE,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    desktop.processes.append(holder)
    holder.stdin.write(text.encode())
    holder.stdin.close()


def own_clipboard(desktop, text):
    """The X clipboard holds `text`, as after a spreadsheet's copy."""
    hold_selection(desktop, text, "clipboard")
    poll("the clipboard", lambda: clipboard() == text)


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True,
                          timeout=5).stdout


def copied_entry(desktop):
    """What the focused control holds, read back through the clipboard by
    Ctrl+A, Ctrl+C: a sentinel stays if no text box has the keys."""
    sentinel = "no text box has the focus"
    own_clipboard(desktop, sentinel)
    key("ctrl+a")
    key("ctrl+c")
    try:
        return poll("the copy", lambda: clipboard() != sentinel and clipboard(), timeout=3)
    except CheckFailed:
        return None


def open_calculator(desktop, letter):
    """Calculate > `letter`, typed, until a text box has the keys: the
    calculator's first entry (a letter that comes before the menu opens is
    lost on a busy machine)."""
    frame = poll("the frame to be mapped", lambda: visible_window("Pelvaro"))
    poll("the frame to be active", lambda: active_window() == frame)
    for _ in range(3):
        key("alt+c")
        if not menu_opened(desktop):
            continue
        key(letter)
        type_text("0")
        if copied_entry(desktop) == "0":
            key("BackSpace")
            return frame
        key("Escape", "Escape")
    raise CheckFailed(f"Calculate > {letter} opened no calculator")


def check_focus(desktop):
    frame = open_calculator(desktop, "u")  # Calculate > Subject
    key("alt+o")
    type_text("1e-3")
    key("alt+s")  # the N /1 form, at once
    key("Tab")  # into the N /1 box
    type_text("3")
    key("alt+c")
    poll("the message box", lambda: active_window() != frame, timeout=3)
    key("Return")
    poll("the frame to be active again", lambda: active_window() == frame, timeout=3)
    type_text("7")
    held = copied_entry(desktop)
    if held != "7":
        raise CheckFailed(f"after the Reset a typed 7 went to no text box (the focused one holds {held!r})")
    print("after the Reset the focus was in a text box, which took the 7")


def check_paste(desktop):
    open_calculator(desktop, "m")  # Calculate > Model; the focus is in the subject size
    own_clipboard(desktop, "10\n")
    key("ctrl+v")
    held = copied_entry(desktop)
    if held != "10":
        raise CheckFailed(f"a pasted spreadsheet cell '10\\n' reads {held!r}, not '10'")
    print("a pasted '10\\n' reads '10'")


def keys_at_once(*keys):
    run("xdotool", "key", "--clearmodifiers", "--delay", "0", *keys)


def menu_titles_strip(frame):
    """The frame's top rows, where the menu titles stand: (width, rows of
    pixels, each a bytes of RGB)."""
    picture = subprocess.run(["import", "-window", frame, "-crop", "x16+0+4", "+repage", "-depth", "8", "ppm:-"],
                             check=True, capture_output=True).stdout
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", picture)
    width, height = int(match.group(1)), int(match.group(2))
    pixels = picture[match.end():]
    return width, [pixels[y * width * 3:(y + 1) * width * 3] for y in range(height)]


def lit_span(frame, plain):
    """The first and last columns of the menu titles that differ from the
    strip `plain`, or None."""
    width, rows = menu_titles_strip(frame)
    changed = [x for x in range(width) if any(row[x * 3:x * 3 + 3] != old[x * 3:x * 3 + 3]
                                              for row, old in zip(rows, plain[1]))]
    return (changed[0], changed[-1]) if changed else None


def check_f10(desktop):
    frame = poll("the frame to be mapped", lambda: visible_window("Pelvaro"))
    poll("the frame to be active", lambda: active_window() == frame)

    # The highlighted menu shows: F10 lights File, Right moves the light on.
    run("xdotool", "mousemove", "0", "0")  # nowhere near the titles
    plain = menu_titles_strip(frame)
    keys_at_once("F10")
    file_title = poll("File to be drawn highlighted", lambda: lit_span(frame, plain), timeout=5)
    keys_at_once("Right")
    calculate_title = poll("the highlight to move to Calculate",
                           lambda: (span := lit_span(frame, plain)) and span[0] > file_title[1] and span, timeout=5)
    keys_at_once("Escape")
    poll("the highlight to go", lambda: lit_span(frame, plain) is None, timeout=5)
    print(f"F10 lit File (columns {file_title[0]}-{file_title[1]}), Right moved it to "
          f"{calculate_title[0]}-{calculate_title[1]}, Escape put it out")

    def entry_takes(typed, what):
        # A key typed while a closing menu still holds the keyboard is lost
        # on a busy machine; the digit that proves where the keys go is
        # typed again then, the keys under test never.
        for _ in range(3):
            type_text(typed)
            held = copied_entry(desktop)
            if held == typed:
                return
            if held:
                break
        raise CheckFailed(f"after {what} a typed {typed} reached no calculator's box (it holds {held!r})")

    # File is highlighted, Right moves to Calculate, Down opens it on Model.
    keys_at_once("F10", "Right", "Down", "Return")
    entry_takes("1", "F10, Right, Down, Return")
    print("F10, Right, Down, Return opened Model")
    # Escape leaves the menus; the keys go back to the box.
    keys_at_once("F10", "Escape", "BackSpace", "2")
    held = copied_entry(desktop)
    if held != "2":
        raise CheckFailed(f"after F10 and Escape the box holds {held!r}, not '2'")
    print("F10, Escape gave the keyboard back to the box")
    # Over a calculator, whose button holds Alt+C, a menu's letter still opens it.
    key("alt+a", "e")  # About > Pelvaro closes the calculator
    poll("the calculator to close", lambda: copied_entry(desktop) is None, timeout=5)
    keys_at_once("F10", "c", "m")
    entry_takes("3", "F10, C, M")
    print("F10, C, M opened Model")
    # Left from File wraps round to About, whose first command is Instructions.
    keys_at_once("F10", "Left", "Down", "Return")
    poll("the Instructions window", lambda: visible_window("Pelvaro - Instructions"), timeout=5)
    print("F10, Left, Down, Return opened the Instructions")


CHECKS = {"centring": check_centring, "instructions": check_instructions, "focus": check_focus,
          "paste": check_paste, "above": check_above, "f10": check_f10}
# Checks that start their own desktops.
def check_centring_no_wm(program, style):
    with Desktop(program, style, window_manager=False) as desktop:
        check_centring(desktop)


def check_centring_scaled(program, style):
    with Desktop(program, style, environment={"QT_SCALE_FACTOR": "2"}) as desktop:
        check_centring(desktop)


OWN_DESKTOPS = {"small": check_small, "dark": check_dark, "centring-no-wm": check_centring_no_wm,
                "centring-scaled": check_centring_scaled}


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[2] not in {**CHECKS, **OWN_DESKTOPS}:
        print(__doc__, file=sys.stderr)
        return 2
    program = sys.argv[1]
    style = sys.argv[3] if len(sys.argv) == 4 else ""
    try:
        if sys.argv[2] in OWN_DESKTOPS:
            OWN_DESKTOPS[sys.argv[2]](program, style)
        else:
            with Desktop(program, style) as desktop:
                CHECKS[sys.argv[2]](desktop)
    except CheckFailed as failure:
        print(f"FAIL: {sys.argv[2]} {style or 'default style'}: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
