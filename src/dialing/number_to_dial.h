#pragma once
// The one rule by which a number as stored or shown becomes what the modem
// is sent, whichever road the dial comes by: a leading "+" (after blanks)
// stands for the international access prefix, as phones and vCards write
// numbers and as a tel: link is read; of the rest only the dialable
// characters go out. An extension written after ";ext=" follows the number
// after a pause (","), as a tel: link's does.

#include <QString>

QString numberToDial(const QString &number, const QString &internationalPrefix);
