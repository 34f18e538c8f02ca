#include "engine/navigation/Polygons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include "engine/base/Error.h"

namespace engine::navigation {
namespace {

constexpr int kMaxSearchNodes = 8192;
/// As many polygons as the library's move looks through in a step.
constexpr int kMaxVisited = 16;
/// The search measures between the middles of edges, so it may pick a detour; a clear line this long overrules it.
constexpr float kShortcutRange = 60;
/// A corner this near the walker, across, is where it stands.
constexpr float kOnTheWalker = 0.01f;
/// The farthest that corners are taken again without pulling them anew.
constexpr float kSteadyReach = 1;
/// How far across its heading a walker that goes straight for its corner may stray by rounding, and far more.
constexpr float kDrift = 1.0f / 8192;
/// More than the rounding of a walker's way along its heading, or of a move's parts, as worked out.
constexpr float kAlongRounding = 1e-5f;
/// More than the rounding of a heading and of a walker's way along and across it, as a share of what they multiply.
constexpr float kHeadingRounding = 1.0f / 8192;
/// More than the rounding of an area of three points, as a share of the products it subtracts.
constexpr float kAreaRounding = 1.0f / (1 << 20);
/// More than the rounding of a distance from the walker to a point or an edge, anywhere within kilometres of the
/// mesh's origin.
constexpr float kDistanceRounding = 1e-3f;
/// The nearness at which the library's own tests take two points as one, and a walker as standing on an edge.
constexpr float kSamePoint = 1.0f / 16384;
constexpr float kOnTheEdge = 0.001f;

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

