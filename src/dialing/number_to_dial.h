#pragma once
// The one rule by which a number as stored or shown becomes what the modem
// is sent, whichever road the dial comes by: a leading "+" (after blanks)
// stands for the international access prefix, as phones and vCards write
// numbers and as a tel: link is read; of the rest only the dialable
// characters go out. An extension written after ";ext=" follows the number
// after a pause (","), as a tel: link's does.

#include "dialing/number_rule.h"

#include <QString>

#include <string>
#include <string_view>

QString numberToDial(const QString &number, const QString &internationalPrefix);
// The same by `rule`, or by the digits alone when it is null.
QString numberToDial(const QString &number, const QString &internationalPrefix, const NumberRule *rule);

// What follows the international access prefix for a number written after
// a "+": its country code and national digits as the numbering plan has
// them, so that a trunk prefix written in, "+44 (0)20 ...", is not dialled.
// A number the rule does not know, or no rule, dials its digits as written.
// `afterPlus` holds the number's digits and separators only.
std::string internationalDigits(std::string_view afterPlus, const NumberRule *rule);
