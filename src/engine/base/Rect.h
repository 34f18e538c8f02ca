#pragma once

#include <optional>

#include "engine/base/Fields.h"
#include "engine/base/Vector.h"

namespace engine {

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2.0f; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    /// The lower edges are inside and the upper edges are not.
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    /// Has no area when the two are apart.
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// A half-line. Its direction has length 1.
struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};

    Ray() = default;
    Ray(Vec3 from, Vec3 along);

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box aligned with the axes.
struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 size{0, 0, 0};

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) / 2.0f, max - min}; }

    Vec3 Extents() const { return size / 2.0f; }
    Vec3 Min() const { return center - Extents(); }
    Vec3 Max() const { return center + Extents(); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Overlaps(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// How far along the ray the box begins: 0 from inside, nothing for a miss.
    std::optional<float> Raycast(const Ray& ray) const;
    /// Grows the box to hold the argument.
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);

    void Describe(Fields& fields) { FIELDS(center, size); }
    bool operator==(const Bounds&) const = default;
};

/// Written as [x, y, width, height].
DECLARE_CODEC(Rect);

}  // namespace engine
