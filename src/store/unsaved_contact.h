#pragma once
// What the contact editor held when the program had to end without saving
// it (the session went away while the disk was full). It is kept as plain
// text in the private data folder, or written to stderr when even that
// fails, and offered back when the program next starts.

#include <QString>
#include <QStringList>

#include <optional>

struct UnsavedContact {
  QString name;
  QString number;
  QString email;
  QString notes;
  QStringList entries; // the additional entries that hold anything, one line each
};

QString unsavedContactPath(const QString &privateFolder);

// The text kept for the user.
QString unsavedContactText(const UnsavedContact &contact);

// Keeps `contact` in the private folder; when that fails, on stderr.
// Returns whether the file was written.
bool keepUnsavedContact(const QString &privateFolder, const UnsavedContact &contact);

// Removes the kept text after all (the save went through in the end).
void dropUnsavedContact(const QString &privateFolder);

// At start: the text a previous run kept, if any. The file is renamed with
// the date so that it is offered once and stays for the user; the new path
// is returned with the text.
struct KeptContact {
  QString text;
  QString path;
};
std::optional<KeptContact> takeUnsavedContact(const QString &privateFolder);
