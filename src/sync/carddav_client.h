#pragma once
// The requests a pass makes of a CardDAV address book, each one waited for
// in a local event loop of the thread that owns the client (a pass runs in
// a thread of its own, or from the command line). Every failure throws
// SyncError with what went wrong in words a user can act on.

#include "sync/carddav_transport.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

using EtagListing = std::map<QString, QString>; // href → ETag

struct ChangeList {
  bool supported = false; // the server keeps no change list: list every ETag instead
  bool complete = false;  // the token was too old: `changed` lists everything
  EtagListing changed;
  std::vector<QString> removed;
  QString token;
};

struct FetchedCard {
  QString etag;
  QByteArray body;
};

enum class Upload { Stored, ChangedMeanwhile };

class CardDavClient {
public:
  explicit CardDavClient(CardDavAccount account);
  // Over a network of the caller's (tests with other limits).
  CardDavClient(CardDavAccount account, std::unique_ptr<CardDavTransport> network);
  ~CardDavClient();

  // Fails with NotAddressBook unless the URL names an address book.
  void checkAddressBook();
  // The ETag of every card of the address book.
  EtagListing listEtags();
  // The changes since `token` (everything for an empty one).
  ChangeList changesSince(const QString &token);
  // The cards at `hrefs`, with their ETags; a card gone meanwhile is left out.
  // `received` hears how many of them have come so far.
  std::map<QString, FetchedCard> fetch(const std::vector<QString> &hrefs,
                                       const std::function<void(int)> &received = {});
  // PUT with If-Match `etag`, or If-None-Match: * for a new card (empty
  // `etag`). The new ETag is in `newEtag`.
  Upload put(const QString &href, const QByteArray &card, const QString &etag, QString &newEtag);
  // DELETE with If-Match; a card already gone is no failure.
  Upload remove(const QString &href, const QString &etag);

  // The href a new card with `uid` is stored under.
  QString hrefForNew(const QString &uid) const;
  // How many requests were made, for measurements.
  int requests() const { return requests_; }
  // Asked before every request: once it says yes, every request fails with
  // SyncError::Kind::Stopped and the server hears nothing more.
  void setStopAsked(std::function<bool()> asked) { stopAsked_ = std::move(asked); }

private:
  struct Reply {
    int status = 0;
    QByteArray body;
    QString etag;
  };
  Reply send(const QByteArray &verb, const QUrl &url, const QByteArray &body, const DavHeaders &headers);
  QUrl urlOf(const QString &href) const;

  CardDavAccount account_;
  std::unique_ptr<CardDavTransport> network_;
  int requests_ = 0;
  std::function<bool()> stopAsked_;
};
