/*
 * Hands the heap's free pages back to the system, on glibc only.
 */
#include "platform/running_copy/freed_memory.h"

#include <malloc.h>

namespace platform {

void releaseFreedMemory() {
#ifdef __GLIBC__
  ::malloc_trim(0);
#endif
}

} // namespace platform
