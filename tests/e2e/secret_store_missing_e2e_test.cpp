// The sync where no secret store runs: the real program, set up and run
// from the command line with no session bus, with a bus that cannot be
// reached and with a bus that has no secret service; each time it says what
// to install, in those words. A keyring daemon that the bus started but that
// has no keyring (and cannot ask for one) is a keyring that was not
// unlocked. Nothing is kept in a file instead.

#include "support/sync_rig.h"

#include "platform/desktop/secret_store.h"
#include "sync/sync_settings.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace synctest;

namespace {

// A session bus of the test's own: one that offers no services at all, or
// one with the machine's own services, where the bus starts GNOME Keyring's
// daemon on the first request, with no keyring in the copy's new home.
class PrivateSessionBus {
public:
  enum class Services { None, Machine };
  explicit PrivateSessionBus(Services services) {
    if (services == Services::Machine) {
      daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
      if (daemon_.waitForReadyRead(10000)) address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
      return;
    }
    QFile config(dir_.path() + "/bus.conf");
    config.open(QIODevice::WriteOnly);
    config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                 " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                 "<busconfig><type>session</type><listen>unix:dir=" +
                 dir_.path().toUtf8() +
                 "</listen><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    config.close();
    daemon_.start("dbus-daemon", {"--config-file=" + config.fileName(), "--nofork", "--print-address"});
    if (daemon_.waitForReadyRead(10000)) address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  }
  ~PrivateSessionBus() {
    daemon_.kill();
    daemon_.waitForFinished(5000);
  }
  QString address() const { return address_; }

private:
  QTemporaryDir dir_;
  QProcess daemon_;
  QString address_;
};

// Sets an environment variable of the tests' own process, which the
// program's copies inherit, for as long as it lives.
class ScopedEnvironment {
public:
  ScopedEnvironment(const char *name, const QString &value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    if (value.isNull()) qunsetenv(name);
    else qputenv(name, value.toUtf8());
  }
  ~ScopedEnvironment() {
    if (had_) qputenv(name_, old_);
    else qunsetenv(name_);
  }

private:
  const char *name_;
  QByteArray old_;
  bool had_;
};

} // namespace

TEST(NoSecretStore, SetUpAndPassSayWhatToInstallAndKeepNothingElsewhere) {
  const QString sentence = "telvarin: " + platform::noSecretStoreText() + "\n";
  const QString book = QStringLiteral("https://dav.example.org/me/book/");
  QTemporaryDir nowhere;
  const PrivateSessionBus bare(PrivateSessionBus::Services::None);
  ASSERT_FALSE(bare.address().isEmpty()) << "dbus-daemon did not start";
  const PrivateSessionBus machine(PrivateSessionBus::Services::Machine);
  ASSERT_FALSE(machine.address().isEmpty()) << "dbus-daemon did not start";
  const struct {
    const char *what;
    QString busAddress; // null: no session bus is named at all
    // A keyring daemon that runs answers a read, with nothing kept.
    const char *passSays;
    // A daemon that runs but whose prompt to create the first keyring
    // cannot be shown (no display) is a keyring that was not unlocked.
    const char *setUpSays;
  } cases[] = {
      {"no session bus", QString(), nullptr, nullptr},
      {"a bus that is not there", "unix:path=" + nowhere.path() + "/bus", nullptr, nullptr},
      {"a bus without a secret service", bare.address(), nullptr, nullptr},
      {"a keyring daemon started by the bus, without a keyring", machine.address(),
       "telvarin: No password is kept for the address book.\n",
       "telvarin: The password was not saved: the keyring was not unlocked\n"},
  };
  for (const auto &c : cases) {
    const ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", c.busAddress);
    Copy copy;
    copy.usePrivateDataSet();
    const Copy::Answer setUp = copy.setUp(book, "alice", "secret");
    EXPECT_EQ(setUp.exitCode, 1) << c.what;
    EXPECT_EQ(setUp.err.toStdString(), c.setUpSays ? c.setUpSays : sentence.toStdString()) << c.what;
    EXPECT_FALSE(QFileInfo::exists(copy.privateDataFolder() + "Sync.conf")) << c.what;

    // Set up while a store ran, which is gone now.
    saveSyncSettings(copy.privateDataFolder(), {book, "alice", false, {}});
    const Copy::Answer pass = copy.syncNow();
    EXPECT_EQ(pass.exitCode, 1) << c.what;
    EXPECT_EQ(pass.err.toStdString(), c.passSays ? c.passSays : sentence.toStdString()) << c.what;
  }
}
