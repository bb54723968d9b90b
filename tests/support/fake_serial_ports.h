#pragma once
// The serial ports a test gives the program in its private data folder:
// every COM number points nowhere, so that a search for a modem never
// touches a real serial port of this machine, and the COM numbers a test
// names lead to pseudo-terminals served by a fake modem or held as another
// program would hold them (the helper programs in tests/fakemodem).

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class FakeSerialPorts {
public:
  // Each fake modem records what it receives in `recordFolder`.
  FakeSerialPorts(const QString &privateDataFolder, const QString &recordFolder);
  ~FakeSerialPorts();
  FakeSerialPorts(const FakeSerialPorts &) = delete;
  FakeSerialPorts &operator=(const FakeSerialPorts &) = delete;

  // Ends every helper and points all sixteen COM numbers at nothing; false
  // when a link could not be made.
  [[nodiscard]] bool pointAllNowhere();
  // Starts a fake modem on COMn that answers "OK", "ok", "none", "garbage",
  // "chatty" or "stuck", with the fake modem's further options in `extra`
  // ("vanish-on-dial"); true once it serves COMn.
  [[nodiscard]] bool startModem(int com, const QString &answer, const QStringList &extra = {});
  // Starts a program holding COMn by "flock", "exclusive" or "uucp" (its
  // lock file then in `lockFolder`); true once it holds the port.
  [[nodiscard]] bool holdPort(int com, const QString &how, const QString &lockFolder);
  void stopAll();

  // Every byte the modem on COMn has received so far.
  QByteArray received(int com) const;
  QString recordOf(int com) const;
  QProcess &process(int com) { return *helpers_.at(com); }

private:
  bool startHelper(int com, const QString &program, const QStringList &args);
  QString link(int com) const;

  QString folder_;
  QString records_;
  std::map<int, std::unique_ptr<QProcess>> helpers_;
};
