#include "startup/program_start.h"

#include "activation/activation.h"
#include "calls/call_recorder.h"
#include "calls/calls_form.h"
#include "dialing/dial_number.h"
#include "dialing/international_prefix.h"
#include "dialing/phone_link.h"
#include "editor/contact_editor.h"
#include "exchange/exchange_dialogs.h"
#include "exchange/exchange_menu.h"
#include "exchange/header_export_menu.h"
#include "exchange/header_file_drop.h"
#include "mainwindow/main_window.h"
#include "options/settings_form.h"
#include "phone/phone_system_dial_road.h"
#include "platform/desktop/secret_store.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/user_info.h"
#include "platform/running_copy/dial_channel.h"
#include "platform/running_copy/end_signals.h"
#include "platform/running_copy/reload_channel.h"
#include "platform/running_copy/restore_listener.h"
#include "platform/running_copy/start_lock.h"
#include "platform/x11/key_grab.h"
#include "platform/x11/window_system.h"
#include "recovery/data_subfolder.h"
#include "recovery/keeping.h"
#include "recovery/recently_deleted_form.h"
#include "recovery/snapshot_in_background.h"
#include "recovery/snapshots.h"
#include "startup/caption_height.h"
#include "startup/command_line.h"
#include "startup/own_files.h"
#include "startup/single_instance.h"
#include "startup/terminal_refusal.h"
#include "startup/window_menu.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/data_set_lock.h"
#include "store/save_failure.h"
#include "store/settings.h"
#include "store/shared_folder_warning.h"
#include "store/unsaved_contact.h"
#include "sync/child_sync_pass.h"
#include "sync/mass_delete_question.h"
#include "sync/sync_form.h"
#include "sync/sync_menu.h"
#include "sync/sync_scheduler.h"
#include "ui/caption_clock.h"
#include "ui/first_frame.h"
#include "ui/message_box_title.h"
#include "ui/modal_registry.h"
#include "ui/pointer_label.h"
#include "ui/pointing_state.h"
#include "ui/window_frame.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdio>

#include <unistd.h>

#include <array>
#include <memory>
#include <optional>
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
  const int code = refuseOnTerminal(why);
  if (command.dialIsLink) {
    QMessageBox box(QMessageBox::NoIcon, ProgramTitle, why, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // the link is outside text, never markup
    box.exec();
  }
  return code;
}

// The number of a --dial or a link as the running copy's Dial button would
// receive it, or the refusal's text.
QString shownRefusal(const std::string &refusal) {
  static const QRegularExpression character(QStringLiteral("^\"(.)\" cannot be dialled$"));
  const QRegularExpressionMatch named = character.match(QString::fromStdString(refusal));
  if (named.hasMatch())
    return QCoreApplication::translate("PhoneLink", "\"%1\" cannot be dialled").arg(named.captured(1));
  return QCoreApplication::translate("PhoneLink", refusal.c_str());
}

std::variant<QString, QString> numberToDial(const CommandLine &command, const QString &privateDataFolder) {
  const std::string prefix = internationalPrefix(privateDataFolder);
  const PhoneParse parse = command.dialIsLink ? parsePhoneLink(command.dialArgument, prefix)
                                              : parsePhoneNumber(command.dialArgument, prefix);
  if (parse.ok()) return std::variant<QString, QString>(std::in_place_index<0>, QString::fromStdString(parse.dial));
  QString shown = QString::fromUtf8(command.dialArgument);
  if (shown.size() > 80) shown = shown.left(80) + QStringLiteral("...");
  return std::variant<QString, QString>(
      std::in_place_index<1>,
      QCoreApplication::translate("ProgramStart", "Nothing was dialled: \"%1\" is not a phone number (%2).")
          .arg(shown, shownRefusal(parse.refusal)));
}

// What the call log says a dial of this start's own command line came from.
CallOrigin startOrigin(const CommandLine &command) {
  CallOrigin origin;
  origin.source = command.dialIsLink ? kSourceLink : kSourceCommand;
  QString text = QString::fromUtf8(command.dialArgument);
  if (text.size() > 200) text = text.left(200) + QStringLiteral("...");
  origin.name = command.dialIsLink ? text : QStringLiteral("--dial ") + text;
  return origin;
}

