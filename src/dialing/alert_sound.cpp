#include "dialing/alert_sound.h"

#include <QApplication>

#include <atomic>

#ifdef TELVARIN_HAVE_CANBERRA
#include <canberra.h>
#endif
#ifdef TELVARIN_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include <cstdio>

namespace {

std::atomic<int> played{0};

#ifdef TELVARIN_HAVE_CANBERRA
#ifdef TELVARIN_HAVE_ALSA
// Without a sound card the sound library writes several lines of complaint
// to stderr for every sound tried; the alert is a nicety, so they go.
void quietSoundLibrary(const char *, int, const char *, int, const char *, ...) {}
#endif

// Said once, in one line, when the theme's sound cannot be played.
void reportNoSound(int error) {
  std::fprintf(stderr, "telvarin: the alert sound cannot be played (%s); the display's bell rings instead\n",
               ca_strerror(error));
}

// One context for the whole run; made at the first alert. Null when the
// desktop has no sound system we can reach, and then it is not tried again.
ca_context *soundContext() {
  static ca_context *context = [] {
#ifdef TELVARIN_HAVE_ALSA
    snd_lib_error_set_handler(quietSoundLibrary);
#endif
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
  // After one failure the bell stands in for the rest of the run.
  static bool failed = false;
  if (failed) return false;
  ca_context *c = soundContext();
  const int result = c ? ca_context_play(c, 0, CA_PROP_EVENT_ID, "dialog-information", CA_PROP_EVENT_DESCRIPTION,
                                         "Telvarin alert", nullptr)
                       : CA_ERROR_NOTAVAILABLE;
  if (result == CA_SUCCESS) return true;
  failed = true;
  reportNoSound(result);
  return false;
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
