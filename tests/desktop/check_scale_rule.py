#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The printed scale rule, measured on paper as a modeller would with a rule
of their own: the PDF written by the command line and the one written from
the menu, through Qt's print preview and print dialog, rasterised at 600 dpi
and measured.

    check_scale_rule.py PROGRAM

By the command line: `PROGRAM --scale-rule 87 --output FILE`. By the menu,
under Xvfb and openbox with real keys and clicks (XTEST, via xdotool): in
the Model window 87 typed into the scale box, the Menu key, S for Print
Scale Rule, the preview's Print button, and in Qt's print dialog the file
"Print to File (PDF)" writes to. Each PDF must be one page whose title reads
"Scale rule 1/87 HO", whose calibration bar's end ticks stand 100.0 ± 0.1 mm
apart with 101 ticks, and whose feet strip has its 50 foot ticks 3.503 ±
0.02 mm apart, each within 0.1 mm of its exact place. Run it inside a private
session bus (dbus-run-session). Exit status 0 when all holds.
"""

import os
import subprocess
import sys
import tempfile

from check_desktop import CheckFailed, key, poll, run, type_text
# Readies the session's accessibility bus before pyatspi loads.
from screen_reader import WINDOW_ROLES, focused, main_of, named, open_model, pyatspi, top_level

DPI = 600
MM = 25.4 / DPI  # one pixel of the raster in millimeters
INK = 128  # grey below this is ink

FOOT_AT_87 = 304.8 / 87
FOOT_TICKS_AT_87 = 50  # 0 to 49 ft across A4 inside its margins
TITLE = "Scale rule 1/87 HO"
CALIBRATION_WORDS = "Print at actual size (100%): this bar measures 100 mm"


class Raster:
    """A page rasterised to 8-bit grey by pdftoppm."""

    def __init__(self, pdf, folder):
        stem = os.path.join(folder, os.path.basename(pdf) + "-raster")
        run("pdftoppm", "-r", str(DPI), "-gray", "-singlefile", pdf, stem)
        with open(stem + ".pgm", "rb") as image:
            data = image.read()
        fields, offset = [], 0
        while len(fields) < 4:  # magic, width, height, maximum
            while data[offset:offset + 1].isspace():
                offset += 1
            end = offset
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[offset:end])
            offset = end
        if fields[0] != b"P5" or fields[3] != b"255":
            raise CheckFailed(f"pdftoppm wrote no 8-bit grey map: {fields}")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[offset + 1:]
        os.remove(stem + ".pgm")

    def row(self, y):
        return self.pixels[y * self.width:(y + 1) * self.width]


INK_TABLE = bytes(1 if v < INK else 0 for v in range(256))


def longest_run(row):
    return max(len(run) for run in row.translate(INK_TABLE).split(b"\0"))


def baselines(raster):
    """The last row of each strip's base line, top down: rows of ink longer
    than 50 mm, neighbouring rows taken as one line."""
    long_enough = 50 / MM
    lines, current = [], []
    for y in range(raster.height):
        if longest_run(raster.row(y)) >= long_enough:
            current.append(y)
        elif current:
            lines.append(current)
            current = []
    if current:
        lines.append(current)
    return [line[-1] for line in lines]


def ticks_below(raster, bottom):
    """The ticks hanging from the base line that ends at row `bottom`, in
    millimeters from the page's left edge: each the centre of its ink,
    weighted by darkness, averaged over the rows from 0.5 to 1.5 mm below."""
    rows = range(bottom + round(0.5 / MM), bottom + round(1.5 / MM))
    per_row = []
    for y in rows:
        row = raster.row(y)
        centres, x = [], 0
        while x < raster.width:
            if row[x] >= INK:
                x += 1
                continue
            start = x
            while x < raster.width and row[x] < INK:
                x += 1
            # The grey edges on both sides carry the fraction of a pixel.
            left, right = max(start - 2, 0), min(x + 2, raster.width)
            weights = [255 - row[i] for i in range(left, right)]
            centres.append(sum(w * i for w, i in zip(weights, range(left, right))) / sum(weights))
        per_row.append(centres)
    counts = {len(centres) for centres in per_row}
    if len(counts) != 1:
        raise CheckFailed(f"the ticks below row {bottom} differ from row to row: {sorted(counts)}")
    return [(sum(column) / len(column) + 0.5) * MM for column in zip(*per_row)]


def measure(pdf, folder):
    """What a PDF holds, measured: (title, calibration length, the feet
    strip's tick places), each in millimeters."""
    info = run("pdfinfo", pdf)
    if "Pages:           1\n" not in info:
        raise CheckFailed(f"{pdf} is not one page:\n{info}")
    text = run("pdftotext", "-layout", pdf, "-")
    lines = [line.strip() for line in text.splitlines() if line.strip()]
    if not lines or lines[0] != TITLE:
        raise CheckFailed(f"{pdf}: the title reads {lines[:1]}, not {TITLE!r}")
    if CALIBRATION_WORDS not in text:
        raise CheckFailed(f"{pdf}: no {CALIBRATION_WORDS!r} in {text!r}")
    raster = Raster(pdf, folder)
    bottoms = baselines(raster)
    if len(bottoms) != 3:
        raise CheckFailed(f"{pdf}: {len(bottoms)} strips found, not feet, meters and calibration")
    feet = ticks_below(raster, bottoms[0])
    calibration = ticks_below(raster, bottoms[2])
    return feet, calibration


def verify(pdf, folder):
    feet, calibration = measure(pdf, folder)
    name = os.path.basename(pdf)
    if len(calibration) != 101:
        raise CheckFailed(f"{name}: the calibration bar has {len(calibration)} ticks, not 101")
    bar = calibration[-1] - calibration[0]
    if abs(bar - 100.0) > 0.1:
        raise CheckFailed(f"{name}: the calibration bar measures {bar:.3f} mm, not 100.0 ± 0.1")
    if len(feet) != FOOT_TICKS_AT_87:
        raise CheckFailed(f"{name}: the feet strip has {len(feet)} ticks, not {FOOT_TICKS_AT_87}")
    spacing = (feet[-1] - feet[0]) / (len(feet) - 1)
    if abs(spacing - FOOT_AT_87) > 0.02:
        raise CheckFailed(f"{name}: the foot ticks stand {spacing:.4f} mm apart, not 3.503 ± 0.02")
    gaps = [b - a for a, b in zip(feet, feet[1:])]
    off = max(abs(at - (feet[0] + i * FOOT_AT_87)) for i, at in enumerate(feet))
    if off > 0.1:
        raise CheckFailed(f"{name}: a foot tick stands {off:.3f} mm from its place")
    print(f"{name}: calibration bar {bar:.3f} mm over {len(calibration)} ticks; {len(feet)} foot ticks "
          f"{spacing:.4f} mm apart (gaps {min(gaps):.4f} to {max(gaps):.4f}), the farthest {off:.4f} mm "
          f"from its place; feet strip from {feet[0]:.3f} mm")


def write_by_command_line(program, pdf):
    env = dict(os.environ, LC_ALL="C.UTF-8")
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    done = subprocess.run([program, "--scale-rule", "87", "--output", pdf], env=env, capture_output=True, text=True,
                          timeout=60)
    if done.returncode != 0 or not os.path.exists(pdf):
        raise CheckFailed(f"--scale-rule 87 exited {done.returncode}: {done.stderr}")


def write_by_menu(desktop, pdf):
    app, _, window, _ = open_model(desktop)
    key("alt+m")
    poll("the focus in the scale box", lambda: (f := focused(window)) and f.name == "Model Scale")
    type_text("87")
    preview = None
    for _ in range(3):
        key("Menu")
        try:
            poll("the context menu", lambda: menus_up() == 1, timeout=3)
        except CheckFailed:
            continue
        key("s")
        try:
            preview = poll("the print preview", lambda: top_level(app, "Print Scale Rule", WINDOW_ROLES), timeout=10)
            break
        except CheckFailed:
            key("Escape")
    if preview is None:
        raise CheckFailed("the Menu key and S opened no print preview")
    click(poll("the preview's Print button", lambda: named(preview, "Print", pyatspi.ROLE_PUSH_BUTTON)))
    dialog = poll("the print dialog", lambda: top_level(app, "Print", WINDOW_ROLES) or named(preview, "Print", pyatspi.ROLE_DIALOG))
    key("alt+n")
    poll("the printer's name in the focus", lambda: (f := focused(dialog)) and f.getRole() == pyatspi.ROLE_COMBO_BOX)
    if "Print to File (PDF)" not in focused(dialog).name + "".join(c.name for c in focused(dialog)):
        raise CheckFailed(f"the print dialog's printer is {focused(dialog).name!r}, not Print to File (PDF)")
    key("Tab", "Tab")
    poll("the output file in the focus", lambda: (f := focused(dialog)) and f.getRole() == pyatspi.ROLE_TEXT)
    key("ctrl+a")
    type_text(pdf)
    key("Return")
    poll("the PDF from the print dialog", lambda: os.path.exists(pdf) and top_level(app, "Print Scale Rule", WINDOW_ROLES) is None,
         timeout=20)


def click(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    run("xdotool", "mousemove", "--sync", str(extents.x + extents.width // 2), str(extents.y + extents.height // 2),
        "click", "1")


def menus_up():
    """How many menus the program shows: its mapped X windows but the frame."""
    try:
        windows = run("xdotool", "search", "--onlyvisible", "--class", r"^Pelvaro$").split()
    except subprocess.CalledProcessError:
        windows = []
    return len(windows) - 1


def check(desktop):
    with tempfile.TemporaryDirectory(prefix="pelvaro-rule-") as folder:
        by_command = os.path.join(folder, "command-line.pdf")
        write_by_command_line(sys.argv[1], by_command)
        verify(by_command, folder)
        by_menu = os.path.join(folder, "menu.pdf")
        write_by_menu(desktop, by_menu)
        verify(by_menu, folder)


if __name__ == "__main__":
    sys.exit(main_of(__doc__, (check, None)))
