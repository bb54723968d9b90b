// The program's network and secret store: those of the sync module beside
// the program or in its installed place. Tests that talk to a server link
// the module's code directly instead of this file.

#include "sync/sync_module.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The transport is made in a pass's own thread: the folder is read from the
// kernel's link rather than from QCoreApplication, whose cached path the
// user-interface thread may be filling at the same moment.
QString programFolder() { return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath(); }

} // namespace

std::unique_ptr<CardDavTransport> newCardDavTransport() { return syncTransportFrom(programFolder()); }

namespace platform {

std::unique_ptr<SecretStore> desktopSecretStore() { return syncSecretStoreFrom(programFolder()); }

} // namespace platform
