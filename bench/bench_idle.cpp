// The real program hidden in the tray, under a private X server with icewm,
// against a hidden Qt window with a tray icon (the floor): how often it
// wakes, the processor time it burns per minute, how often it wakes the X
// server, and its resident memory, all counted from /proc. Each sample
// counts one of the two while the other is stopped, so that the X server's
// count is the one process's doing (and the window manager's, alike in
// both). The pointer rests in the middle of the screen throughout.
//
// Four set-ups, each its own pair of processes: nothing chosen (no edge,
// no sync); the top edge chosen; CardDAV sync set up against a Radicale
// the benchmark starts, measured between passes, once the first pass (five
// seconds after the start) has ended; the data folder on a FUSE mount (a
// bindfs of a real folder, standing in for a network share), where a shown
// window stamps its files but a hidden one must not.

#include "paired.h"
#include "proc_usage.h"

#include "support/directory_rig.h"
#include "support/private_data_set.h"
#include "support/program_copy.h"
#include "support/sync_rig.h"
#include "support/x_session.h"

#include "store/ansi_text.h"
#include "store/group_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <optional>
#include <signal.h>
#include <thread>

namespace {

constexpr int kRounds = 3;
constexpr auto kSettle = std::chrono::seconds(3); // start-up and its first round done
constexpr auto kRest = std::chrono::seconds(1);   // after a stopped process goes on
constexpr auto kSample = std::chrono::seconds(5);

struct Sample {
  double wakeupsPerS = 0, cpuMsPerMin = 0, serverWakeupsPerS = 0, rssMb = 0;
};

struct Results {
  paired::Pairs wakeups, cpu, server, rss;
  QString error;
};

enum class SetUp { Nothing, TopEdge, Sync, FuseMount, Directory };

// The processes a process started and that still run.
bool hasChildren(qint64 pid) {
  QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
  return children.open(QIODevice::ReadOnly) && !children.readAll().trimmed().isEmpty();
}

class IdleRig {
public:
  explicit IdleRig(SetUp setUp) {
    QDir().mkpath(root_.path() + "/prog");
    e2e::copyProgramInto(root_.path() + "/prog/");
    if (setUp == SetUp::FuseMount && !mountShare()) return;
    SettingsRecord settings;
    if (setUp == SetUp::TopEdge) settings.EdgeTop = 1;
    // Not a first run: the program starts hidden in the tray.
    e2e::savePrivateSettings(dataFolder(), settings);
    x_.run("xdotool", {"mousemove", "640", "400"}); // resting, far from every edge
    if (setUp == SetUp::Sync && !setUpSync()) return;
    if (setUp == SetUp::Directory && !setUpDirectory()) return;
    subject_ = start(root_.path() + "/prog/telvarin");
    floor_ = start(QStringLiteral(HIDDEN_TRAY_WINDOW));
    if (setUp == SetUp::Sync) waitForTheFirstPass();
  }
  ~IdleRig() {
    for (QProcess *p : {subject_.get(), floor_.get()}) {
      if (!p) continue;
      ::kill(pid_t(p->processId()), SIGCONT);
      p->kill();
      p->waitForFinished(3000);
    }
    if (mounted_) x_.run("umount", {dataFolder()});
  }
  bool running() const {
    return subject_ && floor_ && subject_->state() == QProcess::Running && floor_->state() == QProcess::Running;
  }

