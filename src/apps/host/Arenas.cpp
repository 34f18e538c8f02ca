/*
 * Caps glibc's malloc at two arenas; elsewhere it does nothing.
 */
#include "apps/host/Arenas.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace host {

void ShareArenas() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace host
