#include "allowed_link.h"

#include <QStringList>

namespace {

// The only headers a mailto link may set: the rest (attach, attachment, to,
// from, any other) could make the mail program send a file or more than
// the user sees.
std::optional<QString> refusedMailHeader(const QString &link) {
  const int query = link.indexOf(QLatin1Char('?'));
  if (query < 0) return std::nullopt;
  static const QStringList kAllowed = {QStringLiteral("subject"), QStringLiteral("body"), QStringLiteral("cc"),
                                       QStringLiteral("bcc")};
  for (const QString &field : link.mid(query + 1).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
    const QString name =
        QString::fromUtf8(QByteArray::fromPercentEncoding(field.section(QLatin1Char('='), 0, 0).toUtf8()));
    if (!kAllowed.contains(name.toLower())) return name;
  }
  return std::nullopt;
}

} // namespace

std::optional<QString> refusalReason(const QString &link) {
  if (link.isEmpty()) return QStringLiteral("no link to open");
  for (QChar c : link)
    if (c.category() == QChar::Other_Control) return QStringLiteral("the link holds a control character");
  if (link.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
    if (const auto header = refusedMailHeader(link))
      return QStringLiteral("a mailto link may set only subject, body, cc and bcc, not \"%1\"").arg(*header);
    return std::nullopt;
  }
  static const QStringList kSchemes = {QStringLiteral("http:"), QStringLiteral("https:")};
  for (const QString &scheme : kSchemes)
    if (link.startsWith(scheme, Qt::CaseInsensitive)) return std::nullopt;
  return QStringLiteral("only mailto:, http: and https: links are opened");
}