  Results measure() {
    Results r;
    r.error = error_;
    if (!r.error.isEmpty()) return r;
    std::this_thread::sleep_for(kSettle);
    for (int round = 0; round < kRounds; ++round) {
      if (!running()) {
        r.error = QStringLiteral("a process ended while it was measured");
        return r;
      }
      const Sample s = sampleAlone(*subject_, *floor_);
      const Sample f = sampleAlone(*floor_, *subject_);
      r.wakeups.add(s.wakeupsPerS, f.wakeupsPerS);
      r.cpu.add(s.cpuMsPerMin, f.cpuMsPerMin);
      r.server.add(s.serverWakeupsPerS, f.serverWakeupsPerS);
      r.rss.add(s.rssMb, f.rssMb);
    }
    return r;
  }

private:
  QString home() const { return root_.path() + "/home"; }
  QString dataFolder() const { return home() + "/.local/share/Orvane Software/Telvarin_Data/"; }

  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x_.display());
    env.insert("HOME", home());
    env.remove("XDG_DATA_HOME");
    env.insert("XDG_RUNTIME_DIR", root_.path());
    env.insert("QT_QPA_PLATFORM", "xcb");
    return env;
  }

  std::unique_ptr<QProcess> start(const QString &program, const QStringList &arguments = {}) {
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(environment());
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(program, arguments);
    p->waitForStarted(5000);
    return p;
  }

  // A contact to send up, the password in the secret store, the address book
  // in the settings: as a user sets it up from the command line.
  bool setUpSync() {
    server_ = std::make_unique<synctest::CardDavServer>();
    secrets_ = std::make_unique<synctest::SecretService>(home());
    ContactRecord contact = blankContactRecord();
    contact.main.name = ansi::padded(QStringLiteral("Sent up"));
    writeContact(dataFolder(), 0, 0, contact);
    auto setup = start(root_.path() + "/prog/telvarin", {"--sync-setup", server_->bookUrl(), "--user", "alice"});
    setup->write("secret\n");
    setup->closeWriteChannel();
    if (!setup->waitForFinished(120000) || setup->exitCode() != 0) {
      error_ = QStringLiteral("--sync-setup failed");
      return false;
    }
    return true;
  }

  // An office directory to search, as a user sets it up from the command
  // line: the program has no reason to reach it until a search.
  bool setUpDirectory() {
    try {
      directory_ = std::make_unique<directorytest::SlapdServer>(1000);
    } catch (const std::exception &e) {
      error_ = QString::fromUtf8(e.what());
      return false;
    }
    auto setup = start(root_.path() + "/prog/telvarin",
                       {"--directory-setup", directory_->ldapUrl(), "--base", directorytest::kBase});
    if (!setup->waitForFinished(120000) || setup->exitCode() != 0) {
      error_ = QStringLiteral("--directory-setup failed");
      return false;
    }
    return true;
  }

  // The private data folder as a bindfs mount of a folder beside it.
  bool mountShare() {
    const QString real = root_.path() + "/share";
    QDir().mkpath(real);
    QDir().mkpath(dataFolder());
    int exitCode = -1;
    x_.run("bindfs", {real, dataFolder()}, &exitCode);
    mounted_ = exitCode == 0;
    if (!mounted_) error_ = QStringLiteral("bindfs could not mount the share (package bindfs, /dev/fuse, root)");
    return mounted_;
  }

  // Between passes: the card is on the server and nothing the program
  // started for the pass runs any more.
  void waitForTheFirstPass() {
    const bool passed =
        e2e::waitUntil([&] { return !server_->cardFiles().isEmpty() && !hasChildren(subject_->processId()); },
                       std::chrono::seconds(120));
    if (!passed) error_ = QStringLiteral("the first pass did not end");
  }

  Sample sampleAlone(QProcess &measured, QProcess &other) {
    const pid_t pid = pid_t(measured.processId());
    const pid_t server = pid_t(x_.serverPid());
    ::kill(pid_t(other.processId()), SIGSTOP);
    std::this_thread::sleep_for(kRest);
    const procusage::Usage before = procusage::usageOf(pid), serverBefore = procusage::usageOf(server);
    const double seconds = paired::seconds([] { std::this_thread::sleep_for(kSample); });
    const procusage::Usage after = procusage::usageOf(pid), serverAfter = procusage::usageOf(server);
    ::kill(pid_t(other.processId()), SIGCONT);
    Sample s;
    s.wakeupsPerS = (after.wakeups - before.wakeups) / seconds;
    s.cpuMsPerMin = (after.cpuNs - before.cpuNs) / 1e6 / seconds * 60;
    s.serverWakeupsPerS = (serverAfter.wakeups - serverBefore.wakeups) / seconds;
    s.rssMb = after.rssKb / 1024;
    return s;
  }

  e2e::XSession x_;
  QTemporaryDir root_;
  std::unique_ptr<synctest::CardDavServer> server_;
  std::unique_ptr<synctest::SecretService> secrets_;
  std::unique_ptr<directorytest::SlapdServer> directory_;
  std::unique_ptr<QProcess> subject_, floor_;
  QString error_;
  bool mounted_ = false;
};

