// The passes over every group: one name-search pass that finds nothing
// (every group file read) against a plain read of the same files; one
// search answer over names and notes, numbers or email addresses against a
// plain read of the group and notes files; and one
// global change against a plain read and a plain safe rewrite (temporary
// file, fsync, rename) of the same files. The change goes back and forth
// between two numbers, so every pass changes one entry in every file, or
// every contact (each kept first in Deleted/ with its notes); eleven such
// changes in a row leave no more kept than the limit and one step.

#include "memory.h"
#include "paired.h"

#include "bulk/global_change.h"
#include "dialing/phone_number_rule.h"
#include "mainwindow/name_search.h"
#include "recovery/keeping.h"
#include "store/ansi_text.h"
#include "store/group_files.h"
#include "store/records.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A full data set: 100 groups of 30 contacts, every entry filled; with
// `everyOne`, every contact's main number is "111" and has a notes file.
class FullDataSet {
public:
  explicit FullDataSet(bool everyOne = false) {
    for (int g = 0; g < kGroupCount; ++g) {
      QByteArray bytes;
      for (int i = 0; i < kSlotsPerGroup; ++i) {
        ContactRecord r = record(g, i);
        if (everyOne) {
          r.main.number = ansi::padded("111");
          QFile notes(notesFilePath(folder(), g, i));
          if (notes.open(QIODevice::WriteOnly)) notes.write("Called about the order; ring back after lunch.\r\n");
        }
        bytes += r.encode();
      }
      QFile f(groupFilePath(folder(), g));
      if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
  }
  QString folder() const { return dir_.path() + "/"; }

private:
  static QString text(const char *prefix, int g, int i, int k) {
    return ansi::padded(
        QStringLiteral("%1 %2-%3-%4 M\u00FCller Caf\u00E9").arg(QLatin1String(prefix)).arg(g).arg(i).arg(k));
  }
  static ContactRecord record(int g, int i) {
    ContactRecord r;
    r.main = {kWhite, text("Contact", g, i, 0), i == 0 ? ansi::padded("111") : text("(01234) 567", g, i, 0),
              text("someone@example.org", g, i, 0)};
    for (int k = 0; k < ContactRecord::kExtraCount; ++k)
      r.extra[k] = {kWhite, text("Entry", g, i, k + 1), text("555 0", g, i, k + 1),
                    text("mail@example.org", g, i, k + 1)};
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
        benchmark::DoNotOptimize(findNext(search, data.folder(), QStringLiteral("nobody here"), host));
      },
      [&] { rawReadAll(data.folder()); }, 2.0);
}

