#pragma once
// Forces many written files to the disk at once. A disk takes one cache
// flush about as long as many that arrive together, so files forced one
// after another wait for it once a file, while files forced side by side
// share their waits. Unlike forcing the whole file system, only the files
// handed in are waited for, never other programs' unwritten data.

#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

class ForcingPool {
public:
  ForcingPool() = default;
  ~ForcingPool(); // waits for the files handed in; a failure goes unheard
  ForcingPool(const ForcingPool &) = delete;
  ForcingPool &operator=(const ForcingPool &) = delete;

  // Takes the open descriptor of the written file `path`: it is forced to
  // the disk, then closed. Forcing starts at once, while the caller writes
  // the next files; a caller far ahead waits, so that only so many
  // descriptors are open at a time.
  void add(int fd, const QString &path);
  // Waits until every file handed in is forced and closed. A failure of
  // any throws DataFileError naming the first file that failed.
  void finish();

  static constexpr int kMostWorkers = 32;
  static constexpr std::size_t kMostOpen = 256;

private:
  void work();
  std::optional<std::pair<QString, int>> waitAll();

  std::mutex mutex_;
  std::condition_variable queued_;   // workers wait for files
  std::condition_variable finished_; // the caller waits for room or the end
  std::deque<std::pair<int, QString>> queue_;
  std::size_t open_ = 0; // queued or being forced
  int idle_ = 0;
  bool stopping_ = false;
  std::optional<std::pair<QString, int>> failure_; // path, errno
  std::vector<std::thread> workers_;
};
