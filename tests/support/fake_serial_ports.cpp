/*
 * Gives the program under test sixteen COM links in its private data folder, all aimed at paths
 * that do not exist, and swaps single ones for pseudo-terminals served by helper programs.
 * helpers_ holds at most one helper per COM number: starting another on the same number ends the
 * old one first, and the destructor ends them all. Fake modems record the bytes they receive in
 * one file per COM number in the record folder, which received reads back.
 */
#include "support/fake_serial_ports.h"

#include <QDir>
#include <QFile>

// cleanPath drops trailing slashes, so the joins below give exactly one slash.
FakeSerialPorts::FakeSerialPorts(const QString &privateDataFolder, const QString &recordFolder)
    : folder_(QDir::cleanPath(privateDataFolder)), records_(QDir::cleanPath(recordFolder)) {}

FakeSerialPorts::~FakeSerialPorts() { stopAll(); }

namespace {

// Every helper ends when its input closes (a port holder removes its lock
// file then); one that does not is killed.
void end(QProcess &helper) {
  helper.closeWriteChannel();
  if (!helper.waitForFinished(3000)) {
    helper.kill();
    helper.waitForFinished(3000);
  }
}

} // namespace

QString FakeSerialPorts::link(int com) const { return folder_ + QStringLiteral("/ports/com%1").arg(com); }

QString FakeSerialPorts::recordOf(int com) const { return records_ + QStringLiteral("/modem%1.bytes").arg(com); }

// Helpers are ended first, so none keeps serving a link. Because `&& linked` follows the call,
// every link is still tried after a failure.
bool FakeSerialPorts::pointAllNowhere() {
  stopAll();
  if (!QDir().mkpath(folder_ + QStringLiteral("/ports"))) return false;
  bool linked = true;
  for (int com = 1; com <= 16; ++com) {
    QFile::remove(link(com));
    // The "absent" folder is never made here, so each link dangles.
    linked = QFile::link(folder_ + QStringLiteral("/absent/com%1").arg(com), link(com)) && linked;
  }
  return linked;
}

bool FakeSerialPorts::startModem(int com, const QString &answer, const QStringList &extra) {
  return startHelper(com, QStringLiteral(FAKE_MODEM),
                     QStringList{folder_, QString::number(com), recordOf(com), answer} + extra);
}

bool FakeSerialPorts::holdPort(int com, const QString &how, const QString &lockFolder) {
  return startHelper(com, QStringLiteral(PORT_HOLDER), {folder_, QString::number(com), how, lockFolder});
}

// A helper links its pseudo-terminal as COMn, then says "ready" on its
// output: only then may the program under test look for it.
bool FakeSerialPorts::startHelper(int com, const QString &program, const QStringList &args) {
  // The old helper is ended before its link is removed and replaced.
  if (auto old = helpers_.find(com); old != helpers_.end()) {
    end(*old->second);
    helpers_.erase(old);
  }
  QFile::remove(link(com));
  auto p = std::make_unique<QProcess>();
  p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p->start(program, args);
  QProcess &started = *p;
  // Stored before the wait, so a helper that never says "ready" is still ended by stopAll or the
  // destructor.
  helpers_[com] = std::move(p);
  if (!started.waitForStarted(5000)) return false;
  // Waits up to 5 s for each chunk until a whole line has arrived.
  while (!started.canReadLine())
    if (!started.waitForReadyRead(5000)) return false;
  return started.readLine().startsWith("ready");
}

void FakeSerialPorts::stopAll() {
  for (auto &[com, helper] : helpers_) end(*helper);
  helpers_.clear();
}

// Empty when the modem has not made its record file.
QByteArray FakeSerialPorts::received(int com) const {
  QFile f(recordOf(com));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
