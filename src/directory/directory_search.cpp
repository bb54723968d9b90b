/*
 * Runs directory requests on one worker thread and brings their answers back to the object's
 * thread. post numbers each request, marks the job under way and any waiting ones cancelled
 * through their shared flags, queues the new job and starts a worker when none runs. run takes
 * jobs under the mutex, perform does the network work outside it, and deliver queues the answered
 * signal back. Each answer restarts the idle timer, whose timeout queues a Close job that ends the
 * worker and drops the connection. jobs_, current_, running_ and ending_ are shared with the
 * worker under mutex_.
 */
#include "directory/directory_search.h"

#include "directory/directory_filter.h"

namespace {

// One minute without an answer closes the worker.
constexpr int kIdleMs = 60000;

} // namespace

DirectorySearch::DirectorySearch(ConnectionMaker make, QObject *parent) : QObject(parent), make_(std::move(make)) {
  // Needed for a DirectoryResult to travel through a queued connection.
  qRegisterMetaType<DirectoryResult>();
  idle_.setSingleShot(true);
  idle_.setInterval(kIdleMs);
  connect(&idle_, &QTimer::timeout, this, &DirectorySearch::closeIdle);
}

DirectorySearch::~DirectorySearch() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
    // The flags reach a search under way, which is handed its job's flag and can end early;
    // ending_ makes the worker leave at its next wait.
    for (Job &job : jobs_) job.cancelled->store(true);
    if (current_) current_->store(true);
    jobs_.clear();
  }
  wake_.notify_all();
  // Joined after the notify and outside the lock, which the worker needs to wake.
  if (worker_.joinable()) worker_.join();
}

quint64 DirectorySearch::search(const DirectoryServer &server, const DirectoryAttributes &attributes,
                                const QString &typed, int limit) {
  Job job;
  job.kind = Job::Kind::Search;
  job.server = server;
  job.attributes = attributes;
  job.typed = typed;
  job.query.filter = directorySearchFilter(attributes, typed);
  for (const QString &a : attributes.all()) job.query.wanted << a.toLatin1();
  job.query.limit = limit;
  // An empty filter means text too short: the answer is Done with no one, without the worker,
  // under a fresh number. It is queued, so the caller holds the number before the answer arrives.
  if (job.query.filter.isEmpty()) {
    cancel();
    DirectoryResult nothing;
    nothing.request = ++lastRequest_;
    nothing.typed = typed;
    nothing.outcome = DirectoryOutcome::Done;
    QMetaObject::invokeMethod(
        this, [this, nothing] { emit answered(nothing); }, Qt::QueuedConnection);
    return nothing.request;
  }
  return post(std::move(job));
}

quint64 DirectorySearch::test(const DirectoryServer &server) {
  Job job;
  job.kind = Job::Kind::Test;
  job.server = server;
  return post(std::move(job));
}

void DirectorySearch::cancel() {
  const std::lock_guard lock(mutex_);
  if (current_) current_->store(true);
}

bool DirectorySearch::working() const {
  const std::lock_guard lock(mutex_);
  return running_;
}

quint64 DirectorySearch::post(Job job) {
  // No closing while a request waits or runs.
  idle_.stop();
  job.request = ++lastRequest_;
  const quint64 request = job.request;
  {
    const std::lock_guard lock(mutex_);
    // Only the newest request counts: the one under way and any waiting
    // are dropped, and answered Cancelled.
    if (current_) current_->store(true);
    for (Job &waiting : jobs_) waiting.cancelled->store(true);
    jobs_.push_back(std::move(job));
    if (!running_) {
      // running_ false means the last worker has returned from run, so this join does not wait on
      // work.
      if (worker_.joinable()) worker_.join(); // it has left its loop, and needs the lock no more
      running_ = true;
      worker_ = std::thread([this] { run(); });
    }
  }
  wake_.notify_one();
  return request;
}

void DirectorySearch::closeIdle() {
  Job job;
  job.kind = Job::Kind::Close;
  const std::lock_guard lock(mutex_);
  // No worker, nothing to close.
  if (!running_) return;
  jobs_.push_back(std::move(job));
  wake_.notify_one();
}

void DirectorySearch::run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
      if (ending_) break;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      if (job.kind == Job::Kind::Close) {
        // A job posted after the Close is taken instead, and the worker stays.
        if (!jobs_.empty()) continue; // a search came after all
        // The connection is closed without the lock, so post and cancel are not held up meanwhile;
        // a search queued during it keeps the worker alive.
        lock.unlock();
        connection_.reset();
        lock.lock();
        if (!jobs_.empty()) continue;
        running_ = false;
        QMetaObject::invokeMethod(this, &DirectorySearch::closed, Qt::QueuedConnection);
        return;
      }
      current_ = job.cancelled;
    }
    // Performed without the lock, so post and cancel can mark it while it runs.
    DirectoryResult result = perform(job);
    {
      const std::lock_guard lock(mutex_);
      current_.reset();
    }
    deliver(std::move(result));
  }
  connection_.reset();
}

DirectoryResult DirectorySearch::perform(const Job &job) {
  DirectoryResult result;
  result.request = job.request;
  result.typed = job.typed;
  // A job cancelled while queued never touches the connection.
  if (job.cancelled->load()) {
    result.outcome = DirectoryOutcome::Cancelled;
    return result;
  }
  // The maker runs once; a failure is remembered, and each later request is answered NoSupport
  // without trying again.
  if (!connection_ && !noConnection_) {
    connection_ = make_();
    noConnection_ = !connection_;
  }
  if (!connection_) {
    result.outcome = DirectoryOutcome::NoSupport;
    return result;
  }
  const DirectoryAnswer answer = job.kind == Job::Kind::Test
                                     ? connection_->test(job.server)
                                     : connection_->search(job.server, job.query, *job.cancelled);
  result.outcome = answer.outcome;
  result.more = answer.more;
  result.certificate = answer.certificate;
  result.detail = answer.detail;
  for (const DirectoryRawEntry &entry : answer.entries) {
    DirectoryPerson person = directoryPersonOf(entry, job.attributes);
    // Entries from which no name comes are left out.
    if (!person.name.isEmpty()) result.people.push_back(std::move(person));
  }
  return result;
}

void DirectorySearch::deliver(DirectoryResult result) {
  QMetaObject::invokeMethod(
      this,
      [this, result = std::move(result)] {
        // The idle timer belongs to the object's thread, so it is restarted here rather than on
        // the worker.
        idle_.start();
        emit answered(result);
      },
      Qt::QueuedConnection);
}
