#!/usr/bin/python3
"""A desktop's global-shortcuts backend for xdg-desktop-portal, as KDE Plasma
runs one (org.freedesktop.impl.portal.GlobalShortcuts): the real portal
hands programs' requests to it. It says on standard output, a line each:

  up                          once its name is owned on the bus
  bound ID TRIGGER            for each shortcut a program binds
  closed                      when a program's session is closed
  pressed                     after it reported the last bound shortcut pressed

Reading "press" on standard input, it reports the last shortcut bound as
pressed and released, as the desktop does when the user presses its key.
"""

import sys

from gi.repository import Gio, GLib

NAME = sys.argv[1] if len(sys.argv) > 1 else "org.freedesktop.impl.portal.desktop.telvarintest"
PATH = "/org/freedesktop/portal/desktop"

BACKEND = """
<node>
  <interface name="org.freedesktop.impl.portal.GlobalShortcuts">
    <method name="CreateSession">
      <arg type="o" name="handle" direction="in"/>
      <arg type="o" name="session_handle" direction="in"/>
      <arg type="s" name="app_id" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="u" name="response" direction="out"/>
      <arg type="a{sv}" name="results" direction="out"/>
    </method>
    <method name="BindShortcuts">
      <arg type="o" name="handle" direction="in"/>
      <arg type="o" name="session_handle" direction="in"/>
      <arg type="a(sa{sv})" name="shortcuts" direction="in"/>
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="u" name="response" direction="out"/>
      <arg type="a{sv}" name="results" direction="out"/>
    </method>
    <method name="ListShortcuts">
      <arg type="o" name="handle" direction="in"/>
      <arg type="o" name="session_handle" direction="in"/>
      <arg type="u" name="response" direction="out"/>
      <arg type="a{sv}" name="results" direction="out"/>
    </method>
    <signal name="Activated">
      <arg type="o" name="session_handle"/><arg type="s" name="shortcut_id"/>
      <arg type="t" name="timestamp"/><arg type="a{sv}" name="options"/>
    </signal>
    <signal name="Deactivated">
      <arg type="o" name="session_handle"/><arg type="s" name="shortcut_id"/>
      <arg type="t" name="timestamp"/><arg type="a{sv}" name="options"/>
    </signal>
    <signal name="ShortcutsChanged">
      <arg type="o" name="session_handle"/><arg type="a(sa{sv})" name="shortcuts"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""

SESSION = """
<node>
  <interface name="org.freedesktop.impl.portal.Session">
    <method name="Close"/>
    <signal name="Closed"/>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""

bus = None
last = None  # (session handle, shortcut id) of the last binding
bound = {}   # session handle -> [(id, options)]
sessions = {}


def say(text):
    print(text, flush=True)


def on_session_call(connection, sender, path, interface, method, parameters, invocation):
    if method == "Close":
        registration = sessions.pop(path, None)
        if registration is not None:
            connection.unregister_object(registration)
        bound.pop(path, None)
        say("closed")
    invocation.return_value(None)


def on_call(connection, sender, path, interface, method, parameters, invocation):
    global last
    args = parameters.unpack()
    if method == "CreateSession":
        session = args[1]
        node = Gio.DBusNodeInfo.new_for_xml(SESSION)
        sessions[session] = connection.register_object(
            session, node.interfaces[0], on_session_call, lambda *a: GLib.Variant("u", 1), None)
        invocation.return_value(GLib.Variant("(ua{sv})", (0, {"session_handle": GLib.Variant("s", session)})))
    elif method == "BindShortcuts":
        session, shortcuts = args[1], args[2]
        answered = []
        for shortcut_id, options in shortcuts:
            trigger = options.get("preferred_trigger", "")
            say("bound %s %s" % (shortcut_id, trigger))
            last = (session, shortcut_id)
            answered.append((shortcut_id, {"description": GLib.Variant("s", options.get("description", "")),
                                           "trigger_description": GLib.Variant("s", trigger)}))
        bound[session] = answered
        invocation.return_value(GLib.Variant("(ua{sv})", (0, {"shortcuts": GLib.Variant("a(sa{sv})", answered)})))
    elif method == "ListShortcuts":
        invocation.return_value(GLib.Variant("(ua{sv})", (0, {"shortcuts": GLib.Variant(
            "a(sa{sv})", bound.get(args[1], []))})))


def on_stdin(channel, condition):
    line = channel.readline()
    if not line:
        loop.quit()
        return False
    if line.strip() == "press" and last is not None:
        session, shortcut_id = last
        stamp = GLib.get_monotonic_time() // 1000
        for signal in ("Activated", "Deactivated"):
            bus.emit_signal(None, PATH, "org.freedesktop.impl.portal.GlobalShortcuts", signal,
                            GLib.Variant("(osta{sv})", (session, shortcut_id, stamp, {})))
        say("pressed")
    return True


def on_bus(connection, name):
    global bus
    bus = connection
    node = Gio.DBusNodeInfo.new_for_xml(BACKEND)
    connection.register_object(PATH, node.interfaces[0], on_call, lambda *a: GLib.Variant("u", 1), None)


loop = GLib.MainLoop()
Gio.bus_own_name(Gio.BusType.SESSION, NAME, Gio.BusNameOwnerFlags.NONE, on_bus,
                 lambda c, n: say("up"), lambda c, n: loop.quit())
stdin = GLib.IOChannel.unix_new(sys.stdin.fileno())
GLib.io_add_watch(stdin, GLib.IO_IN | GLib.IO_HUP, on_stdin)
loop.run()
