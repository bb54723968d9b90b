// Whole-process start-up under a private X server with a window manager:
// the time from starting the real program on its first run (so that it
// shows its window) until its main window is mapped, and until its first
// frame is drawn into it (the display server's damage report), against the
// same for an empty Qt window of the same size. Each pair starts one after
// the other.

#include "paired.h"
#include "support/other_windows.h"

#include "support/program_copy.h"
#include "support/x_session.h"

#include "recovery/snapshots.h"
#include "store/group_files.h"
#include "store/records.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int kLeastMainWindowWidth = 300; // tells the main window from helper windows

// Watches the display for a top-level window of one process being mapped,
// and for the first drawing into it.
class MapWatch {
public:
  explicit MapWatch(const QString &display) : conn_(xcb_connect(display.toLocal8Bit().constData(), nullptr)) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(conn_, &xcb_damage_id);
    damageEvent_ = damage && damage->present ? damage->first_event + XCB_DAMAGE_NOTIFY : -1;
    if (damageEvent_ >= 0)
      std::free(xcb_damage_query_version_reply(
          conn_, xcb_damage_query_version(conn_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    const char *name = "_NET_WM_PID";
    auto *reply = xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, false, strlen(name), name), nullptr);
    pidAtom_ = reply->atom;
    std::free(reply);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(conn_);
  }
  ~MapWatch() { xcb_disconnect(conn_); }

  void drain() {
    xcb_flush(conn_);
    while (auto *e = xcb_poll_for_event(conn_)) std::free(e);
    for (xcb_damage_damage_t d : damages_) xcb_damage_destroy(conn_, d);
    damages_.clear();
    drawn_.clear();
    mainWindow_ = 0;
    xcb_flush(conn_);
  }

  // Waits until a wide enough window of `pid` is mapped; false on time-out.
  bool waitForMap(pid_t pid, std::chrono::seconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      while (auto *e = xcb_poll_for_event(conn_)) {
        const int type = e->response_type & 0x7f;
        bool found = false;
        if (type == XCB_CREATE_NOTIFY) {
          const auto *c = reinterpret_cast<xcb_create_notify_event_t *>(e);
          const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
          xcb_change_window_attributes(conn_, c->window, XCB_CW_EVENT_MASK, &mask);
          watchDrawing(c->window);
          xcb_flush(conn_);
          found = isMappedMainWindow(c->window, pid); // mapped before we listened
          if (found) mainWindow_ = c->window;
        } else if (type == XCB_MAP_NOTIFY) {
          const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t *>(e)->window;
          found = isMappedMainWindow(w, pid);
          if (found) mainWindow_ = w;
        } else if (type == damageEvent_) {
          drawn_.insert(reinterpret_cast<xcb_damage_notify_event_t *>(e)->drawable);
        }
        std::free(e);
        if (found) return true;
      }
      pollfd fd{xcb_get_file_descriptor(conn_), POLLIN, 0};
      ::poll(&fd, 1, 5);
    }
    return false;
  }

  // After waitForMap: waits until something is drawn into the mapped window.
  bool waitForFirstFrame(std::chrono::seconds timeout) {
    if (damageEvent_ < 0 || !mainWindow_) return false;
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!drawn_.contains(mainWindow_) && std::chrono::steady_clock::now() < end) {
      while (auto *e = xcb_poll_for_event(conn_)) {
        if ((e->response_type & 0x7f) == damageEvent_)
          drawn_.insert(reinterpret_cast<xcb_damage_notify_event_t *>(e)->drawable);
        std::free(e);
      }
      if (drawn_.contains(mainWindow_)) break;
      pollfd fd{xcb_get_file_descriptor(conn_), POLLIN, 0};
      ::poll(&fd, 1, 5);
    }
    return drawn_.contains(mainWindow_);
  }

private:
  // One report when a window first has something drawn into it (the
  // toolkit's windows have no background for the server to paint).
  void watchDrawing(xcb_window_t w) {
    if (damageEvent_ < 0) return;
    const xcb_damage_damage_t damage = xcb_generate_id(conn_);
    xcb_damage_create(conn_, damage, w, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    damages_.push_back(damage);
  }

  bool isMappedMainWindow(xcb_window_t w, pid_t pid) {
    auto *attrs = xcb_get_window_attributes_reply(conn_, xcb_get_window_attributes(conn_, w), nullptr);
    const bool viewable = attrs && attrs->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(attrs);
    if (!viewable) return false;
    auto *geometry = xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, w), nullptr);
    const bool wide = geometry && geometry->width >= kLeastMainWindowWidth;
    std::free(geometry);
    if (!wide) return false;
    auto *prop =
        xcb_get_property_reply(conn_, xcb_get_property(conn_, false, w, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    const bool ours = prop && xcb_get_property_value_length(prop) == 4 &&
                      *static_cast<uint32_t *>(xcb_get_property_value(prop)) == uint32_t(pid);
    std::free(prop);
    return ours;
  }

  xcb_connection_t *conn_;
  xcb_window_t root_;
  xcb_atom_t pidAtom_;
  int damageEvent_ = -1;
  std::vector<xcb_damage_damage_t> damages_;
  QSet<xcb_window_t> drawn_;
  xcb_window_t mainWindow_ = 0;
};

