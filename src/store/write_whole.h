#pragma once

#include <QByteArray>
#include <QString>

// Writes all of bytes at the descriptor's position, through short writes and
// signals; a failure throws DataFileError naming path.
void writeWhole(int fd, const QByteArray &bytes, const QString &path);
