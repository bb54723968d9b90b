#pragma once
// How a start that changed the data set (an import from the command line)
// tells the running copy to show the files anew: a Unix socket beside the
// dial socket, taken only from processes of the same user.

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

namespace platform {

QString reloadSocketPath(const QString &fallbackFolder);

class ReloadListener : public QObject {
  Q_OBJECT
public:
  ReloadListener(const QString &path, std::function<void()> onReload);
  ~ReloadListener() override;

private:
  void accept();
  QLocalServer *server_;
  std::function<void()> onReload_;
};

// Asks the copy listening at `path` to reload; false when none listens.
bool askRunningCopyToReload(const QString &path);

} // namespace platform
