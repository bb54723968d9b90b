/*
 * Hands written files to at most 32 worker threads that fdatasync and close them. add queues a
 * descriptor, waits while 256 are open, and starts a worker when none is idle; each worker keeps
 * only the first failure. waitAll waits for open_ to reach zero and takes that failure, which
 * finish throws.
 */
#include "store/forcing_pool.h"

#include "store/data_file.h"

#include <cerrno>
#include <unistd.h>

ForcingPool::~ForcingPool() {
  waitAll();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  for (std::thread &w : workers_) w.join();
}

void ForcingPool::add(int fd, const QString &path) {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return open_ < kMostOpen; });
  queue_.emplace_back(fd, path);
  ++open_;
  if (idle_ == 0 && int(workers_.size()) < kMostWorkers) {
    try {
      workers_.emplace_back([this] { work(); });
    } catch (const std::system_error &) {
      // No thread to be had: the workers there are take it in turn.
      if (workers_.empty()) {
        // With no thread at all, the queued file is taken back and forced and closed on the
        // caller's thread.
        queue_.pop_back();
        --open_;
        lock.unlock();
        const int result = ::fdatasync(fd);
        const int error = errno;
        ::close(fd);
        if (result != 0) throw DataFileError(path, error);
        return;
      }
    }
  }
  lock.unlock();
  queued_.notify_one();
}

void ForcingPool::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_;
    queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    --idle_;
    // Reached only when stopping; the destructor's waitAll has already emptied the queue by then.
    if (queue_.empty()) return; // stopping
    auto [fd, path] = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    int error = ::fdatasync(fd) == 0 ? 0 : errno;
    // An EINTR from close does not count as a failure.
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    lock.lock();
    if (error != 0 && !failure_) failure_.emplace(path, error);
    // Waiters wake when all files are done or when room has just opened, as open_ goes from 256 to
    // 255.
    if (--open_ == 0 || open_ + 1 == kMostOpen) finished_.notify_all();
  }
}

std::optional<std::pair<QString, int>> ForcingPool::waitAll() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return open_ == 0; });
  return std::exchange(failure_, std::nullopt);
}

void ForcingPool::finish() {
  if (const auto failure = waitAll()) throw DataFileError(failure->first, failure->second);
}
