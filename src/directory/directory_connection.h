#pragma once
// One connection to the office directory, as the program uses it: opened at
// the first search, asked again and again while the user types, closed when
// it has not been used for a while. Every call blocks until the server
// answered or the time limit passed: it is made from the directory's worker
// thread only (directory_search.h), never from the window's. OpenLDAP's
// client library behind it lives in a module (directory_module.h).

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <utility>
#include <vector>

struct DirectoryServer {
  QString url;           // ldap://host:port or ldaps://host:port, checked
  bool startTls = false; // for ldap://
  QByteArray base;       // UTF-8
  QByteArray bindName;   // UTF-8; empty: anonymous
  QString password;
  QByteArray pinnedCertificate; // SHA-256 hex of a certificate the user trusted
  int timeLimitMs = 10000;      // for each request, and for the connection
  bool operator==(const DirectoryServer &) const = default;
};

struct DirectoryQuery {
  QByteArray filter;        // escaped (directory_filter.h)
  QList<QByteArray> wanted; // the attributes asked for
  int limit = 200;          // entries kept at most; more are only counted as "more"
};

// An entry as the server sent it, cut to what the program shows: each value
// at most kLongestDirectoryValue bytes, at most kMostDirectoryValues values
// of an attribute. An attribute's values are raw bytes, which need not be
// text at all.
struct DirectoryRawEntry {
  QByteArray dn;
  std::vector<std::pair<QByteArray, QList<QByteArray>>> attributes;
};
inline constexpr int kLongestDirectoryValue = 1024;
inline constexpr int kMostDirectoryValues = 8;
inline constexpr std::size_t kMostDirectoryAttributes = 16;

enum class DirectoryOutcome {
  Done,                 // the entries are there (perhaps none)
  Unreachable,          // no server answered at the address
  TlsRefused,           // the server took the connection, but not TLS
  CertificateUntrusted, // the server's certificate is not trusted, or is not the one pinned
  BindRefused,          // the bind name or password was refused
  BaseNotFound,         // the search base is not in the directory
  TimedOut,             // no answer within the time limit
  Cancelled,            // the next key came first
  ServerSaid,           // any other refusal: the server's words in detail
  Lost,                 // the connection broke (or sent what cannot be read) in the middle
  NoSupport,            // the program's directory module is missing or damaged (never from a connection)
};

struct DirectoryAnswer {
  DirectoryOutcome outcome = DirectoryOutcome::Unreachable;
  std::vector<DirectoryRawEntry> entries;
  bool more = false;      // the directory holds more matches than were kept
  QByteArray certificate; // CertificateUntrusted: SHA-256 hex of the certificate shown
  QString detail;         // the library's or the server's words, for the message
};

class DirectoryConnection {
public:
  virtual ~DirectoryConnection() = default;
  // Connects and binds to `server` unless already connected to it, then
  // searches `server.base` and everything under it. `cancelled` is looked
  // at while the answer is awaited: once it is set, the request is
  // abandoned and Cancelled returned, the connection kept.
  virtual DirectoryAnswer search(const DirectoryServer &server, const DirectoryQuery &query,
                                 const std::atomic<bool> &cancelled) = 0;
  // Connects and binds to `server` afresh and reads its base entry: Done
  // when all of it works, or what does not.
  virtual DirectoryAnswer test(const DirectoryServer &server) = 0;
  // Ends the connection, if one is open.
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
};
