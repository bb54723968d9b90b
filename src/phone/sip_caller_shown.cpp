#include "phone/sip_caller_shown.h"

namespace {
// Desk phones show a line of about this many characters; the rest would be
// cut by the phone anyway.
constexpr int kLongestName = 64;
} // namespace

QByteArray sipFromWithDisplayName(const QString &displayName, const QString &address) {
  QString name;
  for (const QChar c : displayName.simplified()) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control) continue;
    if (name.size() >= kLongestName) break;
    if (c == QLatin1Char('"') || c == QLatin1Char('\\')) name += QLatin1Char('\\');
    name += c;
  }
  name = name.trimmed(); // what was left of a name once its control characters went
  const QByteArray uri = '<' + address.trimmed().toUtf8() + '>';
  if (name.isEmpty()) return uri;
  return '"' + name.toUtf8() + "\" " + uri;
}

QByteArray sipAutoAnswerHeaders(const QString &domainUri) {
  const QByteArray uri = '<' + domainUri.trimmed().toUtf8() + '>';
  return "Call-Info: " + uri + ";answer-after=0\r\nAlert-Info: " + uri + ";info=alert-autoanswer\r\n";
}
