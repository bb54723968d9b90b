/*
 * Runs a private X display for end-to-end tests and drives it from outside with command-line X
 * tools. XSession starts Xvfb, retrying when an attempt yields no usable display, then starts a
 * window manager and waits until that manager has announced itself on the root window. Every later
 * query and pointer action goes through runOn, which starts a tool such as xdotool, xprop,
 * xwininfo or import with DISPLAY set and returns its standard output. Program copies the binary
 * into a temporary folder and starts copies of it on that display, each with a home and run-time
 * folder of its own, and keeps every process it started until it is destroyed. Program holds a
 * reference to its XSession, so the session must outlive it.
 */
#include "x_session.h"

#include "program_copy.h"
#include "required_package.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#ifndef TELVARIN_BINARY_DIR
#error "TELVARIN_BINARY_DIR must name the folder of the built telvarin"
#endif

namespace e2e {

// Polls every 50 ms. The final call after the deadline means a condition that turns true during
// the last sleep still counts, and a zero timeout still checks once.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return condition();
}

// Works the other way round from waitUntil: the first false ends the wait at once, and the check
// after the span means the condition must still hold at its very end.
bool holdsFor(const std::function<bool()> &condition, std::chrono::milliseconds span) {
  const auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) {
    if (!condition()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return condition();
}

// Xvfb chooses a free display number itself (-displayfd) and binds it, so
// no other program can take it between the choice and the use. Should it
// still give no number or end at once, simply asking again finds the next
// free one.
QString XSession::startXvfb() {
  // Xvfb writes its display number and a newline to descriptor 3. The child modifier points 3 at
  // this pipe's write end in the child only.
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe");
  xvfb_ = std::make_unique<QProcess>();
  const int writeEnd = fds[1];
  xvfb_->setChildProcessModifier([writeEnd] { ::dup2(writeEnd, 3); });
  xvfb_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  xvfb_->start("Xvfb", {"-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
  ::close(fds[1]);
  // The parent's write end was closed just before this, so if Xvfb exits without writing, the read
  // below sees end of file instead of blocking. The empty number then makes this attempt fail.
  if (!xvfb_->waitForStarted(5000)) {
    ::close(fds[0]);
    throw std::runtime_error("Xvfb did not start");
  }
  // Reads byte by byte up to the newline. For an answer of "7\n" the display becomes ":7".
  QByteArray number;
  char c;
  while (::read(fds[0], &c, 1) == 1 && c != '\n') number.append(c);
  ::close(fds[0]);
  // Xvfb tells the number once it holds the display's sockets, which no
  // other server can then take; one that still ends (as on "Server is
  // already active") is started again.
  const QString display = ":" + QString::fromLatin1(number);
  // The display counts as answering once a client can connect, meaning xprop on the root window
  // ends normally with exit code 0 within 10 s.
  const auto answers = [&] {
    QProcess xprop;
    xprop.start("xprop", {"-display", display, "-root", "-len", "0", "_NET_SUPPORTING_WM_CHECK"});
    return xprop.waitForFinished(10000) && xprop.exitStatus() == QProcess::NormalExit && xprop.exitCode() == 0;
  };
  // Waits up to the default 10 s for either Xvfb ending or xprop answering. It then requires Xvfb
  // still to be running, so an Xvfb that quit is not taken for a display that answers.
  const bool ours = !number.isEmpty() && waitUntil([&] { return xvfb_->state() != QProcess::Running || answers(); }) &&
                    xvfb_->state() == QProcess::Running;
  // A lost attempt kills and drops its Xvfb. The empty string returned is what makes the
  // constructor start a fresh one.
  if (!ours) {
    xvfb_->kill();
    xvfb_->waitForFinished(3000);
    xvfb_.reset();
    return {};
  }
  return display;
}

// The same string serves as the executable name under /usr/bin and as the package name. "?"
// appears only for a value outside the enum.
const char *nameOf(WindowManager wm) {
  switch (wm) {
  case WindowManager::Icewm: return "icewm";
  case WindowManager::Openbox: return "openbox";
  case WindowManager::Xfwm4: return "xfwm4";
  }
  return "?";
}

XSession::XSession(WindowManager wm) {
  // Each tool this class runs is checked by its file path first, together with the package it
  // comes from.
  requirePackageFile("/usr/bin/Xvfb", "xvfb");
  requirePackageFile(QStringLiteral("/usr/bin/") + nameOf(wm), nameOf(wm));
  requirePackageFile("/usr/bin/xdotool", "xdotool");
  requirePackageFile("/usr/bin/xprop", "x11-utils");
  // Up to five attempts, each with a fresh Xvfb. A display that is still empty after them aborts
  // the session.
  for (int attempt = 0; attempt < 5 && display_.isEmpty(); ++attempt) display_ = startXvfb();
  if (display_.isEmpty()) throw std::runtime_error("Xvfb gave no display number");

  wm_ = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display_);
  // HOME points the window manager at a temporary folder, so its settings and files stay out of
  // the user's home.
  env.insert("HOME", home_.path());
  // The window manager shares the test's own session bus, which ends with
  // the test; run without one, xfwm4 (which reads its settings over a bus)
  // gets a bus of its own, which a terminated dbus-run-session leaves behind.
  const bool ownBus = env.contains("DBUS_SESSION_BUS_ADDRESS");
  wm_->setProcessEnvironment(env);
  // Its warnings about a missing session manager are no test's business.
  wm_->setProcessChannelMode(wm == WindowManager::Xfwm4 ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
  wm_->setStandardOutputFile(QProcess::nullDevice());
  if (wm == WindowManager::Xfwm4) wm_->setStandardErrorFile(QProcess::nullDevice());
  switch (wm) {
  case WindowManager::Icewm: wm_->start("icewm", {}); break;
  case WindowManager::Openbox: wm_->start("openbox", {}); break;
  case WindowManager::Xfwm4:
    if (ownBus) wm_->start("xfwm4", {"--compositor=off"});
    else wm_->start("dbus-run-session", {"--", "xfwm4", "--compositor=off"});
    break;
  }
  // A manager announces itself by setting _NET_SUPPORTING_WM_CHECK on the root window, after which
  // xprop prints "window id". Until then windows may not be framed yet, so the session waits up to
  // 20 s before anything else runs.
  const bool ready = waitUntil(
      [this] {
        return run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
      },
      std::chrono::seconds(20));
  if (!ready) throw std::runtime_error(std::string(nameOf(wm)) + " did not come up");
}

qint64 XSession::serverPid() const { return xvfb_ ? xvfb_->processId() : 0; }

XSession::~XSession() {
  // The window manager is stopped before the server it is a client of. Each gets 3 s after
  // terminate before kill, then up to 1 s more to finish.
  for (auto *p : {wm_.get(), xvfb_.get()}) {
    if (!p) continue;
    p->terminate();
    if (!p->waitForFinished(3000)) p->kill();
    p->waitForFinished(1000);
  }
}

namespace {
// Waits up to 10 s and returns whatever standard output there is. exitCode receives -1 for a crash
// and the tool's exit code otherwise.
QByteArray runOn(const QString &display, const QString &program, const QStringList &args, int *exitCode = nullptr) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display);
  p.setProcessEnvironment(env);
  p.start(program, args);
  p.waitForFinished(10000);
  if (exitCode) *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return p.readAllStandardOutput();
}
} // namespace

QString XSession::run(const QString &program, const QStringList &args, int *exitCode) const {
  return QString::fromUtf8(runOn(display_, program, args, exitCode));
}

// xdotool prints one window id per line. Empty lines are dropped, so no match gives an empty list.
QStringList XSession::windowsNamed(const QString &regex) const {
  return run("xdotool", {"search", "--name", regex}).split('\n', Qt::SkipEmptyParts);
}

QString XSession::windowName(const QString &window) const {
  QString name = run("xdotool", {"getwindowname", window});
  if (name.endsWith('\n')) name.chop(1);
  return name;
}

// Reads the number after each xwininfo label. A missing label gives 0, so a window that no longer
// exists yields an empty rectangle at 0,0.
QRect XSession::clientGeometry(const QString &window) const {
  const QString info = run("xwininfo", {"-id", window});
  auto field = [&](const QString &label) {
    const qsizetype at = info.indexOf(label);
    return at < 0 ? 0 : info.mid(at + label.size()).section('\n', 0, 0).trimmed().toInt();
  };
  return QRect(field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"), field("Height:"));
}

QRect XSession::outerGeometry(const QString &window) const {
  QRect client = clientGeometry(window);
  // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
  const QStringList extents =
      run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}).section('=', 1).split(',', Qt::SkipEmptyParts);
  // Only a four-value answer is applied. For example, extents 1, 1, 20, 1 turn a client rect at
  // 100,100 of 640x480 into one at 99,80 of 642x501. Without a frame, the client rect comes back
  // unchanged.
  if (extents.size() == 4)
    client.adjust(-extents[0].trimmed().toInt(), -extents[2].trimmed().toInt(), extents[1].trimmed().toInt(),
                  extents[3].trimmed().toInt());
  return client;
}

