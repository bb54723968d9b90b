// The entries of the sync module, which the program looks up by name once
// the module is loaded.

#include "sync/sync_module.h"

extern "C" __attribute__((visibility("default"))) CardDavTransport *telvarin_new_carddav_transport_v1() {
  return newCardDavTransport().release();
}

extern "C" __attribute__((visibility("default"))) platform::SecretStore *telvarin_new_desktop_secret_store_v1() {
  return platform::desktopSecretStore().release();
}
