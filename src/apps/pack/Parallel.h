#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace pack {

/// Calls `work(i)` for each i below `count`, on all cores. `work` must not throw, nor touch Objects.
void ForEachInParallel(size_t count, const auto& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t i = next++; i < count; i = next++) work(i);
        });
    }
}

}  // namespace pack