// In the X protocol, the map state IsViewable means the window and all its ancestors are mapped.
bool XSession::isViewable(const QString &window) const {
  return run("xwininfo", {"-id", window}).contains("IsViewable");
}

QString XSession::viewableNamed(const QString &regex) const {
  for (const QString &w : windowsNamed(regex))
    if (isViewable(w)) return w;
  return {};
}

void XSession::moveTo(const QString &window, QPoint p) const {
  run("xdotool", {"mousemove", "--window", window, QString::number(p.x()), QString::number(p.y())});
  // "x:640 y:512 screen:0 window:…": the server has the pointer there.
  const QPoint there = clientGeometry(window).topLeft() + p;
  const QString at = QStringLiteral("x:%1 y:%2 ").arg(there.x()).arg(there.y());
  waitUntil([&] { return run("xdotool", {"getmouselocation"}).startsWith(at); });
}

// The program takes its events in the order the server sends them, and a
// drag in it starts and ends on them alone (no timer): a person's pace
// between the steps changes nothing. The caller waits for what the drop does.
void XSession::drag(const QString &window, QPoint from, QPoint to, int button) const {
  moveTo(window, from);
  run("xdotool", {"mousedown", QString::number(button)});
  // Five moves, each of which waits for the server to report the pointer there. From 0,0 to 100,50
  // the pointer passes 20,10, 40,20, 60,30, 80,40 and 100,50.
  for (int step = 1; step <= 5; ++step) moveTo(window, from + (to - from) * step / 5);
  run("xdotool", {"mouseup", QString::number(button)});
}

