/*
 * Each LockedSecret registers itself in a process-wide set for its whole life, so
 * wipeLockedSecrets can reach it; keep copies the text's UTF-8 into one anonymous locked page,
 * text decodes it back, and wipe zeroes and frees that page.
 */
#include "platform/desktop/locked_secret.h"

#include <QByteArray>

#include <cstring>
#include <set>

#include <sys/mman.h>
#include <unistd.h>

namespace platform {
namespace {

// Every live instance: the constructor adds it and the destructor drops it.
std::set<LockedSecret *> &heldSecrets() {
  static std::set<LockedSecret *> secrets;
  return secrets;
}

} // namespace

LockedSecret::LockedSecret() { heldSecrets().insert(this); }

LockedSecret::~LockedSecret() {
  wipe();
  heldSecrets().erase(this);
}

bool LockedSecret::keep(const QString &text) {
  // What was held goes first, so a failed keep leaves nothing held.
  wipe();
  QByteArray bytes = text.toUtf8();
  const std::size_t size = std::size_t(::sysconf(_SC_PAGESIZE));
  bool kept = false;
  // Empty text is not kept, nor text that fills a whole page (4096 bytes or more on a 4096-byte
  // page).
  if (bytes.size() > 0 && std::size_t(bytes.size()) < size) {
    void *page = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page != MAP_FAILED && ::mlock(page, size) == 0) {
      ::madvise(page, size, MADV_DONTDUMP);
      page_ = static_cast<char *>(page);
      size_ = size;
      length_ = std::size_t(bytes.size());
      std::memcpy(page_, bytes.constData(), length_);
      kept = true;
    } else if (page != MAP_FAILED) {
      ::munmap(page, size);
    }
  }
  ::explicit_bzero(bytes.data(), std::size_t(bytes.size()));
  return kept;
}

std::optional<QString> LockedSecret::text() const {
  if (!page_) return std::nullopt;
  return QString::fromUtf8(page_, qsizetype(length_));
}

void LockedSecret::wipe() {
  if (!page_) return;
  ::explicit_bzero(page_, size_);
  ::munlock(page_, size_);
  ::munmap(page_, size_);
  page_ = nullptr;
  size_ = 0;
  length_ = 0;
}

void wipeLockedSecrets() {
  for (LockedSecret *secret : heldSecrets()) secret->wipe();
}

} // namespace platform
