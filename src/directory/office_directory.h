#pragma once
// The office directory as the search window uses it: the settings of the
// private data folder, the bind password from the secret store, and the
// worker that searches. The password is read at the first search and
// forgotten with the connection, a minute after the last search.

#include "directory/directory_search.h"
#include "directory/directory_settings.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace platform {
class SecretStore;
}

// The server of `settings` with `password`, as the connection takes it.
DirectoryServer directoryServerOf(const DirectorySettings &settings, const QString &password);

class OfficeDirectory : public QObject {
  Q_OBJECT
public:
  // The store is asked for the password when a search needs one.
  using StoreMaker = std::function<std::unique_ptr<platform::SecretStore>()>;
  OfficeDirectory(QString privateDataFolder, StoreMaker store, DirectorySearch::ConnectionMaker connection,
                  QObject *parent = nullptr);

  // The settings as saved now; the directory is searched when they are on.
  DirectorySettings settings() const;
  bool on() const { return settings().on; }
  // Searches for `typed`, cancelling the search under way; answered by
  // `answered`. Does nothing while the directory is off.
  void search(const QString &typed);
  void cancel();
  DirectorySearch &worker() { return search_; }

signals:
  // The answer to the newest search, with the settings it was made with.
  void answered(const DirectoryResult &result, const DirectorySettings &settings);

private:
  void searchWith(const DirectorySettings &settings, const QString &typed);

  QString folder_;
  StoreMaker store_;
  DirectorySearch search_;
  std::optional<QString> password_; // read once, forgotten when the connection goes
  quint64 waitingFor_ = 0;
  quint64 typedCount_ = 0; // the search a password read belongs to
  DirectorySettings askedWith_;
};
