#include "apps/host/HugePages.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace host {
namespace {

/// How far beyond its use the heap grows each time, so that what is allocated next lies in memory that was advised
/// before anything touched it: the system gives a huge page when a page of an advised range is first touched.
constexpr int kHeadroom = 64 << 20;
/// The C library's highest threshold for mapping a block of its own, which it would otherwise reach by itself; named,
/// it stays there, and blocks below it come from the advised heap.
constexpr int kOwnMappingFrom = 32 << 20;

bool inUse = false;
/// The end of the heap when it was last advised.
uintptr_t advisedTo = 0;

uintptr_t HeapEnd() { return reinterpret_cast<uintptr_t>(sbrk(0)); }

void AdviseGrowth() {
    const uintptr_t end = HeapEnd();
    // What is given back and taken again is a new range of the system's, which has not been advised.
    if (end < advisedTo) advisedTo = end;
    if (end == advisedTo) return;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t from = advisedTo / page * page;
    madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE);
    advisedTo = end;
}

}  // namespace

bool UseHugePages() {
    if (inUse) return true;
    if (mallopt(M_TOP_PAD, kHeadroom) == 0 || mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom) == 0) return false;
    inUse = true;
    advisedTo = HeapEnd();
    // Growing it now puts what start-up allocates on huge pages too. Given back, the block leaves the headroom. The
    // pointer passes through a volatile, or the compiler would drop the pair of calls.
    void* volatile block = std::malloc(kOwnMappingFrom / 2);
    std::free(block);
    AdviseGrowth();
    return true;
}

void KeepHugePages() {
    if (inUse) AdviseGrowth();
}

}  // namespace host
