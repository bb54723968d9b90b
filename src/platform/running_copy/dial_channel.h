#pragma once
// How a second start hands a number to dial to the running copy: a Unix
// socket among the run-time files. The running copy takes numbers only from
// processes of its own user (the peer's credentials are checked), so no
// other account on the machine can make it dial. One request is one line;
// the answer is one line too.

#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

class QFileSystemWatcher;
class QSocketNotifier;
class QTimer;

namespace platform {

// The socket's path and the start lock's, among the run-time files; empty
// when there is no run-time folder.
QString dialSocketPath();
QString startLockPath();

// The longest request line read; a number is far shorter.
constexpr int kDialRequestLimit = 256;

enum class DialAnswer {
  Taken,   // the running copy dials it
  Busy,    // the running copy is dialling already
  Refused, // the line is no number to dial
};

// The running copy's end. `onLine` is called with each line handed over
// (without its line end) and answers it. Idle connections are not let to
// pile up: beyond a few, the oldest is dropped, and one that says nothing
// for a few seconds is dropped too. Running out of descriptors never closes
// the listener; should it fail anyway, it is opened again.
class DialListener : public QObject {
public:
  DialListener(const QString &path, std::function<DialAnswer(const QString &)> onLine);
  ~DialListener() override;
  bool listening() const { return fd_ >= 0; }

private:
  struct Client;
  bool open();
  void close();
  void acceptAll();
  void serve(Client *client);
  void drop(Client *client);
  void dropIdle();

  QString path_;
  std::function<DialAnswer(const QString &)> onLine_;
  int fd_ = -1;
  QSocketNotifier *notifier_ = nullptr;
  QTimer *sweep_ = nullptr;
  QFileSystemWatcher *folder_ = nullptr;        // the run-time folder the socket lies in
  std::deque<std::unique_ptr<Client>> clients_; // oldest first
};

enum class HandOver {
  Taken,   // the running copy dials it
  Busy,    // the running copy is dialling already
  Refused, // the running copy would not dial it
  NoCopy,  // nobody listens (or a stranger does)
};

// The second start's end: offers `number` to the copy listening at `path`.
HandOver handToRunningCopy(const QString &path, const QString &number);

} // namespace platform
