/*
 * Looks at the certificate a TLS server presents before anything trusts it. The socket connects
 * within a time bound, then switches to blocking mode with send and receive timeouts. A handshake
 * that refuses no peer then records whether the system bundle vouches for the certificate for this
 * host, along with its SHA-256 digest and PEM. The file also makes a throwaway self-signed
 * identity. Each call owns and frees its own socket and OpenSSL objects, and clears OpenSSL's
 * error queue before returning.
 */
#include "phone/tls_probe.h"

#include <QFile>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A non-blocking connect bounded by `waitMs`; the socket, or -1.
int connectWithin(const QString &host, int port, int waitMs) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo *found = nullptr;
  // No address family is set, so IPv4 and IPv6 addresses may both come back; the port goes in as a
  // decimal string.
  if (::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found) != 0) return -1;
  int fd = -1;
  // Tries each address in order until one connects; fd stays -1 when every one fails.
  for (addrinfo *a = found; a && fd < 0; a = a->ai_next) {
    fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    // An immediate success, as on loopback, keeps the socket and ends the loop.
    if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) break;
    pollfd p{fd, POLLOUT, 0};
    int error = 0;
    socklen_t length = sizeof error;
    // EINPROGRESS means the connect goes on in the background: poll waits for the socket to become
    // writable, and SO_ERROR then tells whether it connected.
    if (errno != EINPROGRESS || ::poll(&p, 1, waitMs) != 1 ||
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
      ::close(fd);
      fd = -1;
    }
  }
  ::freeaddrinfo(found);
  // The socket returned here is still non-blocking.
  return fd;
}

} // namespace

QString systemCertificateBundle() { return QStringLiteral("/etc/ssl/certs/ca-certificates.crt"); }

TlsProbe probeTlsServer(const QString &host, int port, int waitMs) {
  TlsProbe probe;
  const int fd = connectWithin(host, port, waitMs);
  if (fd < 0) return probe;
  // The probe counts as connected even if the handshake then fails; a waitMs of 2500 becomes the
  // timeval {2, 500000} below.
  probe.connected = true;
  // The handshake's reads and writes wait no longer than the whole probe may.
  const timeval wait{waitMs / 1000, (waitMs % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
  if (!context) {
    ::close(fd);
    return probe;
  }
  // If the bundle cannot be loaded, nothing is refused here: verification simply fails later and
  // trustedBySystem stays false.
  SSL_CTX_load_verify_locations(context.get(), QFile::encodeName(systemCertificateBundle()).constData(), nullptr);
  // Verification still runs, and SSL_get_verify_result reports its outcome after the handshake.
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr); // looked at, not refused here
  std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(context.get()), SSL_free);
  // Back to blocking, bounded by the timeouts above.
  const int mode = ::fcntl(fd, F_GETFL);
  ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK);
  // The SSL object uses the descriptor without owning it; it is closed by hand below, after the
  // SSL object is freed.
  SSL_set_fd(ssl.get(), fd);
  const QByteArray name = host.toUtf8();
  // Server name indication, so the server picks the certificate it shows for this host name.
  SSL_set_tlsext_host_name(ssl.get(), name.constData());
  // The verify result then also fails when the certificate does not name this host.
  X509_VERIFY_PARAM_set1_host(SSL_get0_param(ssl.get()), name.constData(), 0);
  if (SSL_connect(ssl.get()) == 1) {
    // get1 returns a reference of our own, released by X509_free below.
    if (X509 *certificate = SSL_get1_peer_certificate(ssl.get())) {
      probe.reached = true;
      probe.trustedBySystem = SSL_get_verify_result(ssl.get()) == X509_V_OK;
      unsigned char digest[EVP_MAX_MD_SIZE];
      unsigned int length = 0;
      if (X509_digest(certificate, EVP_sha256(), digest, &length) == 1)
        probe.sha256 = QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex();
      BIO *out = BIO_new(BIO_s_mem());
      if (out && PEM_write_bio_X509(out, certificate) == 1) {
        char *data = nullptr;
        // data points into the BIO's buffer; the QByteArray copies it before BIO_free.
        const long size = BIO_get_mem_data(out, &data);
        probe.pem = QByteArray(data, int(size));
      }
      BIO_free(out);
      X509_free(certificate);
    }
    SSL_shutdown(ssl.get());
  }
  // Leaves no errors in the thread's queue for later OpenSSL calls to trip over.
  ERR_clear_error();
  ssl.reset();
  ::close(fd);
  return probe;
}

// Makes a P-256 key and a certificate signed with it, valid from an hour ago until a day from now;
// the result holds the private key's PEM followed by the certificate's, and stays empty if any
// step fails.
QByteArray throwawayIdentity() {
  QByteArray pem;
  EVP_PKEY *key = EVP_EC_gen("P-256");
  X509 *certificate = X509_new();
  BIO *out = BIO_new(BIO_s_mem());
  if (key && certificate && out) {
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Backdated one hour, so a peer whose clock runs up to an hour behind still finds it valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 86400);
    X509_set_pubkey(certificate, key);
    X509_NAME *name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("telvarin"), -1, -1,
                               0);
    // Issuer equal to subject, together with signing by its own key, makes it self-signed.
    X509_set_issuer_name(certificate, name);
    if (X509_sign(certificate, key, EVP_sha256()) > 0 &&
        PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr) == 1 &&
        PEM_write_bio_X509(out, certificate) == 1) {
      char *data = nullptr;
      const long size = BIO_get_mem_data(out, &data);
      pem = QByteArray(data, int(size));
    }
  }
  // These free functions accept null, so whatever was made before a failure is released.
  BIO_free(out);
  X509_free(certificate);
  EVP_PKEY_free(key);
  ERR_clear_error();
  return pem;
}