// One run of a rig serves all the figures of its set-up.
const Results &results(SetUp setUp) {
  static std::map<SetUp, Results> done;
  if (!done.count(setUp)) {
    IdleRig rig(setUp);
    done[setUp] = rig.measure();
  }
  return done[setUp];
}

// `bound`: a goal on the program's own count, not a ratio; `ratioGoal`: the
// most the program may cost beside its floor.
void report(benchmark::State &state, SetUp setUp, paired::Pairs Results::*figure, const char *unit,
            std::optional<double> bound, double ratioGoal = 0) {
  const Results &from = results(setUp);
  for (auto _ : state) state.SetIterationTime(1);
  if (!from.error.isEmpty()) {
    state.SkipWithError(from.error.toStdString().c_str());
    return;
  }
  (from.*figure).report(state, unit, ratioGoal);
  (from.*figure).reportSpread(state);
  if (bound) state.counters["goal_subject"] = *bound;
}

// No edge chosen, no sync: the program sleeps.
void BM_Hidden_WakeupsPerSecond_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, SetUp::Nothing, &Results::wakeups, "wakeups/s", 1.0);
}
void BM_Hidden_CpuMsPerMinute_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, SetUp::Nothing, &Results::cpu, "CPU ms/min", 5.0);
}
// Wakeups of the X server while only this one of the two runs (icewm's own
// are in both).
void BM_Hidden_XServerWakeupsPerSecond_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, SetUp::Nothing, &Results::server, "X wakeups/s", std::nullopt);
}
void BM_Hidden_SteadyRss_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, SetUp::Nothing, &Results::rss, "MB", std::nullopt, 1.3);
}
// A chosen edge hears of the pointer's moves from the X server; the pointer
// rests.
void BM_HiddenEdgeChosen_WakeupsPerSecond_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, SetUp::TopEdge, &Results::wakeups, "wakeups/s", 1.0);
}
void BM_HiddenEdgeChosen_CpuMsPerMinute_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, SetUp::TopEdge, &Results::cpu, "CPU ms/min", 5.0);
}
void BM_HiddenEdgeChosen_XServerWakeupsPerSecond_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, SetUp::TopEdge, &Results::server, "X wakeups/s", std::nullopt);
}
// Sync set up, between two passes.
void BM_HiddenSyncSetUp_SteadyRssBetweenPasses_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, SetUp::Sync, &Results::rss, "MB", std::nullopt, 1.3);
}
void BM_HiddenSyncSetUp_WakeupsPerSecond_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, SetUp::Sync, &Results::wakeups, "wakeups/s", 1.0);
}

// The data folder on a FUSE mount, where file events miss other machines'
// writes: hidden, nothing is stamped.
void BM_HiddenOnFuseMount_WakeupsPerSecond_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, SetUp::FuseMount, &Results::wakeups, "wakeups/s", 1.0);
}
void BM_HiddenOnFuseMount_CpuMsPerMinute_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, SetUp::FuseMount, &Results::cpu, "CPU ms/min", 5.0);
}

// With the office directory set up: its library is not loaded and no
// connection is opened before a search.
void BM_HiddenDirectorySetUp_WakeupsPerSecond_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, SetUp::Directory, &Results::wakeups, "wakeups/s", 1.0);
}
void BM_HiddenDirectorySetUp_CpuMsPerMinute_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, SetUp::Directory, &Results::cpu, "CPU ms/min", 5.0);
}

} // namespace

BENCHMARK(BM_Hidden_WakeupsPerSecond_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Hidden_CpuMsPerMinute_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Hidden_XServerWakeupsPerSecond_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Hidden_SteadyRss_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HiddenEdgeChosen_WakeupsPerSecond_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HiddenEdgeChosen_CpuMsPerMinute_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HiddenEdgeChosen_XServerWakeupsPerSecond_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HiddenSyncSetUp_SteadyRssBetweenPasses_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HiddenSyncSetUp_WakeupsPerSecond_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HiddenOnFuseMount_WakeupsPerSecond_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HiddenOnFuseMount_CpuMsPerMinute_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HiddenDirectorySetUp_WakeupsPerSecond_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HiddenDirectorySetUp_CpuMsPerMinute_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
