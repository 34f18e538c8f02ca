/*
 * Gathers problems from several threads under one lock, keyed by rank, place and message, so that
 * the same problem met by many users takes one entry.
 */
#include "apps/pack/source/Problems.h"

#include <fmt/format.h>

namespace pack {

void Problems::Add(Place place, const std::string& message, const std::string& user, bool isFollowOn) {
    std::scoped_lock lock(mutex_);
    // Doubling leaves a rank between stages: in stage 1 a problem gets 2 and a follow-on 3, before
    // stage 2 starts at 4.
    auto [entry, added] = users_.try_emplace({stage_ * 2 + (isFollowOn ? 1 : 0), place, message}, user);
    // The least name, not the first to arrive, keeps the report the same whichever thread wins.
    if (!added) entry->second = std::min(entry->second, user);
}

bool Problems::Try(Place fallback, const std::function<void()>& work, const std::string& user) {
    try {
        work();
        return true;
    } catch (const ContentError& error) {
        // ContentError is itself a std::exception, so it must be caught first to keep its place.
        Add(error.place.File().empty() ? fallback : error.place, error.what(), user, error.isFollowOn);
    } catch (const std::exception& error) {
        Add(fallback, error.what(), user);
    }
    return false;
}

void Problems::AddAll(const Problems& other) {
    // Taking both locks together avoids a deadlock when two collections are merged into each other
    // at once.
    std::scoped_lock lock(mutex_, other.mutex_);
    users_.insert(other.users_.begin(), other.users_.end());
}

bool Problems::Any() const {
    std::scoped_lock lock(mutex_);
    return !users_.empty();
}

std::vector<std::string> Problems::Lines() const {
    std::scoped_lock lock(mutex_);
    std::vector<std::string> lines;
    for (const auto& [problem, user] : users_) {
        const auto& [rank, place, message] = problem;
        lines.push_back(fmt::format("{}: {}{}", place.ToString(), message, user.empty() ? "" : " (in " + user + ")"));
    }
    return lines;
}

}  // namespace pack
