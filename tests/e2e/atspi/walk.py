#!/usr/bin/python3
"""Walks one program's windows as a screen reader sees them over AT-SPI.

Usage: walk.py PID
       walk.py PID --then "key Tab Down;type Dora;key Return"

Prints every object that is showing, one a line, indented by depth:
role, name, description and the states that matter (focusable, focused,
selected, checked, disabled). Then lists the faults a
screen reader user meets: a window without a role of its own or without a
name, a control that takes the keyboard focus, has it or can be acted on
(a button, a field, a scroll bar, a list) but has no name. Exits 1 when
there are faults, 2 when the program is not on the accessibility bus.

With --then, it afterwards listens to what a screen reader hears (the focus
moving, objects coming into view) while it runs the given xdotool commands
one after the other, and prints each event of the program:
EVENT type | role | name | description
"""

import subprocess
import sys
import time

from gi.repository import GLib
import pyatspi

# What a screen reader reads out: the focus moving, a notification shown.
# It hears of names changing too, which keeps the names it reads current.
HEARD = ("object:state-changed:focused", "object:state-changed:showing", "object:property-change:accessible-name")

WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT}

# Controls a user acts on, whether or not they take the focus.
ACTIONABLE_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
                    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SCROLL_BAR,
                    pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT,
                    pyatspi.ROLE_ENTRY, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
                    pyatspi.ROLE_LIST, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PAGE_TAB}


def actionable(node):
    if node.getRole() in ACTIONABLE_ROLES:
        return True
    try:
        return node.queryAction().nActions > 0
    except NotImplementedError:
        return False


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
    # A control shown but not to be used now is read as unavailable.
    if not states.contains(pyatspi.STATE_SENSITIVE):
        marks.append("disabled")
    text = "%s%s | %s | %s | %s" % ("  " * depth, node.getRoleName(), node.name, node.description, ",".join(marks))
    # A control named by a label beside it (a drop-down reads by its value).
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets() > 0:
                text += " | labelled by " + relation.getTarget(0).name
    except Exception:
        pass
    return text


def walk(node, depth, out, faults, path, parent=None):
    states = node.getState()
    # The focus may rest on a control placed off the window's visible area:
    # a screen reader reads it all the same. The inner part of a named
    # control (a text's or a list's viewport) is read by its control's name.
    inside_named = parent is not None and parent.getRole() not in WINDOW_ROLES and parent.name.strip()
    if depth > 0 and states.contains(pyatspi.STATE_FOCUSED) and not node.name.strip() and not inside_named:
        faults.append("focused %s without a name at %s" % (
            node.getRoleName(), " / ".join(path + [node.getRoleName()])))
    if depth > 0 and not states.contains(pyatspi.STATE_SHOWING):
        return
    out.append(line(node, depth))
    here = path + [node.getRoleName() + (":" + node.name if node.name else "")]
    # A cell of a table may be blank: its column's header says what it is.
    blank_cell = node.getRole() == pyatspi.ROLE_TABLE_CELL
    if (states.contains(pyatspi.STATE_FOCUSABLE) or actionable(node)) and not node.name.strip() and not blank_cell:
        faults.append("%s %s without a name at %s" % (
            "focusable" if states.contains(pyatspi.STATE_FOCUSABLE) else "actionable", node.getRoleName(),
            " / ".join(here)))
    for child in node:
        if child is not None:
            walk(child, depth + 1, out, faults, here, node)


def listen(pid, commands):
    """Runs the xdotool commands while listening; returns the events heard."""
    heard = []

    def on_event(event):
        try:
            if not event.type.startswith("object:state-changed") or not event.detail1 \
                    or event.source.get_process_id() != pid:
                return
            source = event.source
            heard.append("EVENT %s | %s | %s | %s" % (event.type, source.getRoleName(), source.name,
                                                      source.description))
        except Exception:
            pass

    pending = list(commands)
    running = []

    def step():
        # One command at a time, each after the last has finished and the
        # program has had a moment to answer it.
        if running and running[0].poll() is None:
            return True
        running.clear()
        if not pending:
            GLib.timeout_add(1500, lambda: pyatspi.Registry.stop())
            return False
        verb, _, rest = pending.pop(0).strip().partition(" ")
        # "type" types its text as one; "key" presses each key named.
        words = [rest] if verb == "type" else rest.split()
        running.append(subprocess.Popen(["xdotool", verb, "--delay", "120"] + words))
        return True

    def begin():
        GLib.timeout_add(300, step)
        return False

    pyatspi.Registry.registerEventListener(on_event, *HEARD)
    GLib.timeout_add(500, begin)
    pyatspi.Registry.start()
    return heard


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
    if len(sys.argv) > 3 and sys.argv[2] == "--then":
        print("\n".join(listen(pid, [c for c in sys.argv[3].split(";") if c.strip()])))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
