#pragma once
// The directory searched while the user types, off the window's thread: a
// worker thread holds the one connection, takes the newest request and
// cancels the one it replaces. The worker and its connection come with the
// first search and go when no search has come for a minute, so a program
// that sits idle holds neither a socket nor a thread and wakes for nothing.
// Nothing of the directory is written anywhere.

#include "directory/directory_connection.h"
#include "directory/directory_person.h"
#include "directory/directory_settings.h"

#include <QObject>
#include <QTimer>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

struct DirectoryResult {
  quint64 request = 0;
  QString typed;
  DirectoryOutcome outcome = DirectoryOutcome::Unreachable;
  std::vector<DirectoryPerson> people;
  bool more = false;      // the directory holds more matches than shown
  QByteArray certificate; // CertificateUntrusted: the certificate shown, SHA-256 hex
  QString detail;
};

class DirectorySearch : public QObject {
  Q_OBJECT
public:
  // Makes the connection, on the worker thread; nothing when it cannot be
  // made (the module is missing), which every request is then told.
  using ConnectionMaker = std::function<std::unique_ptr<DirectoryConnection>()>;
  explicit DirectorySearch(ConnectionMaker make, QObject *parent = nullptr);
  // Cancels what is under way and waits for the worker to end.
  ~DirectorySearch() override;

  // Asks for the people matching `typed`, at most `limit` of them; answered
  // by `answered` with the request's number, which this returns. A request
  // not yet answered is cancelled. Text too short to search with is
  // answered at once with no one.
  quint64 search(const DirectoryServer &server, const DirectoryAttributes &attributes, const QString &typed,
                 int limit = 200);
  // Connects and binds afresh and reads the base: answered by `answered`.
  quint64 test(const DirectoryServer &server);
  // Cancels the request under way, if any; it is answered Cancelled.
  void cancel();
  // A worker (and with it, perhaps, a connection) exists now.
  bool working() const;
  // How long the connection stays open unused (a minute).
  void setIdleMs(int ms) { idle_.setInterval(ms); }

signals:
  void answered(const DirectoryResult &result);
  // The worker and its connection are gone, after the idle time.
  void closed();

private:
  struct Job {
    enum class Kind { Search, Test, Close } kind = Kind::Search;
    quint64 request = 0;
    DirectoryServer server;
    DirectoryAttributes attributes;
    QString typed;
    DirectoryQuery query;
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
  };
  quint64 post(Job job);
  void run();
  DirectoryResult perform(const Job &job);
  void deliver(DirectoryResult result);
  void closeIdle();

  ConnectionMaker make_;
  QTimer idle_;
  quint64 lastRequest_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::shared_ptr<std::atomic<bool>> current_; // the cancel mark of the job under way
  bool running_ = false;
  bool ending_ = false;
  std::thread worker_;
  std::unique_ptr<DirectoryConnection> connection_; // the worker's alone
  bool noConnection_ = false;                       // the maker failed: told to every request
};

Q_DECLARE_METATYPE(DirectoryResult)
