#pragma once
// Reads a WebDAV multistatus reply (RFC 4918), as PROPFIND and the CardDAV
// and sync reports answer: one entry per resource with the properties found.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct DavResponse {
  QString href;              // as the server wrote it, percent-decoded
  int status = 200;          // a response-level status (404: removed), else 200
  QString etag;              // from a 200 propstat
  QStringList resourceTypes; // "{namespace}name" of each type
  std::optional<QByteArray> addressData;
};

struct Multistatus {
  std::vector<DavResponse> responses;
  QString syncToken;
};

// Nothing when the bytes are not a multistatus document.
std::optional<Multistatus> readMultistatus(const QByteArray &xml);

inline constexpr char kDavNamespace[] = "DAV:";
inline constexpr char kCardDavNamespace[] = "urn:ietf:params:xml:ns:carddav";
