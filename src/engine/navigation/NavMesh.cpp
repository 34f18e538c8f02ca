/*
 * Answers questions about walkable ground in world space, while each surface keeps its polygons in
 * its own local space. Surfaces enter a shared list when enabled and leave it when disabled.
 * Locate picks the closest of them, and NearestPoint and CalculatePath build on its result.
 * GatherScenery works separately from these queries, collecting the collider outlines under a
 * surface's entity.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Assets.h"

namespace engine {

REGISTER_CLASS(NavMeshData);
REGISTER_CLASS(NavMeshSurface);

namespace {

List<Weak<NavMeshSurface>>& Surfaces() {
    static List<Weak<NavMeshSurface>> surfaces;
    return surfaces;
}

uint64_t& SurfaceChanges() {
    static uint64_t changes = 0;
    return changes;
}

// An entity that is inactive, has a Rigidbody or carries a surface of its own is left out with
// everything below it. The surface's own entity is exempt, or its NavMeshSurface would stop the
// walk at once. A collider refused for its layer or as a trigger drops only itself, and the
// children are still visited.
void Gather(const NavMeshSurface& surface, Entity& node, std::vector<navigation::Scenery>& scenery) {
    if (&node != surface.entity.Get() && (!node.IsActiveSelf() || node.Get<Rigidbody>() || node.Get<NavMeshSurface>()))
        return;
    for (const Ref<Collider>& collider : node.GetAll<Collider>()) {
        if (!collider->IsEnabled() || collider->IsTrigger() || !surface.layers.Contains(node.Layer())) continue;
        navigation::Scenery piece{collider->Outline(), collider->IsConvex()};
        // From the node's space through the world into the surface's, the same space in which
        // Nearest searches.
        for (Vec3& corner : piece.corners) corner = surface.ToLocal(node.TransformPoint(corner));
        // Mirroring turns triangles inside out.
        if (glm::determinant(node.LocalToWorld()) < 0) std::ranges::reverse(piece.corners);
        if (!piece.corners.empty()) scenery.push_back(std::move(piece));
    }
    for (const Ref<Entity>& child : node.Children()) Gather(surface, *child, scenery);
}

}  // namespace

bool NavMeshData::ReadBytes(std::string_view bytes) {
    // New polygons replace the old ones instead of changing them, so whoever still shares the old
    // ones can finish with them.
    polygons = std::make_shared<navigation::Polygons>(bytes);
    return true;
}

void NavMeshSurface::Describe(Fields& fields) {
    FIELDS(layers, bakedAs);
    settings.Describe(fields);
}

std::vector<navigation::Scenery> NavMeshSurface::GatherScenery() const {
    std::vector<navigation::Scenery> scenery;
    Gather(*this, *entity, scenery);
    return scenery;
}

std::optional<navigation::Spot> NavMeshSurface::Nearest(Vec3 position, float reach) const {
    return data ? data->polygons->Nearest(ToLocal(position), reach) : std::nullopt;
}

void NavMeshSurface::OnCreate() {
    // With no name, data stays unset here, and Nearest finds nothing until there is some.
    if (!bakedAs.empty()) data = Assets::Load<NavMeshData>(bakedAs);
}

void NavMeshSurface::OnEnable() {
    Surfaces().Add(this);
    ++SurfaceChanges();
}

void NavMeshSurface::OnDisable() {
    Surfaces().Remove(this);
    // Counts up here too, so that disabling and enabling a surface again ends 2 higher, not at the
    // old number.
    ++SurfaceChanges();
}

float NavMeshPath::Length() const {
    float length = 0;
    for (int index = 1; index < corners.Count(); ++index) length += Distance(corners[index - 1], corners[index]);
    return length;
}

std::optional<NavMesh::Place> NavMesh::Locate(Vec3 position, float maxDistance) {
    std::optional<Place> nearest;
    for (const Weak<NavMeshSurface>& surface : Surfaces()) {
        const auto spot = surface->Nearest(position, maxDistance);
        if (!spot) continue;
        const float distance = Distance(surface->ToWorld(spot->position), position);
        if (distance > maxDistance) continue;
        // The bound shrinks to the best distance so far: with a limit of 5 and a first hit at 3,
        // later surfaces are searched only within 3.
        maxDistance = distance;
        nearest = Place{surface, *spot};
    }
    return nearest;
}

NavMesh::Layout NavMesh::CurrentLayout() {
    Layout layout{SurfaceChanges()};
    // The sum reflects surfaces that move, and the change count tells apart layouts whose sums
    // happen to agree after surfaces came or went.
    for (const Weak<NavMeshSurface>& surface : Surfaces()) layout.poses += surface->entity->PoseVersion();
    return layout;
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 position, float maxDistance) {
    const auto place = Locate(position, maxDistance);
    if (!place) return std::nullopt;
    return place->surface->ToWorld(place->spot.position);
}

NavMeshPath NavMesh::CalculatePath(Vec3 from, Vec3 to) {
    const auto start = Locate(from, kStandingReach);
    // The goal is sought only on the surface where the start lies, so a path never crosses to
    // another. If either end finds no ground, the path comes back without corners.
    const auto goal = start ? start->surface->Nearest(to, kGoalReach) : std::nullopt;
    if (!goal) return {};

    navigation::Corridor corridor(start->surface->data->polygons, start->spot);
    // LeadTo comes before the corners are read, since they depend on the goal. A goal out of reach
    // still yields corners, marked Partial.
    NavMeshPath path{corridor.LeadTo(*goal) ? NavPathStatus::Complete : NavPathStatus::Partial};
    path.corners.Add(start->surface->ToWorld(corridor.Position()));
    for (const Vec3& corner : corridor.Corners()) path.corners.Add(start->surface->ToWorld(corner));
    return path;
}

}  // namespace engine
