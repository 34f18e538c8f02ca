/*
 * Turns a solid into coloured, textured triangles. Apply drops omitted faces, then roughens, then
 * measures bounds and smooth normals, because these must describe the final surface. The
 * irregularities come from Scatter, which hashes a seed and a place, so equal input gives an equal
 * model.
 */
#include "apps/pack/models/Finish.h"

namespace pack {

using namespace engine;

namespace {

// About 18 degrees around an omitted direction.
constexpr float kFacingCosine = 0.95f;
// Faces up to about 53 degrees from straight up take the top colour.
constexpr float kTopCosine = 0.6f;
/// Corners closer than one part in this many of a unit count as one.
constexpr float kWeldGrid = 1024;

using Face = std::vector<int>;

uint32_t Mix(uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7feb352d;
    bits = (bits ^ bits >> 15) * 0x846ca68b;
    return bits ^ bits >> 16;
}

// The grid cell of a place: 0.5 becomes 512. Corners are matched by cell instead of by index.
std::array<int, 3> Welded(Vec3 place) {
    return {RoundToInt(place.x * kWeldGrid), RoundToInt(place.y * kWeldGrid), RoundToInt(place.z * kWeldGrid)};
}

/// Zero for a face without area. Unlike `Normalized` it keeps the faces of tiny parts.
Vec3 Direction(Vec3 vector) { return vector == Vec3(0) ? vector : glm::normalize(vector); }

/// Once its corners have strayed a face is no longer flat, so each of its triangles becomes a facet.
void Roughen(Solid& solid, Vec3 amount, uint32_t seed) {
    std::vector<Face> facets;
    for (const Face& face : solid.faces) {
        for (const auto& triangle : solid.Triangulate(face)) facets.emplace_back(triangle.begin(), triangle.end());
    }
    // All faces are split before the first corner moves, while they are still flat.
    solid.faces = std::move(facets);
    // The shift depends on the place alone, so separate corners at one place move together and no
    // gap opens.
    for (Vec3& corner : solid.corners) corner += amount * Scatter(seed, corner);
}

std::map<std::array<int, 3>, Vec3> SummedNormals(const Solid& solid) {
    std::map<std::array<int, 3>, Vec3> sums;
    for (const Face& face : solid.faces) {
        for (int corner : face) sums[Welded(solid.corners[corner])] += solid.AreaNormal(face);
    }
    return sums;
}

/// Lays a texture once over each side of the shape's bounds.
Vec2 Project(Vec3 share, Vec3 normal) {
    const Vec3 weight = glm::abs(normal);
    if (weight.y >= Max(weight.x, weight.z)) return {share.x, share.z};
    if (weight.z >= weight.x) return {normal.z < 0 ? share.x : 1 - share.x, share.y};
    return {normal.x > 0 ? share.z : 1 - share.z, share.y};
}

}  // namespace

Vec3 Scatter(uint32_t seed, Vec3 place) {
    // Mix(0) is 0, so the added 1 keeps a zero seed and place from staying zero.
    for (int coordinate : Welded(place)) seed = Mix(seed + coordinate + 1);
    const auto next = [&seed] { return static_cast<float>((seed = Mix(seed + 1)) / 2147483648.0 - 1); };
    return {next(), next(), next()};
}

Triangles Finish::Apply(Solid solid, uint32_t seed) const {
    // Done before roughening, which would tilt facets away from the omitted direction.
    std::erase_if(solid.faces, [&](const Face& face) {
        const Vec3 normal = Direction(solid.AreaNormal(face));
        return std::ranges::any_of(omitted, [&](Vec3 side) { return Dot(side, normal) > kFacingCosine; });
    });
    if (rough != Vec3(0)) Roughen(solid, rough, seed);
    const Bounds bounds = solid.Extent();
    const auto smoothNormals = smooth ? SummedNormals(solid) : decltype(SummedNormals(solid))();

    Triangles triangles;
    for (const Face& face : solid.faces) {
        const Vec3 normal = Direction(solid.AreaNormal(face));
        // A new seed for each face: with shade 1, vary 0.2 and a scatter of 0.5 the face gets 1.1.
        const float brightness = shade * (1 + vary * Scatter(++seed).x);
        const auto vertexAt = [&](Vec3 corner) {
            // The lower limit avoids dividing by zero when the shape is flat along an axis.
            const Vec3 share = (corner - bounds.Min()) / glm::max(bounds.size, Vec3(1 / kWeldGrid));
            const Color paint = top && normal.y > kTopCosine ? *top : Lerp(bottom.value_or(color), color, share.y);
            return Vertex{.position = corner,
                          .uv = Project(share, normal),
                          .color = (paint * brightness).WithAlpha(paint.a),
                          .normal = smooth ? Direction(smoothNormals.at(Welded(corner))) : normal,
                          .glow = VertexColor::Byte(glow)};
        };
        // Vertices are shared within a face but not between faces, which differ in brightness and
        // texture: a four-cornered face gives 4 vertices and 6 indices.
        std::map<int, uint32_t> vertexOfCorner;
        for (const auto& triangle : solid.Triangulate(face)) {
            for (int corner : triangle) {
                const auto [entry, isNew] = vertexOfCorner.emplace(corner, triangles.vertices.size());
                if (isNew) triangles.vertices.push_back(vertexAt(solid.corners[corner]));
                triangles.indices.push_back(entry->second);
            }
        }
    }
    return triangles;
}

}  // namespace pack
