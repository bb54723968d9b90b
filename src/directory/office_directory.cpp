/*
 * Joins the saved directory settings, a password read from the secret store and the
 * DirectorySearch worker. When a bind name is set and no password is held yet, search asks the
 * store asynchronously and goes on only if no newer search or cancel came in meanwhile. A counter
 * tags each typed search, and waitingFor_ holds the worker's request id, so only the newest answer
 * is passed on, together with the settings it used. The password is kept until a bind is refused
 * or the worker reports its connection closed.
 */
#include "directory/office_directory.h"

#include "platform/desktop/secret_store.h"

#include <QCoreApplication>

DirectoryServer directoryServerOf(const DirectorySettings &settings, const QString &password) {
  DirectoryServer server;
  server.url = settings.server.trimmed();
  server.startTls = settings.startTls;
  server.base = settings.base.trimmed().toUtf8();
  server.bindName = settings.bindName.trimmed().toUtf8();
  // No bind name means anonymous, so no password is passed even when one is held.
  server.password = server.bindName.isEmpty() ? QString() : password;
  server.pinnedCertificate = settings.pinnedCertificate;
  return server;
}

OfficeDirectory::OfficeDirectory(QString privateDataFolder, StoreMaker store,
                                 DirectorySearch::ConnectionMaker connection, QObject *parent)
    : QObject(parent), folder_(std::move(privateDataFolder)), store_(std::move(store)), search_(std::move(connection)) {
  connect(&search_, &DirectorySearch::answered, this, [this](const DirectoryResult &result) {
    if (result.request != waitingFor_) return; // an answer a newer search replaced
    // A refused password is not tried again: the next search reads it anew.
    if (result.outcome == DirectoryOutcome::BindRefused) password_.reset();
    emit answered(result, askedWith_);
  });
  connect(&search_, &DirectorySearch::closed, this, [this] { password_.reset(); });
}

DirectorySettings OfficeDirectory::settings() const { return loadDirectorySettings(folder_); }

void OfficeDirectory::cancel() {
  // Bumping typedCount_ makes a pending password read drop its result, and clearing waitingFor_
  // stops an answer still in flight from matching.
  ++typedCount_;
  waitingFor_ = 0;
  search_.cancel();
}

void OfficeDirectory::search(const QString &typed) {
  const DirectorySettings s = settings();
  if (!s.on) return;
  const quint64 mine = ++typedCount_;
  // An anonymous search, or one with a password already held, goes out straight away.
  if (s.bindName.trimmed().isEmpty() || password_) return searchWith(s, typed);
  // The search under way is cancelled now rather than after the store read ends.
  search_.cancel();
  // The lambda copies the settings and the typed text, so they stay as they were when the read
  // ends later.
  store_()->readPasswordLater(directoryPasswordKey(s), [this, s, typed, mine](std::optional<QString> password,
                                                                              const QString &storeError) {
    if (mine != typedCount_) return; // the user typed on meanwhile
    if (!password) {
      DirectoryResult refused;
      refused.typed = typed;
      refused.outcome = DirectoryOutcome::ServerSaid;
      refused.detail = storeError.isEmpty()
                           ? QCoreApplication::translate("OfficeDirectory",
                                                         "no password for the directory is kept: enter it in Options")
                           : storeError;
      // askedWith_ is set so that answered carries the settings this refusal belongs to.
      askedWith_ = s;
      emit answered(refused, s);
      return;
    }
    password_ = *password;
    searchWith(s, typed);
  });
}

void OfficeDirectory::searchWith(const DirectorySettings &settings, const QString &typed) {
  askedWith_ = settings;
  // Keeps the worker's request id; only the answer with this id is emitted.
  waitingFor_ = search_.search(directoryServerOf(settings, password_.value_or(QString())), settings.attributes, typed);
}
