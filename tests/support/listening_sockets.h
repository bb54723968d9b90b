#pragma once
// What the rigs that start servers on 127.0.0.1 need to know about ports:
// whether the server they started holds its ports (and not some other
// program that took them between the choice and the start), and whether
// a server that ended did so because a port was taken.

#include <QByteArray>

namespace e2e {

enum class Protocol { Tcp, Udp };

// Whether a process of the process group `group` has a socket bound to
// 127.0.0.1:`port` (for TCP: listening there).
bool groupHoldsPort(long group, int port, Protocol protocol);

// Whether a server's own output tells that it could not bind a port.
bool foundPortTaken(const QByteArray &output);

} // namespace e2e
