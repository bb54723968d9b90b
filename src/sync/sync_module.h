#pragma once
// The network (Qt Network, with its Kerberos and proxy libraries) and the
// desktop's secret store (QtKeychain) live in a module of their own, loaded
// at the first sync pass or the first use of the sync window: a program
// that never syncs maps neither. It is found as every module of the
// program is (platform/program_module.h).

#include "platform/desktop/secret_store.h"
#include "sync/carddav_transport.h"

#include <QString>

// The module's entries, `extern "C"`, each returning a new object that the
// caller owns. The names carry the interface's version.
inline constexpr char kSyncTransportEntry[] = "telvarin_new_carddav_transport_v1";
inline constexpr char kSyncSecretStoreEntry[] = "telvarin_new_desktop_secret_store_v1";
using NewSyncTransport = CardDavTransport *(*)();
using NewSyncSecretStore = platform::SecretStore *(*)();

QString syncModuleName();

// What the user is told when the module is missing or damaged.
QString noSyncSupportMessage();

// The transport and store from the module of the program in
// `programFolder`; when it cannot be loaded, ones that fail every request
// with noSyncSupportMessage(). The store loads the module at its first use.
std::unique_ptr<CardDavTransport> syncTransportFrom(const QString &programFolder);
std::unique_ptr<platform::SecretStore> syncSecretStoreFrom(const QString &programFolder);
