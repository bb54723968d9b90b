// Dialing through the phone system, against kamailio and baresip phones the
// benchmark starts on 127.0.0.1:
// - from the Dial click in the real program's main window (under a private
//   X server with icewm) to the user's phone ringing, beside the same
//   INVITE sent by a plain SIP client, in the same run. Both clocks start
//   when the request leaves this process: the subject's at the XFlush of a
//   button press and release sent through XTest (the program then reads its
//   settings and the password from the secret store, makes its user agent
//   and sockets, sends the INVITE, answers the 407 and sends it again); the
//   floor's at the call of the bare client the program loads, which has the
//   password in hand and does only the rest (user agent and sockets, INVITE,
//   407, INVITE), as a client started per call must, since neither keeps a
//   socket between calls. Both end when the phone's own log shows the call.
//   Beside them, the one step only the program has to take: the password's
//   read from the secret store, through the program's own module.
// - the same click beside a bare baresip, registered as the program's
//   account, dialling the user's phone through the same phone system.
// - the hidden program's wakeups and processor time with the phone system
//   chosen, beside a hidden Qt window with a tray icon, and whether the
//   phone module is mapped at all while nothing was dialled.

#include "paired.h"
#include "phone/phone_settings.h"
#include "phone/sofia_click_to_dial.h"
#include "proc_usage.h"
#include "support/phone_rig.h"
#include "support/private_data_set.h"
#include "support/program_copy.h"
#include "support/sync_rig.h"
#include "support/x_session.h"

#include "store/group_files.h"
#include "store/settings.h"
#include "sync/sync_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <thread>

#include <signal.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

using phonetest::Phone;
using phonetest::PhoneSystem;

constexpr int kDials = 7;
constexpr auto kSettle = std::chrono::seconds(3);
constexpr auto kRest = std::chrono::seconds(1);
constexpr auto kSample = std::chrono::seconds(5);
constexpr int kRounds = 3;

// Calls the phone `phone` has been offered by the account 200 so far.
int callsFrom200(const Phone &phone) { return int(phone.log().count("from sip:200@")); }

// The left button pressed and released where the pointer is, sent from this
// process as a mouse would send it.
class Mouse {
public:
  explicit Mouse(const QString &display) : display_(XOpenDisplay(display.toLocal8Bit().constData())) {
    // The extension is looked up now, so that no click waits for the answer.
    int event, error, major, minor;
    if (display_ && !XTestQueryExtension(display_, &event, &error, &major, &minor)) {
      XCloseDisplay(display_);
      display_ = nullptr;
    }
  }
  ~Mouse() {
    if (display_) XCloseDisplay(display_);
  }
  bool open() const { return display_ != nullptr; }
  void click() const {
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
  }

private:
  Display *display_;
};

class ProgramRig {
public:
  explicit ProgramRig(const PhoneSystem &system) {
    QDir().mkpath(root_.path() + "/prog");
    QDir().mkpath(home());
    secrets_ = std::make_unique<synctest::SecretService>(home());
    e2e::copyProgramInto(root_.path() + "/prog/");
    const QString data = home() + "/.local/share/Orvane Software/Telvarin_Data/";
    SettingsRecord s;
    s.AutoMinimize = 0;
    e2e::savePrivateSettings(data, s);
    ContactRecord ann;
    ann.main = {0x0080FFFF, ansi::padded("Ann Archer"), ansi::padded("300"), ansi::padded("")};
    writeContact(data, 0, 0, ann);
    QProcess setup;
    setup.setProcessEnvironment(environment());
    setup.start(program(), {"--phone-setup", system.address("200"), "--phone", system.address("201")});
    setup.write("pw200\n");
    setup.closeWriteChannel();
    setup.waitForFinished(30000);
    if (setup.exitCode() != 0) throw std::runtime_error("--phone-setup refused");
  }
  ~ProgramRig() {
    for (auto &p : processes_) {
      ::kill(pid_t(p->processId()), SIGCONT);
      p->kill();
      p->waitForFinished(3000);
    }
  }
  QString home() const { return root_.path() + "/home"; }
  QString programFolder() const { return root_.path() + "/prog"; }
  QString dataFolder() const { return home() + "/.local/share/Orvane Software/Telvarin_Data/"; }
  QString program() const { return root_.path() + "/prog/telvarin"; }
  const e2e::XSession &x() const { return x_; }

  QProcess *start(const QString &executable, const QStringList &arguments = {}) {
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(environment());
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(executable, arguments);
    p->waitForStarted(5000);
    processes_.push_back(std::move(p));
    return processes_.back().get();
  }

