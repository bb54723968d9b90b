#pragma once
// The one rule by which a number as stored or shown becomes what the modem
// is sent, whichever road the dial comes by: a leading "+" (after blanks)
// stands for the international access prefix, as phones and vCards write
// numbers and as a tel: link is read; of the rest only the dialable
// characters go out.

#include <QString>

QString numberToDial(const QString &number, const QString &internationalPrefix);
