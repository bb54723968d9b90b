#pragma once
// Email and web links are handed to the separate launcher program lnch2,
// which opens them; the program itself neither mails nor browses.

#include "store/session.h"

#include <QString>

// The maker's web site; the home page is its root.
inline const QString kMakerHost = QStringLiteral("www.orvane.com");

void StartEmail(const Session &session, const QString &address);
void OpenWebLink(const Session &session, const QString &link);
// Linux has no short names: the path comes back unchanged.
QString ShortPath(const QString &path);
