#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "apps/pack/Job.h"

namespace pack {

/// What earlier runs worked out, one file for each result. A damaged entry counts as absent. Safe on any thread.
class Cache {
public:
    explicit Cache(std::string folder) : folder_(std::move(folder)) {}

    /// The products stored under `key`, provided that the inputs that they were made from are unchanged.
    std::optional<Products> Find(const std::string& key, const Sources& sources);
    void Store(const std::string& key, const Job::Inputs& inputs, Products& products);

    /// The bytes stored under `key`, made first if there are none.
    std::string Remember(const std::string& key, const std::function<std::string()>& make);

    /// Deletes the entries that this run has not asked for.
    void DropUnused();

private:
    std::string Use(const std::string& key);

    std::string folder_;
    std::mutex mutex_;
    std::set<std::string> used_;
};

}  // namespace pack
