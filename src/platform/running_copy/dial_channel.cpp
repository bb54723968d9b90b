#include "platform/running_copy/dial_channel.h"

#include "platform/running_copy/run_time_files.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

const QByteArray kTaken = QByteArrayLiteral("taken\n");
const QByteArray kBusy = QByteArrayLiteral("busy\n");
const QByteArray kRefused = QByteArrayLiteral("refused\n");
constexpr int kClientWaitMs = 10000;
constexpr int kServerWaitMs = 5000;
// Connections waiting for their line; a second start needs one, briefly.
constexpr std::size_t kMostWaiting = 8;
constexpr int kBacklog = 16;

bool peerIsThisUser(int fd) {
  ucred cred{};
  socklen_t length = sizeof cred;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0) return false;
  return length == sizeof cred && cred.uid == ::geteuid();
}

// The socket's address; false when the path does not fit in one.
bool addressOf(const QString &path, sockaddr_un &address) {
  const QByteArray native = QFile::encodeName(path);
  address = {};
  address.sun_family = AF_UNIX;
  if (native.isEmpty() || std::size_t(native.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
  return true;
}

bool isOutOfDescriptors(int error) { return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM; }

} // namespace

QString dialSocketPath() { return runTimeFilePath(QStringLiteral("telvarin-dial.socket")); }

QString startLockPath() { return runTimeFilePath(QStringLiteral("telvarin-start.lock")); }

struct DialListener::Client {
  int fd = -1;
  QByteArray received;
  QElapsedTimer since;
  std::unique_ptr<QSocketNotifier> notifier;
  ~Client() {
    notifier.reset();
    if (fd >= 0) ::close(fd);
  }
};

DialListener::DialListener(const QString &path, std::function<DialAnswer(const QString &)> onLine)
    : path_(path), onLine_(std::move(onLine)), sweep_(new QTimer(this)) {
  // The sweep runs only while connections wait, so that a resident copy
  // with none is not woken every second; the folder's watch tells of a
  // socket removed from under it.
  sweep_->setInterval(1000);
  connect(sweep_, &QTimer::timeout, this, &DialListener::dropIdle);
  folder_ = new QFileSystemWatcher(this);
  folder_->addPath(QFileInfo(path_).absolutePath());
  connect(folder_, &QFileSystemWatcher::directoryChanged, this, &DialListener::dropIdle);
  if (!open()) sweep_->start(); // tried again each second, as after a failure
}

DialListener::~DialListener() {
  clients_.clear();
  close();
}

bool DialListener::open() {
  sockaddr_un address;
  if (!addressOf(path_, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // Opened under the start lock after no copy answered: whatever is left
  // under the name in the private run-time folder is a crashed copy's.
  if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 && errno == EADDRINUSE) {
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
      ::close(fd);
      return false;
    }
  }
  if (::listen(fd, kBacklog) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  removeAtEnd(path_);
  notifier_ = new QSocketNotifier(qintptr(fd_), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &DialListener::acceptAll);
  return true;
}

void DialListener::close() {
  delete notifier_;
  notifier_ = nullptr;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void DialListener::acceptAll() {
  while (fd_ >= 0) {
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      const int error = errno;
      if (error == EAGAIN || error == EWOULDBLOCK) return;
      if (error == EINTR || error == ECONNABORTED || error == EPROTO) continue;
      if (isOutOfDescriptors(error)) {
        if (!clients_.empty()) {
          drop(clients_.front().get()); // room for the newcomer
          continue;
        }
        // Nothing of ours to give up: try again shortly rather than spin.
        notifier_->setEnabled(false);
        QTimer::singleShot(200, this, [this] {
          if (notifier_) notifier_->setEnabled(true);
        });
        return;
      }
      close(); // the listening socket itself failed: a fresh one takes over
      open();
      return;
    }
    if (!peerIsThisUser(fd)) {
      ::close(fd);
      continue;
    }
    if (clients_.size() >= kMostWaiting) drop(clients_.front().get());
    auto client = std::make_unique<Client>();
    client->fd = fd;
    client->since.start();
    client->notifier = std::make_unique<QSocketNotifier>(qintptr(fd), QSocketNotifier::Read);
    Client *c = client.get();
    connect(c->notifier.get(), &QSocketNotifier::activated, this, [this, c] { serve(c); });
    clients_.push_back(std::move(client));
    if (!sweep_->isActive()) sweep_->start();
  }
}

void DialListener::serve(Client *client) {
  char buffer[kDialRequestLimit + 1];
  const qsizetype room = kDialRequestLimit + 1 - client->received.size();
  const ssize_t n = ::recv(client->fd, buffer, std::size_t(room), 0);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (n <= 0) {
    drop(client); // gone, or broken, before a whole line
    return;
  }
  client->received.append(buffer, n);
  const qsizetype end = client->received.indexOf('\n');
  QByteArray reply;
  if (end >= 0) {
    client->notifier->setEnabled(false);
    switch (onLine_(QString::fromUtf8(client->received.left(end)))) {
    case DialAnswer::Taken: reply = kTaken; break;
    case DialAnswer::Busy: reply = kBusy; break;
    case DialAnswer::Refused: reply = kRefused; break;
    }
  } else if (client->received.size() > kDialRequestLimit) {
    reply = kRefused; // no line of a number is this long
  } else {
    return;
  }
  // The answer is a few bytes into an empty socket buffer: it never waits.
  (void)::send(client->fd, reply.constData(), std::size_t(reply.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
  drop(client);
}

void DialListener::drop(Client *client) {
  const auto it = std::find_if(clients_.begin(), clients_.end(), [client](const auto &c) { return c.get() == client; });
  if (it == clients_.end()) return;
  // Deleted from the event loop: this may run inside the client's own notifier.
  std::unique_ptr<Client> gone = std::move(*it);
  clients_.erase(it);
  gone->notifier->setEnabled(false);
  ::close(gone->fd);
  gone->fd = -1;
  QTimer::singleShot(0, this, [owned = std::shared_ptr<Client>(std::move(gone))] {});
}

void DialListener::dropIdle() {
  while (!clients_.empty() && clients_.front()->since.hasExpired(kServerWaitMs)) drop(clients_.front().get());
  // A socket removed from under the running copy is made again, so that
  // later starts still find it.
  struct stat st {};
  if (fd_ < 0 || (::lstat(QFile::encodeName(path_).constData(), &st) != 0 && errno == ENOENT)) {
    close();
    open();
  }
  // A folder removed and made again is watched again; until the socket is
  // back, the sweep goes on trying.
  if (folder_->directories().isEmpty()) folder_->addPath(QFileInfo(path_).absolutePath());
  if (clients_.empty() && fd_ >= 0) sweep_->stop();
  else if (!sweep_->isActive()) sweep_->start();
}

HandOver handToRunningCopy(const QString &path, const QString &number) {
  sockaddr_un address;
  if (!addressOf(path, address)) return HandOver::NoCopy;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return HandOver::NoCopy;
  // Every wait of the exchange is bounded: a copy that hangs is no copy.
  const timeval wait{kClientWaitMs / 1000, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  auto answer = [&]() -> HandOver {
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || !peerIsThisUser(fd))
      return HandOver::NoCopy;
    QByteArray request = number.toUtf8().left(kDialRequestLimit);
    request.replace('\n', ' ');
    request += '\n';
    for (qsizetype done = 0; done < request.size();) {
      const ssize_t n = ::send(fd, request.constData() + done, std::size_t(request.size() - done), MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return HandOver::NoCopy;
      done += n;
    }
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() < 64) {
      char buffer[64];
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return HandOver::NoCopy;
      reply.append(buffer, n);
    }
    reply = reply.left(reply.indexOf('\n') + 1);
    if (reply == kTaken) return HandOver::Taken;
    if (reply == kBusy) return HandOver::Busy;
    if (reply == kRefused) return HandOver::Refused;
    return HandOver::NoCopy;
  };
  const HandOver result = answer();
  ::close(fd);
  return result;
}

} // namespace platform
