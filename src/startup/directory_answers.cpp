/*
 * Carries out --directory-setup, --directory-test and --directory-off on the terminal.
 * answerDirectory creates a QCoreApplication, installs the translations, finds the program's
 * folders and passes the command to one of three steps, all working on the directory settings in
 * the private data folder. Setup lays the command line over the saved settings, checks them,
 * stores a bind password read from standard input in the desktop's secret store, and saves the
 * settings last. The test reads that password back and waits on a local event loop for the
 * directory search's answer.
 */
#include "startup/directory_answers.h"

#include "directory/directory_module.h"
#include "directory/directory_texts.h"
#include "directory/office_directory.h"
#include "platform/desktop/secret_store.h"
#include "platform/modules/program_module.h"
#include "startup/password_input.h"
#include "startup/terminal_refusal.h"
#include "store/data_file.h"
#include "store/folders.h"
#include "ui/program_language.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QRegularExpression>

#include <cstdio>

namespace {

QString translated(const char *text) { return language::text("DirectoryAnswers", text); }

// A fingerprint as shown (pairs with colons) or as plain hex: SHA-256 hex
// in lower case, or nothing.
std::optional<QByteArray> fingerprintOf(const std::string &given) {
  // Colons are dropped and letters lowered, so "AB:CD:..." and plain "abcd..." give the same text;
  // exactly 64 hex digits must remain. The result is that hex text, not its bytes.
  QString hex = QString::fromStdString(given).remove(QLatin1Char(':')).toLower();
  static const QRegularExpression sha256(QStringLiteral("^[0-9a-f]{64}$"));
  if (!sha256.match(hex).hasMatch()) return std::nullopt;
  return hex.toLatin1();
}

int directorySetup(const CommandLine &command, const Folders &folders) {
  // Starting from the saved settings keeps what the command line does not name, such as a pinned
  // certificate when --trust is left out.
  DirectorySettings settings = loadDirectorySettings(folders.privateData);
  settings.on = true;
  settings.server = QString::fromStdString(command.directoryServer).trimmed();
  settings.base = QString::fromStdString(command.directoryBase).trimmed();
  settings.bindName = QString::fromStdString(command.directoryBind).trimmed();
  settings.startTls = command.directoryStartTls;
  // Anything but windows, including an empty value, gives the inetorgperson set.
  settings.attributes = command.directoryAttributes == "windows" ? DirectoryAttributes::windowsDomain()
                                                                 : DirectoryAttributes::inetOrgPerson();
  if (!command.directoryTrust.empty()) {
    const auto fingerprint = fingerprintOf(command.directoryTrust);
    if (!fingerprint)
      return refuseOnTerminal(translated(QT_TRANSLATE_NOOP(
          "DirectoryAnswers", "--trust takes the certificate's SHA-256 fingerprint, as --directory-test shows it.")));
    settings.pinnedCertificate = *fingerprint;
  }
  // Checked before standard input is read, so a rejected setup never waits for a password.
  if (const auto problem = directorySettingsProblem(settings)) return refuseOnTerminal(*problem);
  // The password is stored before the settings are saved: when the secret store refuses it, the
  // old settings stay on disk.
  if (!settings.bindName.isEmpty()) {
    const QString password = passwordFromStandardInput();
    if (password.isEmpty())
      return refuseOnTerminal(
          translated(QT_TRANSLATE_NOOP("DirectoryAnswers", "No password was given on standard input.")));
    const auto secrets = platform::desktopSecretStore();
    if (const auto stored = secrets->writePassword(directoryPasswordKey(settings), password); !stored.ok)
      return refuseOnTerminal(platform::secretStoreFailureText(
          translated(QT_TRANSLATE_NOOP("DirectoryAnswers", "The secret store did not keep the password: %1")),
          stored.error));
  }
  saveDirectorySettings(folders.privateData, settings);
  return 0;
}

int directoryTest(const Folders &folders) {
  const DirectorySettings settings = loadDirectorySettings(folders.privateData);
  if (!settings.configured())
    return refuseOnTerminal(translated(
        QT_TRANSLATE_NOOP("DirectoryAnswers", "No office directory is set up: use --directory-setup first.")));
  if (const auto problem = directorySettingsProblem(settings)) return refuseOnTerminal(*problem);
  QString password;
  // The key comes from the settings through directoryPasswordKey, the same call setup stored the
  // password under.
  if (!settings.bindName.trimmed().isEmpty()) {
    QString error;
    const auto kept = platform::desktopSecretStore()->readPassword(directoryPasswordKey(settings), &error);
    if (!kept)
      return refuseOnTerminal(
          error.isEmpty()
              ? translated(QT_TRANSLATE_NOOP("DirectoryAnswers",
                                             "No password for the directory is kept: use --directory-setup again."))
              : error);
    password = *kept;
  }
  const QString programFolder = platform::runningProgramFolder();
  DirectorySearch search([programFolder] { return directoryConnectionFrom(programFolder); });
  std::optional<DirectoryResult> result;
  QEventLoop loop;
  // Connected before test() starts, so no answer is missed; the slot is what quits the loop, so
  // result is set once exec returns.
  QObject::connect(&search, &DirectorySearch::answered, &loop, [&](const DirectoryResult &r) {
    result = r;
    loop.quit();
  });
  search.test(directoryServerOf(settings, password));
  loop.exec();
  const QString text = directoryResultText(*result, settings, true);
  if (result->outcome != DirectoryOutcome::Done) {
    // For an untrusted certificate the answer's fingerprint is added as the value to give --trust.
    if (result->outcome == DirectoryOutcome::CertificateUntrusted)
      return refuseOnTerminal(
          text + QLatin1Char('\n') +
          translated(QT_TRANSLATE_NOOP("DirectoryAnswers",
                                       "To trust it, give --trust %1 to --directory-setup with the same settings."))
              .arg(QString::fromLatin1(result->certificate)));
    return refuseOnTerminal(text);
  }
  // Only a passed test is printed to standard output, with exit code 0.
  std::printf("%s\n", qPrintable(text));
  return 0;
}

int directoryOff(const Folders &folders) {
  DirectorySettings settings = loadDirectorySettings(folders.privateData);
  // Already off: nothing is written.
  if (!settings.on) return 0;
  settings.on = false;
  saveDirectorySettings(folders.privateData, settings);
  return 0;
}

} // namespace

int answerDirectory(const CommandLine &command) {
  // QCoreApplication keeps references to argc and argv, so both live in this frame as long as app
  // does.
  int argc = 1;
  char name[] = "telvarin";
  char *argv[] = {name, nullptr};
  QCoreApplication app(argc, argv); // for the secret store and the worker's answers; no display is needed
  language::install();
  try {
    const Folders folders = resolveFolders(platform::runningProgramFolder());
    switch (command.action) {
    case CommandLine::Action::DirectorySetup: return directorySetup(command, folders);
    case CommandLine::Action::DirectoryTest: return directoryTest(folders);
    // Any action other than setup and test is handled as DirectoryOff.
    default: return directoryOff(folders);
    }
  } catch (const DataFileError &e) {
    return refuseOnTerminal(e);
  }
}
