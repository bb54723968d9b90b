#pragma once
// What the sync tests run against: a real CardDAV server (Radicale) on
// 127.0.0.1 with a password file, a real secret service (gnome-keyring) on
// the test's own session bus, `curl` as another client of the address book,
// and copies of the program answering --sync-setup and --sync-now.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace synctest {

// Radicale with the users alice (secret) and bob (hunter2), where every user
// may write every address book, and the address book /shared/book/.
class CardDavServer {
public:
  enum class Transport { Http, SelfSignedHttps };
  explicit CardDavServer(Transport transport = Transport::Http);
  ~CardDavServer();
  void start();
  void stop(); // kill -9: a server that dies
  QString bookUrl() const;
  // Where the server keeps the book's cards, one file each.
  QString bookFolder() const;
  QStringList cardFiles() const; // the .vcf files of the book
  int port() const { return port_; }
  // The self-signed certificate an https server offers.
  QString certificatePath() const { return root_.path() + "/cert.pem"; }

  struct Reply {
    int status = 0;
    QByteArray body;
    QByteArray headers;
  };
  // curl as another client: the verb, the path under the book, a body.
  Reply curl(const QString &verb, const QString &name, const QByteArray &body = {}, const QStringList &headers = {},
             const QString &user = QStringLiteral("alice:secret"), int waitMs = 30000) const;
  // The cards of the book as another client reads them: the file name → card.
  QByteArray card(const QString &name) const;

private:
  QTemporaryDir root_;
  bool https_ = false;
  QString settings_; // the configuration but the port
  int port_ = 0;
  std::unique_ptr<QProcess> process_;
};

// vdirsyncer as another client of the address book, as a phone's or a mail
// program's sync writes it: a folder of .vcf files, one card each, synced
// with the book as alice.
class FolderClient {
public:
  explicit FolderClient(const CardDavServer &server);
  QString folder() const { return root_.path() + "/cards/"; }
  // One `vdirsyncer sync`; false (with its output in `log`) when it failed.
  bool sync(QString *log = nullptr) const;
  QStringList cardFiles() const;
  QByteArray card(const QString &name) const;

private:
  QTemporaryDir root_;
};

// gnome-keyring-daemon on the session bus the test runs under, unlocked with
// a test password, keeping its keyring in `home`.
class SecretService {
public:
  explicit SecretService(const QString &home);
  ~SecretService();

private:
  std::unique_ptr<QProcess> process_;
};

// A copy of the program in a folder of its own, with its own home.
class Copy {
public:
  Copy();
  QString home() const { return root_.path() + "/home"; }
  QString programFolder() const { return root_.path() + "/prog/"; }
  QString privateDataFolder() const { return home() + "/.local/share/Orvane Software/Telvarin_Data/"; }
  // The private data set is in use (a Dial.ini that says so).
  void usePrivateDataSet() const;

  struct Answer {
    int exitCode = -1;
    QString out, err;
  };
  Answer run(const QStringList &arguments, const QByteArray &input = {}) const;
  // Starts --sync-now without waiting for it.
  std::unique_ptr<QProcess> startSyncNow() const;
  Answer setUp(const QString &url, const QString &user, const QString &password) const;
  Answer syncNow() const { return run({"--sync-now"}); }

private:
  QProcessEnvironment environment() const;
  QTemporaryDir root_;
};

} // namespace synctest
