#pragma once
// A private X display for end-to-end tests: Xvfb with a window manager
// (icewm, which provides a tray, unless the test chooses another), and the real telvarin binary started in a
// program folder and home of its own.

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace e2e {

// Waits until `condition` holds or the time is up; returns the last answer.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));
// Whether `condition` holds all through `span` (false as soon as it does
// not): for what must not happen within a time the program is given.
bool holdsFor(const std::function<bool()> &condition, std::chrono::milliseconds span);

// The window managers the tests run under. icewm has a tray; openbox and
// xfwm4 alone have none. Each puts a frame of its own around windows.
enum class WindowManager { Icewm, Openbox, Xfwm4 };
const char *nameOf(WindowManager wm);

class XSession {
public:
  // Starts Xvfb and the window manager; throws when the display does not come up.
  explicit XSession(WindowManager wm = WindowManager::Icewm);
  ~XSession();
  QString display() const { return display_; }
  qint64 serverPid() const; // the X server's process
  // Runs an X client tool (xdotool, wmctrl, xprop, import) on this display.
  QString run(const QString &program, const QStringList &args, int *exitCode = nullptr) const;
  QStringList windowsNamed(const QString &regex) const; // xdotool search --name
  QString windowName(const QString &window) const;
  // The window's client area, in screen pixels.
  QRect clientGeometry(const QString &window) const;
  // The window with the window manager's frame around it, in screen pixels.
  QRect outerGeometry(const QString &window) const;
  bool isViewable(const QString &window) const;
  // The first window matching `regex` that is on the screen, or empty.
  QString viewableNamed(const QString &regex) const;
  // The pointer to `p` in `window`'s client pixels.
  void moveTo(const QString &window, QPoint p) const;
  // Presses `button` over `from`, moves in steps to `to` and releases there.
  void drag(const QString &window, QPoint from, QPoint to, int button) const;
  // Waits until the screen looks the same twice in a row: the programs on
  // it have drawn what they were asked to (false when it kept changing).
  bool still(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
  // Screenshot of the whole screen into `pngPath`, once it is still.
  void screenshot(const QString &pngPath) const;
  // Waits until `window` is on the screen, framed and placed by the window
  // manager and has the keyboard focus: where a person starts typing or
  // clicking into a window that just came up.
  bool ready(const QString &window, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

private:
  QString startXvfb(); // the display it runs, or empty when it lost a race for its number
  QTemporaryDir home_;
  QString display_;
  std::unique_ptr<QProcess> xvfb_;
  std::unique_ptr<QProcess> wm_;
};

class Program {
public:
  // A fresh program folder (with copies of the program's files, see
  // program_copy.h) and home.
  explicit Program(const XSession &x);
  ~Program();

  QString programFolder() const { return root_.path() + "/prog/"; }
  QString home() const { return root_.path() + "/home"; }
  QString privateDataFolder() const { return home() + "/.local/share/Orvane Software/Telvarin_Data/"; }
  QString commonDataFolder() const { return programFolder() + "Data/"; }
  // Where the copies keep their run-time files (socket, start lock, lnch.dat).
  QString runTimeFolder() const { return root_.path() + "/telvarin/"; }
  // The folder of the data set Dial.ini names (the private one until it exists).
  QString dataFolder() const;

  // Starts a copy of the program; several may run from the same folder.
  // `extra` adds to or overrides its environment.
  QProcess *start(const QProcessEnvironment &extra = {});
  // The same with command-line arguments.
  QProcess *startWith(const QStringList &arguments, const QProcessEnvironment &extra = {});
  // Starts the first copy of a first run and waits until its main window is
  // on the screen; returns the window, or empty when it did not appear.
  QString startShown(const QProcessEnvironment &extra = {});
  // The main window, once it exists (hidden or not), or empty.
  QString mainWindow() const;
  QByteArray readFile(const QString &path) const;
  std::vector<QProcess *> processes() const;

private:
  const XSession &x_;
  QTemporaryDir root_;
  std::vector<std::unique_ptr<QProcess>> processes_;
};

} // namespace e2e
