#include "phone/sip_frag.h"

SipFrag parseSipFrag(const QByteArray &body) {
  SipFrag frag;
  const qsizetype end = body.indexOf('\n');
  const QByteArray line = (end < 0 ? body : body.left(end)).trimmed();
  if (!line.startsWith("SIP/2.0 ")) return frag;
  const QByteArray rest = line.mid(8);
  const QByteArray code = rest.left(3);
  bool ok = false;
  const int status = code.toInt(&ok);
  if (!ok || code.size() != 3 || status < 100 || status > 699 || (rest.size() > 3 && rest.at(3) != ' ')) return frag;
  frag.valid = true;
  frag.status = status;
  // A phrase is shown to the user: only printable text, and not too much.
  frag.phrase = QString::fromUtf8(rest.mid(4).left(80)).trimmed();
  frag.phrase.removeIf([](QChar c) { return !c.isPrint(); });
  return frag;
}