  // Starts the program hidden, then shows its main window with a second start.
  QString showMainWindow() {
    start(program());
    QString window;
    phonetest::waitFor([&] {
      const QStringList found = x_.windowsNamed("^ Telvarin ");
      window = found.isEmpty() ? QString() : found.first();
      return !window.isEmpty();
    });
    start(program())->waitForFinished(10000);
    phonetest::waitFor([&] { return x_.isViewable(window); });
    return window;
  }

private:
  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x_.display());
    env.insert("HOME", home());
    env.remove("XDG_DATA_HOME");
    env.insert("XDG_RUNTIME_DIR", root_.path());
    env.insert("QT_QPA_PLATFORM", "xcb");
    return env;
  }

  e2e::XSession x_;
  QTemporaryDir root_;
  std::unique_ptr<synctest::SecretService> secrets_;
  std::vector<std::unique_ptr<QProcess>> processes_;
};

void BM_DialClickToPhoneRinging_vs_SameInviteFromThePlainClient(benchmark::State &state) {
  PhoneSystem system;
  Phone mine(system, "201", Phone::Answer::AtOnce);
  Phone contact(system, "300", Phone::Answer::AtOnce);
  ProgramRig rig(system);
  const QString window = rig.showMainWindow();
  if (window.isEmpty()) return state.SkipWithError("no main window");

  PhoneAccount account;
  account.account = system.address("200");
  account.phone = system.address("201");
  account.transport = QStringLiteral("udp");
  account.user = QStringLiteral("200");
  account.password = QStringLiteral("pw200");
  SofiaClickToDial plain;
  const Mouse mouse(rig.x().display());
  if (!mouse.open()) return state.SkipWithError("no connection to the X server");

  // Waits until the user's phone has been offered one more call, polling its log.
  auto ringsOnceMore = [&](int before) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (callsFrom200(mine) <= before) {
      if (std::chrono::steady_clock::now() > end) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
  };
  // Points at the contact, then at its floating Dial button.
  auto pointAtDial = [&] {
    rig.x().moveTo(window, QPoint((36 + 36 + 400) / 15, (36 + 402 + 120) / 15));
    rig.x().moveTo(window, QPoint((36 + 36 + 420) / 15, (36 + 402 + 120) / 15));
    rig.x().moveTo(window, QPoint((36 + 36 + 2568 - 300) / 15, (36 + 402 + 30 + 120) / 15));
  };
  // The store the program reads the password from, on this benchmark's
  // session bus; each read is timed to its answer.
  const auto store = syncSecretStoreFrom(rig.programFolder());
  const QString key = phonePasswordKey(loadPhoneSettings(rig.dataFolder()));
  auto readPassword = [&] {
    bool read = false;
    QEventLoop loop;
    store->readPasswordLater(key, [&](std::optional<QString>, const QString &) {
      read = true;
      loop.quit();
    });
    if (!read) loop.exec();
  };
  readPassword(); // loads the module and opens the store's session, as the program's first dial does

  bool rang = true;
  paired::Pairs pairs, storePairs;
  for (auto _ : state) {
    for (int i = 0; i < kDials; ++i) {
      pointAtDial();
      int before = callsFrom200(mine);
      const double subject = paired::seconds([&] {
        mouse.click();
        rang = ringsOnceMore(before) && rang;
      });
      // The program's dial goes on to the transfer; the next starts once it is over.
      phonetest::waitFor([&] { return contact.log().count("from sip:201@") >= i + 1; }, 30000);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));

      before = callsFrom200(mine);
      bool over = false;
      const double floor = paired::seconds([&] {
        plain.dial(
            account, QStringLiteral("sip:300@%1").arg(system.domain()), [](PhoneStage) {},
            [&](const PhoneResult &) { over = true; });
        rang = ringsOnceMore(before) && rang;
      });
      if (!rang) return state.SkipWithError("the user's phone did not ring within 30 seconds");
      // Its take-down too: the next floor's clock must not carry this one's.
      phonetest::waitFor([&] { return over && !plain.busy(); }, 30000);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      pairs.add(subject * 1e3, floor * 1e3);
      storePairs.add(paired::seconds(readPassword) * 1e3, floor * 1e3);
    }
    state.SetIterationTime(1);
  }
  pairs.report(state, "ms", 1.2);
  pairs.reportSpread(state);
  storePairs.reportAs(state, "secret_store_read", "floor");
}

