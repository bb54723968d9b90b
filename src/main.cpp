#include "platform/x11/x11_display.h"
#include "startup/command_answers.h"
#include "startup/command_line.h"
#include "startup/program_start.h"
#include "ui/caption_clock.h"
#include "ui/program_language.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <exception>
#include <unistd.h>

namespace {

// An unexpected failure inside an event handler ends the program with a
// report instead of leaving it running in an unknown state.
class TelvarinApplication : public QApplication {
public:
  using QApplication::QApplication;
  bool notify(QObject *receiver, QEvent *event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
      reportAndEnd(QString::fromLocal8Bit(e.what()));
    }
    return false;
  }
  static void reportAndEnd(const QString &what) {
    QMessageBox::critical(nullptr, ProgramTitle, QCoreApplication::translate("main", "Unexpected error: %1").arg(what));
    // Ended as an ordinary end is, without running static destructors:
    // another thread (a snapshot, a sync pass) may still be using what they
    // would take away. What was saved is on the disk already.
    std::fflush(nullptr);
    ::_exit(1);
  }
};

} // namespace

int main(int argc, char *argv[]) {
  // The command line's answers come before any application object, in the
  // desktop's language too.
  language::load(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
  // Options that only answer need no display.
  const CommandLine command = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (const std::optional<int> exitCode = answerCommandLine(command)) return *exitCode;

  // The key grab and finding another copy by its caption need X11; on a
  // Wayland desktop the program runs through XWayland.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  std::optional<platform::X11DisplayCheck> display;
  if (needsDisplay(command) && qgetenv("QT_QPA_PLATFORM") == "xcb") {
    display.emplace();
    if (const std::optional<QString> why = display->missing()) {
      std::fprintf(
          stderr, "telvarin: %s\n",
          qPrintable(
              language::text("main", QT_TRANSLATE_NOOP("main", "Telvarin needs an X11 display (or XWayland), and %1."))
                  .arg(*why)));
      return 1;
    }
  }
  // The command line is ours alone: Qt is shown none of it.
  int qtArgc = 1;
  TelvarinApplication app(qtArgc, argv);
  display.reset();
  language::install();
  app.setQuitOnLastWindowClosed(false);
  try {
    return runProgram(app, command);
  } catch (const std::exception &e) {
    TelvarinApplication::reportAndEnd(QString::fromLocal8Bit(e.what()));
  }
  return 1;
}
