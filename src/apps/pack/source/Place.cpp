/*
 * Stores each file name once for the whole run, so that a Place can hold a mere view of it.
 */
#include "apps/pack/source/Place.h"

#include <mutex>
#include <set>

#include <fmt/format.h>

namespace pack {
namespace {

std::string_view Intern(std::string_view file) {
    static std::mutex mutex;
    // A set does not move its elements as it grows, so views given out earlier stay valid.
    static std::set<std::string, std::less<>> files;
    std::scoped_lock lock(mutex);
    auto known = files.find(file);
    return known != files.end() ? *known : *files.emplace(file).first;
}

}  // namespace

Place::Place(std::string_view file, int line) : file_(Intern(file)), line_(line) {}

Place Place::AtLine(int line) const {
    Place moved = *this;
    moved.line_ = line;
    return moved;
}

std::string Place::ToString() const { return fmt::format("{}:{}", file_, line_); }

}  // namespace pack
