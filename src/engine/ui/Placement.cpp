/*
 * Turns alignments into points, and anchors and margins into content and back. Both codecs write
 * four numbers but also read shorter forms through ReadPoints, so a name or a single number is
 * written back as four numbers.
 */
#include "engine/ui/Placement.h"

namespace engine {
namespace {

// Shares count from the bottom left, so the top is y = 1. Where the two corners differ on an axis,
// the widget stretches along it.
const std::pair<std::string_view, Anchors> kNamedAnchors[] = {
    {"top-left", {{0, 1}, {0, 1}}},           {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
};

/// Four numbers as two points; two numbers, or one, stand for both.
std::pair<Vec2, Vec2> ReadPoints(const Json& json) {
    // Rejected here so that the message lists the accepted forms.
    if (json.IsObject()) throw Error("expected one, two or four numbers but found " + json.Dump());
    if (json.Count() == 4) {
        const Vec4 both = Codec<Vec4>::Read(json);
        return {{both.x, both.y}, {both.z, both.w}};
    }
    const Vec2 point = Codec<Vec2>::Read(json);
    return {point, point};
}

}  // namespace

Vec2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // Relies on the enumerators running row by row from the top left: BottomRight is 8, which
    // gives column 2 and height 0, so (1, 0). The row uses integer division; only the final
    // halving is in floats.
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

Json Codec<Anchors>::Write(const Anchors& value) { return Codec<Vec4>::Write({value.min, value.max}); }

Anchors Codec<Anchors>::Read(const Json& json) {
    if (!json.IsString()) {
        const auto [min, max] = ReadPoints(json);
        return {min, max};
    }
    for (const auto& [name, anchors] : kNamedAnchors) {
        if (name == json.ToText()) return anchors;
    }
    throw Error(fmt::format("unknown anchor \"{}\"", json.ToText()));
}

Json Codec<Margin>::Write(const Margin& value) { return Codec<Vec4>::Write({value.low, value.high}); }

Margin Codec<Margin>::Read(const Json& json) {
    const auto [low, high] = ReadPoints(json);
    return {low, high};
}

}  // namespace engine
