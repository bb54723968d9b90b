#include "ui/modal_registry.h"

void ModalRegistry::opened(Window window) {
  open_ = true;
  window_ = std::move(window);
}

void ModalRegistry::closed() {
  open_ = false;
  window_ = {};
}

bool ModalRegistry::close() {
  // The window tells closed() from inside its close: the call runs on a copy.
  if (open_ && window_.close) {
    const std::function<void()> close = window_.close;
    close();
  }
  return !open_;
}

bool ModalRegistry::rescue() {
  if (!open_ || !window_.rescue) return false;
  const std::function<void()> rescue = window_.rescue;
  rescue();
  return true;
}
