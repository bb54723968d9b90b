#include "startup/program_start.h"

#include "activation/activation.h"
#include "editor/addno.h"
#include "dialing/dial_number.h"
#include "dialing/international_prefix.h"
#include "dialing/phone_link.h"
#include "mainwindow/edit.h"
#include "options/settings_form.h"
#include "platform/dial_channel.h"
#include "platform/key_grab.h"
#include "platform/end_signals.h"
#include "platform/restore_listener.h"
#include "platform/start_lock.h"
#include "platform/twips.h"
#include "platform/user_info.h"
#include "platform/window_system.h"
#include "startup/caption_clock.h"
#include "startup/caption_height.h"
#include "startup/command_line.h"
#include "startup/single_instance.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/settings.h"
#include "store/unsaved_contact.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

#include <variant>

namespace {

void showAccessErrorAndEnd(const QString &) {
  static bool showing = false;
  if (!showing) {
    showing = true;
    QMessageBox::warning(nullptr, ProgramTitle, dataFileAccessMessage());
  }
  ::_exit(1);
}

// Said on the terminal, and in a message box for a link, whose browser or
// mail program shows no terminal.
int refuseToDial(const CommandLine &command, const QString &why) {
  std::fprintf(stderr, "telvarin: %s\n", qPrintable(why));
  if (command.dialIsLink) {
    QMessageBox box(QMessageBox::NoIcon, ProgramTitle, why, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // the link is outside text, never markup
    box.exec();
  }
  return kExitRefused;
}

// The number of a --dial or a link as the running copy's Dial button would
// receive it, or the refusal's text.
std::variant<QString, QString> numberToDial(const CommandLine &command, const QString &privateDataFolder) {
  const std::string prefix = InternationalPrefix(privateDataFolder);
  const PhoneParse parse = command.dialIsLink ? parsePhoneLink(command.dialArgument, prefix)
                                              : parsePhoneNumber(command.dialArgument, prefix);
  if (parse.ok()) return std::variant<QString, QString>(std::in_place_index<0>, QString::fromStdString(parse.dial));
  QString shown = QString::fromUtf8(command.dialArgument);
  if (shown.size() > 80) shown = shown.left(80) + QStringLiteral("...");
  return std::variant<QString, QString>(
      std::in_place_index<1>,
      QStringLiteral("Nothing was dialled: \"%1\" is not a phone number (%2).")
          .arg(shown, QString::fromStdString(parse.refusal)));
}

} // namespace

int runProgram(QApplication &app, const CommandLine &command) {
  // Copies of one user meet through the private data folder (or the runtime
  // folder); nothing is created before this start knows it is the only one.
  const QString privateFolder = PrivateDataFolder(
      withTrailingSlash(QCoreApplication::applicationDirPath()), platform::loginName(), false);
  std::optional<QString> toDial;
  if (command.action == CommandLine::Action::Dial) {
    auto number = numberToDial(command, privateFolder);
    if (number.index() == 1) return refuseToDial(command, std::get<1>(number));
    toDial = std::get<0>(number);
  }

  platform::StartLock startLock(platform::startLockPath(privateFolder), std::chrono::seconds(10));
  if (toDial) {
    switch (platform::handToRunningCopy(platform::dialSocketPath(privateFolder), *toDial)) {
    case platform::HandOver::Taken:
      return 0;
    case platform::HandOver::Busy:
      return refuseToDial(command, QStringLiteral("Nothing was dialled: another call is being dialled."));
    case platform::HandOver::NoCopy:
      break;
    }
  }
  auto windows = platform::createX11WindowSystem();
  const std::optional<QString> startCaption = CheckSingleInstance(*windows, QDateTime::currentDateTime());
  if (!startCaption) {
    if (toDial) return refuseToDial(command, QStringLiteral("Nothing was dialled: the running copy did not answer."));
    return 0;
  }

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
  edit.setOptionsOpener([&] {
    SettingsForm options(session, edit);
    options.exec();
  });
  session.captionHeight = captionHeight.twips();

  edit.move(Twips::toPixels(QPoint(session.settings.WindowLeft, session.settings.WindowTop)));
  if (session.firstRun) {
    // Centred with its caption bar, which the window manager adds above.
    const QRect screen = app.primaryScreen()->geometry();
    const int outerHeight = edit.height() + Twips::toPixels(session.captionHeight);
    edit.move((screen.width() - edit.width()) / 2, (screen.height() - outerHeight) / 2);
  }
  platform::DialListener dialListener(platform::dialSocketPath(session.folders.privateData),
                                      [&edit](const QString &number) { return edit.takeHandedOverNumber(number); });
  // The hidden window exists on the display all the same: a second start
  // finds it by its caption.
  edit.winId();
  windows->flush();
  startLock.release();
  // A start that brings a number to dial stays in the tray even on a first run.
  const bool showNow = session.firstRun && !toDial;
  session.firstRun = false;
  // A later run starts hidden: the tray icon, the activation key, a screen
  // edge or a second start brings it up. Without a tray the window starts
  // minimised instead, so that the program stays in sight.
  if (showNow) edit.show();
  else if (!QSystemTrayIcon::isSystemTrayAvailable()) edit.showMinimized();
  // The window manager maps the window while the rest is set up: the tray
  // icon, the key and the screen edges are not needed before it is up.
  windows->flush();
  auto keys = platform::createX11KeyGrab();
  Activation activation(edit, session, *windows, *keys);

  // Saves killed half-way (a crash, a power cut) left their temporary files;
  // clearing them away can wait until the window is up.
  QTimer::singleShot(0, &app, [&session] {
    for (const QString &folder : {session.folders.common, session.folders.privateData})
      removeStalePendingFiles(folder);
  });
  // A contact the editor could not save when the program last had to end.
  QTimer::singleShot(0, &app, [&session, &edit] {
    const std::optional<KeptContact> kept = takeUnsavedContact(session.folders.privateData);
    if (!kept) return;
    QMessageBox box(QMessageBox::Information, ProgramTitle,
                    QStringLiteral("When the program last ended, a contact could not be saved. What was typed "
                                   "is kept in %1.")
                        .arg(kept->path),
                    QMessageBox::Ok, &edit);
    box.setDetailedText(kept->text);
    box.exec();
  });

  platform::RestoreListener restore([&edit] { edit.restoreAndActivate(); });
  // A logout or shutdown ends the program as the tray menu's Close does:
  // an open contact editor saves (or keeps its text aside), then the program ends.
  platform::EndSignals endSignals([&edit] { edit.endSession(); });
  edit.ArmHook();
  edit.startHousekeeping();
  if (toDial) edit.takeHandedOverNumber(*toDial);
  return app.exec();
}
