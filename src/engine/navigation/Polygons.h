#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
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

    std::vector<unsigned char> bytes_;
    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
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

private:
    void FindCorners();

    std::shared_ptr<const Polygons> polygons_;
    std::unique_ptr<dtPathCorridor> chain_;
    std::vector<Vec3> corners_;
};

}  // namespace engine::navigation
