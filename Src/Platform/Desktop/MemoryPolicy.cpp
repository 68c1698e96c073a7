#include "MemoryPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Desktop {

bool keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Setting either value fixes both: the library no longer moves them itself.
  const bool blocks = mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapBlockBytes)) == 1;
  const bool kept = mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptFreeBytes)) == 1;
  return blocks && kept;
#else
  return false;
#endif
}

}  // namespace Desktop
