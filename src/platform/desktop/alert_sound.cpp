#include "platform/desktop/alert_sound.h"

#include <QApplication>

#include <atomic>

// The sound library and its dependencies (ALSA, Vorbis, a database) are
// only needed once an alert sounds, which many runs never do: they are
// loaded then, not at start. Their headers give only the calls' types.
#ifdef TELVARIN_HAVE_CANBERRA
#include <canberra.h>
#include <dlfcn.h>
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

// ALSA is the one the sound library's own ALSA backend loads (the same
// library is loaded once per process), so the quiet handler reaches it.
void quietAlsa() {
  void *alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  if (auto setHandler =
          reinterpret_cast<decltype(&snd_lib_error_set_handler)>(::dlsym(alsa, "snd_lib_error_set_handler")))
    setHandler(quietSoundLibrary);
}
#else
void quietAlsa() {}
#endif

// The calls of the sound library, found when it is loaded.
struct SoundLibrary {
  decltype(&ca_context_create) create = nullptr;
  decltype(&ca_context_change_props) changeProps = nullptr;
  decltype(&ca_context_open) open = nullptr;
  decltype(&ca_context_destroy) destroy = nullptr;
  decltype(&ca_context_play) play = nullptr;
  decltype(&ca_strerror) strerror = nullptr;
};

template <typename F> bool find(void *library, const char *name, F &call) {
  call = reinterpret_cast<F>(::dlsym(library, name));
  return call != nullptr;
}

// Loaded at the first alert; null when it is not installed, and then it is
// not tried again. It stays loaded: its backends run threads of their own.
const SoundLibrary *soundLibrary() {
  static const SoundLibrary *loaded = []() -> const SoundLibrary * {
    void *library = ::dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static SoundLibrary calls;
    if (!find(library, "ca_context_create", calls.create) ||
        !find(library, "ca_context_change_props", calls.changeProps) || !find(library, "ca_context_open", calls.open) ||
        !find(library, "ca_context_destroy", calls.destroy) || !find(library, "ca_context_play", calls.play) ||
        !find(library, "ca_strerror", calls.strerror))
      return nullptr;
    return &calls;
  }();
  return loaded;
}

// Said once, in one line, when the theme's sound cannot be played.
void reportNoSound(const char *why) {
  std::fprintf(stderr, "telvarin: %s\n",
               qPrintable(QCoreApplication::translate(
                              "AlertSound", "the alert sound cannot be played (%1); the display's bell rings instead")
                              .arg(QString::fromLocal8Bit(why))));
}

// One context for the whole run; made at the first alert. Null when the
// desktop has no sound system we can reach, and then it is not tried again.
ca_context *soundContext(const SoundLibrary &ca) {
  static ca_context *context = [&ca] {
    quietAlsa();
    ca_context *c = nullptr;
    if (ca.create(&c) != CA_SUCCESS) return static_cast<ca_context *>(nullptr);
    ca.changeProps(c, CA_PROP_APPLICATION_NAME, "Telvarin", nullptr);
    if (ca.open(c) != CA_SUCCESS) {
      ca.destroy(c);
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
  const SoundLibrary *ca = soundLibrary();
  if (!ca) {
    failed = true;
    reportNoSound("the sound library libcanberra is not installed");
    return false;
  }
  ca_context *c = soundContext(*ca);
  const int result =
      c ? ca->play(c, 0, CA_PROP_EVENT_ID, "dialog-information", CA_PROP_EVENT_DESCRIPTION, "Telvarin alert", nullptr)
        : CA_ERROR_NOTAVAILABLE;
  if (result == CA_SUCCESS) return true;
  failed = true;
  reportNoSound(ca->strerror(result));
  return false;
}
#else
bool playThemeSound() { return false; }
#endif

} // namespace

void playAsteriskSound() {
  ++played;
  if (playThemeSound()) return;
  if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep(); // the X bell
}

int alertSoundCount() { return played; }
