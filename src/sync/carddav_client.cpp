/*
 * Makes each CardDAV request through a CardDavTransport, and every call goes through send. send
 * checks the stop hook, counts the request, rethrows a transport failure, turns 401 into
 * WrongPassword and returns the status, body and ETag. Multistatus answers are parsed by
 * readMultistatus, and each href is reduced to a path by pathOf, so listings, change lists and
 * fetched cards share the same keys. put and remove send conditional headers and map 412 to
 * ChangedMeanwhile.
 */
#include "sync/carddav_client.h"

#include "sync/multistatus.h"
#include <QCoreApplication>

namespace {

// A multiget is split into batches: 450 hrefs go as requests of 200, 200 and 50, and received
// hears 200, 400 and then 450.
constexpr std::size_t kCardsPerFetch = 200;

const QByteArray kXmlHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// Escapes <, >, & and quotes, so a token or href cannot break the XML body around it.
QByteArray escaped(const QString &text) { return text.toHtmlEscaped().toUtf8(); }

// An href a server wrote may be a path or a whole URL.
QString pathOf(const QString &href) {
  const QUrl url(href);
  return url.isRelative() ? href : url.path();
}

} // namespace

CardDavClient::CardDavClient(CardDavAccount account) : account_(std::move(account)), network_(newCardDavTransport()) {}

CardDavClient::CardDavClient(CardDavAccount account, std::unique_ptr<CardDavTransport> network)
    : account_(std::move(account)), network_(std::move(network)) {}

CardDavClient::~CardDavClient() = default;

QUrl CardDavClient::urlOf(const QString &href) const {
  // Scheme, host and port always come from the account's address book, and only the path is taken
  // from the href.
  QUrl url = account_.addressBook;
  url.setPath(pathOf(href));
  return url;
}

QString CardDavClient::hrefForNew(const QString &uid) const {
  // Relies on the address book path ending in "/": uid "abc" under "/dav/book/" gives
  // "/dav/book/abc.vcf".
  return account_.addressBook.path() + uid + QStringLiteral(".vcf");
}

CardDavClient::Reply CardDavClient::send(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                                         const DavHeaders &headers) {
  if (stopAsked_ && stopAsked_())
    throw SyncError(SyncError::Kind::Stopped, QCoreApplication::translate("CarddavClient", "The pass was stopped."));
  // Counted before sending, so a request that then fails is counted too.
  ++requests_;
  DavAnswer answer = network_->send(account_, verb, url, body, headers);
  if (answer.failure) throw *answer.failure;
  // 401 is the only status handled here; every other status is left for the caller to judge.
  if (answer.status == 401)
    throw SyncError(SyncError::Kind::WrongPassword,
                    QCoreApplication::translate("CarddavClient", "The server refused the user name or password."));
  return {answer.status, std::move(answer.body), std::move(answer.etag)};
}

namespace {

// Each failure is a whole sentence of its own, with the HTTP status as %1, so
// that a translation never carries an English verb.
[[noreturn]] void serverFailed(int status, const char *sentence) {
  // The sentence is marked with QT_TRANSLATE_NOOP where it is written and translated here under
  // the same "CarddavClient" context.
  throw SyncError(SyncError::Kind::Server, QCoreApplication::translate("CarddavClient", sentence).arg(status));
}

const QByteArray kPropfindEtags =
    kXmlHead + "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/><d:resourcetype/></d:prop></d:propfind>";

} // namespace

void CardDavClient::checkAddressBook() {
  // Depth 0 asks about the collection alone; its first response must carry the CardDAV addressbook
  // resource type in Clark notation.
  const Reply r = send("PROPFIND", account_.addressBook, kPropfindEtags, {{"Depth", "0"}});
  const auto m = r.status == 207 ? readMultistatus(r.body) : std::nullopt;
  const QString addressBook = QStringLiteral("{%1}addressbook").arg(QLatin1String(kCardDavNamespace));
  if (!m || m->responses.empty() || !m->responses.front().resourceTypes.contains(addressBook))
    throw SyncError(SyncError::Kind::NotAddressBook,
                    QCoreApplication::translate("CarddavClient", "This address is not an address book."));
}

EtagListing CardDavClient::listEtags() {
  const Reply r = send("PROPFIND", account_.addressBook, kPropfindEtags, {{"Depth", "1"}});
  const auto m = r.status == 207 ? readMultistatus(r.body) : std::nullopt;
  if (!m)
    throw SyncError(SyncError::Kind::NotAddressBook,
                    QCoreApplication::translate("CarddavClient", "This address is not an address book."));
  EtagListing listing;
  const QString self = account_.addressBook.path();
  for (const DavResponse &response : m->responses) {
    const QString href = pathOf(response.href);
    // Skips the collection itself, written with or without its trailing slash ("/dav/book" matches
    // "/dav/book/"), and any member answered with a non-2xx status.
    if (href == self || href + QLatin1Char('/') == self || response.status / 100 != 2) continue;
    if (response.resourceTypes.contains(QStringLiteral("{DAV:}collection"))) continue;
    listing[href] = response.etag;
  }
  return listing;
}

