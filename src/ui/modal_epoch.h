#pragma once
// A count that goes up each time a modal window blocks the program's other
// windows. A press and a release a modal window came between are no click:
// the release belongs to a press the user made before the box, not to what
// lies under the pointer when the box has gone.

namespace modalepoch {

// The count now. The first call starts the counting; call it on a press.
int now();

} // namespace modalepoch
