#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtPathCorridor;

namespace engine::navigation {

/// A point on the mesh, with the polygon that holds it.
struct Spot {
    unsigned polygon = 0;
    Vec3 position;
};

/// A baked navigation mesh, in the space it was baked in.
class Polygons {
public:
    /// Throws when the bytes are not a baked mesh.
    explicit Polygons(std::string_view baked);
    ~Polygons();

    /// Searches the box that reaches `reach` to every side.
    std::optional<Spot> Nearest(Vec3 point, float reach) const;

private:
    friend class Corridor;

    /// The edge that leads from one polygon into the next, as seen walking from the first.
    struct Portal {
        Vec3 left;
        Vec3 right;
        unsigned char toType = 0;
        bool exists = false;
    };

    /// The mesh never changes, so each edge is looked up once, rather than at every step of every walker.
    const Portal& PortalBetween(unsigned from, unsigned to) const;

    std::vector<unsigned char> bytes_;
    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
    mutable std::unordered_map<uint64_t, Portal> portals_;
};

/// A walker's place on a mesh, and the chain of polygons from there to its goal.
class Corridor {
public:
    Corridor(std::shared_ptr<const Polygons> polygons, const Spot& start);
    ~Corridor();

    Vec3 Position() const;
    /// False when the goal is cut off; the corridor then ends as near to it as one can get.
    bool LeadTo(const Spot& goal);
    /// The turning points ahead, ending with the end of the corridor. Empty once there.
    std::span<const Vec3> Corners() const { return corners_; }
    /// Walks straight towards a nearby point, sliding along walls.
    void MoveTo(Vec3 point);
    /// The turning points as the navigation library's own corridor finds them, which `Corners` must equal.
    std::vector<Vec3> LibraryCorners() const;

private:
    void FindCorners();
    /// Pulls the string through the corridor's edges as the library does, with the edges that the mesh remembers.
    /// False, with nothing found, where an edge is missing, which the library answers in a way of its own.
    bool PullString(std::span<Vec3> corners, std::span<unsigned char> flags, int& count);

    std::shared_ptr<const Polygons> polygons_;
    std::unique_ptr<dtPathCorridor> chain_;
    std::vector<Vec3> corners_;
    /// The point nearest the target on the last polygon's edges, for that target and polygon.
    unsigned endPolygon_ = 0;
    Vec3 endTarget_;
    Vec3 endOnEdge_;
};

}  // namespace engine::navigation