ChangeList CardDavClient::changesSince(const QString &token) {
  const QByteArray body =
      kXmlHead + "<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>" + escaped(token) +
      "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop></d:sync-collection>";
  Reply r = send("REPORT", account_.addressBook, body, {{"Depth", "0"}});
  ChangeList changes;
  // A refused token is retried once with an empty one. A refused empty token returns a list with
  // supported false, so the caller lists ETags instead, and the recursion ends there.
  if (r.status == 403 || r.status == 409) {
    if (token.isEmpty()) return changes; // refused outright: no change list here
    // The token is no longer valid: start over with the whole list.
    return changesSince(QString());
  }
  // Any other status, an unreadable body or a missing sync token also leaves supported false.
  if (r.status != 207) return changes;
  const auto m = readMultistatus(r.body);
  if (!m || m->syncToken.isEmpty()) return changes;
  changes.supported = true;
  // Only a listing from an empty token holds every card.
  changes.complete = token.isEmpty();
  changes.token = m->syncToken;
  const QString self = account_.addressBook.path();
  for (const DavResponse &response : m->responses) {
    const QString href = pathOf(response.href);
    if (href == self || href + QLatin1Char('/') == self) continue;
    // A 404 response marks a removed member; every other response that is not a collection is
    // recorded as changed, with its ETag.
    if (response.status == 404) changes.removed.push_back(href);
    else if (!response.resourceTypes.contains(QStringLiteral("{DAV:}collection")))
      changes.changed[href] = response.etag;
  }
  return changes;
}

std::map<QString, FetchedCard> CardDavClient::fetch(const std::vector<QString> &hrefs,
                                                    const std::function<void(int)> &received) {
  std::map<QString, FetchedCard> cards;
  for (std::size_t from = 0; from < hrefs.size(); from += kCardsPerFetch) {
    QByteArray body = kXmlHead + "<c:addressbook-multiget xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\">"
                                 "<d:prop><d:getetag/><c:address-data/></d:prop>";
    for (std::size_t i = from; i < std::min(hrefs.size(), from + kCardsPerFetch); ++i)
      body += "<d:href>" + escaped(QString::fromLatin1(QUrl(hrefs[i]).toEncoded(QUrl::FullyEncoded))) + "</d:href>";
    body += "</c:addressbook-multiget>";
    const Reply r = send("REPORT", account_.addressBook, body, {{"Depth", "1"}});
    if (r.status != 207)
      serverFailed(r.status, QT_TRANSLATE_NOOP("CarddavClient", "The server failed to send the cards (HTTP %1)."));
    const auto m = readMultistatus(r.body);
    if (!m)
      serverFailed(r.status, QT_TRANSLATE_NOOP("CarddavClient", "The server failed to send the cards (HTTP %1)."));
    for (const DavResponse &response : m->responses)
      if (response.status / 100 == 2 && response.addressData)
        cards[pathOf(response.href)] = {response.etag, *response.addressData};
    if (received) received(int(std::min(hrefs.size(), from + kCardsPerFetch)));
  }
  return cards;
}

Upload CardDavClient::put(const QString &href, const QByteArray &card, const QString &etag, QString &newEtag) {
  DavHeaders headers{{"Content-Type", "text/vcard; charset=utf-8"}};
  // If-None-Match * makes the server refuse the PUT with 412 when a card already exists at href;
  // If-Match refuses it when the card changed since `etag`.
  if (etag.isEmpty()) headers.emplace_back("If-None-Match", "*");
  else headers.emplace_back("If-Match", etag.toUtf8());
  const Reply r = send("PUT", urlOf(href), card, headers);
  if (r.status == 412) return Upload::ChangedMeanwhile;
  if (r.status / 100 != 2)
    serverFailed(r.status, QT_TRANSLATE_NOOP("CarddavClient", "The server failed to store a card (HTTP %1)."));
  newEtag = r.etag;
  // Falls back to a one-card fetch, which costs one more request; if the card does not come back,
  // newEtag stays empty.
  if (newEtag.isEmpty()) { // not every server says: ask
    const auto fetched = fetch({href});
    if (const auto it = fetched.find(href); it != fetched.end()) newEtag = it->second.etag;
  }
  return Upload::Stored;
}

Upload CardDavClient::remove(const QString &href, const QString &etag) {
  const Reply r = send("DELETE", urlOf(href), {}, {{"If-Match", etag.toUtf8()}});
  if (r.status == 412) return Upload::ChangedMeanwhile;
  // 404 counts as stored because the card is already gone.
  if (r.status == 404 || r.status / 100 == 2) return Upload::Stored;
  // serverFailed never returns, so this path always ends in a SyncError.
  serverFailed(r.status, QT_TRANSLATE_NOOP("CarddavClient", "The server failed to delete a card (HTTP %1)."));
}
