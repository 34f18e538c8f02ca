#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "apps/pack/source/Place.h"

namespace pack {

/// Collects what is wrong with the content, from any thread, so that one run reports all of it. Causes come first:
/// what was found in reading the sources, then what linking found, and last what may only follow from those.
class Problems {
public:
    /// Problems found from now on come after those found before.
    void BeginStage() { ++stage_; }
    /// A problem in something shared is reported once, with the first `user` that met it.
    void Add(Place place, const std::string& message, const std::string& user = "", bool isFollowOn = false);
    /// Runs `work` and records what it throws, at `fallback` when the error names no place. True when it threw nothing.
    bool Try(Place fallback, const std::function<void()>& work, const std::string& user = "");
    void AddAll(const Problems& other);

    bool Any() const;
    /// One "file:line: message" each, causes first, then by place.
    std::vector<std::string> Lines() const;

private:
    struct Key {
        int rank;
        Place place;
        std::string message;

        auto operator<=>(const Key&) const = default;
    };

    mutable std::mutex mutex_;
    int stage_ = 0;
    std::map<Key, std::string> users_;
};

}  // namespace pack
