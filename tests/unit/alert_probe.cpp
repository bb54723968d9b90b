// Plays the program's alert sound as often as its argument says (3 when not
// given), then waits a moment for sounds playing in the background.

#include "dialing/alert_sound.h"

#include <cstdlib>
#include <unistd.h>

int main(int argc, char **argv) {
  const int times = argc > 1 ? std::atoi(argv[1]) : 3;
  for (int i = 0; i < times; ++i) PlayAsteriskSound();
  ::usleep(300000);
  return 0;
}
