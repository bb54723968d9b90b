#pragma once
// The ways a module of the program can be unusable, each put in its place:
// not there at all, damaged, or a real library that is not the module.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace e2e {

struct BrokenModule {
  const char *name;
  QByteArray contents; // empty: no module at all
  bool foreign;        // a real library that is not the module
};

inline const BrokenModule kBrokenModules[] = {
    {"missing", {}, false},
    {"damaged", QByteArray("not a library\n"), false},
    {"foreign", {}, true},
};

// Puts `broken` at `path`, in place of whatever was there; `foreignLibrary`
// is a real library that is no module of the program. False when it could
// not be put there.
[[nodiscard]] inline bool plantBrokenModule(const QString &path, const BrokenModule &broken,
                                            const QString &foreignLibrary) {
  QFile::remove(path);
  if (broken.foreign) return QFile::copy(foreignLibrary, path);
  if (broken.contents.isEmpty()) return true;
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(broken.contents) == broken.contents.size();
}

} // namespace e2e
