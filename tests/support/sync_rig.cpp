/*
 * Sync test rigs built from real external programs. CardDavServer runs radicale in its own root
 * with two plain-password users, optionally over self-signed HTTPS, and creates one shared address
 * book. It also sends raw requests to that book through curl. FolderClient mirrors the book into a
 * folder with vdirsyncer, and SecretService runs a secrets daemon under a given home. Copy runs a
 * copied program with its own home and run-time folder. The server's stop() and start() keep the
 * book's port, so URLs handed out earlier stay valid.
 */
#include "support/sync_rig.h"

#include "support/listening_sockets.h"
#include "support/private_data_set.h"
#include "support/program_copy.h"
#include "support/required_package.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <csignal>
#include <stdexcept>
#include <string>

namespace synctest {
namespace {

// Throws instead of returning a flag, so a broken setup stops the rig immediately.
void writeFile(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write a test file");
}

} // namespace

// A constructor that throws gets no destructor call, so each failure after start() below calls
// stop() itself before throwing.
CardDavServer::CardDavServer(Transport transport) : https_(transport == Transport::SelfSignedHttps) {
  e2e::requirePackageFile("/usr/bin/radicale", "radicale");
  e2e::requirePackageFile("/usr/bin/curl", "curl");
  const QString r = root_.path();
  QString tls;
  if (https_) {
    QProcess openssl;
    // The key is written without a passphrase (-nodes) for CN 127.0.0.1. The clients here pass -k,
    // so the self-signing is accepted.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                              "-keyout", r + "/key.pem", "-out", r + "/cert.pem"});
    openssl.waitForFinished(60000);
    if (openssl.exitCode() != 0) throw std::runtime_error("no test certificate");
    // The settings are appended after the "[server]" header that start() writes, so these ssl
    // lines belong to the [server] section.
    tls = QStringLiteral("ssl = True\ncertificate = %1/cert.pem\nkey = %1/key.pem\n").arg(r);
  }
  // The passwords are stored in plain text, to match htpasswd_encryption = plain.
  writeFile(r + "/users", "alice:secret\nbob:hunter2\n");
  settings_ =
      tls + QStringLiteral("[auth]\ntype = htpasswd\nhtpasswd_filename = %1/users\nhtpasswd_encryption = plain\n"
                           "[storage]\nfilesystem_folder = %1/store\n"
                           "[rights]\ntype = authenticated\n"
                           "[logging]\nlevel = info\n")
                .arg(r);
  start();
  QProcess parent; // the book's parent collection comes first
  // chopped(5) removes "book/", so this creates ".../shared/". Its result is not checked; the
  // MKCOL below is.
  parent.start("curl", {"-s", "-k", "-u", "alice:secret", "-X", "MKCOL", bookUrl().chopped(5)});
  parent.waitForFinished(30000);
  // An empty name addresses bookUrl() itself. radicale answers 201 when the address book
  // collection is created.
  const Reply made =
      curl("MKCOL", QString(),
           "<?xml version=\"1.0\"?><mkcol xmlns=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:carddav\"><set><prop>"
           "<resourcetype><collection/><C:addressbook/></resourcetype></prop></set></mkcol>");
  if (made.status != 201) {
    stop();
    throw std::runtime_error("the test address book was not made");
  }
}

CardDavServer::~CardDavServer() { stop(); }

// The first start lets the server bind a port the system chooses, so that
// no other program can take it between a choice and the start; a start
// after stop() takes the same port again, as the book's address has it.
void CardDavServer::start() {
  const QString r = root_.path();
  // port_ is written into hosts. After a successful start it holds the port that radicale
  // reported.
  writeFile(r + "/config", (QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n").arg(port_) + settings_).toUtf8());
  process_ = std::make_unique<QProcess>();
  process_->setProcessChannelMode(QProcess::MergedChannels);
  process_->setStandardOutputFile(r + "/log");
  process_->start("/usr/bin/radicale", {"--config", r + "/config"});
  if (!process_->waitForStarted()) throw std::runtime_error("radicale did not start");
  // Output goes to a file rather than a pipe, so readiness is read from the log as it grows.
  const auto said = [&] {
    QFile log(r + "/log");
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
  };
  QElapsedTimer waited;
  waited.start();
  QByteArray output;
  while (!(output = said()).contains("Radicale server ready") && process_->state() == QProcess::Running &&
         !waited.hasExpired(30000))
    process_->waitForFinished(50);
  if (!output.contains("Radicale server ready")) {
    stop();
    throw std::runtime_error(
        std::string(e2e::foundPortTaken(output) ? "radicale found its port taken: " : "radicale did not listen: ") +
        output.toStdString());
  }
  // "Listening on '[127.0.0.1]:43567'"
  const QRegularExpressionMatch listening =
      QRegularExpression(R"(Listening on '\[?127\.0\.0\.1\]?:(\d+)')").match(output);
  port_ = listening.captured(1).toInt();
  if (port_ <= 0) throw std::runtime_error("radicale did not say its port: " + output.toStdString());
}

void CardDavServer::stop() {
  // Returns at once when the server was never started or has already been stopped, so the
  // destructor may follow an explicit stop().
  if (!process_) return;
  // A server that already ended has no id left: kill(0) would end the test's own group.
  if (process_->state() != QProcess::NotRunning) ::kill(pid_t(process_->processId()), SIGKILL);
  process_->waitForFinished();
  // Resetting process_ makes a second stop() do nothing, and start() creates a fresh process.
  process_.reset();
}

QString CardDavServer::bookUrl() const {
  return QStringLiteral("%1://127.0.0.1:%2/shared/book/").arg(https_ ? "https" : "http").arg(port_);
}

// The place where radicale's filesystem storage keeps the shared book's cards under the store
// folder.
QString CardDavServer::bookFolder() const { return root_.path() + "/store/collection-root/shared/book/"; }

QStringList CardDavServer::cardFiles() const {
  return QDir(bookFolder()).entryList({"*.vcf"}, QDir::Files, QDir::Name);
}

CardDavServer::Reply CardDavServer::curl(const QString &verb, const QString &name, const QByteArray &body,
                                         const QStringList &headers, const QString &user, int waitMs) const {
  // "-D -" and "-o -" both write to standard output, so the output is the header block, a blank
  // line, then the body. A body, when given, is read from standard input.
  QStringList args{"-s", "-k", "-u", user, "-X", verb, "-D", "-", "-o", "-", bookUrl() + name};
  for (const QString &h : headers) args << "-H" << h;
  if (!body.isEmpty())
    args << "--data-binary"
         << "@-";
  QProcess p;
  p.start("curl", args);
  p.write(body);
  p.closeWriteChannel();
  p.waitForFinished(waitMs);
  const QByteArray out = p.readAllStandardOutput();
  Reply r;
  // If there is no blank line, headers takes the whole output and body stays empty.
  const qsizetype split = out.indexOf("\r\n\r\n");
  r.headers = out.left(split);
  r.body = split < 0 ? QByteArray() : out.mid(split + 4);
  // The status is the three characters after the first space: "HTTP/1.1 207 Multi-Status" gives
  // 207, and no output at all gives 0.
  r.status = out.mid(out.indexOf(' ') + 1, 3).toInt();
  return r;
}

QByteArray CardDavServer::card(const QString &name) const {
  QFile f(bookFolder() + name);
  // A card that is missing or unreadable gives an empty array.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

FolderClient::FolderClient(const CardDavServer &server) {
  e2e::requirePackageFile("/usr/bin/vdirsyncer", "vdirsyncer");
  QDir().mkpath(folder());
  QDir().mkpath(root_.path() + "/status");
  // vdirsyncer keeps its status under root_. The folder and the server are paired with collections
  // = null, and on a conflict the server's copy wins.
  writeFile(root_.path() + "/config",
            QStringLiteral("[general]\nstatus_path = \"%1/status/\"\n\n"
                           "[pair book]\na = \"book_folder\"\nb = \"book_server\"\ncollections = null\n"
                           "conflict_resolution = \"b wins\"\n\n"
                           "[storage book_folder]\ntype = \"filesystem\"\npath = \"%2\"\nfileext = \".vcf\"\n\n"
                           "[storage book_server]\ntype = \"carddav\"\nurl = \"%3\"\n"
                           "username = \"alice\"\npassword = \"secret\"\n")
                .arg(root_.path(), folder(), server.bookUrl())
                .toUtf8());
}

bool FolderClient::sync(QString *log) const {
  // HOME is set to root_ so vdirsyncer's own files stay inside this rig. Standard input is closed
  // so that a prompt meets end of input instead of waiting.
  const auto run = [&](const QStringList &arguments) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", root_.path());
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("vdirsyncer", QStringList{"-c", root_.path() + "/config"} + arguments);
    p.closeWriteChannel();
    const bool ended = p.waitForFinished(120000);
    if (log) *log += QString::fromUtf8(p.readAll());
    // A run counts as successful only if it finishes within two minutes, exits normally and
    // returns code 0. Both runs' output is appended to log.
    return ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  };
  // sync runs only after discover has succeeded.
  return run({"discover"}) && run({"sync"});
}

QStringList FolderClient::cardFiles() const { return QDir(folder()).entryList({"*.vcf"}, QDir::Files, QDir::Name); }

QByteArray FolderClient::card(const QString &name) const {
  QFile f(folder() + name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

SecretService::SecretService(const QString &home) : process_(std::make_unique<QProcess>()) {
  e2e::requirePackageFile("/usr/bin/gnome-keyring-daemon", "gnome-keyring");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home);
  // Without these variables the daemon derives its folders from the HOME set above.
  env.remove("XDG_DATA_HOME");
  env.remove("XDG_RUNTIME_DIR");
  process_->setProcessEnvironment(env);
  // In the foreground, so that it is this test's child and ends with it.
  process_->start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
  // With --unlock, the daemon reads the keyring password from standard input.
  process_->write("test keyring password");
  process_->closeWriteChannel();
  // It says where its control socket is once it serves the bus.
  for (int i = 0; i < 300 && !process_->readAllStandardOutput().contains("GNOME_KEYRING_CONTROL"); ++i)
    process_->waitForReadyRead(100);
  if (process_->state() != QProcess::Running) throw std::runtime_error("gnome-keyring-daemon did not start");
}

SecretService::~SecretService() {
  // Waits up to five seconds for the daemon to end after terminate().
  process_->terminate();
  process_->waitForFinished(5000);
}

Copy::Copy() {
  QDir().mkpath(programFolder());
  QDir().mkpath(home());
  // The folders must exist before copyProgramInto, which requires the target folder to exist.
  e2e::copyProgramInto(programFolder());
}

void Copy::usePrivateDataSet() const { e2e::savePrivateSettings(privateDataFolder()); }

QProcessEnvironment Copy::environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Without DISPLAY the program runs with no connection to a screen.
  env.remove("DISPLAY");
  env.remove("XDG_DATA_HOME");
  env.insert("HOME", home());
  env.insert("XDG_RUNTIME_DIR", root_.path());
  return env;
}

Copy::Answer Copy::run(const QStringList &arguments, const QByteArray &input) const {
  QProcess p;
  p.setProcessEnvironment(environment());
  p.start(programFolder() + "telvarin", arguments);
  p.write(input);
  p.closeWriteChannel();
  // Waits up to five minutes. A crash or a timeout gives exit code -1, and standard output and
  // standard error are kept apart.
  p.waitForFinished(300000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

// The caller owns the running process and decides how long to wait for it.
std::unique_ptr<QProcess> Copy::startSyncNow() const {
  auto p = std::make_unique<QProcess>();
  p->setProcessEnvironment(environment());
  p->start(programFolder() + "telvarin", {"--sync-now"});
  p->waitForStarted();
  return p;
}

Copy::Answer Copy::setUp(const QString &url, const QString &user, const QString &password) const {
  // The password travels on standard input followed by a newline, never as an argument.
  return run({"--sync-setup", url, "--user", user}, password.toUtf8() + "\n");
}

} // namespace synctest
