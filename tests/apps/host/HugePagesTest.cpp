#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/host/HugePages.h"
#include "support/FreshProcess.h"

namespace {

/// The flags that the system keeps for the mapping that holds the address, from /proc/self/smaps.
std::string FlagsOfMappingAt(const void* address) {
    const auto wanted = reinterpret_cast<uintptr_t>(address);
    std::ifstream maps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        uintptr_t from = 0;
        uintptr_t to = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> from >> dash >> to && dash == '-') inside = from <= wanted && wanted < to;
        if (inside && line.starts_with("VmFlags:")) return line;
    }
    return "";
}

// Small blocks come from the heap; the second round outgrows the headroom, so the heap is extended after the advice.
// The heap must be new: in a process that has grown and freed it, the blocks may come from memory taken before.
TEST(HugePages, TheHeapIsAdvisedAsItGrows) {
    if (!support::InAFreshProcess()) return;
    if (!host::UseHugePages()) GTEST_SKIP() << "this allocator takes no advice";
    std::vector<std::unique_ptr<char[]>> blocks;
    for (const int megabytes : {8, 96}) {
        for (int block = 0; block < megabytes * 16; ++block) blocks.push_back(std::make_unique<char[]>(64 << 10));
        host::KeepHugePages();
        EXPECT_NE(FlagsOfMappingAt(blocks.back().get()).find(" hg"), std::string::npos) << megabytes << " MB";
    }
}

}  // namespace
