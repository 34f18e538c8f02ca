/*
 * Turns triangles of scenery into the bytes of a Detour navigation mesh tile, using Recast. `Bake`
 * runs a `Baker` once: the triangles become voxels, the voxels become a compact field of floors,
 * floors inside convex pieces are struck out, and what remains is outlined, cut into polygons and
 * serialized. The stages share the `floors_`, `polygons_` and `detail_` objects, each filled by
 * one stage and read by later ones, so their order is fixed. A stage that fails throws an `Error`
 * that says what to change or what is wrong.
 */
#include "engine/navigation/NavMeshBaker.h"

#include <algorithm>
#include <memory>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/base/Error.h"

namespace engine::navigation {
namespace {

constexpr float kCellHeight = 0.05f;
constexpr int64_t kMaxCells = 16'000'000;
// Both region limits are areas counted in cells, not widths: 16 is a patch of 4 by 4, and 400 one
// of 20 by 20.
constexpr int kSmallestIslandCells = 16;
constexpr int kMergedRegionCells = 400;
constexpr float kOutlineErrorCells = 1.3f;
constexpr int kLongestEdgeCells = 60;
// Detour takes no more than 6 corners to a polygon, and refuses to build a tile from a mesh with
// more.
constexpr int kCornersPerPolygon = 6;
// Unlike the limits above, the sample spacing and the height error are in world units, so they
// don't shrink with the cell size.
constexpr float kHeightSampleSpacing = 1;
constexpr float kHeightError = 0.08f;
/// Sampling rounds every floor up, and the detail mesh adds one more cell.
constexpr float kHeightBias = 1.5f * kCellHeight;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, std::string_view problem) {
    if (!succeeded) throw Error(fmt::format("Cannot bake a navigation mesh: {}", problem));
}

// Starts inside out, so the first corner sets both ends. With no corners at all, `min` stays above
// `max`, which is how `FindFloors` recognises empty scenery.
struct Extent {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    void Include(const Scenery& piece) {
        for (const Vec3& corner : piece.corners) {
            min = glm::min(min, corner);
            max = glm::max(max, corner);
        }
    }
};

// Relies on triangles wound so that their normals point outwards: a point in front of one face is
// outside. A point exactly on a face counts as inside. This holds for convex pieces only.
bool Encloses(const Scenery& convex, Vec3 point) {
    for (size_t first = 0; first < convex.corners.size(); first += 3) {
        const Vec3* corner = &convex.corners[first];
        if (Dot(Cross(corner[1] - corner[0], corner[2] - corner[0]), point - corner[0]) > 0) return false;
    }
    return true;
}

/// Takes scenery through voxels, regions and outlines to polygons.
class Baker {
public:
    // Rounded against the agent both ways: a height of 1.83 needs 37 cells of headroom (36.6
    // rounded up), while a step of 0.42 climbs only 8 (8.4 rounded down).
    Baker(std::span<const Scenery> scenery, const BakeSettings& settings)
        : scenery_(scenery),
          settings_(settings),
          headroomCells_(CeilToInt(settings.agentHeight / kCellHeight)),
          stepCells_(FloorToInt(settings.stepHeight / kCellHeight)) {}

    std::string Run() {
        FindFloors();
        // Interiors are closed before `BuildPolygons` erodes the floor, so that the agent's radius
        // is kept from them too.
        for (const Scenery& piece : scenery_) {
            if (piece.convex) CloseInterior(piece);
        }
        BuildPolygons();
        return Serialize();
    }

private:
    void FindFloors() {
        Extent extent;
        for (const Scenery& piece : scenery_) extent.Include(piece);
        Require(extent.min.x <= extent.max.x, "there are no solid colliders without a rigid body under it");
        Require(settings_.cellSize > 0, "the cell size must be above 0");
        // Floors at round heights then fall in the middle of a cell, where rounding cannot split them.
        extent.min.y = (std::floor(extent.min.y / kCellHeight) - 0.5f) * kCellHeight;
        extent.max.y += settings_.agentHeight;

        int width = 0;
        int depth = 0;
        rcCalcGridSize(&extent.min.x, &extent.max.x, settings_.cellSize, &width, &depth);
        // Multiplied in 64 bits, since two large ints could overflow before the comparison. With
        // cells of 0.1, the limit is reached at 400 by 400 units.
        Require(int64_t{width} * depth <= kMaxCells,
                "the scenery is too wide; raise the cell size or leave distant parts out");
        Require((extent.max.y - extent.min.y) / kCellHeight < RC_SPAN_MAX_HEIGHT, "the scenery is too tall");

        rcHeightfield voxels;
        Require(rcCreateHeightfield(&context_, voxels, width, depth, &extent.min.x, &extent.max.x, settings_.cellSize,
                                    kCellHeight),
                "out of memory");
        for (const Scenery& piece : scenery_) Rasterize(piece, voxels);
        // This filter can make a low obstacle walkable again, so it runs before the two that take
        // floor away at ledges and under low ceilings; run later, it could undo their work.
        rcFilterLowHangingWalkableObstacles(&context_, stepCells_, voxels);
        rcFilterLedgeSpans(&context_, headroomCells_, stepCells_, voxels);
        rcFilterWalkableLowHeightSpans(&context_, headroomCells_, voxels);
        Require(rcBuildCompactHeightfield(&context_, headroomCells_, stepCells_, voxels, *floors_), "out of memory");
    }

