#pragma once

#include <deque>
#include <limits>
#include <span>

#include "engine/render/GeometryRenderer.h"

namespace engine {

/// Base of lines and trails: a strip that faces the camera, with its texture stretched along it.
class RibbonRenderer : public GeometryRenderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    void Describe(Fields& fields) override;

protected:
    void AddRibbon(std::vector<Vec3> points, const Viewpoint& viewpoint, Triangles& triangles) const;
};

/// A line through points.
class LineRenderer : public RibbonRenderer {
public:
    List<Vec3> positions;
    bool useWorldSpace = true;

    /// Lengthens the line if it has no such point yet.
    void SetPosition(int index, Vec3 position);

    void Build(const Viewpoint& viewpoint, Triangles& triangles) override;
    void Describe(Fields& fields) override;
};

/// The path that its entity took lately. It starts at the entity and ends at the oldest point.
class TrailRenderer : public RibbonRenderer {
public:
    /// How many seconds a point lasts.
    float time = 0.5f;
    float minVertexDistance = 0.1f;
    bool emitting = true;

private:
    // What each frame's late step reads of the points, kept beside the settings so that a trail that neither ages a
    // point out nor starts a new one reads none of the points' own memory.
    bool hasPoints_ = false;
    /// The newest point's place.
    Vec3 newest_{};
    /// When the point before the last was laid, after which the last may go: never while there are fewer than two.
    double nextToGo_ = kNever;

public:
    void Clear() {
        points_.clear();
        hasPoints_ = false;
        nextToGo_ = kNever;
    }
    /// Begins afresh where the entity is now, so that even its first move shows.
    void Restart() {
        Clear();
        Lay(entity->Position(), Time::Now());
    }

    void Build(const Viewpoint& viewpoint, Triangles& triangles) override;
    void Describe(Fields& fields) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Point {
        Vec3 position;
        double born;
    };
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    /// Adds a newest point.
    void Lay(Vec3 position, double born);

    std::deque<Point> points_;
};

}  // namespace engine
