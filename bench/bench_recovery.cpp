// A drop on the Trash with the contact kept among the recently deleted,
// against the same drop as it was before keeping (the check of what the
// window shows and the delete, under the data set's lock), pair by pair in
// the same run: without notes and with 1 MB of notes. Goal: within 2x, and
// under one frame (16.7 ms) with the large notes.
//
// What the start's own jobs after the window (the day's snapshot, clearing
// away what killed saves left, letting go of old kept contacts) cost the
// window's thread with a full data set: the longest gap between the ticks
// of a 10 ms timer on that thread while they run, against the same timer
// with nothing to do. The day's snapshot is measured taken on its own
// thread (as the program takes it) and on the window's thread (as it was
// taken before), for comparison.

#include "paired.h"

#include "mainwindow/contact_moves.h"
#include "recovery/keeping.h"
#include "recovery/snapshot_in_background.h"
#include "recovery/snapshots.h"
#include "store/atomic_file.h"
#include "store/data_set_lock.h"
#include "store/group_files.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

namespace {

class DataSet {
public:
  explicit DataSet(int notesBytes) {
    for (int i = 0; notes_.size() < notesBytes; ++i) notes_ += "a line of notes " + QByteArray::number(i) + "\r\n";
    QByteArray blank;
    for (int s = 0; s < kSlotsPerGroup; ++s) blank += blankContactRecord().encode();
    replaceFileAtomically(groupFilePath(folder(), 0), blank);
    contact_.main.name = ansi::padded("Ada Lovelace");
    contact_.main.number = ansi::padded("555 0101");
    for (int k = 0; k < ContactRecord::kExtraCount; ++k)
      contact_.extra[k].name = ansi::padded(QString("Entry %1").arg(k));
  }
  QString folder() const { return dir_.path() + "/"; }
  // The contact in row 5 again, and nothing kept (not timed).
  void prepare() {
    writeContact(folder(), 0, 5, contact_);
    if (!notes_.isEmpty()) replaceFileAtomically(notesFilePath(folder(), 0, 5), notes_);
    QDir(recovery::deletedFolder(folder())).removeRecursively();
  }
  SlotView shown() const { return slotViewOf(contact_); }

private:
  QTemporaryDir dir_;
  QByteArray notes_;
  ContactRecord contact_ = blankContactRecord();
};

void deleteWithKeeping_vs_plainDelete(benchmark::State &state, int notesBytes) {
  DataSet data(notesBytes);
  const SlotView shown = data.shown();
  paired::Pairs pairs;
  for (auto _ : state) {
    data.prepare();
    const double kept = paired::seconds([&] {
      if (deleteShownContact(data.folder(), {0, 5}, shown) != ShownStep::Done) state.SkipWithError("not deleted");
    });
    data.prepare();
    const double plain = paired::seconds([&] {
      DataSetLock lock(data.folder(), LockMode::Exclusive);
      if (slotViewOf(readContact(data.folder(), 0, 5)) != shown) state.SkipWithError("not shown");
      deleteContact(data.folder(), {0, 5});
    });
    state.SetIterationTime(kept);
    pairs.add(kept * 1e3, plain * 1e3);
  }
  pairs.report(state, "ms", 2.0);
  pairs.reportSpread(state);
}

void BM_TrashWithKeeping_vs_PlainDelete(benchmark::State &state) { deleteWithKeeping_vs_plainDelete(state, 0); }
void BM_TrashWithKeeping1MBNotes_vs_PlainDelete(benchmark::State &state) {
  deleteWithKeeping_vs_plainDelete(state, 1 << 20);
}

// A full data set: 100 groups of 30 contacts, each with 1 KB of notes, and
// what a start finds besides: 2,000 kept contacts and the pending files of
// saves killed half-way.
class FullDataSet {
public:
  FullDataSet() {
    ContactRecord contact = blankContactRecord();
    const QByteArray notes = QByteArray("a line of notes\r\n").repeated(60);
    for (int g = 0; g < kGroupCount; ++g) {
      QByteArray bytes;
      for (int i = 0; i < kSlotsPerGroup; ++i) {
        contact.main.name = ansi::padded(QStringLiteral("Contact %1-%2").arg(g).arg(i));
        bytes += contact.encode();
        write(notesFilePath(folder(), g, i), notes);
      }
      write(groupFilePath(folder(), g), bytes);
    }
    write(groupNamesPath(folder()), QByteArray(kGroupNamesFileSize, ' '));
  }
  QString folder() const { return dir_.path() + "/"; }