bool XSession::ready(const QString &window, std::chrono::milliseconds timeout) const {
  return waitUntil(
      [&] {
        // All three conditions must hold in one poll. The window must be mapped, must have frame
        // extents from the manager (xprop prints "=" only once that property exists), and must be
        // the active window. The id is compared as text, so it must be in the form xdotool prints.
        return isViewable(window) && run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}).contains('=') &&
               run("xdotool", {"getactivewindow"}).trimmed() == window;
      },
      timeout);
}

bool XSession::still(std::chrono::milliseconds timeout) const {
  // Raw pixels: a PNG carries the time it was made.
  const auto look = [&] { return runOn(display_, "import", {"-window", "root", "-depth", "8", "rgb:-"}); };
  // A first capture before the loop gives the first poll something to compare with. std::exchange
  // stores the new capture and yields the previous one, so success means two consecutive captures
  // matched and were not empty.
  QByteArray last = look();
  return waitUntil(
      [&] {
        const QByteArray now = look();
        return std::exchange(last, now) == now && !now.isEmpty();
      },
      timeout);
}

void XSession::screenshot(const QString &pngPath) const {
  // Waits for still for up to 5 s, but takes the picture even if the screen kept changing.
  still();
  run("import", {"-window", "root", pngPath});
}

// The folders and the program's files exist from construction on, before any copy starts.
Program::Program(const XSession &x) : x_(x) {
  QDir().mkpath(programFolder());
  QDir().mkpath(home());
  copyProgramInto(programFolder());
}

// Running copies are killed without terminate, each with 3 s to finish. The QProcess objects are
// freed with processes_.
Program::~Program() {
  for (auto &p : processes_) {
    if (p->state() == QProcess::NotRunning) continue;
    p->kill();
    p->waitForFinished(3000);
  }
}

QProcess *Program::start(const QProcessEnvironment &extra) { return startWith({}, extra); }

QProcess *Program::startWith(const QStringList &arguments, const QProcessEnvironment &extra) {
  auto p = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", x_.display());
  env.insert("HOME", home());
  // Removing XDG_DATA_HOME makes data fall under HOME/.local/share, where privateDataFolder looks.
  // Removing QT_QPA_PLATFORM keeps a platform the test set for itself from reaching the program.
  // XDG_RUNTIME_DIR is the temporary root, under which runTimeFolder lies. extra is applied last,
  // so it overrides any of these.
  env.remove("XDG_DATA_HOME");
  env.remove("QT_QPA_PLATFORM");
  env.insert("XDG_RUNTIME_DIR", root_.path());
  for (const QString &name : extra.keys()) env.insert(name, extra.value(name));
  p->setProcessEnvironment(env);
  p->setProcessChannelMode(QProcess::ForwardedChannels);
  p->start(programFolder() + "telvarin", arguments);
  // The process is kept and returned even if it did not start within 5 s. The pointer stays valid
  // while the Program lives, because the QProcess sits behind a unique_ptr.
  p->waitForStarted(5000);
  processes_.push_back(std::move(p));
  return processes_.back().get();
}

QString Program::dataFolder() const {
  const QByteArray ini = readFile(privateDataFolder() + "Dial.ini");
  // Dial.ini names the common set only when it is exactly 42 bytes long and the little-endian
  // 16-bit value at byte 34 is 1. A missing or differently sized file gives the private folder.
  const bool common = ini.size() == 42 && qFromLittleEndian<qint16>(ini.constData() + 34) == 1;
  return common ? commonDataFolder() : privateDataFolder();
}

QString Program::startShown(const QProcessEnvironment &extra) {
  start(extra);
  QString window;
  // Polls for the default 10 s for a main window that is also viewable. The check after the wait
  // decides, so a window that exists but stays hidden gives empty.
  waitUntil([&] {
    window = mainWindow();
    return !window.isEmpty() && x_.isViewable(window);
  });
  return x_.isViewable(window) ? window : QString();
}

QString Program::mainWindow() const {
  // The pattern is a space, the name and ten spaces. When several copies have windows, the first
  // id listed is taken.
  const QStringList found = x_.windowsNamed("^ Telvarin {10}");
  return found.isEmpty() ? QString() : found.first();
}

QByteArray Program::readFile(const QString &path) const {
  QFile f(path);
  // Empty both for a file that cannot be opened and for an empty file.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace e2e

namespace e2e {
std::vector<QProcess *> Program::processes() const {
  // Raw pointers in start order, including copies that have already ended. Program still owns
  // them.
  std::vector<QProcess *> out;
  for (const auto &p : processes_) out.push_back(p.get());
  return out;
}
} // namespace e2e
