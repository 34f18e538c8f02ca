#include "engine/navigation/Polygons.h"

#include <array>

#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include "engine/base/Error.h"

namespace engine::navigation {
namespace {

constexpr int kMaxSearchNodes = 8192;
constexpr int kMaxCorridorPolygons = 512;
constexpr int kMaxCorners = 64;
/// The search measures between the middles of edges, so it may pick a detour; a clear line this long overrules it.
constexpr float kShortcutRange = 60;

const dtQueryFilter kEverywhere;

}  // namespace

Polygons::Polygons(std::string_view baked)
    : bytes_(baked.begin(), baked.end()),
      mesh_(std::make_unique<dtNavMesh>()),
      query_(std::make_unique<dtNavMeshQuery>()) {
    const bool loaded = bytes_.size() > sizeof(dtMeshHeader) &&
                        dtStatusSucceed(mesh_->init(bytes_.data(), static_cast<int>(bytes_.size()), 0)) &&
                        dtStatusSucceed(query_->init(mesh_.get(), kMaxSearchNodes));
    if (!loaded) throw Error("The navigation mesh is damaged");
}

Polygons::~Polygons() = default;

std::optional<Spot> Polygons::Nearest(Vec3 point, float reach) const {
    const Vec3 extents(reach);
    Spot spot;
    query_->findNearestPoly(&point.x, &extents.x, &kEverywhere, &spot.polygon, &spot.position.x);
    if (spot.polygon == 0) return std::nullopt;
    return spot;
}

Corridor::Corridor(std::shared_ptr<const Polygons> polygons, const Spot& start)
    : polygons_(std::move(polygons)), chain_(std::make_unique<dtPathCorridor>()) {
    chain_->init(kMaxCorridorPolygons);
    chain_->reset(start.polygon, &start.position.x);
}

Corridor::~Corridor() = default;

Vec3 Corridor::Position() const {
    const float* position = chain_->getPos();
    return {position[0], position[1], position[2]};
}

bool Corridor::LeadTo(const Spot& goal) {
    dtNavMeshQuery& query = *polygons_->query_;
    std::array<dtPolyRef, kMaxCorridorPolygons - 1> path{chain_->getFirstPoly()};
    int count = 0;
    query.findPath(path[0], goal.polygon, chain_->getPos(), &goal.position.x, &kEverywhere, path.data(), &count,
                   path.size());
    count = Max(count, 1);

    Vec3 end = goal.position;
    query.closestPointOnPoly(path[count - 1], &goal.position.x, &end.x, nullptr);
    chain_->setCorridor(&end.x, path.data(), count);
    const float range = Min(Length(Horizontal(end - Position())), kShortcutRange);
    chain_->optimizePathVisibility(&end.x, range, &query, &kEverywhere);
    FindCorners();
    return path[count - 1] == goal.polygon;
}

void Corridor::MoveTo(Vec3 point) {
    chain_->movePosition(&point.x, polygons_->query_.get(), &kEverywhere);
    FindCorners();
}

void Corridor::FindCorners() {
    std::array<Vec3, kMaxCorners> corners;
    std::array<unsigned char, kMaxCorners> flags;
    std::array<dtPolyRef, kMaxCorners> polygons;
    const int count = chain_->findCorners(&corners[0].x, flags.data(), polygons.data(), kMaxCorners,
                                          polygons_->query_.get(), &kEverywhere);
    corners_.assign(corners.begin(), corners.begin() + count);
}

}  // namespace engine::navigation
