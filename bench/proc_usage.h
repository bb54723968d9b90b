#pragma once
// What a running process has used so far, read from /proc: how often its
// threads went to sleep and were woken (voluntary context switches), the
// processor time they ran, and its resident memory.

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/types.h>

namespace procusage {

struct Usage {
  double wakeups = 0; // voluntary context switches of all its threads
  double cpuNs = 0;   // processor time of all its threads
  double rssKb = 0;
};

inline QByteArray readProc(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline double statusField(const QByteArray &status, const QByteArray &name) {
  for (const QByteArray &line : status.split('\n'))
    if (line.startsWith(name + ':')) return line.mid(name.size() + 1).trimmed().split(' ').value(0).toDouble();
  return 0;
}

// A thread that ended meanwhile takes its counts with it; the programs
// measured keep their threads.
inline Usage usageOf(pid_t pid) {
  Usage u;
  const QString base = QStringLiteral("/proc/%1/").arg(pid);
  for (const QString &task : QDir(base + "task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString t = base + "task/" + task + "/";
    u.wakeups += statusField(readProc(t + "status"), "voluntary_ctxt_switches");
    u.cpuNs += readProc(t + "schedstat").split(' ').value(0).toDouble();
  }
  u.rssKb = statusField(readProc(base + "status"), "VmRSS");
  return u;
}

} // namespace procusage
