#include "engine/platform/memory.h"

#include <malloc.h>

namespace engine {

void releaseFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
