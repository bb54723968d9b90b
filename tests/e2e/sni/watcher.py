#!/usr/bin/python3
"""A StatusNotifierWatcher on the session bus, as a desktop's panel runs one
(KDE Plasma, GNOME's AppIndicator extension, waybar): it takes the items
programs register, and says on standard output, a line each:

  host                        once the watcher and its host are up
  item SERVICE PATH ID TITLE  for each item registered, with its properties
  activated                   after it asked the last item to Activate

Reading "activate" on standard input, it asks the last item registered to
Activate as a left click on the panel icon does.
"""

import sys

from gi.repository import Gio, GLib

WATCHER = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>
"""

items = []
bus = None


def say(text):
    print(text, flush=True)


def item_property(service, path, name):
    reply = bus.call_sync(service, path, "org.freedesktop.DBus.Properties", "Get",
                          GLib.Variant("(ss)", ("org.kde.StatusNotifierItem", name)),
                          GLib.VariantType("(v)"), Gio.DBusCallFlags.NONE, 5000, None)
    return reply.unpack()[0]


def on_call(connection, sender, path, interface, method, parameters, invocation):
    if method == "RegisterStatusNotifierItem":
        name = parameters.unpack()[0]
        service, item_path = (sender, name) if name.startswith("/") else (name, "/StatusNotifierItem")
        items.append((service, item_path))
        invocation.return_value(None)
        connection.emit_signal(None, "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher",
                               "StatusNotifierItemRegistered", GLib.Variant("(s)", (service + item_path,)))
        try:
            say("item %s %s %s %s" % (service, item_path, item_property(service, item_path, "Id"),
                                      item_property(service, item_path, "Title")))
        except GLib.Error as e:
            say("item %s %s ? ? (%s)" % (service, item_path, e.message))
    else:
        invocation.return_value(None)


def on_get(connection, sender, path, interface, name):
    if name == "RegisteredStatusNotifierItems":
        return GLib.Variant("as", [s + p for s, p in items])
    if name == "IsStatusNotifierHostRegistered":
        return GLib.Variant("b", True)
    return GLib.Variant("i", 0)


def on_input(channel, condition):
    line = channel.readline()
    if not line:
        GLib.MainLoop().quit()
        return False
    if line.strip() == "activate" and items:
        service, path = items[-1]
        bus.call_sync(service, path, "org.kde.StatusNotifierItem", "Activate", GLib.Variant("(ii)", (10, 10)),
                      None, Gio.DBusCallFlags.NONE, 5000, None)
        say("activated")
    return True


def main():
    global bus
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    node = Gio.DBusNodeInfo.new_for_xml(WATCHER)
    bus.register_object("/StatusNotifierWatcher", node.interfaces[0], on_call, on_get, None)
    loop = GLib.MainLoop()

    def acquired(connection, name):
        say("host")

    Gio.bus_own_name_on_connection(bus, "org.kde.StatusNotifierWatcher", Gio.BusNameOwnerFlags.NONE, acquired,
                                   lambda c, n: loop.quit())
    GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.IO_IN | GLib.IO_HUP, on_input)
    loop.run()


if __name__ == "__main__":
    main()