// The same click, beside a bare baresip registered as the program's account
// dialling the user's phone through the same phone system, told to through
// its console: the floor the program is held to. Both end when the user's
// phone's log shows the call. The program reads the password once, at its
// first dial (made before the measured ones).
void BM_DialClickToPhoneRinging_vs_BareBaresipDial(benchmark::State &state) {
  PhoneSystem system;
  Phone mine(system, "201", Phone::Answer::AtOnce);
  Phone contact(system, "300", Phone::Answer::AtOnce);
  ProgramRig rig(system);
  const QString window = rig.showMainWindow();
  if (window.isEmpty()) return state.SkipWithError("no main window");
  Phone bare(system, "200", Phone::Answer::Never, {}, Phone::Trace::Off, Phone::Console::Udp);
  const Mouse mouse(rig.x().display());
  if (!mouse.open()) return state.SkipWithError("no connection to the X server");

  auto ringsOnceMore = [&](int before) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (callsFrom200(mine) <= before) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
  };
  auto pointAtDial = [&] {
    rig.x().moveTo(window, QPoint((36 + 36 + 400) / 15, (36 + 402 + 120) / 15));
    rig.x().moveTo(window, QPoint((36 + 36 + 420) / 15, (36 + 402 + 120) / 15));
    rig.x().moveTo(window, QPoint((36 + 36 + 2568 - 300) / 15, (36 + 402 + 30 + 120) / 15));
  };
  int transfers = 0;
  auto clickDial = [&](bool &rang) {
    pointAtDial();
    const int before = callsFrom200(mine);
    const double took = paired::seconds([&] {
      mouse.click();
      rang = ringsOnceMore(before) && rang;
    });
    // The program's dial goes on to the transfer; the next starts once it is over.
    ++transfers;
    phonetest::waitFor([&] { return contact.log().count("from sip:201@") >= transfers; }, 30000);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return took;
  };
  bool rang = true;
  clickDial(rang); // the first dial of the run reads the password from the secret store
  const QByteArray phone = system.address("201").toUtf8();
  paired::Pairs pairs;
  for (auto _ : state) {
    for (int i = 0; i < kDials; ++i) {
      const double subject = clickDial(rang);
      const int before = callsFrom200(mine);
      const double floor = paired::seconds([&] {
        bare.command("/dial " + phone);
        rang = ringsOnceMore(before) && rang;
      });
      if (!rang) return state.SkipWithError("the user's phone did not ring within 30 seconds");
      bare.command("/hangup");
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      pairs.add(subject * 1e3, floor * 1e3);
    }
    state.SetIterationTime(1);
  }
  pairs.report(state, "ms", 1.3);
  pairs.reportSpread(state);
}

struct Sample {
  double wakeupsPerS = 0, cpuMsPerMin = 0;
};

Sample sampleAlone(QProcess &measured, QProcess &other) {
  const pid_t pid = pid_t(measured.processId());
  ::kill(pid_t(other.processId()), SIGSTOP);
  std::this_thread::sleep_for(kRest);
  const procusage::Usage before = procusage::usageOf(pid);
  const double seconds = paired::seconds([] { std::this_thread::sleep_for(kSample); });
  const procusage::Usage after = procusage::usageOf(pid);
  ::kill(pid_t(other.processId()), SIGCONT);
  return {(after.wakeups - before.wakeups) / seconds, (after.cpuNs - before.cpuNs) / 1e6 / seconds * 60};
}

struct IdleResults {
  paired::Pairs wakeups, cpu;
  bool moduleMapped = true;
  QString error;
};

const IdleResults &idleResults() {
  static const IdleResults r = [] {
    IdleResults r;
    PhoneSystem system;
    ProgramRig rig(system);
    QProcess *subject = rig.start(rig.program());
    QProcess *floor = rig.start(QStringLiteral(HIDDEN_TRAY_WINDOW));
    std::this_thread::sleep_for(kSettle);
    for (int round = 0; round < kRounds; ++round) {
      if (subject->state() != QProcess::Running || floor->state() != QProcess::Running) {
        r.error = QStringLiteral("a process ended while it was measured");
        return r;
      }
      const Sample s = sampleAlone(*subject, *floor), f = sampleAlone(*floor, *subject);
      r.wakeups.add(s.wakeupsPerS, f.wakeupsPerS);
      r.cpu.add(s.cpuMsPerMin, f.cpuMsPerMin);
    }
    QFile maps(QStringLiteral("/proc/%1/maps").arg(subject->processId()));
    r.moduleMapped = maps.open(QIODevice::ReadOnly) && maps.readAll().contains("telvarin-phone.so");
    return r;
  }();
  return r;
}

void reportIdle(benchmark::State &state, const paired::Pairs &pairs, const char *unit, double bound) {
  for (auto _ : state) state.SetIterationTime(1);
  const IdleResults &r = idleResults();
  if (!r.error.isEmpty()) return state.SkipWithError(r.error.toStdString().c_str());
  pairs.report(state, unit, 0);
  pairs.reportSpread(state);
  state.counters["goal_subject"] = bound;
  state.counters["phone_module_mapped"] = r.moduleMapped ? 1 : 0;
}

void BM_HiddenPhoneSystemChosen_WakeupsPerSecond_vs_HiddenTrayWindow(benchmark::State &state) {
  reportIdle(state, idleResults().wakeups, "wakeups/s", 1.0);
}
void BM_HiddenPhoneSystemChosen_CpuMsPerMinute_vs_HiddenTrayWindow(benchmark::State &state) {
  reportIdle(state, idleResults().cpu, "CPU ms/min", 5.0);
}

} // namespace

BENCHMARK(BM_DialClickToPhoneRinging_vs_SameInviteFromThePlainClient)->UseManualTime()->Iterations(1);
BENCHMARK(BM_DialClickToPhoneRinging_vs_BareBaresipDial)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HiddenPhoneSystemChosen_WakeupsPerSecond_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HiddenPhoneSystemChosen_CpuMsPerMinute_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
