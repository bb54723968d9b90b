// The requests over Qt's network access, in the sync module (or linked
// directly by tests that talk to a server).

#include "exchange/contacts_file.h"
#include "sync/carddav_transport.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>

namespace {

// Long: a server may say nothing while it reads a large book the first time.
constexpr int kTransferTimeoutMs = 120000;

QByteArray fingerprintOf(const QSslCertificate &certificate) {
  return certificate.digest(QCryptographicHash::Sha256).toHex();
}

class NetworkCardDavTransport : public CardDavTransport {
public:
  DavAnswer send(const CardDavAccount &account, const QByteArray &verb, const QUrl &url, const QByteArray &body,
                 const DavHeaders &headers) override {
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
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
      if (!account.pinnedCertificate.isEmpty() && fingerprint == account.pinnedCertificate) reply->ignoreSslErrors(errors);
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
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
      cutOffBeyondLimit(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [&](qint64 received, qint64) { cutOffBeyondLimit(received); });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owned(reply, [](QNetworkReply *r) { r->deleteLater(); });

    DavAnswer answer;
    if (tooLarge) {
      answer.failure.emplace(SyncError::Kind::Server,
                             QStringLiteral("The server's answer is larger than %1 MB; the pass was stopped.")
                                 .arg(kContactsFileLimit / (1024 * 1024)));
      return answer;
    }
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.etag = QString::fromUtf8(reply->rawHeader("ETag"));
    if (answer.status != 0) return answer;
    const QNetworkReply::NetworkError error = reply->error();
    if (!offered.isEmpty() || error == QNetworkReply::SslHandshakeFailedError)
      answer.failure.emplace(SyncError::Kind::Certificate, QStringLiteral("The server's certificate is not trusted."),
                             offered);
    else if (error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
      answer.failure.emplace(SyncError::Kind::Timeout, QStringLiteral("The server did not answer in time."));
    else
      answer.failure.emplace(SyncError::Kind::Unreachable,
                             QStringLiteral("The server cannot be reached: %1").arg(reply->errorString()));
    return answer;
  }

private:
  QNetworkAccessManager network_;
};

} // namespace

std::unique_ptr<CardDavTransport> newCardDavTransport() { return std::make_unique<NetworkCardDavTransport>(); }
