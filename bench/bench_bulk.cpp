// The two passes over every group: one name-search pass that finds nothing
// (every group file read) against a plain read of the same files, and one
// global change against a plain read and a plain safe rewrite (temporary
// file, fsync, rename) of the same files. The change goes back and forth
// between two numbers, so every pass changes one entry in every file.

#include "paired.h"

#include "bulk/global_change.h"
#include "mainwindow/name_search.h"
#include "store/ansi_text.h"
#include "store/group_files.h"
#include "store/records.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A full data set: 100 groups of 30 contacts, every entry filled.
class FullDataSet {
public:
  FullDataSet() {
    for (int g = 0; g < kGroupCount; ++g) {
      QByteArray bytes;
      for (int i = 0; i < kSlotsPerGroup; ++i) bytes += record(g, i).encode();
      QFile f(groupFilePath(folder(), g));
      if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
  }
  QString folder() const { return dir_.path() + "/"; }

private:
  static QString text(const char *prefix, int g, int i, int k) {
    return ansi::padded(QStringLiteral("%1 %2-%3-%4 M\u00FCller Caf\u00E9").arg(QLatin1String(prefix)).arg(g).arg(i).arg(k));
  }
  static ContactRecord record(int g, int i) {
    ContactRecord r;
    r.main = {kWhite, text("Contact", g, i, 0), i == 0 ? ansi::padded("111") : text("(01234) 567", g, i, 0),
              text("someone@example.org", g, i, 0)};
    for (int k = 0; k < ContactRecord::kExtraCount; ++k)
      r.extra[k] = {kWhite, text("Entry", g, i, k + 1), text("555 0", g, i, k + 1), text("mail@example.org", g, i, k + 1)};
    return r;
  }
  QTemporaryDir dir_;
};

QByteArray rawRead(const QString &path) {
  QByteArray bytes(kGroupFileSize, '\0');
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  qint64 done = 0;
  for (ssize_t n; (n = ::pread(fd, bytes.data() + done, bytes.size() - done, done)) > 0;) done += n;
  ::close(fd);
  return bytes;
}

void rawReadAll(const QString &folder) {
  for (int g = 0; g < kGroupCount; ++g) benchmark::DoNotOptimize(rawRead(groupFilePath(folder, g)).data());
}

// The least a whole-file save that survives a kill can do.
void rawReadAndSafeWriteAll(const QString &folder) {
  const QByteArray nativeFolder = QFile::encodeName(folder);
  for (int g = 0; g < kGroupCount; ++g) {
    const QByteArray target = QFile::encodeName(groupFilePath(folder, g));
    const QByteArray bytes = rawRead(groupFilePath(folder, g));
    const QByteArray temporary = target + ".floor";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) continue;
    if (::write(fd, bytes.constData(), size_t(bytes.size())) < 0) benchmark::DoNotOptimize(fd);
    ::fsync(fd);
    ::close(fd);
    ::rename(temporary.constData(), target.constData());
    const int dirFd = ::open(nativeFolder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

struct SilentHost : SearchHost {
  int columnGroup(int column) const override { return column - 1; }
  void setColumn3Group(int) override {}
  void loadColumns() override {}
  void showMatch(int, int) override {}
  void announceEnd() override {}
  void announceSkipped(const QString &, const QString &) override {}
};

void BM_SearchPass_vs_RawRead(benchmark::State &state) {
  FullDataSet data;
  SilentHost host;
  paired::timePairs(
      state, 1,
      [&] {
        SearchState search;
        startSearch(search, 2);
        benchmark::DoNotOptimize(FindNext(search, data.folder(), QStringLiteral("nobody here"), host));
      },
      [&] { rawReadAll(data.folder()); }, 2.0);
}

void BM_ChangePassNothingToChange_vs_RawRead(benchmark::State &state) {
  FullDataSet data;
  const ChangeRule rule = ChangeRule::number(QStringLiteral("999 999"), QStringLiteral("1"));
  paired::timePairs(
      state, 1, [&] { benchmark::DoNotOptimize(runGlobalChange(data.folder(), rule).count); },
      [&] { rawReadAll(data.folder()); }, 2.0);
}

void BM_ChangePassEveryFile_vs_RawReadAndSafeWrite(benchmark::State &state) {
  FullDataSet data;
  const ChangeRule there = ChangeRule::number(QStringLiteral("111"), QStringLiteral("222"));
  const ChangeRule back = ChangeRule::number(QStringLiteral("222"), QStringLiteral("111"));
  bool forth = true;
  paired::timePairs(
      state, 1,
      [&] {
        const ChangeOutcome outcome = runGlobalChange(data.folder(), forth ? there : back);
        forth = !forth;
        if (outcome.count != kGroupCount) state.SkipWithError("the pass did not change every file");
      },
      [&] { rawReadAndSafeWriteAll(data.folder()); }, 2.0);
}

} // namespace

BENCHMARK(BM_SearchPass_vs_RawRead)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangePassNothingToChange_vs_RawRead)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangePassEveryFile_vs_RawReadAndSafeWrite)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
