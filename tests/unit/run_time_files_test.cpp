// Where the run-time files go: the user's runtime folder when it is sound,
// else a private folder of the program's own; never a data folder.

#include "platform/running_copy/run_time_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <utility>

namespace {

class RunTimeFolder : public ::testing::Test {
protected:
  QTemporaryDir dir;
  std::map<QByteArray, std::optional<QByteArray>> saved;

  void set(const char *name, const QString &value) {
    if (!saved.count(name)) saved[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    if (value.isNull()) qunsetenv(name);
    else qputenv(name, QFile::encodeName(value));
  }
  void TearDown() override {
    for (const auto &[name, value] : saved)
      value ? (void)qputenv(name.constData(), *value) : (void)qunsetenv(name.constData());
  }
  static int modeOf(const QString &path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
  }
};

TEST_F(RunTimeFolder, IsTheRuntimeFolderWhenSoundElseAPrivateFolderOfItsOwn) {
  const QString runtime = dir.path() + "/run";
  const QString cache = dir.path() + "/cache";
  set("XDG_CACHE_HOME", cache);
  struct Case {
    const char *what;
    std::function<void()> prepare;
    QString expected;
  };
  const QString own = cache + "/telvarin/";
  const Case cases[] = {
      {"a sound runtime folder",
       [&] {
         QDir().mkdir(runtime);
         QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
       },
       runtime + "/telvarin/"},
      {"no runtime folder set", [&] { set("XDG_RUNTIME_DIR", QString()); }, own},
      {"a runtime folder others may enter",
       [&] {
         QDir().mkdir(runtime);
         ::chmod(QFile::encodeName(runtime).constData(), 0755);
       },
       own},
      {"a link as runtime folder",
       [&] {
         QDir().mkdir(runtime + "-real");
         ::chmod(QFile::encodeName(runtime + "-real").constData(), 0700);
         QFile::link(runtime + "-real", runtime);
       },
       own},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    set("XDG_RUNTIME_DIR", runtime);
    c.prepare();
    EXPECT_EQ(platform::runTimeFolder(), c.expected);
    EXPECT_EQ(modeOf(c.expected), 0700);
    QDir(runtime).removeRecursively();
    QFile::remove(runtime);
    QDir(runtime + "-real").removeRecursively();
  }

  // A folder of its own that someone opened to others is made private again.
  ::chmod(QFile::encodeName(own).constData(), 0777);
  set("XDG_RUNTIME_DIR", QString());
  EXPECT_EQ(platform::runTimeFolder(), own);
  EXPECT_EQ(modeOf(own), 0700);
  // A link in its place is no folder of its own: there are no run-time files.
  QDir(own).removeRecursively();
  ASSERT_TRUE(QFile::link(dir.path(), cache + "/telvarin"));
  EXPECT_EQ(platform::runTimeFolder(), QString());
  EXPECT_EQ(platform::runTimeFilePath("telvarin-dial.socket"), QString());
}

TEST_F(RunTimeFolder, AFileToRemoveAtTheEndGoesUnlessAnotherTookItsPlace) {
  const QString mine = dir.path() + "/mine", replaced = dir.path() + "/replaced";
  for (const QString &p : {mine, replaced}) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  platform::removeAtEnd(mine);
  platform::removeAtEnd(replaced);
  // Another copy's file now under the name. It may get the freed inode
  // back; the file system's clock is coarse, so it is written until its
  // change time differs too, as a later copy's would.
  const auto changed = [](const QString &p) {
    struct stat st {};
    ::stat(QFile::encodeName(p).constData(), &st);
    return std::pair(st.st_ctim.tv_sec, st.st_ctim.tv_nsec);
  };
  const auto before = changed(replaced);
  ASSERT_TRUE(QFile::remove(replaced));
  QFile other(replaced + ".other");
  do {
    ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
    other.write("another copy's");
    other.close();
  } while (changed(other.fileName()) == before);
  ASSERT_TRUE(QFile::rename(replaced + ".other", replaced));

  platform::endRunTimeFiles();
  EXPECT_FALSE(QFileInfo::exists(mine));
  EXPECT_TRUE(QFileInfo::exists(replaced));
}

} // namespace
