/*
 * Turns a DirectoryResult's outcome into words for the user, naming the server and base from the
 * settings, trimmed; directoryCountText phrases how many people are shown.
 */
#include "directory/directory_texts.h"

#include "directory/directory_module.h"
#include "ui/fingerprint_text.h"

#include <QCoreApplication>

namespace {

QString translated(const char *text) { return QCoreApplication::translate("DirectoryTexts", text); }

} // namespace

// test sets what success says: a confirmation for a test, nothing for a search, which the results
// window takes as no problem. Cancelled always gives nothing.
QString directoryResultText(const DirectoryResult &result, const DirectorySettings &settings, bool test) {
  const QString server = settings.server.trimmed();
  switch (result.outcome) {
  case DirectoryOutcome::Done:
    if (!test) return {};
    return translated(QT_TRANSLATE_NOOP("DirectoryTexts", "The directory answers, and the search base %1 is there."))
        .arg(settings.base.trimmed());
  case DirectoryOutcome::Unreachable:
    return translated(QT_TRANSLATE_NOOP("DirectoryTexts", "No directory server answers at %1. Check the server's "
                                                          "name and port, and the network."))
        .arg(server);
  case DirectoryOutcome::TlsRefused:
    return translated(QT_TRANSLATE_NOOP("DirectoryTexts",
                                        "The server at %1 took the connection but no encrypted one: check the "
                                        "port, and StartTLS (for ldap://) against ldaps://."))
        .arg(server);
  case DirectoryOutcome::CertificateUntrusted:
    // The fingerprint is shown for the user to compare with the one given by the administrator.
    return translated(QT_TRANSLATE_NOOP("DirectoryTexts",
                                        "The server's certificate is not trusted. Trust it only if this is the "
                                        "fingerprint your administrator gave you:\n%1"))
        .arg(shownFingerprint(result.certificate));
  case DirectoryOutcome::BindRefused:
    return translated(QT_TRANSLATE_NOOP("DirectoryTexts", "The directory refused the bind name or the password."));
  case DirectoryOutcome::BaseNotFound:
    return translated(QT_TRANSLATE_NOOP("DirectoryTexts", "The search base %1 is not in the directory."))
        .arg(settings.base.trimmed());
  case DirectoryOutcome::TimedOut:
    return translated(QT_TRANSLATE_NOOP("DirectoryTexts", "The directory did not answer in time."));
  case DirectoryOutcome::Cancelled: return {};
  case DirectoryOutcome::ServerSaid:
    return translated(QT_TRANSLATE_NOOP("DirectoryTexts", "The directory refused: %1")).arg(result.detail);
  case DirectoryOutcome::NoSupport: return noDirectorySupportMessage();
  case DirectoryOutcome::Lost:
    return translated(QT_TRANSLATE_NOOP("DirectoryTexts", "The connection to the directory broke: %1"))
        .arg(result.detail);
  }
  // Reached only by an outcome value none of the cases names.
  return {};
}

QString directoryCountText(int shown, bool more) {
  // (200, true) gives "first 200 of more"; (3, false) gives "3 in the office directory".
  if (more) return translated(QT_TRANSLATE_NOOP("DirectoryTexts", "first %1 of more")).arg(shown);
  return translated(QT_TRANSLATE_NOOP("DirectoryTexts", "%1 in the office directory")).arg(shown);
}
