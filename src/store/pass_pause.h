#pragma once
// A pause inside the whole-file passes (a global change once it has read
// every file, a group move once it has checked source and target, an import
// once it has read each group file it fills), taken while the pass holds
// the data set's exclusive lock. It lets an outside
// test make another copy act during a pass, as a slow disk or a large data
// set would. Inert unless TELVARIN_PAUSE_INSIDE_PASSES_MS names a number of
// milliseconds (at most 10 s) when the program starts.

void pauseInsidePass();
