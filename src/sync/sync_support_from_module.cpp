// The program's network and secret store: those of the sync module beside
// the program or in its installed place. Tests that talk to a server link
// the module's code directly instead of this file.

#include "sync/sync_module.h"

#include <QCoreApplication>

std::unique_ptr<CardDavTransport> newCardDavTransport() {
  return syncTransportFrom(QCoreApplication::applicationDirPath());
}

namespace platform {

std::unique_ptr<SecretStore> desktopSecretStore() { return syncSecretStoreFrom(QCoreApplication::applicationDirPath()); }

} // namespace platform
