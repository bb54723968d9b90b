#!/usr/bin/python3
"""Walks one program's windows as a screen reader sees them over AT-SPI.

Usage: walk.py PID

Prints every object that is showing, one a line, indented by depth:
role, name, description and the states that matter. Then lists the faults a
screen reader user meets: a window without a role of its own or without a
name, a control that takes the keyboard focus but has no name. Exits 1 when
there are faults, 2 when the program is not on the accessibility bus.
"""

import sys
import time

import pyatspi

WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT}


def find_application(pid, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    return None


def line(node, depth):
    states = node.getState()
    marks = [name for state, name in ((pyatspi.STATE_FOCUSABLE, "focusable"), (pyatspi.STATE_FOCUSED, "focused"),
                                      (pyatspi.STATE_SELECTED, "selected"), (pyatspi.STATE_CHECKED, "checked"))
             if states.contains(state)]
    return "%s%s | %s | %s | %s" % ("  " * depth, node.getRoleName(), node.name, node.description, ",".join(marks))


def walk(node, depth, out, faults, path):
    states = node.getState()
    if depth > 0 and not states.contains(pyatspi.STATE_SHOWING):
        return
    out.append(line(node, depth))
    here = path + [node.getRoleName() + (":" + node.name if node.name else "")]
    # A cell of a table may be blank: its column's header says what it is.
    blank_cell = node.getRole() == pyatspi.ROLE_TABLE_CELL
    if states.contains(pyatspi.STATE_FOCUSABLE) and not node.name.strip() and not blank_cell:
        faults.append("focusable %s without a name at %s" % (node.getRoleName(), " / ".join(here)))
    for child in node:
        if child is not None:
            walk(child, depth + 1, out, faults, here)


def main():
    pid = int(sys.argv[1])
    app = find_application(pid)
    if app is None:
        print("the program is not on the accessibility bus")
        return 2
    out, faults = [], []
    windows = 0
    for window in app:
        # A closed window or a menu not popped up stays known but is not shown.
        if window is None or not window.getState().contains(pyatspi.STATE_SHOWING):
            continue
        windows += 1
        if window.getRole() not in WINDOW_ROLES:
            faults.append("window %r has the role %s" % (window.name, window.getRoleName()))
        if not window.name.strip():
            faults.append("a %s without a name" % window.getRoleName())
        walk(window, 0, out, faults, [])
    if windows == 0:
        faults.append("the program shows no window")
    print("\n".join(out))
    for fault in faults:
        print("FAULT: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
