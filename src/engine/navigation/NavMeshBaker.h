#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/base/Math.h"

namespace engine::navigation {

/// Raise it when the same scenery would bake differently, so that cached meshes are dropped.
inline constexpr int kBakerVersion = 1;

/// Who has to fit through, and how finely the scenery is sampled.
struct BakeSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float stepHeight = 0.45f;
    float maxSlope = 46;
    float cellSize = 0.2f;

    void Describe(Fields& fields) { FIELDS(agentRadius, agentHeight, stepHeight, maxSlope, cellSize); }
};

/// One piece of scenery, three corners per triangle. Nothing is walkable inside a convex one.
struct Scenery {
    std::vector<Vec3> corners;
    bool convex = false;
};

/// The bytes that `Polygons` loads. Throws when nothing is walkable or the scenery is too large for the cell size.
std::string Bake(std::span<const Scenery> scenery, const BakeSettings& settings);

}  // namespace engine::navigation
