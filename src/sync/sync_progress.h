#pragma once
// How far a pass has come, as it tells the program while it runs.

#include <QString>

struct SyncProgress {
  enum class Stage { Receiving, Sending, Writing };
  Stage stage = Stage::Receiving;
  int done = 0;
  int total = 0;
};

// "Receiving cards: 800 of 2,000", in the user's language and number format.
QString syncProgressText(const SyncProgress &progress);
