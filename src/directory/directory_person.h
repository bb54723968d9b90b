#pragma once
// A person of the office directory as the program shows one: the name,
// the numbers, the email, the organisation and the title, each as text a
// window can show safely. The directory is outside input: a value that is
// no UTF-8 text (a number stored as binary) is left out, and control
// characters and the marks that turn the writing direction are dropped, so
// that no entry can reorder or hide what the list shows around it.

#include "directory/directory_connection.h"
#include "directory/directory_settings.h"

#include <QString>
#include <QStringList>

struct DirectoryPerson {
  QString name;
  QStringList numbers;
  QString email;
  QString organisation;
  QString title;
  bool operator==(const DirectoryPerson &) const = default;
};

// `value` as text to show, at most `most` characters; empty when it is not
// UTF-8 text.
QString shownDirectoryText(const QByteArray &value, int most = 120);

// The person in `entry`, read through `attributes` (names compared without
// regard to case, as the directory does).
DirectoryPerson directoryPersonOf(const DirectoryRawEntry &entry, const DirectoryAttributes &attributes);
