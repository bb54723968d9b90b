// Another program's claim on a function key, for end-to-end tests.
//   key_holder probe F7   exits 0 when F7 is free to take, 1 when someone holds it
//   key_holder hold F7    takes F7, prints "held" and keeps it until killed
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

bool refused = false;

int onError(Display *, XErrorEvent *e) {
  if (e->error_code == BadAccess) refused = true;
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3 || argv[2][0] != 'F') {
    std::fprintf(stderr, "usage: key_holder probe|hold F2..F12\n");
    return 2;
  }
  const int n = std::atoi(argv[2] + 1);
  Display *d = XOpenDisplay(nullptr);
  if (!d || n < 1 || n > 12) return 2;
  XSetErrorHandler(onError);
  const KeyCode code = XKeysymToKeycode(d, XK_F1 + (n - 1));
  const Window root = DefaultRootWindow(d);
  XGrabKey(d, code, 0, root, False, GrabModeAsync, GrabModeAsync);
  XSync(d, False);
  if (std::strcmp(argv[1], "probe") == 0) {
    XUngrabKey(d, code, 0, root);
    XSync(d, False);
    return refused ? 1 : 0;
  }
  if (refused) return 1;
  std::printf("held\n");
  std::fflush(stdout);
  for (;;) pause();
}
