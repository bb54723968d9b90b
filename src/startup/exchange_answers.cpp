/*
 * Carries out --export and --import on the terminal, against the data set the program would open.
 * answerExchange finds the folders, picks that data set through dataSetInUse, removes stale
 * pending files and takes the day's snapshots before the export or import runs. Snapshot notices
 * are collected in a mutex-guarded list and printed to standard error by tellSnapshotNoticesAfter,
 * only when the action returned 0. The export carries the UIDs kept by the address-book sync, and
 * an import that brought contacts in asks a running copy to reload.
 */
#include "startup/exchange_answers.h"

#include "exchange/contact_export.h"
#include "exchange/contact_import.h"
#include "exchange/contacts_file.h"
#include "platform/modules/program_module.h"
#include "platform/running_copy/reload_channel.h"
#include "recovery/snapshots.h"
#include "startup/own_files.h"
#include "startup/terminal_refusal.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/session.h"
#include "store/settings.h"
#include "sync/sync_state.h"

#include <QCoreApplication>
#include <QDate>

#include <cstdio>
#include <mutex>

namespace {

// The UIDs the sync keeps for the data set's slots: an exported card is the
// same card as the address book's.
SlotUids syncedUids(const QString &folder) {
  // A missing state file, or one whose reading or decoding throws DataFileError, gives an empty
  // map, and the export goes on without kept UIDs.
  SlotUids uids;
  std::optional<SyncState> state;
  try {
    if (const auto bytes = readDataFileIfPresent(syncStatePath(folder))) state = SyncState::decode(*bytes);
  } catch (const DataFileError &) {
  }
  if (state)
    for (const auto &[place, card] : state->cards) uids.emplace(place, card.uid);
  return uids;
}

int exportContacts(const CommandLine &command, const Folders &folders, const QString &folder) {
  // The argument's bytes are read in the local 8-bit encoding, as the terminal passed them.
  const QString path = QString::fromLocal8Bit(command.exchangeFile.c_str());
  const OwnFiles own = programsOwnFiles(folders);
  // Refused before the data set is read, and checked again as it is written.
  if (const QString refused = exportTargetRefusal(path, own); !refused.isEmpty()) return refuseOnTerminal(refused);
  const std::vector<int> groups(command.groups.begin(), command.groups.end());
  const ExportResult result =
      exportContacts(folder, groups, command.vcard3 ? VCardVersion::V3 : VCardVersion::V4, syncedUids(folder));
  if (const QString failed = writeExportFile(path, result.bytes, own); !failed.isEmpty())
    return refuseOnTerminal(failed);
  std::printf("Exported: %d\n", result.contacts);
  return 0;
}

int importContacts(const CommandLine &command, const QString &folder) {
  const QString path = QString::fromLocal8Bit(command.exchangeFile.c_str());
  auto read = readContactsFile(path);
  // readContactsFile answers with either the file (index 0) or a complaint text (index 1).
  if (read.index() == 1) return refuseOnTerminal(std::get<1>(read));
  const ContactsFile &file = std::get<0>(read);
  if (file.isCsv && !file.csv.hasNameColumn())
    return refuseOnTerminal(
        QCoreApplication::translate("ExchangeAnswers", "No column of names was found in the header row of %1.")
            .arg(path));
  // Besides the contacts, the fitting yields counts of broken, repeated and left-over lines, which
  // the report below takes over.
  const FittedFile fitted = fitContactsFile(file, file.csv.roles);
  const std::optional<int> firstGroup =
      command.groups.empty() ? std::nullopt : std::optional<int>(command.groups.front());
  ImportReport report = ::importContacts(folder, fitted.contacts, firstGroup);
  report.brokenLines = fitted.brokenLines;
  // Repeats found within the file are added to the duplicates the import counted.
  report.duplicates += fitted.repeated;
  report.leftOver = fitted.leftOver;
  if (file.isCsv)
    for (std::size_t i = 0; i < file.csv.roles.size(); ++i)
      if (file.csv.roles[i] == CsvRole::Ignore) report.unusedColumns << file.csv.headers.value(qsizetype(i));
  std::printf("%s\n%s\n", qPrintable(importSummaryText(report)), qPrintable(importReportText(report)));
  // A running copy is asked to reload only when something was imported; the exit code is 0 either
  // way.
  if (report.imported > 0) platform::askRunningCopyToReload();
  return 0;
}

} // namespace

namespace {

// Snapshot notices wait here until the action's outcome is known; the mutex guards the list
// between the callback and tellSnapshotNoticesAfter.
struct HeldNotices {
  std::mutex mutex;
  QStringList texts;
};
HeldNotices &heldSnapshotNotices() {
  static HeldNotices held;
  return held;
}

} // namespace

void takeDailySnapshotsHere() {
  recovery::takeDailySnapshots([] { return QDate::currentDate(); },
                               [](const QString &text) {
                                 HeldNotices &held = heldSnapshotNotices();
                                 const std::lock_guard lock(held.mutex);
                                 held.texts.append(text);
                               });
}

int tellSnapshotNoticesAfter(int exitCode) {
  HeldNotices &held = heldSnapshotNotices();
  const std::lock_guard lock(held.mutex);
  // Notices are printed only after success and dropped otherwise, so an export that exits with 1
  // prints none; the list is cleared in both cases.
  if (exitCode == 0)
    for (const QString &text : held.texts) std::fprintf(stderr, "telvarin: %s\n", qPrintable(text));
  held.texts.clear();
  return exitCode;
}

DataSetInUse dataSetInUse(const Folders &folders) {
  Session session;
  session.folders = folders;
  std::optional<QByteArray> settings;
  try {
    settings = readDataFileIfPresent(settingsPath(folders.privateData));
  } catch (const DataFileError &) {
    // Not a file of the program's (the next start sets it aside): the defaults.
  }
  // A settings file shorter than a record is ignored and the defaults stay.
  if (settings && settings->size() >= SettingsRecord::kSize) session.settings = SettingsRecord::decode(*settings);
  // Any non-zero DataLocation counts as 1, the value that sends the check below to the common data
  // set: 7 becomes 1.
  if (session.settings.DataLocation != 0) session.settings.DataLocation = 1;
  if (session.settings.DataLocation == 1)
    if (const QString blocker = commonDataSetBlocker(folders.common); !blocker.isEmpty())
      return {QString(), commonDataSetRefusedMessage(folders.common, blocker)};
  session.selectDataSet();
  return {session.currentDataFolder, QString()};
}

int answerExchange(const CommandLine &command) {
  int argc = 1;
  char name[] = "telvarin";
  char *argv[] = {name, nullptr};
  QCoreApplication app(argc, argv); // for the local socket; no display is needed
  try {
    const Folders folders = resolveFolders(platform::runningProgramFolder());
    const DataSetInUse dataSet = dataSetInUse(folders);
    // A refusal returns before stale files are removed or snapshots taken.
    if (!dataSet.refusal.isEmpty()) return refuseOnTerminal(dataSet.refusal);
    const QString &folder = dataSet.folder;
    removeStalePendingFiles(folder); // what a killed run of this user's left
    takeDailySnapshotsHere();
    return tellSnapshotNoticesAfter(command.action == CommandLine::Action::Export
                                        ? exportContacts(command, folders, folder)
                                        : importContacts(command, folder));
  } catch (const DataFileError &e) {
    // A DataFileError also passes through tellSnapshotNoticesAfter, so the held notices are
    // cleared and printed only when that exit code is 0.
    return tellSnapshotNoticesAfter(refuseOnTerminal(e));
  }
}
