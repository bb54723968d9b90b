#include "dialing/links.h"

// Placeholder until the launcher hand-over lands.
void StartEmail(const Session &, const QString &) {}
void OpenWebLink(const Session &, const QString &) {}
QString ShortPath(const QString &path) { return path; }
