#include "startup/program_start.h"

#include "activation/activation.h"
#include "editor/addno.h"
#include "dialing/dial_number.h"
#include "mainwindow/edit.h"
#include "platform/key_grab.h"
#include "platform/end_signals.h"
#include "platform/restore_listener.h"
#include "platform/twips.h"
#include "platform/window_system.h"
#include "startup/caption_clock.h"
#include "startup/caption_height.h"
#include "startup/single_instance.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/settings.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

#include <unistd.h>

namespace {

void showAccessErrorAndEnd(const QString &) {
  static bool showing = false;
  if (!showing) {
    showing = true;
    QMessageBox::warning(nullptr, ProgramTitle, dataFileAccessMessage());
  }
  ::_exit(1);
}

} // namespace

int runProgram(QApplication &app) {
  auto windows = platform::createX11WindowSystem();
  const std::optional<QString> startCaption = CheckSingleInstance(*windows, QDateTime::currentDateTime());
  if (!startCaption) return 0;

  Session session;
  // Asked now, the window manager answers while the data set loads.
  CaptionHeightProbe captionHeight(*windows, [&session](int twips) { session.captionHeight = twips; });
  setAccessErrorHandler(showAccessErrorAndEnd);
  session.folders = resolveFolders(QCoreApplication::applicationDirPath());
  const LoadedSettings loaded = LoadSettings(session.folders.privateData, Twips::desktopSize());
  session.settings = loaded.record;
  session.firstRun = loaded.firstRun;
  // A user who used the common data set and can no longer write it goes on
  // with the private one, and is told why.
  if (ProbeAdministrator(session) == ProbeResult::MovedToPrivate && !session.firstRun)
    QMessageBox::information(nullptr, ProgramTitle, movedToPrivateMessage(session.folders.common));

  Edit edit(session, *windows);
  edit.setWindowTitle(*startCaption);
  edit.SelectDataSet();
  edit.setEditorOpener([&] {
    AddNo editor(session, edit);
    editor.setDialer([&](const QString &number) { DialNumber(session, number, &editor); });
    editor.exec();
  });
  session.captionHeight = captionHeight.twips();

  edit.move(Twips::toPixels(QPoint(session.settings.WindowLeft, session.settings.WindowTop)));
  if (session.firstRun) {
    // Centred with its caption bar, which the window manager adds above.
    const QRect screen = app.primaryScreen()->geometry();
    const int outerHeight = edit.height() + Twips::toPixels(session.captionHeight);
    edit.move((screen.width() - edit.width()) / 2, (screen.height() - outerHeight) / 2);
  }
  // The hidden window exists on the display all the same: a second start
  // finds it by its caption.
  edit.winId();
  auto keys = platform::createX11KeyGrab();
  Activation activation(edit, session, *windows, *keys);
  const bool showNow = session.firstRun;
  session.firstRun = false;
  // A later run starts hidden: the tray icon, the activation key, a screen
  // edge or a second start brings it up. Without a tray the window starts
  // minimised instead, so that the program stays in sight.
  if (showNow) edit.show();
  else if (!QSystemTrayIcon::isSystemTrayAvailable()) edit.showMinimized();

  // Saves killed half-way (a crash, a power cut) left their temporary files;
  // clearing them away can wait until the window is up.
  QTimer::singleShot(0, &app, [&session] {
    for (const QString &folder : {session.folders.common, session.folders.privateData})
      removeStalePendingFiles(folder);
  });

  platform::RestoreListener restore([&edit] { edit.restoreAndActivate(); });
  // A logout or shutdown ends the program as the tray menu's Close does:
  // an open contact editor saves, then the program ends.
  platform::EndSignals endSignals([&edit] {
    edit.closeRequestedFlag = true;
    edit.tickHousekeeping();
  });
  edit.ArmHook();
  edit.startHousekeeping();
  return app.exec();
}
