#pragma once
// The status line of a message/sipfrag body, as a phone reports the call it
// makes for a transfer ("SIP/2.0 180 Ringing").

#include <QByteArray>
#include <QString>

struct SipFrag {
  bool valid = false;
  int status = 0;
  QString phrase;
};

SipFrag parseSipFrag(const QByteArray &body);
