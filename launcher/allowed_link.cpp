#include "allowed_link.h"

#include <QStringList>

std::optional<QString> refusalReason(const QString &link) {
  if (link.isEmpty()) return QStringLiteral("no link to open");
  for (QChar c : link)
    if (c.category() == QChar::Other_Control)
      return QStringLiteral("the link holds a control character");
  static const QStringList kSchemes = {QStringLiteral("mailto:"), QStringLiteral("http:"), QStringLiteral("https:")};
  for (const QString &scheme : kSchemes)
    if (link.startsWith(scheme, Qt::CaseInsensitive)) return std::nullopt;
  return QStringLiteral("only mailto:, http: and https: links are opened");
}
