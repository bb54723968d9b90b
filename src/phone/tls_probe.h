#pragma once
// The certificate a TLS server shows, looked at before the SIP stack
// connects (phone module only): sofia-sip says no more than that a
// connection failed, while the user must see which certificate was refused
// to decide whether to trust it.

#include <QByteArray>
#include <QString>

struct TlsProbe {
  bool connected = false;       // something took the connection
  bool reached = false;         // a TLS handshake took place
  bool trustedBySystem = false; // the system's certificate authorities vouch for it, for this host
  QByteArray sha256;            // hex, lower case
  QByteArray pem;               // the certificate itself
};

// Connects to `host`:`port`, waits at most `waitMs` in all. Blocking: run it
// off the user-interface thread.
TlsProbe probeTlsServer(const QString &host, int port, int waitMs);

// Where the system keeps its certificate authorities, in one file.
QString systemCertificateBundle();

// A throwaway key and self-signed certificate, PEM, for the program's own
// end of TLS connections a phone system opens back to it while a dial
// lasts (its reports on the transfer); empty when none could be made.
QByteArray throwawayIdentity();
