#pragma once
// How a second start hands a number to dial to the running copy: a Unix
// socket in the user's runtime folder. The running copy takes numbers only
// from processes of its own user (the peer's credentials are checked), so no
// other account on the machine can make it dial.

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace platform {

// The socket's path: in $XDG_RUNTIME_DIR when that is sound, else in
// `fallbackFolder` (the private data folder).
QString dialSocketPath(const QString &fallbackFolder);
// The start lock's file beside the socket.
QString startLockPath(const QString &fallbackFolder);

// Whether the process at the other end of `socket` runs as this user.
bool peerIsThisUser(QLocalSocket *socket);

// The longest request line; a number is far shorter.
constexpr int kDialRequestLimit = 256;

// The running copy's end. `onNumber` is called with each number handed over
// and answers whether the dial is taken (false: a dial is under way).
class DialListener : public QObject {
  Q_OBJECT
public:
  DialListener(const QString &path, std::function<bool(const QString &)> onNumber);
  ~DialListener() override;
  bool listening() const;

private:
  void accept();
  void serve(QLocalSocket *socket);

  QLocalServer *server_;
  std::function<bool(const QString &)> onNumber_;
};

enum class HandOver {
  Taken,   // the running copy dials it
  Busy,    // the running copy is dialling already
  NoCopy,  // nobody listens (or a stranger does)
};

// The second start's end: offers `number` to the copy listening at `path`.
HandOver handToRunningCopy(const QString &path, const QString &number);

} // namespace platform
