/*
 * Gathers quads and other lists into one list of vertices and indices. A quad given by its centre
 * is worked out into corners and passed to the corner form. A transformed append copies first,
 * then alters only what it added.
 */
#include "engine/render/Vertex.h"

namespace engine {

void Triangles::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Triangles::AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, VertexColor color, const Rect& uv) {
    // Right (1, 0, 0) and up (0, 1, 0) give (0, 0, -1), and the length follows the extents.
    const Vec3 normal = Cross(halfUp, halfRight);
    const auto corner = [&](Vec2 share) {
        const Vec2 side = share * 2.0f - 1.0f;
        return Vertex{center + halfRight * side.x + halfUp * side.y, uv.Min() + uv.Size() * share, color, normal};
    };
    AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void Triangles::Append(const Triangles& other) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t index : other.indices) indices.push_back(first + index);
}

void Triangles::Append(const Triangles& other, const Mat4& transform) {
    const size_t firstVertex = vertices.size();
    const size_t firstIndex = indices.size();
    Append(other);
    // The inverse transpose keeps normals square to their surface under uneven scale, though not
    // at unit length.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vertex& vertex : std::span(vertices).subspan(firstVertex)) {
        vertex.position = transform * Vec4(vertex.position, 1);
        vertex.normal = normalTransform * vertex.normal;
    }
    if (!Mirrors(transform)) return;
    // Mirroring reverses the winding, so (0, 1, 2) becomes (1, 0, 2) to keep fronts clockwise.
    for (size_t i = firstIndex; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

void Triangles::Clear() {
    vertices.clear();
    indices.clear();
}

bool Mirrors(const Mat4& transform) { return glm::determinant(glm::mat3(transform)) < 0; }

}  // namespace engine