  void keepContacts(int count) {
    for (int g = 0; count > 0; ++g) {
      std::vector<recovery::SlotToKeep> places;
      for (int i = 0; i < kSlotsPerGroup && count > 0; ++i, --count) places.push_back({g, i, {}});
      recovery::keepContacts(folder(), recovery::KeptWhy::GroupCleared, places);
    }
  }
  // What killed saves leave: "<file>.new-<pid>-XXXXXX" of a process long gone.
  void leavePendingFiles(int count, qint64 deadPid) {
    for (int i = 0; i < count; ++i)
      write(folder() + QStringLiteral("Group%1.%2.new-%3-abc%4")
                           .arg(i % kGroupCount)
                           .arg(i % kSlotsPerGroup)
                           .arg(deadPid)
                           .arg(i % 1000, 3, 10, QChar('0')),
            "left");
  }

private:
  static void write(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  }
  QTemporaryDir dir_;
};

QCoreApplication &application() {
  static int argc = 1;
  static char name[] = "bench_recovery";
  static char *argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// The longest gap, in ms, between ticks of a 10 ms timer on this thread from
// the start of `jobs` (run from a zero-timer, as the start runs them) until
// `done` and 100 ms more.
double longestTickGap(const std::function<void()> &jobs, const std::function<bool()> &done) {
  application();
  QEventLoop loop;
  QElapsedTimer clock;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  tick.setInterval(10);
  qint64 last = 0, doneAt = -1;
  double longest = 0;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, double(now - last) / 1e6);
    last = now;
    if (doneAt < 0 && done()) doneAt = now;
    if (doneAt >= 0 && now - doneAt >= 100'000'000) loop.quit();
  });
  clock.start();
  tick.start();
  QTimer::singleShot(0, &loop, jobs);
  loop.exec();
  return longest;
}

// The longest stalls against the idle timer's; `goal`: held to three
// frames at most, so that a pointer's move or a key goes unanswered no longer.
void reportStalls(benchmark::State &state, paired::Pairs &pairs, bool goal) {
  pairs.report(state, "ms", 0);
  pairs.reportSpread(state);
  pairs.reportAs(state, "subject_stall_ms", "floor_stall_ms");
  if (goal) state.counters["goal_subject"] = 50;
}

double idleTickGap() {
  QElapsedTimer idle;
  idle.start();
  return longestTickGap([] {}, [&] { return idle.elapsed() >= 400; });
}

// The day's snapshot of a full data set, as the start takes it.
void snapshotStall(benchmark::State &state, bool onItsOwnThread) {
  FullDataSet data;
  paired::Pairs pairs;
  int day = 0;
  for (auto _ : state) {
    // A new day each time: its first write (or the start) takes a snapshot.
    const QDate today = QDate(2026, 1, 1).addDays(day++);
    recovery::takeDailySnapshots([today] { return today; }, {});
    recovery::DailySnapshotInBackground background;
    bool taken = false;
    const double stall = longestTickGap(
        [&] {
          if (onItsOwnThread) {
            background.start(data.folder());
          } else {
            recovery::takeDailySnapshotNow(data.folder());
            taken = true;
          }
        },
        [&] { return onItsOwnThread ? !background.busy() : taken; });
    background.wait();
    recovery::takeDailySnapshots({}, {});
    if (!QFileInfo::exists(recovery::snapshotsFolder(data.folder()) + recovery::dayName(today))) {
      state.SkipWithError("no snapshot taken");
      break;
    }
    QDir(recovery::snapshotsFolder(data.folder())).removeRecursively();
    const double floor = idleTickGap();
    state.SetIterationTime(stall / 1e3);
    pairs.add(stall, floor);
  }
  reportStalls(state, pairs, onItsOwnThread);
}

void BM_StartStall_SnapshotOnItsThread_vs_Idle(benchmark::State &state) { snapshotStall(state, true); }
void BM_StartStall_SnapshotOnWindowThread_vs_Idle(benchmark::State &state) { snapshotStall(state, false); }

// Clearing away 500 pending files of killed saves and letting go of old
// kept contacts (2,000 kept, the most that are), on the window's thread.
void BM_StartStall_LeftoversAndKept_vs_Idle(benchmark::State &state) {
  FullDataSet data;
  data.keepContacts(recovery::kKeptContacts);
  const qint64 deadPid = [] {
    // The highest pid is never given out on an ordinary system.
    QFile max("/proc/sys/kernel/pid_max");
    return max.open(QIODevice::ReadOnly) ? max.readAll().trimmed().toLongLong() : 4194304;
  }();
  paired::Pairs pairs;
  for (auto _ : state) {
    data.leavePendingFiles(500, deadPid);
    bool ran = false;
    const double stall = longestTickGap(
        [&] {
          removeStalePendingFiles(data.folder());
          recovery::pruneKept(data.folder(), QDateTime::currentDateTimeUtc());
          ran = true;
        },
        [&] { return ran; });
    const double floor = idleTickGap();
    state.SetIterationTime(stall / 1e3);
    pairs.add(stall, floor);
  }
  reportStalls(state, pairs, true);
}

} // namespace

BENCHMARK(BM_StartStall_SnapshotOnItsThread_vs_Idle)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartStall_SnapshotOnWindowThread_vs_Idle)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartStall_LeftoversAndKept_vs_Idle)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrashWithKeeping_vs_PlainDelete)->UseManualTime()->Iterations(51)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrashWithKeeping1MBNotes_vs_PlainDelete)->UseManualTime()->Iterations(51)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