// Told without waiting for the user: trouble with the log or a snapshot must
// not hold up the dial or the save that found it, nor the program's timers.
void showNotice(const QString &text, const QString &name) {
  auto *box = new QMessageBox(QMessageBox::NoIcon, ProgramTitle, text, QMessageBox::Ok);
  box->setObjectName(name);
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

// The Calls window over the user's own log, dialling through the Dial
// button's routine and showing contacts in the main window.
CallsForm *openCallsForm(Session &session, MainWindow &edit, PhoneSystemRoad &phoneSystem) {
  CallsForm::Actions actions;
  auto form = std::make_shared<QPointer<CallsForm>>();
  actions.redial = [&session, &phoneSystem, form](const CallRecord &call) {
    CallOrigin origin = call.origin;
    origin.source = kSourceRedial;
    dialNumber(session, call.shownNumber(), form->data(), origin, &phoneSystem);
  };
  actions.showContact = [&session, &edit, form](const CallRecord &call) {
    const QString inUse = session.settings.DataLocation == 1 ? QStringLiteral("common") : QStringLiteral("private");
    if (!call.origin.dataSet.isEmpty() && call.origin.dataSet != inUse) {
      QMessageBox box(QMessageBox::NoIcon, ProgramTitle,
                      QCoreApplication::translate("ProgramStart",
                                                  "That contact is in the %1 data set, which is not the one in use.")
                          .arg(call.origin.dataSet),
                      QMessageBox::Ok, form->data());
      box.exec();
      return;
    }
    edit.showContact(call.origin.group, call.origin.slot);
  };
  *form = new CallsForm(callLogIn(session.folders.privateData), std::move(actions));
  (*form)->setAttribute(Qt::WA_DeleteOnClose);
  return *form;
}

// A first run centres the window, which needs the frame the window manager
// gives this very window: a window of fixed size may get a thinner one than
// the caption probe's. Its answer, asked for as the window was made, is
// nearly always in by now; a quick start can outrun a busy window manager,
// so a first run waits for it a little, asking the display server directly.
QMargins frameAnsweredFor(platform::WindowSystem &windows, platform::WindowId window, bool waitForIt) {
  QMargins frame = windows.frameExtents(window);
  for (int tries = 0; waitForIt && frame.isNull() && tries < 25; ++tries) {
    QThread::msleep(10);
    frame = windows.frameExtents(window);
  }
  return frame;
}

} // namespace

