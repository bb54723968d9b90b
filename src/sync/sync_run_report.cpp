/*
 * Carries a pass's outcome and its progress between a child process and the program as compact
 * JSON, each object stamped with kVersion. A progress object is wrapped under a "progress" key and
 * carries no top-level version. So the report decoder refuses a progress line, and the progress
 * decoder finds no "progress" object in a report.
 */
#include "sync/sync_run_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Raised when the fields change meaning; a report of another version is
// no report.
constexpr int kVersion = 1;

QJsonArray toArray(const QStringList &list) { return QJsonArray::fromStringList(list); }

QStringList toList(const QJsonValue &value) {
  QStringList list;
  // Items that are not strings become empty strings, and a missing or non-array value gives an
  // empty list.
  for (const QJsonValue &item : value.toArray()) list << item.toString();
  return list;
}

} // namespace

QByteArray encodeSyncRun(const SyncRun &run) {
  const SyncReport &r = run.report;
  QJsonObject o{{"version", kVersion},
                {"refusal", run.refusal},
                {"uploaded", r.uploaded},
                {"downloaded", r.downloaded},
                {"deletedHere", r.deletedHere},
                {"deletedThere", r.deletedThere},
                {"keptBoth", toArray(r.keptBoth)},
                {"shownCut", toArray(r.shownCut)},
                {"noRoom", toArray(r.noRoom)},
                {"massDeleteHeld", r.massDeleteHeld},
                {"contactsHere", r.contactsHere}};
  // The fingerprint bytes go out as Latin-1 text, one character per byte, so toLatin1 on decoding
  // gives the same bytes back.
  if (r.failure)
    o.insert("failure", QJsonObject{{"kind", int(r.failure->kind)},
                                    {"text", r.failure->text},
                                    {"fingerprint", QString::fromLatin1(r.failure->fingerprint)}});
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<SyncRun> decodeSyncRun(const QByteArray &json) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject o = document.object();
  // A missing version reads as 0 and is refused like any other version. Missing counts below read
  // as 0.
  if (o.value("version").toInt() != kVersion) return std::nullopt;
  SyncRun run;
  run.refusal = o.value("refusal").toString();
  SyncReport &r = run.report;
  r.uploaded = o.value("uploaded").toInt();
  r.downloaded = o.value("downloaded").toInt();
  r.deletedHere = o.value("deletedHere").toInt();
  r.deletedThere = o.value("deletedThere").toInt();
  r.keptBoth = toList(o.value("keptBoth"));
  r.shownCut = toList(o.value("shownCut"));
  r.noRoom = toList(o.value("noRoom"));
  r.massDeleteHeld = o.value("massDeleteHeld").toInt();
  r.contactsHere = o.value("contactsHere").toInt();
  if (o.contains("failure")) {
    const QJsonObject f = o.value("failure").toObject();
    const int kind = f.value("kind").toInt();
    const auto last = int(SyncError::Kind::Stopped);
    // Kinds from 0 up to Stopped are taken as they are; any other number, such as -1 or 99, is
    // read as a Server failure.
    r.failure = SyncError(kind >= 0 && kind <= last ? SyncError::Kind(kind) : SyncError::Kind::Server,
                          f.value("text").toString(), f.value("fingerprint").toString().toLatin1());
  }
  return run;
}

QByteArray encodeSyncProgress(const SyncProgress &progress) {
  const QJsonObject o{
      {"version", kVersion}, {"stage", int(progress.stage)}, {"done", progress.done}, {"total", progress.total}};
  return QJsonDocument(QJsonObject{{"progress", o}}).toJson(QJsonDocument::Compact);
}

std::optional<SyncProgress> decodeSyncProgress(const QByteArray &line) {
  // Parse errors are not checked: a line that is not an object gives an empty object, whose
  // missing version reads as 0 and is refused.
  const QJsonDocument document = QJsonDocument::fromJson(line);
  const QJsonObject o = document.object().value("progress").toObject();
  if (o.value("version").toInt() != kVersion) return std::nullopt;
  // Missing fields default to -1 so that they fail the range checks. Done may equal total, so 2 of
  // 2 passes, but 3 of 2 is refused.
  const int stage = o.value("stage").toInt(-1);
  if (stage < int(SyncProgress::Stage::Receiving) || stage > int(SyncProgress::Stage::Writing)) return std::nullopt;
  const int done = o.value("done").toInt(-1), total = o.value("total").toInt(-1);
  if (done < 0 || total < done) return std::nullopt;
  return SyncProgress{SyncProgress::Stage(stage), done, total};
}
