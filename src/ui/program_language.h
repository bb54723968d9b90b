#pragma once
// The language the program speaks: the first of the desktop's languages
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them) that it has a
// translation of; English, the language its texts are written in, when the
// desktop asks for English first or for none it has.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace language {

// The translation names to try for the languages a person asked for, best
// first ("de_DE", "de", ...), as QLocale::uiLanguages lists them ("de-DE").
// The list ends where English comes: nothing after it is wanted more.
QStringList wantedNames(const QStringList &uiLanguages);

// The folders that may hold the program's .qm files: beside a build's
// program, and the installed share folder found from the program's folder.
QStringList translationFolders(const QString &programFolder);

// Loads the program's translation and Qt's own (the standard buttons) for
// the desktop's languages, once; installs them into the running application
// if there is one, and into every later one through install().
void load(const QString &programFolder);
void install();

// The locale of the language chosen, when it is not English: the caption
// takes its day and month names from it.
std::optional<QLocale> translatedLocale();

// A text translated as QCoreApplication::translate would, also before there
// is an application object or in one that made no use of load() (the command
// line's answers, some of which make one of their own).
QString text(const char *context, const char *source, const char *disambiguation = nullptr, int n = -1);

} // namespace language
