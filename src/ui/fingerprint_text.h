#pragma once
// A certificate's fingerprint as people compare it with the one their
// administrator gave them: pairs of hex digits in capitals with colons. The
// sync's and the phone system's trust questions show it alike.

#include <QByteArray>
#include <QString>

QString shownFingerprint(const QByteArray &hex);
