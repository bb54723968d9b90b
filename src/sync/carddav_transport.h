#pragma once
// What the CardDAV client asks of the network: one request sent and its
// answer waited for, in a local event loop of the calling thread. The
// network library sits behind this so that the program maps it only when
// it syncs (see sync/sync_module.h).

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

struct SyncError : std::runtime_error {
  // Stopped: the user asked the pass to stop.
  enum class Kind { Unreachable, Certificate, WrongPassword, NotAddressBook, Server, Timeout, NoSupport, Stopped };
  SyncError(Kind kind, const QString &text, QByteArray fingerprint = {})
      : std::runtime_error(text.toStdString()), kind(kind), text(text), fingerprint(std::move(fingerprint)) {}
  Kind kind;
  QString text;
  QByteArray fingerprint; // Certificate: SHA-256 of the certificate offered, hex
};

struct CardDavAccount {
  QUrl addressBook; // the collection, ending in "/"
  QString user;
  QString password;
  QByteArray pinnedCertificate; // SHA-256 hex of a certificate the user trusted
};

using DavHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

struct DavAnswer {
  int status = 0;
  QByteArray body;
  QString etag;
  // No answer came (unreachable, untrusted certificate, too slow), or one
  // too large to hold; then the rest means nothing.
  std::optional<SyncError> failure;
};

class CardDavTransport {
public:
  virtual ~CardDavTransport() = default;
  virtual DavAnswer send(const CardDavAccount &account, const QByteArray &verb, const QUrl &url, const QByteArray &body,
                         const DavHeaders &headers) = 0;
};

// How long a pass may wait on a server. An answer that stops coming for
// `idle` fails; so does one request that took longer than `request` plus
// `perMegabyte` for every megabyte it sent or received, however slowly a
// server trickles its answer. A pass whose requests are answered goes on
// for as long as its work takes: a first upload of thousands of cards may
// take minutes.
struct TransferLimits {
  std::chrono::milliseconds idle{120000};
  std::chrono::milliseconds request{120000};
  std::chrono::milliseconds perMegabyte{10000};
};

// The network, for use in the calling thread only. When the program's sync
// support cannot be loaded, every request fails with Kind::NoSupport.
// Credentials go only to the address book's own origin (scheme, host and
// port): a redirect elsewhere stops the request with a message naming the
// new address.
std::unique_ptr<CardDavTransport> newCardDavTransport();
// The module's own network with other limits, for tests linked to it.
std::unique_ptr<CardDavTransport> newCardDavTransport(const TransferLimits &limits);
