#pragma once

#include "apps/pack/models/Solid.h"
#include "apps/pack/source/Yaml.h"

namespace pack {

/// A kind of shape as models write it: the key that holds its size, and the further keys that it reads.
struct ShapeKind {
    std::string_view name;
    std::vector<std::string_view> options;
    Solid (*make)(const Yaml& value, const Yaml& part);

    /// Null for a key that names no shape.
    static const ShapeKind* Named(std::string_view key);
};

/// One number stands for all components.
engine::Vec2 ReadVec2(const Yaml& value);
engine::Vec3 ReadVec3(const Yaml& value);
engine::Vec3 ReadVec3(const Yaml& map, std::string_view key, engine::Vec3 fallback);

}  // namespace pack