// All a search over names, numbers and notes must read: every group file
// and every notes file.
void rawReadAllWithNotes(const QString &folder) {
  rawReadAll(folder);
  QByteArray bytes(4096, '\0');
  for (int g = 0; g < kGroupCount; ++g)
    for (int i = 0; i < kSlotsPerGroup; ++i) {
      const int fd = ::open(QFile::encodeName(notesFilePath(folder, g, i)).constData(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      benchmark::DoNotOptimize(::read(fd, bytes.data(), size_t(bytes.size())));
      ::close(fd);
    }
}

// One Enter's answer that finds nothing over 3,000 contacts with notes: the
// names, then the notes of every contact; or every number of every contact
// by the number rule. Goal: 50 ms from the key.
void findAnswer(benchmark::State &state, const QString &text) {
  FullDataSet data(true);
  SilentHost host;
  const NumberReading numbers{"GB", &phoneNumberRule()};
  paired::timePairs(
      state, 1,
      [&] {
        SearchState search;
        startSearch(search, 2);
        benchmark::DoNotOptimize(findNext(search, data.folder(), text, host, [&] { return numbers; }));
      },
      [&] { rawReadAllWithNotes(data.folder()); }, 0);
  state.counters["goal_subject"] = 50;
}

void BM_FindInNotes_vs_RawRead(benchmark::State &state) { findAnswer(state, QStringLiteral("analytical")); }
void BM_FindNumber_vs_RawRead(benchmark::State &state) { findAnswer(state, QStringLiteral("+44 20 7946 0018")); }
void BM_FindEmail_vs_RawRead(benchmark::State &state) { findAnswer(state, QStringLiteral("ada@analytical")); }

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

// Every contact of a full data set changed, each kept first in Deleted/
// with its notes, against the same files rewritten safely.
void BM_ChangePassEveryContactKept_vs_RawReadAndSafeWrite(benchmark::State &state) {
  FullDataSet data(true);
  const ChangeRule there = ChangeRule::number(QStringLiteral("111"), QStringLiteral("222"));
  const ChangeRule back = ChangeRule::number(QStringLiteral("222"), QStringLiteral("111"));
  bool forth = true;
  paired::timePairs(
      state, 1,
      [&] {
        const ChangeOutcome outcome = runGlobalChange(data.folder(), forth ? there : back);
        forth = !forth;
        if (outcome.count != kGroupCount * kSlotsPerGroup) state.SkipWithError("the pass did not change every contact");
      },
      [&] { rawReadAndSafeWriteAll(data.folder()); }, 1.5);
}

// The bytes a folder's files take on the disk, each file once however many
// names it has, without following a link.
qint64 diskBytes(const QString &folder) {
  qint64 bytes = 0;
  std::set<std::pair<dev_t, ino_t>> seen;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    struct stat st {};
    if (::lstat(QFile::encodeName(it.next()).constData(), &st) != 0) continue;
    if (seen.insert({st.st_dev, st.st_ino}).second) bytes += qint64(st.st_blocks) * 512;
  }
  return bytes;
}

int keptContacts(const QString &folder) {
  int count = 0;
  for (const recovery::KeptAction &step : recovery::listKept(folder)) count += int(step.contacts.size());
  return count;
}

// Eleven global changes of every contact one after the other: the contacts
// kept in Deleted/ after each, against the limit. Goal: never more than the
// limit and the one step just written.
// Resident memory once two global changes of every contact (each kept in
// Deleted/ with its notes) are over, beside what was resident before the
// first: the program stays resident for days, so what a change takes must
// be given back. Goal: within 5 MB of before.
void BM_MemoryAfterTwoChanges_vs_Before(benchmark::State &state) {
  FullDataSet data(true);
  const ChangeRule there = ChangeRule::number(QStringLiteral("111"), QStringLiteral("222"));
  const ChangeRule back = ChangeRule::number(QStringLiteral("222"), QStringLiteral("111"));
  paired::Pairs pairs;
  for (auto _ : state) {
    const double before = double(memory::statusKb("VmRSS")) / 1024.0;
    runGlobalChange(data.folder(), there);
    runGlobalChange(data.folder(), back);
    const double after = double(memory::statusKb("VmRSS")) / 1024.0;
    pairs.add(after, before);
    state.SetIterationTime(1e-3);
  }
  pairs.report(state, "MB", 0);
  state.counters["goal_subject"] = state.counters["floor"] + 5;
}

void BM_DeletedAfterElevenChanges_vs_Limit(benchmark::State &state) {
  const ChangeRule there = ChangeRule::number(QStringLiteral("111"), QStringLiteral("222"));
  const ChangeRule back = ChangeRule::number(QStringLiteral("222"), QStringLiteral("111"));
  paired::Pairs pairs, megabytes;
  for (auto _ : state) {
    FullDataSet data(true);
    int most = 0;
    qint64 largest = 0;
    for (int i = 0; i < 11; ++i) {
      if (!runGlobalChange(data.folder(), i % 2 ? back : there).completed()) state.SkipWithError("a change failed");
      most = std::max(most, keptContacts(data.folder()));
      largest = std::max(largest, diskBytes(recovery::deletedFolder(data.folder())));
    }
    state.SetIterationTime(1);
    pairs.add(most, recovery::kKeptContacts);
    // Beside the data set's own files.
    megabytes.add(double(largest) / 1e6,
                  double(diskBytes(data.folder()) - diskBytes(recovery::deletedFolder(data.folder()))) / 1e6);
  }
  pairs.report(state, "contacts", 0);
  state.counters["goal_subject"] = recovery::kKeptContacts + kGroupCount * kSlotsPerGroup;
  megabytes.reportAs(state, "subject_peak_MB", "floor_peak_MB");
}

} // namespace

BENCHMARK(BM_ChangePassEveryContactKept_vs_RawReadAndSafeWrite)
    ->UseManualTime()
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryAfterTwoChanges_vs_Before)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeletedAfterElevenChanges_vs_Limit)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchPass_vs_RawRead)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindInNotes_vs_RawRead)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindNumber_vs_RawRead)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindEmail_vs_RawRead)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangePassNothingToChange_vs_RawRead)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangePassEveryFile_vs_RawReadAndSafeWrite)
    ->UseManualTime()
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
