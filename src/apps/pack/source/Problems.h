#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "apps/pack/source/Place.h"

namespace pack {

/// Collects what is wrong with the content, from any thread, so that one run reports all of it.
class Problems {
public:
    /// A problem in something shared is reported once, with the first `user` that met it.
    void Add(Place place, const std::string& message, const std::string& user = "");
    /// Runs `work` and records what it throws, at `fallback` when the error names no place. True when it threw nothing.
    bool Try(Place fallback, const std::function<void()>& work, const std::string& user = "");
    void AddAll(const Problems& other);

    bool Any() const;
    /// One "file:line: message" each, ordered by place.
    std::vector<std::string> Lines() const;

private:
    mutable std::mutex mutex_;
    std::map<std::pair<Place, std::string>, std::string> users_;
};

}  // namespace pack
