#include "dialing/alert_sound.h"

#include <QApplication>

#include <atomic>

#ifdef TELVARIN_HAVE_CANBERRA
#include <canberra.h>
#endif

namespace {

std::atomic<int> played{0};

#ifdef TELVARIN_HAVE_CANBERRA
// One context for the whole run; made at the first alert. Null when the
// desktop has no sound system we can reach, and then it is not tried again.
ca_context *soundContext() {
  static ca_context *context = [] {
    ca_context *c = nullptr;
    if (ca_context_create(&c) != CA_SUCCESS) return static_cast<ca_context *>(nullptr);
    ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Telvarin", nullptr);
    if (ca_context_open(c) != CA_SUCCESS) {
      ca_context_destroy(c);
      return static_cast<ca_context *>(nullptr);
    }
    return c;
  }();
  return context;
}

// The sound theme's information sound, the nearest to the Windows Asterisk
// event; libcanberra plays it in the background.
bool playThemeSound() {
  ca_context *c = soundContext();
  return c && ca_context_play(c, 0, CA_PROP_EVENT_ID, "dialog-information", CA_PROP_EVENT_DESCRIPTION,
                              "Telvarin alert", nullptr) == CA_SUCCESS;
}
#else
bool playThemeSound() { return false; }
#endif

} // namespace

void PlayAsteriskSound() {
  ++played;
  if (playThemeSound()) return;
  if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep(); // the X bell
}

int alertSoundCount() { return played; }
