#pragma once
// Email and web links are handed to the separate launcher program lnch2,
// which opens them; the program itself neither mails nor browses.
//
// The hand-over: the link is written, Windows-1252 encoded and alone, into
// lnch.dat among the program's run-time files (never in a data folder), and
// lnch2 is started from the program folder without arguments and without
// waiting for it. The file goes when the program ends.

#include "store/session.h"

#include <QString>

// The maker's web site; the home page is its root.
inline const QString kMakerHost = QStringLiteral("www.orvane.com");

QString makerHomePage();     // https://<kMakerHost>/
QString makerUpgradesPage(); // https://<kMakerHost>/upgrades.htm

// "mailto:" + address, unless the address already starts with "mailto:" in
// any mix of capitals; then the address unchanged. The address added is
// percent-encoded where it holds "%", "?", "&" or "#", so that those stay
// part of the address instead of adding headers (an attachment) to the
// message; a whole link written by the user is checked by the launcher.
QString emailLink(const QString &address);

// Starts a new message to `address` in the user's mail program.
void startEmail(const Session &session, const QString &address);
// Opens `link` unchanged (the launcher refuses anything but mailto/http/https).
void openWebLink(const Session &session, const QString &link);
// Linux has no short names: the path comes back unchanged.
QString shortPath(const QString &path);

// Where the hand-over happens; the launcher computes the same file (and
// makes no folder for it). Empty when there is no run-time folder.
QString launchFilePath(bool create = true);
// lnch2 beside the program, else where an installation puts it.
QString launcherPath(const Folders &folders);
