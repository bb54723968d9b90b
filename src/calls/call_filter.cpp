/*
 * Trims the search text and pairs it with its dialable characters.
 */
#include "calls/call_filter.h"

#include "ui/number_filter.h"

CallFilter callFilterFor(const QString &searchText) {
  const QString text = searchText.trimmed();
  return {text, dialableCharacters(text)};
}
