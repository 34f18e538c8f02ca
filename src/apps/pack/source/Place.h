#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace pack {

/// A line of a source file. Cheap to copy.
class Place {
public:
    Place() = default;
    explicit Place(std::string_view file, int line = 1);

    std::string_view File() const { return file_; }
    int Line() const { return line_; }
    Place AtLine(int line) const;
    /// "content/ui/shop.yaml:12"
    std::string ToString() const;

    auto operator<=>(const Place&) const = default;

private:
    std::string_view file_;
    int line_ = 0;
};

/// Something wrong with the content, and where it is written.
class ContentError : public std::runtime_error {
public:
    ContentError(Place where, const std::string& message, bool followsOn = false)
        : std::runtime_error(message), place(where), isFollowOn(followsOn) {}

    Place place;
    /// What another problem may have brought about, such as a binding to a node that a broken prefab left out. It is
    /// reported after the problems that may be its cause.
    bool isFollowOn;
};

}  // namespace pack
