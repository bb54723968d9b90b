/*
 * Builds the filter a directory search sends. The trimmed text is escaped byte by byte and matched
 * as a substring of the name attribute, and also of each number attribute when it holds a digit.
 * All of it sits under an objectClass=person test.
 */
#include "directory/directory_filter.h"

QByteArray escapedFilterValue(const QString &value) {
  QByteArray out;
  for (const char c : value.toUtf8()) {
    switch (c) {
    case '*': out += "\\2a"; break;
    case '(': out += "\\28"; break;
    case ')': out += "\\29"; break;
    case '\\': out += "\\5c"; break;
    case '\0': out += "\\00"; break;
    default: out += c;
    }
  }
  return out;
}

QByteArray directorySearchFilter(const DirectoryAttributes &attributes, const QString &typed) {
  const QString text = typed.trimmed();
  if (text.size() < kShortestDirectorySearch) return {};
  // For "ab" and a name attribute "cn", the result is (&(objectClass=person)(|(cn=*ab*))).
  const QByteArray value = "=*" + escapedFilterValue(text) + "*)";
  QByteArray any = '(' + attributes.name.toLatin1() + value;
  bool digit = false;
  for (const QChar c : text) digit = digit || c.isDigit();
  if (digit)
    for (const QString &number : attributes.numbers) any += '(' + number.toLatin1() + value;
  return "(&(objectClass=person)(|" + any + "))";
}