    void Rasterize(const Scenery& piece, rcHeightfield& voxels) {
        const float steepestNormal = std::cos(settings_.maxSlope * kDegToRad);
        for (size_t first = 0; first < piece.corners.size(); first += 3) {
            const Vec3* corner = &piece.corners[first];
            // The y of a unit normal is the cosine of the slope: at a `maxSlope` of 45 it must
            // exceed about 0.707. Faces that look down have a negative y and fail. Triangles that
            // fail are still rasterized, because they block headroom and passage.
            const bool walkable = Normalized(Cross(corner[1] - corner[0], corner[2] - corner[0])).y > steepestNormal;
            rcRasterizeTriangle(&context_, &corner[0].x, &corner[1].x, &corner[2].x,
                                walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, voxels, stepCells_);
        }
    }

    /// Only surfaces are rasterized, which would leave an island of floor inside every house.
    void CloseInterior(const Scenery& piece) {
        Extent extent;
        extent.Include(piece);
        const Vec3 origin(floors_->bmin[0], floors_->bmin[1], floors_->bmin[2]);
        const Vec3 cellSize(floors_->cs, floors_->ch, floors_->cs);
        const glm::ivec3 first((extent.min - origin) / cellSize);
        const glm::ivec3 last((extent.max - origin) / cellSize);
        // The grid's size is rounded to whole cells, so a piece at its far edge can land one past
        // the end: 10 units at a cell size of 0.3 make 33 cells, yet 10 / 0.3 truncates to index
        // 33, and is held to 32.
        for (int z = first.z; z <= Min(last.z, floors_->height - 1); ++z) {
            for (int x = first.x; x <= Min(last.x, floors_->width - 1); ++x) {
                const rcCompactCell& cell = floors_->cells[x + z * floors_->width];
                for (unsigned floor = cell.index; floor < cell.index + cell.count; ++floor) {
                    // Tested a step's height above the floor, at the middle of the cell. The
                    // piece's own top thus stays walkable, as the point over it lies outside,
                    // while floor under its body is closed.
                    const Vec3 knee =
                        origin + Vec3(x + 0.5f, floors_->spans[floor].y + stepCells_, z + 0.5f) * cellSize;
                    if (Encloses(piece, knee)) floors_->areas[floor] = RC_NULL_AREA;
                }
            }
        }
    }

    void BuildPolygons() {
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        // Each call reads what the one before it made, and `&&` stops at the first failure. The
        // radius is rounded up to whole cells: 0.4 at a cell size of 0.3 erodes 2.
        const bool built =
            rcErodeWalkableArea(&context_, CeilToInt(settings_.agentRadius / settings_.cellSize), *floors_) &&
            rcBuildDistanceField(&context_, *floors_) &&
            rcBuildRegions(&context_, *floors_, 0, kSmallestIslandCells, kMergedRegionCells) &&
            rcBuildContours(&context_, *floors_, kOutlineErrorCells, kLongestEdgeCells, *outlines) &&
            rcBuildPolyMesh(&context_, *outlines, kCornersPerPolygon, *polygons_) &&
            rcBuildPolyMeshDetail(&context_, *polygons_, *floors_, kHeightSampleSpacing, kHeightError, *detail_);
        Require(built, "the scenery is too intricate; raise the cell size");
        // The steps above can all succeed and still leave nothing, such as when every floor is too
        // steep or narrower than the agent.
        Require(polygons_->npolys > 0, "nothing is walkable");
    }

    std::string Serialize() {
        // Recast leaves the flags at 0, and Detour's default query filter passes over polygons
        // without a flag.
        std::fill_n(polygons_->flags, polygons_->npolys, 1);
        for (int vertex = 0; vertex < detail_->nverts; ++vertex) detail_->verts[vertex * 3 + 1] -= kHeightBias;
        // The polygons' own corners lack the extra cell of the detail mesh, so their base drops by
        // 0.025 where the detail heights drop by 0.075.
        polygons_->bmin[1] -= kHeightBias - kCellHeight;

        dtNavMeshCreateParams parameters{};
        parameters.verts = polygons_->verts;
        parameters.vertCount = polygons_->nverts;
        parameters.polys = polygons_->polys;
        parameters.polyAreas = polygons_->areas;
        parameters.polyFlags = polygons_->flags;
        parameters.polyCount = polygons_->npolys;
        parameters.nvp = polygons_->nvp;
        parameters.detailMeshes = detail_->meshes;
        parameters.detailVerts = detail_->verts;
        parameters.detailVertsCount = detail_->nverts;
        parameters.detailTris = detail_->tris;
        parameters.detailTriCount = detail_->ntris;
        parameters.walkableHeight = settings_.agentHeight;
        parameters.walkableRadius = settings_.agentRadius;
        parameters.walkableClimb = settings_.stepHeight;
        rcVcopy(parameters.bmin, polygons_->bmin);
        rcVcopy(parameters.bmax, polygons_->bmax);
        parameters.cs = settings_.cellSize;
        parameters.ch = kCellHeight;
        parameters.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&parameters, &data, &size), "there are too many polygons; raise the cell size");
        // Detour allocated the buffer, so `dtFree` must release it; the owner does so after the
        // bytes are copied into the string, or if that copy throws.
        const Owned<void> owner(data, dtFree);
        return {data, data + size};
    }

    std::span<const Scenery> scenery_;
    BakeSettings settings_;
    int headroomCells_;
    int stepCells_;
    // False turns off Recast's logging and timers.
    rcContext context_{false};
    Owned<rcCompactHeightfield> floors_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::string Bake(std::span<const Scenery> scenery, const BakeSettings& settings) {
    return Baker(scenery, settings).Run();
}

}  // namespace engine::navigation
