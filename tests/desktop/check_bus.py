#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The program and the session bus, on a desktop of its own (Xvfb, no window
manager), started with DBUS_SESSION_BUS_ADDRESS unset:

  without any bus, under Qt's own theme and under the GTK one, it starts
  no dbus-launch or dbus-daemon (the D-Bus libraries autolaunch one
  otherwise) and still shows its frame;
  with a bus at the runtime directory's socket, it connects to that bus;
  where that socket is another user's, it neither connects to it nor
  starts a bus of its own (run as root only, to hand the socket over).

    check_bus.py PROGRAM

This process adopts every orphan of the program (PR_SET_CHILD_SUBREAPER),
so a daemon that detached from the program is still found among its
descendants. Exit status 0 when every row holds, 1 when one does not.
"""

import ctypes
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_desktop import CheckFailed, Desktop, poll, run, visible_window  # noqa: E402

PR_SET_CHILD_SUBREAPER = 36
BUS_PROGRAMS = {"dbus-launch", "dbus-daemon"}

# name, what the program's environment adds, whether a bus waits at the
# socket (FOREIGN: one whose socket another user owns)
FOREIGN = "another user's"
NOBODY = 65534
ROWS = [
    ("no bus", {}, False),
    ("no bus, GTK theme", {"QT_QPA_PLATFORMTHEME": "gtk3", "XDG_CURRENT_DESKTOP": "GNOME"}, False),
    ("a bus at the runtime directory", {}, True),
    ("another user's bus at the runtime directory", {}, FOREIGN),
]


def descendants(root, dead_too=False):
    """pid: command name of every descendant of `root`, living (or dead and
    not yet reaped too)."""
    parents, names = {}, {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                text = stat.read()
        except OSError:
            continue
        # The name sits in parentheses and may hold blanks; the fields after it are plain.
        name = text[text.index("(") + 1:text.rindex(")")]
        fields = text[text.rindex(")") + 2:].split()
        if dead_too or fields[0] != "Z":
            parents[int(entry)], names[int(entry)] = int(fields[1]), name
    found, frontier = {}, [root]
    while frontier:
        parent = frontier.pop()
        for pid, ppid in parents.items():
            if ppid == parent and pid not in found:
                found[pid] = names[pid]
                frontier.append(pid)
    return found


def bus_clients(address):
    """The process ids of the connections to the bus at `address`."""
    names = run("dbus-send", f"--bus={address}", "--print-reply", "--dest=org.freedesktop.DBus",
                "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames")
    pids = set()
    for line in names.splitlines():
        line = line.strip()
        if line.startswith('string ":'):
            unique = line.split('"')[1]
            reply = subprocess.run(["dbus-send", f"--bus={address}", "--print-reply",
                                    "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus.GetConnectionUnixProcessID", f"string:{unique}"],
                                   capture_output=True, text=True)
            for word in reply.stdout.split():
                if word.isdigit():
                    pids.add(int(word))
    return pids


def end_bus_programs():
    """Ends whatever bus the program left behind; each, adopted once its
    parent has gone, is this process's to reap."""
    def gone():
        left = {p: n for p, n in descendants(os.getpid(), dead_too=True).items() if n in BUS_PROGRAMS}
        for pid in left:
            try:
                os.kill(pid, 15)
                os.waitpid(pid, os.WNOHANG)
            except (ProcessLookupError, ChildProcessError):
                pass
        return not left
    try:
        poll("the buses left behind to end", gone, timeout=5)
    except CheckFailed:
        pass


def check_row(program, name, environment, with_bus):
    with tempfile.TemporaryDirectory(prefix="pelvaro-bus-") as runtime:
        os.chmod(runtime, 0o700)
        daemon = None
        if with_bus:
            socket = os.path.join(runtime, "bus")
            daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nosyslog",
                                       f"--address=unix:path={socket}"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            poll("the bus's socket", lambda: os.path.exists(socket))
            if with_bus == FOREIGN:
                os.chown(socket, NOBODY, NOBODY)
        try:
            with Desktop(program, "", dict(environment, XDG_RUNTIME_DIR=runtime), window_manager=False) as desktop:
                poll("the frame to be mapped", lambda: visible_window("Pelvaro"))
                pid = desktop.processes[-1].pid
                if with_bus == FOREIGN:
                    if pid in bus_clients(f"unix:path={socket}"):
                        raise CheckFailed(f"{name}: the program connected to the bus of another user")
                elif with_bus:
                    poll("the program on the bus", lambda: pid in bus_clients(f"unix:path={socket}"))
                    print(f"{name}: the program connected to the bus at the runtime directory")
                    return
                # The foreign bus is this script's own, not the program's.
                started = {p: n for p, n in descendants(os.getpid()).items()
                           if n in BUS_PROGRAMS and not (daemon and p == daemon.pid)}
                if started:
                    raise CheckFailed(f"{name}: the program started a bus of its own: {started}")
                if not desktop.program_alive():
                    raise CheckFailed(f"{name}: the program ended")
                print(f"{name}: no dbus-launch or dbus-daemon started, the frame shown")
        finally:
            if daemon:
                daemon.terminate()
                daemon.wait()
            end_bus_programs()


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        print("check_bus.py: cannot adopt the program's orphans", file=sys.stderr)
        return 2
    os.environ.pop("DBUS_SESSION_BUS_ADDRESS", None)
    failed = False
    for name, environment, with_bus in ROWS:
        if with_bus == FOREIGN and os.geteuid() != 0:
            print(f"{name}: skipped, only root can hand a socket to another user")
            continue
        try:
            check_row(sys.argv[1], name, environment, with_bus)
        except CheckFailed as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
