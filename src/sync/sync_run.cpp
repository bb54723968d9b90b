/*
 * Runs one pass from the saved settings. runConfiguredSync turns each missing piece (settings, a
 * usable address, the password) into a refusal. runSyncWith builds the client and runs the pass on
 * the folder the settings name. A failure to write the data set also ends as a refusal, with the
 * report left as it was default-constructed.
 */
#include "sync/sync_run.h"

#include "store/data_file.h"
#include "store/save_failure.h"
#include <QCoreApplication>

QString syncedDataFolder(const Folders &folders, const SyncSettings &settings) {
  return settings.commonSet ? folders.common : folders.privateData;
}

SyncRun runConfiguredSync(const Folders &folders, platform::SecretStore &secrets, bool allowMassDelete,
                          const PassWatch &watch) {
  SyncRun run;
  const SyncSettings settings = loadSyncSettings(folders.privateData);
  if (!settings.configured()) {
    run.refusal = QCoreApplication::translate("SyncRun", "No address book is set up to sync with.");
    return run;
  }
  if (const auto problem = addressBookUrlProblem(settings.url)) {
    run.refusal = *problem;
    return run;
  }
  QString storeError;
  const std::optional<QString> password = secrets.readPassword(passwordKey(settings), &storeError);
  // No password and no store error means nothing is kept under this key. A store error is worded
  // through the secret store's own failure text.
  if (!password) {
    run.refusal =
        storeError.isEmpty()
            ? QCoreApplication::translate("SyncRun", "No password is kept for the address book.")
            : platform::secretStoreFailureText(
                  QCoreApplication::translate("SyncRun", "The secret store did not give the password: %1"), storeError);
    return run;
  }
  return runSyncWith(folders, settings, *password, allowMassDelete, watch);
}

SyncRun runSyncWith(const Folders &folders, const SyncSettings &settings, const QString &password, bool allowMassDelete,
                    const PassWatch &watch) {
  SyncRun run;
  // The client gets the address with its trailing slash, and the pass gets that same address as
  // text, so the state is tied to the address book as the client reaches it.
  CardDavAccount account{addressBookUrl(settings.url), settings.user, password, settings.pinnedCertificate};
  CardDavClient client(account);
  try {
    run.report = runSyncPass(syncedDataFolder(folders, settings), client, account.addressBook.toString(),
                             allowMassDelete, watch);
  } catch (const DataFileError &e) {
    run.refusal = dataFileProblemText(e);
  }
  return run;
}
