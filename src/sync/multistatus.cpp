/*
 * Parses a WebDAV multistatus body with QXmlStreamReader into one DavResponse per response
 * element, plus the sync token. readMultistatus checks the root element, readResponse takes the
 * href, the response-level status and each propstat, and readPropstat merges into the response
 * only the properties of propstats whose status is 2xx. Unknown elements are skipped whole, with
 * their children, so extra markup does not stop the parse.
 */
#include "sync/multistatus.h"

#include <QUrl>
#include <QXmlStreamReader>

namespace {

bool is(const QXmlStreamReader &xml, const char *ns, const char *name) {
  return xml.namespaceUri() == QLatin1String(ns) && xml.name() == QLatin1String(name);
}

// Takes the second space-separated field: "HTTP/1.1 404 Not Found" gives 404; a line without a
// number there gives 0.
int statusCode(const QString &line) { // "HTTP/1.1 404 Not Found"
  return line.section(QLatin1Char(' '), 1, 1).toInt();
}

void readResourceTypes(QXmlStreamReader &xml, DavResponse &r) {
  while (xml.readNextStartElement()) {
    // Clark notation, for example "{DAV:}collection".
    r.resourceTypes << QLatin1Char('{') + xml.namespaceUri().toString() + QLatin1Char('}') + xml.name().toString();
    xml.skipCurrentElement();
  }
}

void readPropstat(QXmlStreamReader &xml, DavResponse &r) {
  DavResponse found;
  // A propstat without a status element counts as 200.
  int status = 200;
  while (xml.readNextStartElement()) {
    if (is(xml, kDavNamespace, "status")) {
      status = statusCode(xml.readElementText());
    } else if (is(xml, kDavNamespace, "prop")) {
      while (xml.readNextStartElement()) {
        if (is(xml, kDavNamespace, "getetag")) found.etag = xml.readElementText().trimmed();
        else if (is(xml, kDavNamespace, "resourcetype")) readResourceTypes(xml, found);
        else if (is(xml, kCardDavNamespace, "address-data")) found.addressData = xml.readElementText().toUtf8();
        else xml.skipCurrentElement();
      }
    } else {
      xml.skipCurrentElement();
    }
  }
  // A 404 propstat gives 4 here, so its properties are dropped; a status that did not parse gives
  // 0 and is dropped too.
  if (status / 100 != 2) return;
  // An empty ETag leaves one from an earlier propstat in place.
  if (!found.etag.isEmpty()) r.etag = found.etag;
  r.resourceTypes << found.resourceTypes;
  if (found.addressData) r.addressData = found.addressData;
}

DavResponse readResponse(QXmlStreamReader &xml) {
  DavResponse r;
  while (xml.readNextStartElement()) {
    if (is(xml, kDavNamespace, "href")) r.href = QUrl::fromPercentEncoding(xml.readElementText().trimmed().toUtf8());
    else if (is(xml, kDavNamespace, "status")) r.status = statusCode(xml.readElementText());
    else if (is(xml, kDavNamespace, "propstat")) readPropstat(xml, r);
    else xml.skipCurrentElement();
  }
  return r;
}

} // namespace

std::optional<Multistatus> readMultistatus(const QByteArray &bytes) {
  QXmlStreamReader xml(bytes);
  if (!xml.readNextStartElement() || !is(xml, kDavNamespace, "multistatus")) return std::nullopt;
  Multistatus m;
  while (xml.readNextStartElement()) {
    if (is(xml, kDavNamespace, "response")) m.responses.push_back(readResponse(xml));
    else if (is(xml, kDavNamespace, "sync-token")) m.syncToken = xml.readElementText().trimmed();
    else xml.skipCurrentElement();
  }
  // A malformed or truncated body fails whole, even when responses were already read.
  if (xml.hasError()) return std::nullopt;
  return m;
}
