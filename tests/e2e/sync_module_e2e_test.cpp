// The sync's network and secret store come from a module that only a pass
// loads, and the running program's passes run in a child of their own: the
// real program maps neither library before or after a pass; without a
// sound module the sync says why and nothing is written.

#include "support/broken_module.h"
#include "support/process_maps.h"
#include "support/sync_rig.h"
#include "support/x_session.h"

#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/group_files.h"
#include "sync/sync_settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace e2e;
using namespace synctest;

namespace {

const char *const kSyncLibraries[] = {"libQt6Network.so", "libqt6keychain.so", "libgssapi_krb5.so"};

// Each pass runs in a child that ends with it: the running program maps
// the network and the secret store neither before nor after its passes.
TEST(SyncModule, TheRunningProgramMapsNeitherTheNetworkNorTheSecretStoreBeforeOrAfterAPass) {
  CardDavServer server;
  XSession x;
  Program program{x};
  SecretService secrets{program.home()};
  const QString main = program.startShown();
  ASSERT_FALSE(main.isEmpty()) << "the main window did not appear";
  const qint64 pid = program.processes().front()->processId();
  ASSERT_TRUE(mapsLibrary(pid, QStringLiteral("libQt6Widgets.so"))) << "the program's maps cannot be read";
  for (const char *library : kSyncLibraries) EXPECT_FALSE(mapsLibrary(pid, library)) << library << " at start";
  ContactRecord sent = blankContactRecord();
  sent.main.name = ansi::padded(QStringLiteral("Sent up"));
  writeContact(program.privateDataFolder(), 0, 0, sent); // the set --sync-setup follows

  // Set up from the command line: the running copy sees the settings come
  // and makes its first pass.
  QProcess setup;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("XDG_DATA_HOME");
  env.insert("HOME", program.home());
  setup.setProcessEnvironment(env);
  setup.start(program.programFolder() + "telvarin", {"--sync-setup", server.bookUrl(), "--user", "alice"});
  setup.write("secret\n");
  setup.closeWriteChannel();
  ASSERT_TRUE(setup.waitForFinished(120000));
  ASSERT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();
  const auto passChildren = [pid] {
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    return children.open(QIODevice::ReadOnly) ? children.readAll().trimmed() : QByteArray("?");
  };
  ASSERT_TRUE(
      waitUntil([&] { return server.cardFiles().size() == 1 && passChildren().isEmpty(); }, std::chrono::seconds(60)))
      << "the first pass did not end: " << server.cardFiles().size() << " cards, children "
      << passChildren().toStdString();
  for (const char *library : kSyncLibraries)
    EXPECT_FALSE(mapsLibrary(pid, library)) << library << " after the first pass";
}

TEST(SyncModule, WithoutASoundModuleTheSyncSaysWhyAndWritesNothing) {
  for (const BrokenModule &c : kBrokenModules) {
    SCOPED_TRACE(c.name);
    Copy copy;
    copy.usePrivateDataSet();
    const QString module = copy.programFolder() + "telvarin-sync.so";
    ASSERT_TRUE(QFile::remove(module));
    ASSERT_TRUE(plantBrokenModule(module, c, QStringLiteral(NOT_A_MODULE)));
    const QString folder = copy.privateDataFolder();
    ContactRecord kept = blankContactRecord();
    kept.main.name = ansi::padded(QStringLiteral("Kept"));
    writeContact(folder, 0, 0, kept);
    const QByteArray group = *readDataFileIfPresent(groupFilePath(folder, 0));

    const Copy::Answer setup = copy.setUp(QStringLiteral("http://127.0.0.1:9/book/"), "alice", "secret");
    EXPECT_NE(setup.exitCode, 0);
    EXPECT_TRUE(setup.err.contains("sync support (telvarin-sync.so) is missing or damaged")) << setup.err.toStdString();
    EXPECT_FALSE(QFile::exists(syncSettingsPath(folder))) << "settings saved without their password";

    saveSyncSettings(folder, SyncSettings{QStringLiteral("http://127.0.0.1:9/book/"), "alice", false, {}});
    const Copy::Answer pass = copy.syncNow();
    EXPECT_NE(pass.exitCode, 0);
    EXPECT_TRUE(pass.err.contains("sync support (telvarin-sync.so) is missing or damaged")) << pass.err.toStdString();
    EXPECT_EQ(*readDataFileIfPresent(groupFilePath(folder, 0)), group);
  }
}

} // namespace
