#include "engine/navigation/Polygons.h"

#include <array>
#include <cstring>

#include <recastnavigation/DetourCommon.h>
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
/// A corner this near the walker, across, is where it stands.
constexpr float kOnTheWalker = 0.01f;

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

// As the library's query finds an edge: the link from one polygon to the other, the edge's two ends, and on the border
// of a tile only the part of it that the link spans. Links off the mesh are left to the library.
const Polygons::Portal& Polygons::PortalBetween(unsigned from, unsigned to) const {
    const auto [found, isNew] = portals_.try_emplace(uint64_t{from} << 32 | to);
    Portal& portal = found->second;
    if (!isNew) return portal;
    const dtMeshTile* fromTile = nullptr;
    const dtPoly* fromPoly = nullptr;
    const dtMeshTile* toTile = nullptr;
    const dtPoly* toPoly = nullptr;
    if (dtStatusFailed(mesh_->getTileAndPolyByRef(from, &fromTile, &fromPoly)) ||
        dtStatusFailed(mesh_->getTileAndPolyByRef(to, &toTile, &toPoly)) ||
        fromPoly->getType() == DT_POLYTYPE_OFFMESH_CONNECTION || toPoly->getType() == DT_POLYTYPE_OFFMESH_CONNECTION) {
        return portal;
    }
    const dtLink* link = nullptr;
    for (unsigned index = fromPoly->firstLink; index != DT_NULL_LINK; index = fromTile->links[index].next) {
        if (fromTile->links[index].ref == to) {
            link = &fromTile->links[index];
            break;
        }
    }
    if (!link) return portal;
    const float* first = &fromTile->verts[fromPoly->verts[link->edge] * 3];
    const float* second =
        &fromTile->verts[fromPoly->verts[(link->edge + 1) % static_cast<int>(fromPoly->vertCount)] * 3];
    dtVcopy(&portal.left.x, first);
    dtVcopy(&portal.right.x, second);
    if (link->side != 0xff && (link->bmin != 0 || link->bmax != 255)) {
        constexpr float kStep = 1.0f / 255.0f;
        dtVlerp(&portal.left.x, first, second, link->bmin * kStep);
        dtVlerp(&portal.right.x, first, second, link->bmax * kStep);
    }
    portal.toType = toPoly->getType();
    portal.exists = true;
    return portal;
}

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

std::vector<Vec3> Corridor::LibraryCorners() const {
    std::array<Vec3, kMaxCorners> corners;
    std::array<unsigned char, kMaxCorners> flags;
    std::array<dtPolyRef, kMaxCorners> polygons;
    const int count = chain_->findCorners(&corners[0].x, flags.data(), polygons.data(), kMaxCorners,
                                          polygons_->query_.get(), &kEverywhere);
    return {corners.begin(), corners.begin() + count};
}

// Every walker finds its corners at every step, and most of that went on looking up the same edges of the mesh again.
// This is the library's funnel, step for step, over the remembered edges, and then the corridor's pruning of corners
// that lie on the walker or beyond a link off the mesh.
void Corridor::FindCorners() {
    std::array<Vec3, kMaxCorners> corners;
    std::array<unsigned char, kMaxCorners> flags;
    int count = 0;
    if (!PullString(corners, flags, count)) {
        corners_ = LibraryCorners();
        return;
    }
    const float* position = chain_->getPos();
    int first = 0;
    while (first < count && !(flags[first] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) &&
           !(dtVdist2DSqr(&corners[first].x, position) > dtSqr(kOnTheWalker))) {
        ++first;
    }
    for (int index = first; index < count; ++index) {
        if (flags[index] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) {
            count = index + 1;
            break;
        }
    }
    corners_.assign(corners.begin() + first, corners.begin() + count);
}

