/*
 * Carries a reload request from a second start to the running copy over a local socket placed
 * beside the dial socket. The listener runs its callback for each connection whose peer passes
 * peerIsThisUser and answers with a fixed line; the asking side waits for that line. The listener
 * must be made once the start lock is held, since it removes whatever socket is already at the
 * path.
 */
#include "platform/reload_channel.h"

#include "platform/dial_channel.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace platform {
namespace {
constexpr int kClientWaitMs = 5000;
const QByteArray kDone = QByteArrayLiteral("reloaded\n");
} // namespace

QString reloadSocketPath(const QString &fallbackFolder) {
  return QFileInfo(dialSocketPath(fallbackFolder)).absolutePath() + QStringLiteral("/telvarin-reload.socket");
}

ReloadListener::ReloadListener(const QString &path, std::function<void()> onReload)
    : server_(new QLocalServer(this)), onReload_(std::move(onReload)) {
  // UserAccessOption limits the socket file to its owner; each peer is checked again on accept.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // Set up after the start lock showed this is the only copy: a socket left
  // there is a crashed copy's.
  if (!server_->listen(path)) {
    QLocalServer::removeServer(path);
    server_->listen(path);
  }
  connect(server_, &QLocalServer::newConnection, this, &ReloadListener::accept);
}

ReloadListener::~ReloadListener() { server_->close(); }

void ReloadListener::accept() {
  while (QLocalSocket *socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIsThisUser(socket)) {
      socket->abort();
      continue;
    }
    onReload_();
    socket->write(kDone);
    socket->disconnectFromServer();
  }
}

bool askRunningCopyToReload(const QString &path) {
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(kClientWaitMs) || !peerIsThisUser(&socket)) return false;
  // Reads until a whole line arrives, each wait bounded by five seconds; a silent copy counts as
  // none.
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(kClientWaitMs)) return false;
  return socket.readLine() == kDone;
}

} // namespace platform
