/*
 * DialListener accepts local connections, checks that the peer runs as this user, reads one
 * newline-ended number and answers taken or busy from onNumber. handToRunningCopy is the other
 * end: it writes the number as one line and blocks for that answer.
 */
#include "platform/dial_channel.h"

#include "platform/user_info.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

const QByteArray kTaken = QByteArrayLiteral("taken\n");
const QByteArray kBusy = QByteArrayLiteral("busy\n");
constexpr int kClientWaitMs = 10000;
constexpr int kServerWaitMs = 5000;

// The fallback folder is joined as given, so it carries its own trailing '/'.
QString channelFolder(const QString &fallbackFolder) {
  const QString runtime = userRuntimeFolder();
  return runtime.isEmpty() ? fallbackFolder : runtime + QLatin1Char('/');
}

} // namespace

bool peerIsThisUser(QLocalSocket *socket) {
  ucred cred{};
  socklen_t length = sizeof cred;
  if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0) return false;
  // A failed query or a short credential answer counts as a stranger.
  return length == sizeof cred && cred.uid == ::geteuid();
}

QString dialSocketPath(const QString &fallbackFolder) {
  return channelFolder(fallbackFolder) + QStringLiteral("telvarin-dial.socket");
}

QString startLockPath(const QString &fallbackFolder) {
  return channelFolder(fallbackFolder) + QStringLiteral("telvarin-start.lock");
}

DialListener::DialListener(const QString &path, std::function<bool(const QString &)> onNumber)
    : server_(new QLocalServer(this)), onNumber_(std::move(onNumber)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // Started under the start lock after no copy answered: a socket left
  // there is a crashed copy's.
  if (!server_->listen(path)) {
    // A leftover socket file makes listen fail, so it is removed and listening is tried once more;
    // listening() reports the outcome.
    QLocalServer::removeServer(path);
    server_->listen(path);
  }
  connect(server_, &QLocalServer::newConnection, this, &DialListener::accept);
}

DialListener::~DialListener() { server_->close(); }

bool DialListener::listening() const { return server_->isListening(); }

void DialListener::accept() {
  while (QLocalSocket *socket = server_->nextPendingConnection()) {
    // Each socket is freed once it disconnects, whether it was refused, timed out or answered.
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIsThisUser(socket)) {
      socket->abort();
      continue;
    }
    // A client that says nothing is not waited for.
    QTimer::singleShot(kServerWaitMs, socket, [socket] { socket->abort(); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { serve(socket); });
  }
}

void DialListener::serve(QLocalSocket *socket) {
  if (!socket->canReadLine()) {
    // Without a full line yet, more is awaited unless over kDialRequestLimit bytes sit unread.
    if (socket->bytesAvailable() > kDialRequestLimit) socket->abort();
    return;
  }
  const QByteArray line = socket->readLine(kDialRequestLimit + 1);
  if (!line.endsWith('\n')) {
    socket->abort();
    return;
  }
  // Drops the readyRead link so later bytes on this connection are not served again.
  socket->disconnect(this);
  const bool taken = onNumber_(QString::fromUtf8(line.chopped(1)));
  socket->write(taken ? kTaken : kBusy);
  socket->disconnectFromServer();
}

HandOver handToRunningCopy(const QString &path, const QString &number) {
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(kClientWaitMs) || !peerIsThisUser(&socket)) return HandOver::NoCopy;
  QByteArray request = number.toUtf8();
  // Newlines become spaces and the request is cut to the limit, so the listener sees exactly one
  // line.
  request.replace('\n', ' ');
  socket.write(request.left(kDialRequestLimit) + '\n');
  if (!socket.waitForBytesWritten(kClientWaitMs)) return HandOver::NoCopy;
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(kClientWaitMs)) return HandOver::NoCopy;
  // Any reply other than busy counts as taken.
  return socket.readLine() == kBusy ? HandOver::Busy : HandOver::Taken;
}

} // namespace platform