struct Launch {
  QString program;
  QStringList environment; // NAME=value added to this process's own
};

pid_t spawn(const Launch &launch) {
  QList<QByteArray> owned;
  std::vector<char *> env;
  for (char **e = environ; *e; ++e) {
    const QByteArray entry(*e);
    bool replaced = false;
    for (const QString &mine : launch.environment)
      replaced |= entry.startsWith(mine.section('=', 0, 0).toLocal8Bit() + "=");
    if (!replaced) owned << entry;
  }
  for (const QString &mine : launch.environment) owned << mine.toLocal8Bit();
  for (QByteArray &o : owned) env.push_back(o.data());
  env.push_back(nullptr);
  const QByteArray path = launch.program.toLocal8Bit();
  char *argv[] = {const_cast<char *>(path.constData()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, path.constData(), nullptr, nullptr, argv, env.data()) != 0) return -1;
  return pid;
}

// What a started process has cost at this moment: the processor time of all
// its threads (which a loaded machine does not stretch, unlike the wall
// clock) and the shared libraries it has mapped.
struct ProcessCost {
  double cpuMs = 0;
  int libraries = 0;
};

ProcessCost costOf(pid_t pid) {
  ProcessCost cost;
  const QString proc = QStringLiteral("/proc/%1").arg(pid);
  for (const QString &task : QDir(proc + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile stat(proc + "/task/" + task + "/schedstat"); // nanoseconds on the processor first
    if (stat.open(QIODevice::ReadOnly)) cost.cpuMs += stat.readAll().split(' ').value(0).toDouble() / 1e6;
  }
  QFile maps(proc + "/maps");
  if (!maps.open(QIODevice::ReadOnly)) return cost;
  QSet<QByteArray> libraries;
  for (const QByteArray &line : maps.readAll().split('\n')) {
    const QByteArray path = line.mid(line.indexOf('/'));
    if (line.contains('/') && (path.endsWith(".so") || path.contains(".so."))) libraries.insert(path);
  }
  cost.libraries = int(libraries.size());
  return cost;
}

void end(pid_t pid) {
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

class StartupRig {
public:
  StartupRig() : watch_(x_.display()) {
    QDir().mkpath(root_.path() + "/prog");
    e2e::copyProgramInto(root_.path() + "/prog/");
  }
  QString display() const { return x_.display(); }
  QString programPath() const { return root_.path() + "/prog/telvarin"; }

  // Milliseconds from the start of `launch` to its main window mapped; -1 when it never was.
  // `cost` receives what the process had spent when it was mapped, `frameMs`
  // the milliseconds to its first frame in that window (-1 when none came).
  // With `done`, the process is left running after its first frame until
  // `done` holds (20 s at most), and `doneMs` receives when that was.
  double timeToMap(const Launch &launch, ProcessCost *cost = nullptr, double *frameMs = nullptr,
                   const std::function<bool()> &done = {}, double *doneMs = nullptr) {
    watch_.drain();
    const auto start = std::chrono::steady_clock::now();
    const auto since = [&start] {
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const pid_t pid = spawn(launch);
    const bool mapped = pid > 0 && watch_.waitForMap(pid, std::chrono::seconds(20));
    const double ms = since();
    if (mapped && cost) *cost = costOf(pid);
    if (frameMs) *frameMs = mapped && watch_.waitForFirstFrame(std::chrono::seconds(20)) ? since() : -1;
    if (done && doneMs) {
      while (mapped && !done() && since() < 20000) ::usleep(200);
      *doneMs = mapped && done() ? since() : -1;
    }
    if (pid > 0) end(pid);
    return mapped ? ms : -1;
  }

  // The common data set beside the program, which a first run shows.
  QString dataFolder() const { return root_.path() + "/prog/Data/"; }

  // A first run: a home without settings and a program folder without data.
  double firstRunOfProgram(ProcessCost *cost = nullptr, double *frameMs = nullptr) {
    QDir(dataFolder()).removeRecursively();
    return firstRunOnData(cost, frameMs);
  }
  // A first run of a user on the data set the program folder holds.
  double firstRunOnData(ProcessCost *cost = nullptr, double *frameMs = nullptr, const std::function<bool()> &done = {},
                        double *doneMs = nullptr) {
    QTemporaryDir home;
    return timeToMap(
        {programPath(),
         {"DISPLAY=" + display(), "HOME=" + home.path(), "XDG_RUNTIME_DIR=" + home.path(), "QT_QPA_PLATFORM=xcb"}},
        cost, frameMs, done, doneMs);
  }
  double emptyWindow(bool withOneTextField = false, ProcessCost *cost = nullptr, double *frameMs = nullptr) {
    QStringList environment{"DISPLAY=" + display(), "QT_QPA_PLATFORM=xcb"};
    if (withOneTextField) environment << "WITH_ONE_TEXT_FIELD=1";
    return timeToMap({QStringLiteral(EMPTY_WINDOW), environment}, cost, frameMs);
  }

private:
  e2e::XSession x_;
  QTemporaryDir root_;
  MapWatch watch_;
};

// A data set of `contacts` contacts, each with a notes file: full groups of
// 30 with every field of the main entry and two extra entries filled, named
// groups, as the common data set beside the program.
void fillDataSet(const QString &folder, int contacts) {
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  const auto put = [](const QString &path, const QByteArray &bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
  };
  const int groups = (contacts + kSlotsPerGroup - 1) / kSlotsPerGroup;
  QByteArray names;
  for (int g = 0; g < kGroupCount; ++g) {
    GroupNameRecord name;
    if (g < groups) name.name = ansi::padded(QStringLiteral("Group of %1").arg(g));
    names += name.encode();
  }
  put(groupNamesPath(folder), names);
  for (int g = 0; g < groups; ++g) {
    QByteArray records;
    for (int s = 0; s < kSlotsPerGroup; ++s) {
      ContactRecord r;
      if (g * kSlotsPerGroup + s < contacts) {
        r.main = {kWhite, ansi::padded(QStringLiteral("Contact %1 %2").arg(g).arg(s)),
                  ansi::padded(QStringLiteral("(01234) 567 %1").arg(s)),
                  ansi::padded(QStringLiteral("contact%1.%2@example.org").arg(g).arg(s))};
        r.extra[0] = {kWhite, ansi::padded(QStringLiteral("Mobile")), ansi::padded(QStringLiteral("07700 900123")),
                      ansi::blank()};
        r.extra[1] = {kWhite, ansi::padded(QStringLiteral("Office")), ansi::padded(QStringLiteral("555 0101")),
                      ansi::padded(QStringLiteral("office@example.org"))};
        put(notesFilePath(folder, g, s), QByteArray("Called about the order; ring back after lunch.\r\n").repeated(8));
      }
      records += r.encode();
    }
    put(groupFilePath(folder, g), records);
  }
}

void startUp(benchmark::State &state, size_t otherWindows, double goal, bool floorWithText = false) {
  StartupRig rig;
  OtherWindows others(rig.display().toLocal8Bit().constData());
  others.resize(otherWindows);
  rig.emptyWindow(); // the first start of anything reads the libraries from the disk
  paired::Pairs pairs, cpu, libraries, frames;
  for (auto _ : state) {
    ProcessCost subjectCost, floorCost;
    double subjectFrame = -1, floorFrame = -1;
    const double s = rig.firstRunOfProgram(&subjectCost, &subjectFrame);
    const double f = rig.emptyWindow(floorWithText, &floorCost, &floorFrame);
    if (s < 0 || f < 0) {
      state.SkipWithError("a window was never mapped");
      return;
    }
    state.SetIterationTime(s / 1e3);
    pairs.add(s, f);
    cpu.add(subjectCost.cpuMs, floorCost.cpuMs);
    libraries.add(subjectCost.libraries, floorCost.libraries);
    if (subjectFrame >= 0 && floorFrame >= 0) frames.add(subjectFrame, floorFrame);
  }
  pairs.report(state, "ms", goal);
  pairs.reportSpread(state);
  cpu.reportAs(state, "subject_cpu_ms", "floor_cpu_ms");
  libraries.reportAs(state, "subject_libraries", "floor_libraries");
  // What the user waits for: the window drawn, not only mapped.
  frames.reportAs(state, "subject_first_frame_ms", "floor_first_frame_ms");
}

// The same first run of a user on a common data set of `contacts` contacts,
// each with notes, whose snapshot of the day is taken already. The goal is
// that of the empty data set: a start does not grow with the data set.
void startUpOnData(benchmark::State &state, int contacts) {
  StartupRig rig;
  fillDataSet(rig.dataFolder(), contacts);
  recovery::takeSnapshot(rig.dataFolder(), recovery::dayName(QDate::currentDate()));
  rig.firstRunOnData(); // the first start mends the files' modes for the group, once
  paired::Pairs pairs, frames;
  for (auto _ : state) {
    double subjectFrame = -1, floorFrame = -1;
    const double s = rig.firstRunOnData(nullptr, &subjectFrame);
    const double f = rig.emptyWindow(true, nullptr, &floorFrame);
    if (s < 0 || f < 0) {
      state.SkipWithError("a window was never mapped");
      return;
    }
    state.SetIterationTime(s / 1e3);
    pairs.add(s, f);
    if (subjectFrame >= 0 && floorFrame >= 0) frames.add(subjectFrame, floorFrame);
  }
  pairs.report(state, "ms", 1.2);
  pairs.reportSpread(state);
  frames.reportAs(state, "subject_first_frame_ms", "floor_first_frame_ms");
}

// The first start of a day on a full data set: the day's snapshot is taken
// on the way. Besides the window mapped and drawn, when the snapshot is
// whole (snapshot ms, from the start).
void startUpFirstOfDay(benchmark::State &state, int contacts) {
  StartupRig rig;
  fillDataSet(rig.dataFolder(), contacts);
  rig.firstRunOnData();
  const QString snapshots = recovery::snapshotsFolder(rig.dataFolder());
  const QString today = snapshots + recovery::dayName(QDate::currentDate());
  const auto taken = [&today] { return QFileInfo(today).isDir(); };
  paired::Pairs pairs, frames, snapshot;
  for (auto _ : state) {
    QDir(snapshots).removeRecursively();
    double subjectFrame = -1, floorFrame = -1, takenMs = -1;
    const double s = rig.firstRunOnData(nullptr, &subjectFrame, taken, &takenMs);
    const double f = rig.emptyWindow(true, nullptr, &floorFrame);
    if (s < 0 || f < 0 || takenMs < 0) {
      state.SkipWithError(s < 0 || f < 0 ? "a window was never mapped" : "the day's snapshot was never taken");
      return;
    }
    state.SetIterationTime(s / 1e3);
    pairs.add(s, f);
    if (subjectFrame >= 0 && floorFrame >= 0) frames.add(subjectFrame, floorFrame);
    snapshot.add(takenMs, floorFrame);
  }
  pairs.report(state, "ms", 1.2);
  pairs.reportSpread(state);
  frames.reportAs(state, "subject_first_frame_ms", "floor_first_frame_ms");
  snapshot.reportAs(state, "subject_snapshot_ms", "floor_snapshot_ms");
}

void BM_StartupToMapped_vs_EmptyWindow(benchmark::State &state) { startUp(state, 0, 1.3); }
void BM_StartupToMapped_300Windows_vs_EmptyWindow(benchmark::State &state) { startUp(state, 300, 1.5); }
// The same against a window that shows one line of text: how far the start-up
// is from the least any window with text costs.
void BM_StartupToMapped_vs_WindowWithOneTextField(benchmark::State &state) { startUp(state, 0, 1.2, true); }
void BM_StartupToMapped_300Windows_vs_WindowWithOneTextField(benchmark::State &state) {
  startUp(state, 300, 1.5, true);
}

void BM_StartupToMapped_300Contacts_vs_WindowWithOneTextField(benchmark::State &state) { startUpOnData(state, 300); }
void BM_StartupToMapped_3000Contacts_vs_WindowWithOneTextField(benchmark::State &state) { startUpOnData(state, 3000); }
void BM_StartupFirstOfDay_3000Contacts_vs_WindowWithOneTextField(benchmark::State &state) {
  startUpFirstOfDay(state, 3000);
}

} // namespace

BENCHMARK(BM_StartupToMapped_vs_EmptyWindow)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToMapped_300Windows_vs_EmptyWindow)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToMapped_vs_WindowWithOneTextField)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToMapped_300Windows_vs_WindowWithOneTextField)
    ->UseManualTime()
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToMapped_300Contacts_vs_WindowWithOneTextField)
    ->UseManualTime()
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToMapped_3000Contacts_vs_WindowWithOneTextField)
    ->UseManualTime()
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupFirstOfDay_3000Contacts_vs_WindowWithOneTextField)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
