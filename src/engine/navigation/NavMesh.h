#pragma once

#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/Polygons.h"

namespace engine {

/// A baked navigation mesh.
class NavMeshData : public Asset {
public:
    std::shared_ptr<const navigation::Polygons> polygons;

    bool ReadBytes(std::string_view bytes) override;
};

/// Makes the solid, bodiless colliders on and below its entity walkable. The mesh is baked by the content compiler, and
/// follows the entity's position and rotation.
class NavMeshSurface : public Component {
public:
    navigation::BakeSettings settings;
    LayerMask layers = LayerMask::All();
    /// The path of the mesh, which the content compiler fills in.
    std::string bakedAs;
    Ref<NavMeshData> data;

    void Describe(Fields& fields) override;

    /// What there is to bake, in the surface's space. Works on a dormant tree too.
    std::vector<navigation::Scenery> GatherScenery() const;

    /// The nearest spot within `reach` of a world position.
    std::optional<navigation::Spot> Nearest(Vec3 position, float reach) const;
    Vec3 ToLocal(Vec3 world) const { return entity->InverseTransformDirection(world - entity->Position()); }
    Vec3 ToWorld(Vec3 local) const { return entity->Position() + entity->TransformDirection(local); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Partial: the goal is cut off, and the path ends as near to it as one can get.
enum class NavPathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    NavPathStatus status = NavPathStatus::Invalid;
    /// From the start to the end, both included.
    List<Vec3> corners;

    bool IsComplete() const { return status == NavPathStatus::Complete; }
    float Length() const;
};

/// Questions about the enabled surfaces. No path leads from one surface to another.
namespace NavMesh {

/// How far from the mesh a walker may stand and still be on it, and how far off a goal may lie.
inline constexpr float kStandingReach = 1.5f;
inline constexpr float kGoalReach = 8;

struct Place {
    Ref<NavMeshSurface> surface;
    navigation::Spot spot;
};

std::optional<Place> Locate(Vec3 position, float maxDistance);

/// Which surfaces are enabled and where they stand: equal layouts give equal answers to `Locate`.
struct Layout {
    /// How often a surface has been enabled or disabled.
    uint64_t changes = 0;
    /// The sum of the surfaces' pose versions, each of which only grows.
    uint64_t poses = 0;
    bool operator==(const Layout&) const = default;
};
Layout CurrentLayout();
std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance);
NavMeshPath CalculatePath(Vec3 from, Vec3 to);

}  // namespace NavMesh
}  // namespace engine
