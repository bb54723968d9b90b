#pragma once
// The calls as a CSV file: UTF-8, a header row, fields quoted where they
// hold a comma, a quote or a line break (RFC 4180). A cell a spreadsheet
// would take as a formula (beginning with = + - @, a tab or a return) has an
// apostrophe put in front.

#include "calls/call_record.h"

#include <QByteArray>
#include <QString>

#include <vector>

QByteArray callsCsv(const std::vector<CallRecord> &calls);

// Writes `csv` to `path` whole or not at all, as every export is written
// (export_file.h). The error's text, or empty.
QString writeCallsCsv(const QString &path, const QByteArray &csv);
