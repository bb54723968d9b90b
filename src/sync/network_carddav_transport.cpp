// The requests over Qt's network access, in the sync module (or linked
// directly by tests that talk to a server).

#include "exchange/contacts_file.h"
#include "sync/carddav_transport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

// The same scheme, host and port: the origin the user set up.
bool sameOrigin(const QUrl &a, const QUrl &b) {
  return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
         a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
         a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
             b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

QByteArray fingerprintOf(const QSslCertificate &certificate) {
  return certificate.digest(QCryptographicHash::Sha256).toHex();
}

class NetworkCardDavTransport : public CardDavTransport {
public:
  explicit NetworkCardDavTransport(const TransferLimits &limits) : limits_(limits) {}

  DavAnswer send(const CardDavAccount &account, const QByteArray &verb, const QUrl &url, const QByteArray &body,
                 const DavHeaders &headers) override {
    DavAnswer answer;
    QElapsedTimer started;
    started.start();
    qint64 transferred = body.size(); // bytes sent and received by this request
    const auto timeLeftMs = [&] { return requestTimeLeftMs(started, transferred); };
    QNetworkRequest request(url);
    // Long: a server may say nothing while it reads a large book the first time.
    request.setTransferTimeout(int(limits_.idle.count()));
    // Every redirect is looked at before it is followed (below).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // Sent with the first request, so a pass costs no extra round trip; only
    // ever over https or to this machine (the settings refuse anything else).
    request.setRawHeader("Authorization",
                         "Basic " + (account.user + QLatin1Char(':') + account.password).toUtf8().toBase64());
    for (const auto &[name, value] : headers) request.setRawHeader(name, value);
    if (!body.isEmpty() && !request.hasRawHeader("Content-Type"))
      request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/xml; charset=utf-8"));
    QNetworkReply *reply = network_.sendCustomRequest(request, verb, body);
    QByteArray offered;
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [&](const QList<QSslError> &errors) {
      const QByteArray fingerprint = fingerprintOf(reply->sslConfiguration().peerCertificate());
      if (!account.pinnedCertificate.isEmpty() && fingerprint == account.pinnedCertificate)
        reply->ignoreSslErrors(errors);
      else offered = fingerprint;
    });
    // A server that sends without end must not fill the memory: an answer is
    // held to what the import takes from a file of contacts.
    bool tooLarge = false;
    const auto cutOffBeyondLimit = [&](qint64 received) {
      if (received <= kContactsFileLimit || tooLarge) return;
      tooLarge = true;
      reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                     [&] { cutOffBeyondLimit(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    // The request's time runs out however slowly the answer trickles in;
    // what arrives buys time by the megabyte.
    bool tooLong = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
      tooLong = true;
      reply->abort();
    });
    const qint64 sent = transferred;
    deadline.start(int(std::min<qint64>(timeLeftMs(), INT_MAX)));
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64) {
      cutOffBeyondLimit(received);
      transferred = sent + received;
      if (!tooLong) deadline.start(int(std::max<qint64>(std::min<qint64>(timeLeftMs(), INT_MAX), 0)));
    });
    // The password goes only where the user sent it: a redirect to another
    // scheme, host or port is not followed.
    QUrl elsewhere;
    QObject::connect(reply, &QNetworkReply::redirected, reply, [&](const QUrl &to) {
      const QUrl target = reply->url().resolved(to);
      if (sameOrigin(target, account.addressBook)) {
        emit reply->redirectAllowed();
        return;
      }
      elsewhere = target;
      reply->abort();
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owned(reply, [](QNetworkReply *r) { r->deleteLater(); });

    if (!elsewhere.isEmpty()) {
      answer.failure.emplace(
          SyncError::Kind::Server,
          QCoreApplication::translate("NetworkCarddavTransport",
                                      "The server sent the request on to %1, which is not the address set up "
                                      "(%2). The password was not sent there; the pass was stopped.")
              .arg(elsewhere.toDisplayString(), account.addressBook.toDisplayString()));
      return answer;
    }
    if (tooLong) {
      answer.failure.emplace(answerTooLong(started));
      return answer;
    }
    if (tooLarge) {
      answer.failure.emplace(
          SyncError::Kind::Server,
          QCoreApplication::translate("NetworkCarddavTransport",
                                      "The server's answer is larger than %1 MB; the pass was stopped.")
              .arg(kContactsFileLimit / (1024 * 1024)));
      return answer;
    }
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.etag = QString::fromUtf8(reply->rawHeader("ETag"));
    if (answer.status != 0) return answer;
    const QNetworkReply::NetworkError error = reply->error();
    if (!offered.isEmpty() || error == QNetworkReply::SslHandshakeFailedError)
      answer.failure.emplace(
          SyncError::Kind::Certificate,
          QCoreApplication::translate("NetworkCarddavTransport", "The server's certificate is not trusted."), offered);
    else if (error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
      answer.failure.emplace(
          SyncError::Kind::Timeout,
          QCoreApplication::translate("NetworkCarddavTransport", "The server did not answer in time."));
    else
      answer.failure.emplace(SyncError::Kind::Unreachable,
                             QCoreApplication::translate("NetworkCarddavTransport", "The server cannot be reached: %1")
                                 .arg(reply->errorString()));
    return answer;
  }

private:
  qint64 requestTimeLeftMs(const QElapsedTimer &started, qint64 transferred) const {
    const qint64 allowed = limits_.request.count() + transferred * limits_.perMegabyte.count() / (1024 * 1024);
    return allowed - started.elapsed();
  }
  static SyncError answerTooLong(const QElapsedTimer &started) {
    const int seconds = int(started.elapsed() / 1000);
    return SyncError(
        SyncError::Kind::Timeout,
        QCoreApplication::translate(
            "NetworkCarddavTransport",
            "The server took too long to answer: the pass was stopped after waiting %n seconds for one answer.",
            nullptr, seconds));
  }

  TransferLimits limits_;
  QNetworkAccessManager network_;
};

} // namespace

std::unique_ptr<CardDavTransport> newCardDavTransport() { return newCardDavTransport(TransferLimits{}); }

std::unique_ptr<CardDavTransport> newCardDavTransport(const TransferLimits &limits) {
  return std::make_unique<NetworkCardDavTransport>(limits);
}
