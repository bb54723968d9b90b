#include "ui/program_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace language {
namespace {

struct Loaded {
  QTranslator program;
  QTranslator qt;
  std::optional<QLocale> locale;
  bool done = false;
};

Loaded &loaded() {
  static Loaded *state = new Loaded; // lives as long as the program: translators outlive every window
  return *state;
}

} // namespace

QStringList wantedNames(const QStringList &uiLanguages) {
  QStringList names;
  for (const QString &wanted : uiLanguages) {
    const QLocale locale(wanted);
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) break;
    QString name = wanted;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    // "de_DE" and then "de"; a script or region part is only ever narrower.
    for (;;) {
      if (!names.contains(name)) names << name;
      const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
      if (cut <= 0) break;
      name.truncate(cut);
    }
  }
  return names;
}

QStringList translationFolders(const QString &programFolder) {
  return {programFolder + QStringLiteral("/translations"),
          QDir::cleanPath(programFolder + QStringLiteral("/" TELVARIN_TRANSLATIONS_FROM_BIN))};
}

void load(const QString &programFolder) {
  Loaded &state = loaded();
  if (state.done) return;
  state.done = true;
  const QStringList names = wantedNames(QLocale::system().uiLanguages());
  const QStringList folders = translationFolders(programFolder);
  for (const QString &name : names) {
    bool found = false;
    for (const QString &folder : folders) {
      // The file of exactly this name (the translator's own fallback would
      // try shorter names down to "telvarin"); one with nothing translated
      // yet is no translation.
      const QString file = folder + QStringLiteral("/telvarin_") + name + QStringLiteral(".qm");
      if (QFileInfo(file).isFile() && state.program.load(file) && !state.program.isEmpty()) {
        found = true;
        break;
      }
    }
    if (!found) continue;
    state.locale = QLocale(name);
    // Qt's own texts (the standard buttons, the line edit's menu) in the
    // same language, where Debian ships them.
    (void)state.qt.load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    break;
  }
  install();
}

void install() {
  Loaded &state = loaded();
  if (!QCoreApplication::instance() || !state.locale) return;
  QCoreApplication::installTranslator(&state.qt);
  QCoreApplication::installTranslator(&state.program);
}

std::optional<QLocale> translatedLocale() { return loaded().locale; }

QString text(const char *context, const char *source, const char *disambiguation, int n) {
  // The application's translators, where it has them installed; the
  // program's own where there is no application or it has none installed.
  QString english = QString::fromUtf8(source);
  if (n >= 0) english.replace(QStringLiteral("%n"), QString::number(n));
  if (QCoreApplication::instance()) {
    const QString translated = QCoreApplication::translate(context, source, disambiguation, n);
    if (translated != english || !loaded().locale) return translated;
  }
  if (!loaded().locale) return english;
  QString result = loaded().program.translate(context, source, disambiguation, n);
  if (result.isEmpty()) return english;
  if (n >= 0) result.replace(QStringLiteral("%n"), QString::number(n));
  return result;
}

} // namespace language