    static_assert(kMaxVertices == DT_VERTS_PER_POLYGON);
    const dtNavMesh& mesh = *mesh_;
    const dtMeshTile* tile = mesh.getTile(0);
    if (!tile || !tile->header) throw Error("The navigation mesh is damaged");
    shapes_.resize(static_cast<size_t>(tile->header->polyCount));
    for (size_t index = 0; index < shapes_.size(); ++index) {
        const dtPoly& poly = tile->polys[index];
        Shape& shape = shapes_[index];
        shape.polygon = mesh.getPolyRefBase(tile) | static_cast<unsigned>(index);
        shape.count = poly.vertCount;
        for (int corner = 0; corner < shape.count; ++corner) {
            dtVcopy(&shape.vertices[corner].x, &tile->verts[poly.verts[corner] * 3]);
        }
        // Level where every vertex of the outline and of the detail lies at one height, so that every triangle of
        // the detail gives that height to the bit.
        shape.level = shape.vertices[0].y;
        const auto atLevel = [&](float height) { return std::memcmp(&height, &shape.level, sizeof(float)) == 0; };
        bool level = poly.getType() == DT_POLYTYPE_GROUND && tile->detailMeshes && !std::signbit(shape.level);
        for (int corner = 1; level && corner < shape.count; ++corner) level = atLevel(shape.vertices[corner].y);
        const dtPolyDetail& detail = tile->detailMeshes ? tile->detailMeshes[index] : dtPolyDetail{};
        for (unsigned vertex = 0; level && vertex < detail.vertCount; ++vertex) {
            level = atLevel(tile->detailVerts[(detail.vertBase + vertex) * 3 + 1]);
        }
        if (!level) shape.level = std::numeric_limits<float>::quiet_NaN();
    }
    // The library's tree bounds each polygon by its detail, in whole cells rounded down: a box two cells to each
    // side of a point, and a climb, two cells and a metre above and below it, holds every polygon that the point
    // stands over within a climb.
    const float cell = 1 / tile->header->bvQuantFactor;
    climb_ = tile->header->walkableClimb;
    nearby_ = tile->detailMeshes ? Vec3(2 * cell, climb_ + 1 + 2 * cell, 2 * cell) : Vec3(kInfinity);
    lent_ = std::make_unique<dtPathCorridor>();
    lent_->init(Corridor::kMaxPolygons);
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

const Polygons::Shape* Polygons::ShapeOf(unsigned polygon) const {
    const unsigned index = mesh_->decodePolyIdPoly(polygon);
    if (index >= shapes_.size() || shapes_[index].polygon != polygon) return nullptr;
    return &shapes_[index];
}

bool Polygons::Holds(unsigned polygon, Vec3 point, float& height) const {
    const Shape* shape = ShapeOf(polygon);
    if (!shape || !dtPointInPolygon(&point.x, &shape->vertices[0].x, shape->count)) return false;
    if (!std::isnan(shape->level)) {
        height = shape->level;
    } else {
        query_->getPolyHeight(polygon, &point.x, &height);
    }
    return true;
}

// The library takes the first polygon, in the order of its tree, of those nearest to the point; one that the point
// stands over, within a climb, counts as at no distance. Every such polygon lies in a small box round the point, so
// where a search of that box finds one, the first of them is the answer that the whole box would give, found among a
// handful of polygons rather than the hundreds of a wide reach.
std::optional<Spot> Polygons::Nearest(Vec3 point, float reach) const {
    Spot spot;
    if (const Vec3 near = glm::min(Vec3(reach), nearby_); near != Vec3(reach)) {
        bool over = false;
        query_->findNearestPoly(&point.x, &near.x, &kEverywhere, &spot.polygon, &spot.position.x, &over);
        if (spot.polygon != 0 && over && !(std::abs(point.y - spot.position.y) - climb_ > 0)) return spot;
    }
    return LibraryNearest(point, reach);
}

std::optional<Spot> Polygons::LibraryNearest(Vec3 point, float reach) const {
    const Vec3 extents(reach);
    Spot spot;
    query_->findNearestPoly(&point.x, &extents.x, &kEverywhere, &spot.polygon, &spot.position.x);
    if (spot.polygon == 0) return std::nullopt;
    return spot;
}

Corridor::Corridor(std::shared_ptr<const Polygons> polygons, const Spot& start)
    : mesh_(polygons.get()),
      position_(start.position),
      count_(1),
      target_(start.position),
      polygons_(std::move(polygons)) {
    path_[0] = start.polygon;
    ChainChanged();
}

Corridor::~Corridor() = default;

dtPathCorridor& Corridor::Lend() const {
    dtPathCorridor& library = *polygons_->lent_;
    library.reset(path_[0], &position_.x);
    library.setCorridor(&target_.x, path_.data(), count_);
    return library;
}

bool Corridor::LeadTo(const Spot& goal) {
    dtNavMeshQuery& query = *polygons_->query_;
    std::array<dtPolyRef, kMaxPolygons - 1> path{path_[0]};
    int count = 0;
    query.findPath(path[0], goal.polygon, &position_.x, &goal.position.x, &kEverywhere, path.data(), &count,
                   path.size());
    count = Max(count, 1);
    steadyReach_ = 0;
    reachAhead_ = 0;

    Vec3 end = goal.position;
    query.closestPointOnPoly(path[count - 1], &goal.position.x, &end.x, nullptr);
    target_ = end;
    std::copy_n(path.begin(), count, path_.begin());
    count_ = count;
    ChainChanged();
    // The library shortens the chain where a straight line runs through it.
    dtPathCorridor& library = Lend();
    const float range = Min(Length(Horizontal(end - position_)), kShortcutRange);
    library.optimizePathVisibility(&end.x, range, &query, &kEverywhere);
    count_ = library.getPathCount();
    std::copy_n(library.getPath(), count_, path_.begin());
    ChainChanged();
    FindCorners();
    return path[count - 1] == goal.polygon;
}

// The library's step: a move over the surface from the walker's polygon, the polygons it crossed joined to the front of
// the chain, and the height of the surface there. A walker mostly stays on its polygon, where the move looks no
// further and the chain stays as it is, and the height of a level polygon is known.
void Corridor::MoveTo(Vec3 point) {
    const Polygons& polygons = *mesh_;
    if (float height = position_.y; polygons.Holds(start_, point, height)) {
        position_ = {point.x, height, point.z};
        heldBy_ = start_;
        return FindCorners();
    }
    heldBy_ = 0;
    steadyReach_ = 0;
    reachAhead_ = 0;
    Vec3 reached;
    std::array<dtPolyRef, kMaxVisited> visited;
    int crossed = 0;
    if (dtStatusSucceed(polygons.query_->moveAlongSurface(start_, &position_.x, &point.x, &kEverywhere, &reached.x,
                                                          visited.data(), &crossed, kMaxVisited))) {
        count_ = dtMergeCorridorStartMoved(path_.data(), count_, kMaxPolygons, visited.data(), crossed);
        ChainChanged();
        float height = position_.y;
        polygons.query_->getPolyHeight(start_, &reached.x, &height);
        position_ = {reached.x, height, reached.z};
        // Where the next step's test would find it inside its new polygon, the corners are pulled from its own place
        // now, as they would be from the outline, and with the margins that let the steps after keep them.
        if (polygons.Holds(start_, position_, height)) heldBy_ = start_;
    }
    FindCorners();
}

void Corridor::SetCorners(std::span<const Vec3> corners) {
    std::ranges::copy(corners, corners_.begin());
    cornerCount_ = static_cast<int>(corners.size());
}

std::vector<Vec3> Corridor::LibraryCorners() const {
    std::array<Vec3, kMaxCorners> corners;
    std::array<unsigned char, kMaxCorners> flags;
    std::array<dtPolyRef, kMaxCorners> polygons;
    const int count = Lend().findCorners(&corners[0].x, flags.data(), polygons.data(), kMaxCorners,
                                         polygons_->query_.get(), &kEverywhere);
    return {corners.begin(), corners.begin() + count};
}

std::pair<Vec3, std::vector<unsigned>> Corridor::LibraryMove(Vec3 point) const {
    dtPathCorridor& library = Lend();
    library.movePosition(&point.x, polygons_->query_.get(), &kEverywhere);
    const float* position = library.getPos();
    return {{position[0], position[1], position[2]}, {library.getPath(), library.getPath() + library.getPathCount()}};
}

// Every walker finds its corners at every step, and most of that went on looking up the same edges of the mesh again.
// This is the library's funnel, step for step, over the remembered edges, and then the corridor's pruning of corners
// that lie on the walker or beyond a link off the mesh. A walker that has come less far than the steady reach, on the
// same chain to the same end, keeps the corners it has: every test of the funnel would come out as before. So does one
// that has kept to the line towards its first corner for less than the reach ahead.
void Corridor::FindCorners() {
    if (heldBy_ == start_ && (steadyReach_ > 0 || reachAhead_ > 0)) {
        // Rounded by less than a ten-millionth of a metre while it is shorter than a metre: far less than the drift.
        const Vec3 moved = position_ - pulledFrom_;
        const float across = std::abs(headingX_ * moved.z - headingZ_ * moved.x);
        const float along = std::abs(headingX_ * moved.x + headingZ_ * moved.z) + std::abs(moved.y);
        const bool steady = dtVlenSqr(&moved.x) < dtSqr(steadyReach_) || (across <= kDrift && along < reachAhead_) ||
                            (reachAhead_ > 0 && KeepsEveryTest(moved));
        if (steady && dtVdist2DSqr(&corners_[0].x, &position_.x) > dtSqr(kOnTheWalker)) return;
    }
    std::array<Vec3, kMaxCorners> corners;
    std::array<unsigned char, kMaxCorners> flags;
    int count = 0;
    int marginCount = 0;
    int firstTurn = -1;
    float steady = 0;
    steadyReach_ = 0;
    reachAhead_ = 0;
    const bool pulled = PullString(corners, flags, count, steady, margins_, marginCount, firstTurn);
    keptTurn_ = -1;
    if (!pulled) {
        SetCorners(LibraryCorners());
        return;
    }
    const float* position = &position_.x;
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
    SetCorners(std::span(corners).subspan(first, count - first));
    // Kept only where the corners are the pulled ones but for the walker's own place, and no link leaves the mesh.
    const auto offMesh = [](unsigned char flag) { return (flag & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0; };
    if (first == 1 && count > 1 && std::ranges::none_of(std::span(flags).first(count), offMesh)) {
        keptTurn_ = firstTurn;
        steadyReach_ = steady;
        pulledFrom_ = position_;
        if (heldBy_ == start_ && marginCount <= kMaxMargins) {
            const float toX = corners[1].x - position_.x;
            const float toZ = corners[1].z - position_.z;
            const float length = std::sqrt(toX * toX + toZ * toZ);
            headingX_ = toX / length;
            headingZ_ = toZ / length;
            marginCount_ = marginCount;
            reachAhead_ = ReachAhead(std::span(margins_).first(marginCount), headingX_, headingZ_);
        }
    }
}

// A move of the walker by `along` on the heading and `across` it changes the area of the walker and two points by the
// move's cross product with the line between them, which is no more than the heading's cross product with that line
// times `along` and their dot product times `across`; a distance changes by no more than the move itself. The way
// along and across, as worked out, is taken to be off by up to the drift across and a hundred-thousandth along.
float Corridor::ReachAhead(std::span<const Margin> margins, float headingX, float headingZ) const {
    float reach = kSteadyReach - 2 * kDrift - kAlongRounding;
    for (const Margin& each : margins) {
        float allowed = 0;
        if (each.apartX == 0 && each.apartZ == 0) {
            allowed = (each.margin - 2 * kDrift) * (1 - kHeadingRounding);
        } else {
            const float slack = kHeadingRounding * (std::abs(each.apartX) + std::abs(each.apartZ)) + each.rounding;
            const float alongRate = std::abs(headingX * each.apartZ - headingZ * each.apartX) + slack;
            const float acrossRate = std::abs(headingX * each.apartX + headingZ * each.apartZ) + slack;
            allowed = (each.margin - acrossRate * 2 * kDrift) / alongRate;
        }
        allowed -= kAlongRounding;
        if (!(allowed > 0)) return 0;
        reach = Min(reach, allowed);
    }
    return reach;
}

// As `ReachAhead` allows for a move along a heading, here for the move as it was made: an area changes by the move's
// cross product with the line between its two points, the rounding of the move's parts and of the area's own measure
// allowed for along with the heading's, and a distance by no more than the move's parts together. Only within the
// steady reach's bound, for which the rounding of the measures was weighed.
bool Corridor::KeepsEveryTest(Vec3 moved) const {
    if (!(dtVlenSqr(&moved.x) < dtSqr(kSteadyReach - 2 * kDrift - kAlongRounding))) return false;
    const float level = std::abs(moved.x) + std::abs(moved.z);
    const float whole = level + std::abs(moved.y);
    for (const Margin& each : std::span(margins_).first(static_cast<size_t>(marginCount_))) {
        float change = whole;
        if (each.apartX != 0 || each.apartZ != 0) {
            const float slack = kHeadingRounding * (std::abs(each.apartX) + std::abs(each.apartZ)) + each.rounding;
            change = std::abs(moved.x * each.apartZ - moved.z * each.apartX) + level * slack;
        }
        if (!(change * (1 + kHeadingRounding) + kAlongRounding < each.margin)) return false;
    }
    return true;
}

bool Corridor::PullString(std::span<Vec3> corners, std::span<unsigned char> flags, int& count, float& steady,
                          std::span<Margin> margins, int& marginCount, int& firstTurn) {
    const dtNavMeshQuery& query = *mesh_->query_;
    const dtPolyRef* path = path_.data();
    const int size = count_;
    const float* position = &position_.x;
    const float* target = &target_.x;
    count = 0;
    firstTurn = -1;
    if (size <= 0 || path[0] == 0) return false;

    // The walker's place, or the nearest on its polygon's outline where it stands outside; where the last step found
    // it inside, it is that place.
    Vec3 start = position_;
    if (heldBy_ != path[0] && dtStatusFailed(query.closestPointOnPolyBoundary(path[0], position, &start.x))) {
        return false;
    }
    // Until the funnel turns at its first corner, its tests measure from the walker; each of them comes out the same
    // for a walker that has moved less than its margin over how fast the measure changes with the walker's place
    // (the rounding of both measures taken off). The others do not depend on the walker at all.
    const bool watching = heldBy_ == path[0];
    steady = watching ? kSteadyReach : 0;
    marginCount = 0;
    const auto note = [&](const Margin& margin) {
        if (marginCount < static_cast<int>(margins.size())) margins[marginCount] = margin;
        ++marginCount;
    };
    // An area of the walker and two other points, which changes by at most the distance between those two for each
    // metre that the walker moves.
    const auto keepsSide = [&](const Vec3& b, const Vec3& c, float area) {
        // The area of a point and another twice over is nothing wherever the walker stands.
        if (b.x == c.x && b.z == c.z) return;
        const float abx = b.x - start.x, abz = b.z - start.z, acx = c.x - start.x, acz = c.z - start.z;
        const float products = std::abs(acx * abz) + std::abs(abx * acz);
        const float spread = std::abs(abx) + std::abs(abz) + std::abs(acx) + std::abs(acz);
        const float change = std::abs(b.x - c.x) + std::abs(b.z - c.z) + kAreaRounding * (spread + 2);
        const float margin = std::abs(area) - 2 * kAreaRounding * products;
        if (margin < steady * change) steady = margin > 0 ? Min(steady, margin / change) : 0;
        note({c.x - b.x, c.z - b.z, margin, kAreaRounding * (spread + 2)});
    };
    // A distance from the walker, which changes by at most as much as the walker moves.
    const auto keepsApart = [&](float squared, float limit) {
        const float bound = steady + limit + kDistanceRounding;
        if (squared < bound * bound) steady = Clamp(std::sqrt(squared) - limit - kDistanceRounding, 0.0f, steady);
        if (squared < dtSqr(kSteadyReach + limit + kDistanceRounding)) {
            note({0, 0, std::sqrt(squared) - limit - kDistanceRounding, 0});
        }
    };
    const Vec3 goal = target_;
    if (path[size - 1] != endPolygon_ || std::memcmp(&goal, &endTarget_, sizeof(Vec3)) != 0) {
        Vec3 end;
        if (dtStatusFailed(query.closestPointOnPolyBoundary(path[size - 1], target, &end.x))) return false;
        endPolygon_ = path[size - 1];
        endTarget_ = goal;
        endOnEdge_ = end;
    }
    const Vec3 end = endOnEdge_;

    const auto max = static_cast<int>(corners.size());
    // Whether the last corner, and the funnel's apex, are the walker's own place.
    bool lastIsStart = true;
    bool apexIsStart = true;
    // False once the list is full or has reached the end.
    const auto append = [&](const Vec3& point, unsigned char flag, bool isStart) {
        if (count > 0 && lastIsStart && !isStart && watching) {
            keepsApart(dtVdistSqr(&point.x, &start.x), kSamePoint);
        }
        if (count > 0 && dtVequal(&corners[count - 1].x, &point.x)) {
            flags[count - 1] = flag;
            return true;
        }
        corners[count] = point;
        flags[count] = flag;
        ++count;
        lastIsStart = isStart;
        return count < max && flag != DT_STRAIGHTPATH_END;
    };
    const auto flagOf = [](dtPolyRef polygon, unsigned char type) -> unsigned char {
        if (!polygon) return DT_STRAIGHTPATH_END;
        return type == DT_POLYTYPE_OFFMESH_CONNECTION ? DT_STRAIGHTPATH_OFFMESH_CONNECTION : 0;
    };

    if (!append(start, DT_STRAIGHTPATH_START, true)) return true;
    if (size > 1) {
        Vec3 apex = start;
        // The funnel's right and left sides, as they stand: where each reaches, at which step, into what, and whether
        // that is still the walker's own place.
        struct Side {
            Vec3 reach;
            int index = 0;
            unsigned char type = 0;
            dtPolyRef polygon = 0;
            bool atStart = true;
        };
        std::array<Side, 2> sides{{{apex, 0, 0, path[0]}, {apex, 0, 0, path[0]}}};
        // The left side's tests are the right side's mirrored, which turns the sign of each area.
        constexpr std::array<float, 2> kMirror = {-1, 1};
        for (int index = 0; index < size; ++index) {
            std::array<Vec3, 2> edge = {end, end};
            unsigned char toType = DT_POLYTYPE_GROUND;
            if (index + 1 < size) {
                const Polygons::Portal& portal = mesh_->PortalBetween(path[index], path[index + 1]);
                if (!portal.exists) return false;
                edge = {portal.right, portal.left};
                toType = portal.toType;
                // A walker that stands on the first edge has passed it.
                float along = 0;
                if (index == 0) {
                    const float onEdge = dtDistancePtSegSqr2D(&apex.x, &edge[1].x, &edge[0].x, along);
                    keepsApart(onEdge, kOnTheEdge);
                    if (onEdge < dtSqr(kOnTheEdge)) continue;
                }
            }
            const dtPolyRef next = index + 1 < size ? path[index + 1] : 0;
            for (size_t side = 0; side < 2; ++side) {
                Side& mine = sides[side];
                Side& other = sides[1 - side];
                const float mirror = kMirror[side];
                const bool measured = apexIsStart && watching;
                const float widening = mirror * dtTriArea2D(&apex.x, &mine.reach.x, &edge[side].x);
                if (measured && !mine.atStart) keepsSide(mine.reach, edge[side], widening);
                if (!(widening >= 0.0f)) continue;
                if (measured && !mine.atStart) keepsApart(dtVdistSqr(&apex.x, &mine.reach.x), kSamePoint);
                bool narrows = dtVequal(&apex.x, &mine.reach.x);
                if (!narrows) {
                    const float crossing = mirror * dtTriArea2D(&apex.x, &other.reach.x, &edge[side].x);
                    if (measured && !other.atStart) keepsSide(other.reach, edge[side], crossing);
                    narrows = crossing < 0.0f;
                }
                if (narrows) {
                    mine = {edge[side], index, toType, next, false};
                    continue;
                }
                // The other side is a corner: the funnel starts again from there.
                apex = other.reach;
                apexIsStart = apexIsStart && other.atStart;
                const int listed = count;
                if (!append(apex, flagOf(other.polygon, other.type), apexIsStart)) return true;
                // From the first corner past the walker on, the funnel reads only that corner, the edges after its
                // own and the end: where they are what the corners kept were pulled through, so is the rest.
                if (listed == 1 && count == 2) {
                    firstTurn = other.index;
                    if (firstTurn == keptTurn_ && std::memcmp(&corners[1], &corners_[0], sizeof(Vec3)) == 0) {
                        const int rest = cornerCount_ - 1;
                        std::copy_n(corners_.begin() + 1, rest, corners.begin() + 2);
                        std::fill_n(flags.begin() + 2, rest, 0);
                        count += rest;
                        return true;
                    }
                }
                mine.reach = other.reach = apex;
                mine.atStart = other.atStart = apexIsStart;
                mine.index = other.index;
                index = other.index;
                break;
            }
        }
    }
    append(end, DT_STRAIGHTPATH_END, false);
    return true;
}

}  // namespace engine::navigation
