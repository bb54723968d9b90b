/*
 * Registers a GNOME custom keyboard shortcut by running gsettings, one process per step. Setting
 * writes the name, command and binding at the program's own keybinding path, then appends that
 * path to the media-keys list. Removal takes the path out of the list, then resets the entry's
 * keys. Both first check that the media-keys schema is installed. The command itself is built so
 * that the desktop's shell-like splitting keeps the program path whole.
 */
#include "platform/desktop/desktop_shortcut.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

namespace platform {

namespace {

const QString kListSchema = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys");
const QString kEntrySchema = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys.custom-keybinding");
const QString kOwnPath = QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/telvarin/");
// The bound for each run; one that overruns is killed and given one more second to end.
constexpr int kToolWaitMs = 5000;

struct ToolAnswer {
  bool ok = false;
  QString output;
};

// One run of gsettings with its arguments as given (no shell).
ToolAnswer gsettings(const QStringList &arguments) {
  // A missing tool gives ok false, just like a failing run.
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
  if (tool.isEmpty()) return {};
  QProcess p;
  p.setProcessChannelMode(QProcess::SeparateChannels);
  p.start(tool, arguments);
  if (!p.waitForFinished(kToolWaitMs)) {
    p.kill();
    p.waitForFinished(1000);
    return {};
  }
  // ok only on a normal exit with code 0; standard output is trimmed, and the separate error
  // channel is never read.
  return {p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
          QString::fromUtf8(p.readAllStandardOutput()).trimmed()};
}

// A GVariant text string: quoted, with quotes and backslashes escaped.
QString variantString(const QString &text) {
  QString escaped = text;
  // For example, it's becomes 'it\'s'.
  escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
  return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// The paths of a GVariant string list as gsettings prints it ("@as []",
// "['/a/', '/b/']"); keybinding paths hold no quotes.
QStringList variantStrings(const QString &printed) {
  QStringList strings;
  // For example, "['/a/', '/b/']" yields /a/ and /b/, and "@as []" yields nothing; a string
  // holding a quote or backslash would not match.
  static const QRegularExpression quoted(QStringLiteral("'([^'\\\\]*)'"));
  for (auto it = quoted.globalMatch(printed); it.hasNext();) strings << it.next().captured(1);
  return strings;
}

QString variantList(const QStringList &strings) {
  QStringList quoted;
  for (const QString &s : strings) quoted << variantString(s);
  return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

bool setEntry(const QString &key, const QString &value) {
  // Uses the schema:path form that a relocatable schema needs to address one entry.
  return gsettings({QStringLiteral("set"), kEntrySchema + QLatin1Char(':') + kOwnPath, key, variantString(value)}).ok;
}

} // namespace

bool desktopShortcutsSupported() {
  const ToolAnswer schemas = gsettings({QStringLiteral("list-schemas")});
  // list-schemas prints one schema per line; only an exact line matches.
  return schemas.ok && schemas.output.split(QLatin1Char('\n')).contains(kListSchema);
}

DesktopShortcutResult setDesktopShortcut(const QString &key, const QString &command) {
  if (!desktopShortcutsSupported()) return DesktopShortcutResult::NotSupported;
  // The list is read before anything is written, so a failed read changes nothing.
  const ToolAnswer list = gsettings({QStringLiteral("get"), kListSchema, QStringLiteral("custom-keybindings")});
  if (!list.ok) return DesktopShortcutResult::Failed;
  // The entry is written before the list names it, so that the desktop
  // never meets a listed shortcut without its command.
  if (!setEntry(QStringLiteral("name"), QStringLiteral("Telvarin")) || !setEntry(QStringLiteral("command"), command) ||
      !setEntry(QStringLiteral("binding"), key))
    return DesktopShortcutResult::Failed;
  QStringList paths = variantStrings(list.output);
  // Already listed: only the entry was rewritten, so repeated calls just update the command and
  // the key.
  if (paths.contains(kOwnPath)) return DesktopShortcutResult::Done;
  // Appended to the list as read, keeping the other shortcuts there.
  paths << kOwnPath;
  return gsettings({QStringLiteral("set"), kListSchema, QStringLiteral("custom-keybindings"), variantList(paths)}).ok
             ? DesktopShortcutResult::Done
             : DesktopShortcutResult::Failed;
}

DesktopShortcutResult removeDesktopShortcut() {
  if (!desktopShortcutsSupported()) return DesktopShortcutResult::NotSupported;
  const ToolAnswer list = gsettings({QStringLiteral("get"), kListSchema, QStringLiteral("custom-keybindings")});
  if (!list.ok) return DesktopShortcutResult::Failed;
  QStringList paths = variantStrings(list.output);
  // The list is rewritten only when it named the path; a failed rewrite returns before the entry
  // is reset.
  if (paths.removeAll(kOwnPath) > 0 &&
      !gsettings({QStringLiteral("set"), kListSchema, QStringLiteral("custom-keybindings"), variantList(paths)}).ok)
    return DesktopShortcutResult::Failed;
  // Reset results are ignored; once the list no longer names the path, the desktop no longer uses
  // the entry.
  for (const char *key : {"name", "command", "binding"})
    gsettings({QStringLiteral("reset"), kEntrySchema + QLatin1Char(':') + kOwnPath, QString::fromLatin1(key)});
  return DesktopShortcutResult::Done;
}

QString toggleCommand(const QString &programPath) {
  // The desktop splits the command as a shell would, without running one.
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+-]+$"));
  QString program = programPath;
  if (!plain.match(program).hasMatch())
    program = QLatin1Char('\'') + program.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
  return program + QStringLiteral(" --toggle");
}

} // namespace platform
