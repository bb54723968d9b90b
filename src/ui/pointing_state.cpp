/*
 * Resets highlight and hover, then emits the highlight held before.
 */
#include "ui/pointing_state.h"

void PointingState::clearHighlight() {
  const HighlightState was = highlight_;
  highlight_.list = 0;
  highlight_.saved = kWhite;
  hover_.list = 0;
  emit highlightCleared(was);
}
