// The program's network and secret store: those of the sync module beside
// the program or in its installed place. Tests that talk to a server link
// the module's code directly instead of this file.

#include "sync/sync_module.h"

#include "platform/modules/program_module.h"

// The transport is made in a pass's own thread, where only the kernel's link
// to the program is safe to ask for its folder.

std::unique_ptr<CardDavTransport> newCardDavTransport() { return syncTransportFrom(platform::runningProgramFolder()); }

namespace platform {

std::unique_ptr<SecretStore> desktopSecretStore() { return syncSecretStoreFrom(platform::runningProgramFolder()); }

void loadDesktopSecretStoreAhead() {
  // Mapped and kept: the store that reads a password later finds it loaded.
  platform::loadProgramModule(platform::runningProgramFolder(), syncModuleName(), kSyncSecretStoreEntry);
}

} // namespace platform
