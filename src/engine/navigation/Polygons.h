#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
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
    /// The library's own search of the whole box, which `Nearest` must equal.
    std::optional<Spot> LibraryNearest(Vec3 point, float reach) const;

private:
    friend class Corridor;

    static constexpr int kMaxVertices = 6;

    /// A polygon's outline, and the one height of all its surface where that is level.
    struct Shape {
        unsigned polygon = 0;
        int count = 0;
        std::array<Vec3, kMaxVertices> vertices;
        /// Not a number where the surface slopes or the polygon is a link off the mesh.
        float level = 0;
    };

    /// Whether the point lies over the polygon, by the test that the library's moves make, and then the height of the
    /// surface there in `height`, which keeps what it held where the library finds none.
    bool Holds(unsigned polygon, Vec3 point, float& height) const;
    const Shape* ShapeOf(unsigned polygon) const;

    /// The edge that leads from one polygon into the next, as seen walking from the first.
    struct Portal {
        Vec3 left;
        Vec3 right;
        unsigned char toType = 0;
        bool exists = false;
    };

    /// The mesh never changes, so each edge is looked up once, rather than at every step of every walker.
    const Portal& PortalBetween(unsigned from, unsigned to) const;

    /// The box that a search for the polygon under a point looks through first, and the climb that counts as under.
    Vec3 nearby_;
    float climb_ = 0;
    std::vector<unsigned char> bytes_;
    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
    mutable std::unordered_map<uint64_t, Portal> portals_;
    /// By the polygon's place in the mesh, which has one tile.
    std::vector<Shape> shapes_;
    /// The library's own corridor, lent to a walker for the library's answers: set up from the walker's state, used
    /// and left.
    std::unique_ptr<dtPathCorridor> lent_;
};

/// A walker's place on a mesh, and the chain of polygons from there to its goal. It keeps that state itself, moving and
/// pulling its corners as the navigation library's corridor does to the bit, and lends it to the library's corridor for
/// what it leaves to the library.
class alignas(64) Corridor {
public:
    Corridor(std::shared_ptr<const Polygons> polygons, const Spot& start);
    ~Corridor();

    Vec3 Position() const { return position_; }
    /// False when the goal is cut off; the corridor then ends as near to it as one can get.
    bool LeadTo(const Spot& goal);
    /// The turning points ahead, ending with the end of the corridor. Empty once there.
    std::span<const Vec3> Corners() const { return {corners_.data(), static_cast<size_t>(cornerCount_)}; }
    /// Walks straight towards a nearby point, sliding along walls.
    void MoveTo(Vec3 point);
    /// The turning points as the navigation library's own corridor finds them, which `Corners` must equal.
    std::vector<Vec3> LibraryCorners() const;
    /// Where the library's own corridor would stand after `MoveTo(point)`, and its chain then, which a step must equal.
    std::pair<Vec3, std::vector<unsigned>> LibraryMove(Vec3 point) const;
    /// The polygons from the walker's own to the last.
    std::span<const unsigned> Chain() const { return {path_.data(), static_cast<size_t>(count_)}; }

    /// As many polygons as a corridor holds.
    static constexpr int kMaxPolygons = 512;
    /// As many corners as a corridor gives.
    static constexpr int kMaxCorners = 64;

private:
    /// The library's corridor, holding this one's state.
    dtPathCorridor& Lend() const;
    /// After the chain changed: `start_` follows its first polygon, and the corners kept were pulled through another.
    void ChainChanged() {
        start_ = path_[0];
        keptTurn_ = -1;
    }
    void FindCorners();
    /// A test of the funnel that measures from the walker: an area of the walker with two points `apart` across, or
    /// (with `apart` zero) a distance from it, and how far it lies from turning out otherwise.
    struct Margin {
        float apartX;
        float apartZ;
        float margin;
        /// How much the rounding of an area may change for each metre that the walker moves.
        float rounding;
    };
    static constexpr int kMaxMargins = 48;
    /// Pulls the string through the corridor's edges as the library does, with the edges that the mesh remembers.
    /// False, with nothing found, where an edge is missing, which the library answers in a way of its own.
    /// `steady` is how far the walker may move, on this chain, before the corners could come out otherwise; each test
    /// that measures from the walker joins `margins`, while there is room. `firstTurn` is the step of the chain at
    /// which the funnel turned at the first corner past the walker, or -1.
    bool PullString(std::span<Vec3> corners, std::span<unsigned char> flags, int& count, float& steady,
                    std::span<Margin> margins, int& marginCount, int& firstTurn);
    /// How far a walker may go towards its first corner, straying from the line by no more than a drift, before the
    /// corners could come out otherwise.
    float ReachAhead(std::span<const Margin> margins, float headingX, float headingZ) const;
    /// Whether the corners would come out the same after the walker has moved by `moved` from where they were pulled,
    /// by the margins kept from that pull.
    bool KeepsEveryTest(Vec3 moved) const;
    void SetCorners(std::span<const Vec3> corners);

    // A step reads the first line of the corridor and the line of its first corners, and the rest only as it pulls the
    // corners afresh or leaves its polygon.

    /// Held by `polygons_`.
    const Polygons* mesh_;
    Vec3 position_;
    /// The polygon that holds the position by the library's test, where the last step showed it; else 0.
    unsigned heldBy_ = 0;
    /// The first polygon of the chain, the walker's own.
    unsigned start_ = 0;
    int count_ = 0;
    int cornerCount_ = 0;
    /// How far from where the corners were pulled they stay the same on this chain; 0 where they must be pulled at
    /// the next step.
    float steadyReach_ = 0;
    /// A walker heads straight for its first corner but where it gives way, so tests that lie along that line (the
    /// corners ahead of it in a row) change far more slowly than in the worst direction: along that heading from where
    /// the corners were pulled they stay the same this far.
    float headingX_ = 0;
    float headingZ_ = 0;
    float reachAhead_ = 0;
    Vec3 pulledFrom_;
    std::array<Vec3, kMaxCorners> corners_;
    /// The chain itself.
    std::array<unsigned, kMaxPolygons> path_;
    Vec3 target_;
    /// Where the corners are the walker's place and then those pulled on this chain to this end, with none beyond a
    /// link off the mesh: the step of the chain at which the funnel turned at the first of them; else -1.
    int keptTurn_ = -1;
    /// The point nearest the target on the last polygon's edges, for that target and polygon.
    unsigned endPolygon_ = 0;
    Vec3 endTarget_;
    Vec3 endOnEdge_;
    std::shared_ptr<const Polygons> polygons_;
    /// The tests that measured from the walker in the pull of the corners kept, all of them where the reach ahead is
    /// more than nothing; read only by a step that strays from both reaches.
    int marginCount_ = 0;
    std::array<Margin, kMaxMargins> margins_;
};

}  // namespace engine::navigation
