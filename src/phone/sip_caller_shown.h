#pragma once
// What the user's phone is shown of the program's call to it: a display
// name before the account's address, and the headers that ask a phone to
// pick up by itself. The name comes from a contact, which anyone who sends
// a vCard may have written: it is quoted so that it can only ever be a name.

#include <QByteArray>
#include <QString>

// The From header's value: `displayName` quoted, then the account's
// address. Control characters are dropped, quotes and backslashes escaped,
// and a long name cut. With an empty name, the address alone.
QByteArray sipFromWithDisplayName(const QString &displayName, const QString &address);

// The header lines (each ending in CRLF) that desk phones and softphones
// take as "answer at once": the Call-Info answer-after of the account's
// `domainUri` and the Alert-Info auto-answer.
QByteArray sipAutoAnswerHeaders(const QString &domainUri);
