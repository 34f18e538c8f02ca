#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Engine.h"

namespace engine {

/// A colour as vertices store it.
struct VertexColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    VertexColor() = default;
    VertexColor(const Color& color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}
    bool operator==(const VertexColor&) const = default;

    static uint8_t Byte(float share) { return static_cast<uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f); }
};

/// A corner of a triangle. Texture coordinates start at the bottom left.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    VertexColor color;
    Vec3 normal;
    /// 0 follows the renderer's entity, n the mesh's n-th bone.
    uint16_t bone = 0;
    /// 0 takes the scene's light, 255 shows at full brightness.
    uint16_t glow = 0;
};

/// Indexed triangles, whose fronts run clockwise.
struct Triangles {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// The corners go round the quad: bottom left, top left, top right, bottom right.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// A quad that reaches `halfRight` and `halfUp` to either side of its centre.
    void AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, VertexColor color, const Rect& uv = {0, 0, 1, 1});
    void Append(const Triangles& other);
    void Append(const Triangles& other, const Mat4& transform);
    void Clear();
};

/// Whether a transform turns triangles inside out.
bool Mirrors(const Mat4& transform);

}  // namespace engine
