#pragma once
// Reading lnch.dat, the file through which the program hands a link over.
// The launcher only reads it: it never creates, follows or writes it.

#include <QByteArray>
#include <QString>

struct HandOver {
  QByteArray bytes; // the link, Windows-1252 encoded
  QString refusal;  // why the file is not read; empty when it was
};

// The file's bytes, when it is a regular file of this user's own; anything
// else (missing, a symbolic link, another user's file, a device) is refused.
HandOver readHandOverFile(const QString &path);
