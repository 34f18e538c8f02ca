#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace engine {

class Mesh;
class Rigidbody;
namespace physics {
class Cluster;
class Proxy;
class Shape;
}  // namespace physics

/// A volume that follows its entity's position, rotation and scale. Queries find it, bodies bump into it unless it is a
/// trigger, and components hear of both through Listeners.h.
class Collider : public Component {
public:
    float friction = 0.6f;
    float bounciness = 0;

    void Describe(Fields& fields) override { FIELDS(center_, isTrigger_, friction, bounciness); }

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { Change(isTrigger_, isTrigger); }
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center) { Change(center_, center); }

    /// The nearest enabled rigid body on this entity or above it.
    Ref<Rigidbody> Body() const;
    /// In world space; empty while the collider is not running.
    Bounds WorldBounds() const;
    /// Triangles that enclose it, three corners each, in the entity's space.
    virtual std::vector<Vec3> Outline() const = 0;
    virtual bool IsConvex() const { return true; }

protected:
    template <class T>
    void Change(T& field, T value) {
        field = std::move(value);
        Reshape();
    }

private:
    friend class physics::Proxy;

    void OnEnable() override;
    void OnDisable() override;
    void Reshape();

    /// Null when there is nothing to collide with.
    virtual std::shared_ptr<const physics::Shape> BuildShape(Vec3 scale) const = 0;
    virtual Quat ShapeRotation() const { return {}; }

    Vec3 center_;
    bool isTrigger_ = false;
    std::shared_ptr<physics::Proxy> proxy_;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size) { Change(size_, size); }
    std::vector<Vec3> Outline() const override;

private:
    std::shared_ptr<const physics::Shape> BuildShape(Vec3 scale) const override;

    Vec3 size_{1};
};

/// Stays round: it takes the largest of its entity's scales.
class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    std::vector<Vec3> Outline() const override;

private:
    std::shared_ptr<const physics::Shape> BuildShape(Vec3 scale) const override;

    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    NESTED_ENUM(Axis, X, Y, Z);

    void Describe(Fields& fields) override;

    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    /// From tip to tip.
    float Height() const { return height_; }
    void SetHeight(float height) { Change(height_, height); }
    Axis Direction() const { return direction_; }
    void SetDirection(Axis direction) { Change(direction_, direction); }
    std::vector<Vec3> Outline() const override;

private:
    std::shared_ptr<const physics::Shape> BuildShape(Vec3 scale) const override;
    Quat ShapeRotation() const override;
    Vec3 Along() const;

    float radius_ = 0.5f;
    float height_ = 2;
    Axis direction_ = Axis::Y;
};

/// The triangles of a mesh, which rays meet from the front only, or their convex hull. Bodies that move need the hull.
class MeshCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    const Ref<Mesh>& GetMesh() const { return mesh_; }
    /// Set it again after changing its vertices.
    void SetMesh(Ref<Mesh> mesh) { Change(mesh_, std::move(mesh)); }
    bool IsConvex() const override { return convex_; }
    void SetConvex(bool convex) { Change(convex_, convex); }
    std::vector<Vec3> Outline() const override;

private:
    std::shared_ptr<const physics::Shape> BuildShape(Vec3 scale) const override;

    Ref<Mesh> mesh_;
    bool convex_ = false;
};

/// Put on the root of a character. The colliders below it raise no events among themselves, and are only brought up to
/// date when something comes within their reach, however their bones turn.
class ColliderGroup : public Component {
public:
    /// How far animation may shift bones (rather than turn them) without their colliders being missed.
    float slack = 1.5f;

    void Describe(Fields& fields) override { FIELDS(slack); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::Proxy;

    std::shared_ptr<physics::Cluster> cluster_;
};

}  // namespace engine
