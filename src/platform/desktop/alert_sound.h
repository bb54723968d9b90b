#pragma once

// Starts the program's short alert sound and returns at once; it never
// fails in a way the caller sees.
void playAsteriskSound();

// For tests: how many times the alert has been asked for in this process.
int alertSoundCount();
