#pragma once

#include <optional>

#include "apps/pack/models/Solid.h"
#include "engine/render/Vertex.h"

namespace pack {

/// How a shape's surface looks. A part inherits it from the group that holds it.
struct Finish {
    engine::Color color;
    /// The colours at the shape's lowest point, and of faces that look up, where they differ.
    std::optional<engine::Color> bottom;
    std::optional<engine::Color> top;
    float shade = 1;
    /// How much faces differ in brightness, as a share.
    float vary = 0;
    /// How far corners stray along each axis.
    engine::Vec3 rough{0};
    float glow = 0;
    bool smooth = false;
    /// Faces that look in these directions are left out.
    std::vector<engine::Vec3> omitted;

    /// The same seed gives the same irregularities.
    engine::Triangles Apply(Solid solid, uint32_t seed) const;
};

/// From -1 to 1 on each axis, fixed by the arguments.
engine::Vec3 Scatter(uint32_t seed, engine::Vec3 place = {});

}  // namespace pack
