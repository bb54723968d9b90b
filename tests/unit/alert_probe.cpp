// Plays the program's alert sound as often as its argument says (3 when not
// given), then waits a moment for sounds playing in the background. It says
// on stdout whether the sound library was loaded before the first alert and
// after the last ("loaded before: 0 after: 1").

#include "platform/desktop/alert_sound.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

bool soundLibraryLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("libcanberra.so") != std::string::npos) return true;
  return false;
}

} // namespace

int main(int argc, char **argv) {
  const int times = argc > 1 ? std::atoi(argv[1]) : 3;
  const bool before = soundLibraryLoaded();
  for (int i = 0; i < times; ++i) playAsteriskSound();
  std::printf("loaded before: %d after: %d\n", int(before), int(soundLibraryLoaded()));
  ::usleep(300000);
  return 0;
}
