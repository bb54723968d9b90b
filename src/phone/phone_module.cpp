/*
 * Loads the phone module from the running program's folder by its fixed name and turns its
 * exported entry into a ClickToDial that the caller owns. When the module or its entry cannot be
 * found, the reason goes to standard error and the caller gets null.
 */
#include "phone/phone_module.h"

#include "platform/modules/program_module.h"

#include <QCoreApplication>

#include <cstdio>

QString phoneModuleName() { return QStringLiteral("telvarin-phone.so"); }

QString noPhoneSupportMessage() {
  return QCoreApplication::translate("PhoneModule",
                                     "Telvarin's phone system support (%1) is missing or damaged. Install Telvarin "
                                     "again to dial through the phone system.")
      .arg(phoneModuleName());
}

std::unique_ptr<ClickToDial> clickToDialFrom(const QString &programFolder) {
  const platform::ModuleEntry module = platform::loadProgramModule(programFolder, phoneModuleName(), kClickToDialEntry);
  if (!module.entry) {
    std::fprintf(stderr, "telvarin: the phone system support cannot be loaded: %s\n", qPrintable(module.error));
    return nullptr;
  }
  // Each call runs the entry again, so every successful call hands back a fresh object for the
  // unique_ptr to own.
  return std::unique_ptr<ClickToDial>(reinterpret_cast<NewClickToDial>(module.entry)());
}