bool Corridor::PullString(std::span<Vec3> corners, std::span<unsigned char> flags, int& count) {
    const dtNavMeshQuery& query = *polygons_->query_;
    const dtPolyRef* path = chain_->getPath();
    const int size = chain_->getPathCount();
    const float* position = chain_->getPos();
    const float* target = chain_->getTarget();
    count = 0;
    if (size <= 0 || path[0] == 0) return false;

    Vec3 start;
    if (dtStatusFailed(query.closestPointOnPolyBoundary(path[0], position, &start.x))) return false;
    const Vec3 goal(target[0], target[1], target[2]);
    if (path[size - 1] != endPolygon_ || std::memcmp(&goal, &endTarget_, sizeof(Vec3)) != 0) {
        Vec3 end;
        if (dtStatusFailed(query.closestPointOnPolyBoundary(path[size - 1], target, &end.x))) return false;
        endPolygon_ = path[size - 1];
        endTarget_ = goal;
        endOnEdge_ = end;
    }
    const Vec3 end = endOnEdge_;

    const auto max = static_cast<int>(corners.size());
    // False once the list is full or has reached the end.
    const auto append = [&](const Vec3& point, unsigned char flag) {
        if (count > 0 && dtVequal(&corners[count - 1].x, &point.x)) {
            flags[count - 1] = flag;
            return true;
        }
        corners[count] = point;
        flags[count] = flag;
        ++count;
        return count < max && flag != DT_STRAIGHTPATH_END;
    };
    const auto flagOf = [](dtPolyRef polygon, unsigned char type) -> unsigned char {
        if (!polygon) return DT_STRAIGHTPATH_END;
        return type == DT_POLYTYPE_OFFMESH_CONNECTION ? DT_STRAIGHTPATH_OFFMESH_CONNECTION : 0;
    };

    if (!append(start, DT_STRAIGHTPATH_START)) return true;
    if (size > 1) {
        Vec3 apex = start;
        // The funnel's right and left sides, as they stand: where each reaches, at which step, into what.
        struct Side {
            Vec3 reach;
            int index = 0;
            unsigned char type = 0;
            dtPolyRef polygon = 0;
        };
        std::array<Side, 2> sides{{{apex, 0, 0, path[0]}, {apex, 0, 0, path[0]}}};
        // The left side's tests are the right side's mirrored, which turns the sign of each area.
        constexpr std::array<float, 2> kMirror = {-1, 1};
        for (int index = 0; index < size; ++index) {
            std::array<Vec3, 2> edge = {end, end};
            unsigned char toType = DT_POLYTYPE_GROUND;
            if (index + 1 < size) {
                const Polygons::Portal& portal = polygons_->PortalBetween(path[index], path[index + 1]);
                if (!portal.exists) return false;
                edge = {portal.right, portal.left};
                toType = portal.toType;
                // A walker that stands on the first edge has passed it.
                float along = 0;
                if (index == 0 && dtDistancePtSegSqr2D(&apex.x, &edge[1].x, &edge[0].x, along) < dtSqr(0.001f)) {
                    continue;
                }
            }
            const dtPolyRef next = index + 1 < size ? path[index + 1] : 0;
            for (size_t side = 0; side < 2; ++side) {
                Side& mine = sides[side];
                Side& other = sides[1 - side];
                const float mirror = kMirror[side];
                if (!(mirror * dtTriArea2D(&apex.x, &mine.reach.x, &edge[side].x) >= 0.0f)) continue;
                if (dtVequal(&apex.x, &mine.reach.x) ||
                    mirror * dtTriArea2D(&apex.x, &other.reach.x, &edge[side].x) < 0.0f) {
                    mine = {edge[side], index, toType, next};
                    continue;
                }
                // The other side is a corner: the funnel starts again from there.
                apex = other.reach;
                if (!append(apex, flagOf(other.polygon, other.type))) return true;
                mine.reach = other.reach = apex;
                mine.index = other.index;
                index = other.index;
                break;
            }
        }
    }
    append(end, DT_STRAIGHTPATH_END);
    return true;
}

}  // namespace engine::navigation
