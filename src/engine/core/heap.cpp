#include "engine/core/heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quillomar {

void heap::KeepLargeBlocksApart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // Or the heap would shrink and grow again in every frame.
  mallopt(M_TRIM_THRESHOLD, 2 * 1024 * 1024);
#endif
}

void heap::Trim() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace quillomar
