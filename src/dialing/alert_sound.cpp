#include "dialing/alert_sound.h"

#include <QApplication>

#include <atomic>

namespace {
std::atomic<int> played{0};
}

void PlayAsteriskSound() {
  ++played;
  if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
}

int alertSoundCount() { return played; }