int runProgram(QApplication &app, const CommandLine &command) {
  messageboxtitle::install(app);
  // Copies of one user meet through their run-time files; nothing in the
  // data folders is created before this start knows it is the only one.
  const QString privateFolder =
      privateDataFolder(withTrailingSlash(QCoreApplication::applicationDirPath()), platform::loginName(), false);
  std::optional<QString> toDial;
  if (command.action == CommandLine::Action::Dial) {
    auto number = numberToDial(command, privateFolder);
    if (number.index() == 1) return refuseToDial(command, std::get<1>(number));
    toDial = std::get<0>(number);
  }

  platform::StartLock startLock(platform::startLockPath(), std::chrono::seconds(30));
  // Another start is still setting up and will be the running copy: a second
  // full copy beside it would meet it at the twin check.
  if (startLock.heldElsewhere()) {
    if (toDial)
      return refuseToDial(
          command, QCoreApplication::translate("ProgramStart", "Nothing was dialled: the program is still starting."));
    std::fprintf(
        stderr, "telvarin: %s\n",
        qPrintable(QCoreApplication::translate("ProgramStart", "another start of the program has not finished.")));
    return 0;
  }
  if (toDial) {
    switch (platform::handToRunningCopy(platform::dialSocketPath(), *toDial)) {
    case platform::HandOver::Taken: return 0;
    case platform::HandOver::Busy:
      return refuseToDial(
          command, QCoreApplication::translate("ProgramStart", "Nothing was dialled: another call is being dialled."));
    case platform::HandOver::Refused:
      return refuseToDial(command, QCoreApplication::translate(
                                       "ProgramStart", "Nothing was dialled: the running copy refused the number."));
    case platform::HandOver::NoCopy: break;
    }
  }
  // The running copy is found by its socket first: its caption is in the
  // language it runs in, which need not be this start's.
  if (!toDial && platform::askRunningCopyToComeForward()) return 0;
  auto windows = platform::createX11WindowSystem();
  const std::optional<QString> startCaption = checkSingleInstance(*windows, QDateTime::currentDateTime());
  if (!startCaption) {
    if (toDial)
      return refuseToDial(command, QCoreApplication::translate(
                                       "ProgramStart", "Nothing was dialled: the running copy did not answer."));
    return 0;
  }

  Session session;
  // Asked now, the window manager answers while the data set loads.
  CaptionHeightProbe captionHeight(*windows, [&session](int twips) { session.captionHeight = twips; });
  setAccessErrorHandler(showAccessErrorAndEnd);
  // A copy's record write holds the data set's lock for a moment; a lock
  // held longer is another copy's pass or another program, which the
  // window does not freeze for: the user is told to try again.
  DataSetLock::setPatience(std::chrono::milliseconds(300));
  session.folders = resolveFolders(QCoreApplication::applicationDirPath());
  setOwnFiles(programsOwnFiles(session.folders)); // no export goes over them
  const LoadedSettings loaded = readSettings(session.folders.privateData, Twips::desktopSize(), SettingsSave::Later);
  // What the start leaves until the window is up (its first frame shown):
  // the user sees the window before files are written and folders swept.
  std::vector<std::function<void()>> onceUp;
  // A first run's new Dial.ini, or a mended one, is written once the window
  // is up, with the settings as the start left them.
  if (loaded.saveDue) onceUp.push_back([&session] { session.saveSettings(); });
  if (!loaded.setAsideText.isEmpty())
    onceUp.push_back([text = loaded.setAsideText] { showNotice(text, QStringLiteral("SettingsSetAsideNotice")); });
  session.settings = loaded.record;
  session.firstRun = loaded.firstRun;
  // A user who used the common data set and can no longer write it goes on
  // with the private one, and is told why.
  // It is said once the window is up: a start that waits on this one's
  // message would otherwise find no running copy to hand over to.
  const ProbeResult probe = probeAdministrator(session);
  const bool tellMovedToPrivate = probe == ProbeResult::MovedToPrivate && !session.firstRun;
  // A full disk is said as what it is, and changes nothing of the choice.
  const bool tellCommonFull = probe == ProbeResult::CommonFull && session.settings.DataLocation == 1;
  // A link or a stranger's folder planted where Deleted/ or Snapshots/ should
  // be is moved out of the way before the first write or sweep could meet it.
  const QStringList strangeFolders = recovery::setAsideStrangeFolders(
      session.dataFolderNamed(), {QStringLiteral("Deleted"), QStringLiteral("Snapshots")});
  if (!strangeFolders.isEmpty())
    onceUp.push_back([text = strangeFolders.join(QStringLiteral("\n\n"))] {
      showNotice(text, QStringLiteral("StrangeFolderNotice"));
    });

  // A first start on a share that cannot keep two machines apart says so.
  if (session.firstRun)
    if (const QString warning = sharedFolderWarning(session.dataFolderNamed()); !warning.isEmpty())
      onceUp.push_back([warning] { showNotice(warning, QStringLiteral("SharedFolderNotice")); });

  // The first write of a day to a data set takes the day's snapshot first;
  // a full disk stops the snapshot, never the write, and is told once (on
  // the window's thread, whichever thread took the snapshot).
  recovery::takeDailySnapshots([] { return QDate::currentDate(); },
                               [](const QString &text) {
                                 QTimer::singleShot(0, qApp,
                                                    [text] { showNotice(text, QStringLiteral("SnapshotNotice")); });
                               });
  // What the windows share: where the pointer is, and the modal window open
  // over the main one.
  PointingState pointing;
  ModalRegistry modals;
  PhoneSystemDialRoad phoneSystem;
  MainWindow edit(session, *windows, pointing, modals);
  edit.setPhoneSystemRoad(&phoneSystem);
  // The window asked for its frame as it was made; the answer comes while
  // the controls are built and the data set loads.
  const auto editId = platform::WindowId(edit.winId());
  edit.setWindowTitle(*startCaption);
  edit.selectDataSetAtStart();
  edit.setEditorOpener([&] {
    std::optional<ContactEditor> editor;
    try {
      editor.emplace(session, edit, pointing, modals);
    } catch (const DataFileError &e) {
      // The contact's record file is not one the program reads (another
      // member planted something in its place): said, and nothing ends.
      QMessageBox::warning(
          &edit, ProgramTitle,
          saveFailureMessage(e, QCoreApplication::translate("ProgramStart", "The contact was not opened; "
                                                                            "nothing saved was changed.")));
      return;
    }
    editor->setDialer([&](const QString &number, const CallOrigin &origin) {
      dialNumber(session, number, &*editor, origin, &phoneSystem);
    });
    editor->exec();
  });
  edit.setOptionsOpener([&] {
    SettingsForm options(session, edit);
    options.exec();
  });
  QPointer<CallsForm> calls;
  setCallLogNotice([](const QString &text) { showNotice(text, QStringLiteral("CallLogNotice")); });
  setCallRecordedHandler([&calls] {
    if (calls) calls->reload();
  });
  edit.setCallsOpener([&] {
    if (!calls) calls = openCallsForm(session, edit, phoneSystem);
    calls->show();
    calls->raise();
    calls->activateWindow();
  });
  session.captionHeight = captionHeight.twips();

  QMargins frame = frameAnsweredFor(*windows, editId, session.firstRun);
  if (frame.isNull()) frame = captionHeight.frame();
  windowframe::remember(frame);
  QPoint outerTopLeft = Twips::toPixels(QPoint(session.settings.WindowLeft, session.settings.WindowTop));
  const QSize outerSize = windowframe::outerSize(edit.size(), frame);
  if (session.firstRun) outerTopLeft = windowframe::centredOn(app.primaryScreen()->geometry(), outerSize);
  else outerTopLeft = windowframe::keptInside(QRect(outerTopLeft, outerSize), app.primaryScreen()->availableGeometry());
  windowframe::moveOuterTo(edit, outerTopLeft, frame);
  // The window, which exists on the display, takes its place now: left to
  // the showing, the toolkit would place it then and in doing so forget the
  // minimised state asked for below, mapping the window normal.
  edit.windowHandle()->setGeometry(edit.geometry());
  // A start that brings a number to dial stays in the tray even on a first
  // run; a desktop shortcut's start is for the window.
  const bool shortcut = command.action == CommandLine::Action::Show || command.action == CommandLine::Action::Toggle;
  const bool showNow = (session.firstRun || shortcut) && !toDial;
  session.firstRun = false;
  // A later run starts hidden: the tray icon, the activation key, a screen
  // edge or a second start brings it up. Without a tray the window starts
  // minimised instead, so that the program stays in sight.
  if (showNow) edit.show();
  else if (!QSystemTrayIcon::isSystemTrayAvailable()) edit.showMinimized();
  // The window manager maps the window while the rest is set up: the hand-over
  // socket, the tray icon, the key and the screen edges are not needed before
  // it is up.
  windows->flush();
  // A line on the socket comes from outside: it is held to the command
  // line's rule for a number and dialled only as that rule reduces it.
  Activation *activationForShortcut = nullptr; // made once the window is up
  platform::DialListener dialListener(
      platform::dialSocketPath(), [&edit, &session, &activationForShortcut](const QString &line) {
        const PhoneParse parse = parsePhoneNumber(line.toStdString(), internationalPrefix(session.folders.privateData));
        if (line == platform::reloadRequestLine()) {
          edit.loadColumns(); // an import from the command line changed the files
          return platform::DialAnswer::Taken;
        }
        if (line == platform::comeForwardRequestLine()) {
          edit.restoreAndActivate(); // a second start, in whatever language
          return platform::DialAnswer::Taken;
        }
        if (line == platform::toggleRequestLine()) {
          // The activation key's way once the keys are armed; before that the
          // window can only come forward.
          if (activationForShortcut) activationForShortcut->toggleFromShortcut();
          else edit.restoreAndActivate();
          return platform::DialAnswer::Taken;
        }
        if (!parse.ok()) return platform::DialAnswer::Refused;
        return edit.takeHandedOverNumber(QString::fromStdString(parse.dial)) ? platform::DialAnswer::Taken
                                                                             : platform::DialAnswer::Busy;
      });
  for (int column = 1; column <= 3; ++column)
    new HeaderFileDrop(edit.headerLabel(column), [&edit, &session, column](const QString &path) {
      importContactsInteractively(&edit, session.currentDataFolder, path, session.columnGroups[column - 1],
                                  [&edit] { edit.loadColumns(); });
    });
  std::array<HeaderExportMenu *, 3> exportMenus{};
  for (int column = 1; column <= 3; ++column)
    exportMenus[column - 1] = new HeaderExportMenu(edit.headerLabel(column), [&edit, &session, column] {
      exportContactsInteractively(&edit, session.currentDataFolder, {session.columnGroups[column - 1]});
    });
  // The header's keyboard menu offers the export as Shift and a right click do.
  edit.setHeaderMenuFill([exportMenus](int column, QMenu &menu) { exportMenus[column - 1]->fill(menu); });
  // The window, shown or hidden, is on the display with its caption (sent
  // out above): a second start finds it, and hands its number to the socket.
  startLock.release();
  auto keys = platform::createX11KeyGrab();
  Activation activation(edit, session, *windows, *keys);
  activationForShortcut = &activation;
  addExchangeItems(
      activation.trayIcon().menu(), &edit, [&session] { return session.currentDataFolder; },
      [&edit] { edit.loadColumns(); });
  QPointer<RecentlyDeletedForm> recentlyDeleted;
  addRecentlyDeletedItem(activation.trayIcon().menu(), [&] {
    if (!recentlyDeleted) {
      recentlyDeleted =
          new RecentlyDeletedForm([&session] { return session.currentDataFolder; }, [&edit] { edit.loadColumns(); });
      recentlyDeleted->setAttribute(Qt::WA_DeleteOnClose);
    }
    recentlyDeleted->show();
    recentlyDeleted->raise();
    recentlyDeleted->activateWindow();
  });

  // The address-book sync: each pass in a child process; which set follows
  // which server, and the pass under way or the last one, in the tray tip.
  const auto secrets = platform::desktopSecretStore();
  SyncScheduler sync(session.folders, std::make_unique<ChildSyncPass>());
  QObject::connect(&sync, &SyncScheduler::dataSetChanged, &edit, [&edit] { edit.loadColumns(); });
  QObject::connect(&sync, &SyncScheduler::statusUpdated, &edit,
                   [&activation](const SyncStatus &status) { activation.trayIcon().setTipDetail(syncTip(status)); });
  QObject::connect(&sync, &SyncScheduler::notice, &edit,
                   [&activation](const QString &text) { activation.trayIcon().showNotice(text); });
  QObject::connect(&sync, &SyncScheduler::massDeleteHeld, &edit, [&sync, &edit](int removals, int contacts) {
    if (askToRemoveWhatTheBookLost(&edit, removals, contacts)) sync.passRemovingWhatTheBookLost();
  });
  addSyncItem(activation.trayIcon().menu(), [&session, &secrets, &sync, &edit] {
    SyncForm form(session.folders.privateData, *secrets, &edit, session.settings.DataLocation == 1, &sync);
    QObject::connect(&form, &SyncForm::saved, &sync, &SyncScheduler::passNow);
    form.exec();
  });
  edit.setWindowMenu(addWindowMenu(edit, *activation.trayIcon().menu()));
  sync.start();

  // The day's snapshot of the data set (a second or two for a full one) is
  // taken beside the window once it is up; the first write of the day still
  // comes after it, waiting for it or taking it itself.
  recovery::DailySnapshotInBackground dailySnapshot;
  onceUp.push_back([&session, &dailySnapshot] { dailySnapshot.start(session.currentDataFolder); });
  // Saves killed half-way (a crash, a power cut) left their temporary files;
  // clearing them away can wait until the window is up.
  onceUp.push_back([&session] {
    for (const QString &folder : {session.folders.common, session.folders.privateData}) removeStalePendingFiles(folder);
    recovery::pruneKept(session.currentDataFolder, QDateTime::currentDateTimeUtc());
  });
  // A contact the editor could not save when the program last had to end.
  onceUp.push_back([&session, &edit] {
    const std::optional<KeptContact> kept = takeUnsavedContact(session.folders.privateData);
    if (!kept) return;
    QMessageBox box(QMessageBox::Information, ProgramTitle,
                    QCoreApplication::translate(
                        "ProgramStart", "When the program last ended, a contact could not be saved. What was typed "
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
  edit.armKey();
  if (tellMovedToPrivate)
    onceUp.push_back([&session] {
      QMessageBox::information(nullptr, ProgramTitle,
                               movedToPrivateMessage(session.folders.common, session.commonDataSetBlocker));
    });
  if (tellCommonFull)
    onceUp.push_back(
        [&session] { QMessageBox::warning(nullptr, ProgramTitle, commonDataSetFullMessage(session.folders.common)); });
  // The first housekeeping round looks at every window on the desktop.
  onceUp.push_back([&edit] { edit.startHousekeeping(); });
  runAfterFirstFrame(edit, std::move(onceUp));
  if (toDial) edit.takeHandedOverNumber(*toDial, startOrigin(command));
  const int exitCode = app.exec();
  delete calls;
  delete recentlyDeleted;
  recovery::takeDailySnapshots({}, {});
  setCallRecordedHandler({});
  resetCallLogs();
  return exitCode;
}
