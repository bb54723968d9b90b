#include "startup/phone_answers.h"

#include "phone/phone_module.h"
#include "phone/phone_road.h"
#include "phone/phone_settings.h"
#include "phone/phone_texts.h"
#include "platform/desktop/secret_store.h"
#include "platform/modules/program_module.h"
#include "startup/password_input.h"
#include "startup/terminal_refusal.h"
#include "store/data_file.h"
#include "store/folders.h"
#include "ui/program_language.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

QString translated(const char *text) { return language::text("PhoneAnswers", text); }

// Asks the phone system whether `settings` work, with `password`: what is
// wrong, in words for the user, or nothing when all is well.
std::optional<QString> problemFoundByTest(const PhoneSettings &settings, const QString &password) {
  ClickToDial *phone = programClickToDial();
  if (!phone) return noPhoneSupportMessage();
  const PhoneAccount account = phoneAccountWith(settings, password);
  const PhoneResult result = waitForPhone(
      *phone, [&](ClickToDial::Done done) { phone->test(account, std::move(done)); }, 20000);
  if (result.outcome == PhoneOutcome::Reachable) return std::nullopt;
  return phoneResultText(result, settings, true);
}

int phoneSetup(const CommandLine &command, const Folders &folders) {
  PhoneSettings settings = loadPhoneSettings(folders.privateData);
  settings.account = QString::fromStdString(command.phoneAccount).trimmed();
  settings.phone = phoneAddressIn(QString::fromStdString(command.phone), settings.account);
  settings.user = QString::fromStdString(command.phoneUser).trimmed();
  settings.proxy = QString::fromStdString(command.phoneProxy).trimmed();
  settings.transport =
      command.phoneTransport.empty() ? QStringLiteral("udp") : QString::fromStdString(command.phoneTransport);
  settings.throughPhoneSystem = true;
  if (const auto problem = phoneSettingsProblem(settings)) return refuseOnTerminal(*problem);
  const QString password = passwordFromStandardInput();
  if (password.isEmpty())
    return refuseOnTerminal(translated(QT_TRANSLATE_NOOP("PhoneAnswers", "No password was given on standard input.")));
  const auto secrets = platform::desktopSecretStore();
  if (const auto stored = secrets->writePassword(phonePasswordKey(settings), password); !stored.ok)
    return refuseOnTerminal(platform::secretStoreFailureText(
        translated(QT_TRANSLATE_NOOP("PhoneAnswers", "The secret store did not keep the password: %1")), stored.error));
  savePhoneSettings(folders.privateData, settings);
  // Kept either way: a phone switched off today is on tomorrow, and a
  // phone system not reachable from here may be from the office. The user
  // is told what the test found, and a script sees the setup done.
  if (const auto problem = problemFoundByTest(settings, password)) {
    std::fprintf(
        stderr, "telvarin: %s\n",
        qPrintable(translated(QT_TRANSLATE_NOOP("PhoneAnswers", "Saved, but the test found: %1")).arg(*problem)));
    return 0;
  }
  std::printf("%s\n",
              qPrintable(translated(QT_TRANSLATE_NOOP("PhoneAnswers", "Saved and tested: %1"))
                             .arg(phoneResultText({PhoneOutcome::Reachable, 200, {}, {}, false, {}}, settings, true))));
  return 0;
}

int phoneTest(const Folders &folders) {
  const PhoneSettings settings = loadPhoneSettings(folders.privateData);
  if (!settings.configured())
    return refuseOnTerminal(
        translated(QT_TRANSLATE_NOOP("PhoneAnswers", "No phone system is set up: use --phone-setup first.")));
  if (const auto problem = phoneSettingsProblem(settings)) return refuseOnTerminal(*problem);
  QString error;
  const auto account = phoneAccountOf(settings, &error);
  if (!account) return refuseOnTerminal(error);
  ClickToDial *phone = programClickToDial();
  if (!phone) return refuseOnTerminal(noPhoneSupportMessage());
  const PhoneResult result = waitForPhone(
      *phone, [&](ClickToDial::Done done) { phone->test(*account, std::move(done)); }, 20000);
  const QString text = phoneResultText(result, settings, true);
  if (result.outcome != PhoneOutcome::Reachable) return refuseOnTerminal(text);
  std::printf("%s\n", qPrintable(text));
  return 0;
}

int phoneOff(const Folders &folders) {
  PhoneSettings settings = loadPhoneSettings(folders.privateData);
  if (!settings.throughPhoneSystem) return 0;
  settings.throughPhoneSystem = false;
  savePhoneSettings(folders.privateData, settings);
  return 0;
}

} // namespace

int answerPhone(const CommandLine &command) {
  int argc = 1;
  char name[] = "telvarin";
  char *argv[] = {name, nullptr};
  QCoreApplication app(argc, argv); // for the secret store and the phone system; no display is needed
  // The phone system's answers and the secret store's are translated
  // through the application, as they are in the program's windows.
  language::install();
  try {
    const Folders folders = resolveFolders(platform::runningProgramFolder());
    switch (command.action) {
    case CommandLine::Action::PhoneSetup: return phoneSetup(command, folders);
    case CommandLine::Action::PhoneTest: return phoneTest(folders);
    default: return phoneOff(folders);
    }
  } catch (const DataFileError &e) {
    return refuseOnTerminal(e);
  }
}
