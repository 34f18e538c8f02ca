/*
 * Keeps a Bullet world in step with the movers and obstacles handed to each call, and moves the
 * movers through it. Bodies and joints outlive a step, keyed by id, so a step first drops those no
 * longer described, then admits new ones and loads present poses and velocities. The simulation
 * runs in equal divisions, with contacts gathered after each, and the results are written back to
 * the movers. Joints refer to bodies and bodies are registered with the world, so removal runs
 * joints first, then bodies.
 */
#include "engine/physics/world/Solver.h"

#include <algorithm>
#include <map>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/world/Conversions.h"

namespace engine::physics {
namespace {

/// A step is divided so that nothing moves far enough in one go to sink halfway into a floor, which would
/// then push it out underneath. A dropped rifle is about the thinnest body there is.
constexpr float kLongestMove = 0.04f;
// Beyond 8 × 0.04 = 0.32 of travel in a step, the divisions stop multiplying and each one moves
// farther.
constexpr int kMaxDivisions = 8;
constexpr float kPressingGap = 0.005f;
constexpr float kJointSwing = 55 * kDegToRad;
constexpr float kJointTwist = 25 * kDegToRad;
/// Thin limbs would otherwise spin faster than their joints can hold them.
constexpr float kLeastJointedInertia = 0.03f;

/// What the library keeps for one mover or obstacle.
class Body : public btRigidBody {
public:
    explicit Body(const Solid& obstacle) : btRigidBody(0, nullptr, obstacle.shape->Geometry()), solids_{obstacle} {
        // Surfaces are multiplied together; this leaves the bounce to the mover.
        SetSurface(obstacle.friction, 1);
        setWorldTransform(ToBullet(obstacle.pose));
    }

    // The mass of 1 only keeps Bullet from treating the body as static until Load sets the real
    // one. The shape is attached later because compound_ does not exist yet while the base is
    // constructed.
    explicit Body(const Mover& mover) : btRigidBody(1, nullptr, nullptr), family(mover.family), solids_(mover.solids) {
        Vec3 center;
        for (const Solid& solid : solids_) center += solid.pose.position / static_cast<float>(solids_.size());
        const btTransform frame = ToBullet(Pose{center, mover.pose.rotation});
        // With the mover at x = 0 and its centre at x = 1, unrotated, this holds -1: Load places
        // the body at 0 + 1 = 1, and Store returns 1 - 1 = 0.
        origin_ = frame.inverseTimes(ToBullet(mover.pose));
        for (const Solid& solid : solids_) {
            compound_.addChildShape(frame.inverseTimes(ToBullet(solid.pose)), solid.shape->Geometry());
        }
        setCollisionShape(&compound_);
        // Velocities arrive from outside at every step, so Bullet must not put a slow body to
        // sleep and skip it.
        setActivationState(DISABLE_DEACTIVATION);
        SetSurface(solids_.front().friction, solids_.front().bounciness);
        Load(mover);
    }

    // Ids and shapes must match in the same order; otherwise Forget drops the body and Admit
    // builds another.
    bool IsMadeOf(std::span<const Solid> solids) const {
        return std::ranges::equal(solids_, solids,
                                  [](const Solid& a, const Solid& b) { return a.id == b.id && a.shape == b.shape; });
    }

    void Load(const Mover& mover) {
        btVector3 inertia(0, 0, 0);
        compound_.calculateLocalInertia(mover.mass, inertia);
        // A family member of mass 2 gets at least 0.06 about each axis.
        if (mover.family) inertia.setMax(ToBullet(Vec3(kLeastJointedInertia * mover.mass)));
        setMassProps(mover.mass, inertia);
        setLinearFactor(ToBullet(mover.freeMoves));
        setAngularFactor(ToBullet(mover.freeTurns));
        setLinearVelocity(ToBullet(mover.velocity));
        setAngularVelocity(ToBullet(mover.angularVelocity));
        // Comes after the mass, since Bullet works out the inertia in world axes here from the
        // local one set above.
        setCenterOfMassTransform(ToBullet(mover.pose) * origin_.inverse());
    }

    void Store(Mover& mover) const {
        mover.pose = FromBullet(getWorldTransform() * origin_);
        mover.velocity = FromBullet(getLinearVelocity());
        mover.angularVelocity = FromBullet(getAngularVelocity());
    }

    /// The present pose becomes the middle of the joint's range; it twists about the line from pivot to centre.
    std::unique_ptr<btTypedConstraint> HangFrom(Body& parent) {
        const Vec3 limb = Normalized(-FromBullet(origin_.getOrigin()));
        // Bullet's cone-twist joint twists about the x axis of its frame, so x is turned onto the
        // limb. A centre lying on the pivot gives no direction, and the frame stays unturned.
        const Quat alongLimb = limb == Vec3(0) ? Quat(1, 0, 0, 0) : FromTo({1, 0, 0}, limb);
        const btTransform pivot = origin_ * ToBullet(Pose{{}, alongLimb});
        // Measured from where both bodies stand now, so both must be loaded before they are
        // joined.
        const btTransform pivotInParent = parent.getWorldTransform().inverseTimes(getWorldTransform() * pivot);
        auto joint = std::make_unique<btConeTwistConstraint>(parent, *this, pivotInParent, pivot);
        joint->setLimit(kJointSwing, kJointSwing, kJointTwist);
        return joint;
    }

    // An obstacle has one solid, whatever part the contact names. For a mover of three solids,
    // part -1 gives the first and part 7 the last.
    Id SolidAt(int part) const {
        return solids_[isStaticObject() ? 0 : Clamp(part, 0, compound_.getNumChildShapes() - 1)].id;
    }

    const void* const family = nullptr;
    bool wanted = true;

private:
    /// The root makes the product of two frictions their geometric mean.
    void SetSurface(float friction, float bounciness) {
        // Frictions of 0.64 and 0.25 are stored as 0.8 and 0.5, whose product is 0.4.
        setFriction(std::sqrt(friction));
        setRestitution(bounciness);
    }

    std::vector<Solid> solids_;
    btCompoundShape compound_{false};
    /// The mover's pose as seen from its centre of mass.
    btTransform origin_ = btTransform::getIdentity();
};

// Replaces Bullet's own group and mask test. The casts rely on every object in the world being a
// Body.
struct FamilyFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto& a = *static_cast<const Body*>(first->m_clientObject);
        const auto& b = *static_cast<const Body*>(second->m_clientObject);
        return !(a.isStaticObject() && b.isStaticObject()) && (!a.family || a.family != b.family);
    }
};

// At speed 6 over 1/60, the move of 0.1 is 2.5 times the longest, so 3 divisions. No movers, or
// none moving, gives 1.
int Divisions(std::span<const Mover> movers, float seconds) {
    float fastest = 0;
    for (const Mover& mover : movers) fastest = Max(fastest, Length(mover.velocity));
    return Clamp(CeilToInt(fastest * seconds / kLongestMove), 1, kMaxDivisions);
}

}  // namespace

class Solver::World {
public:
    World() {
        world_.setGravity({0, 0, 0});
        world_.getPairCache()->setOverlapFilterCallback(&filter_);
    }

    // Wants nothing, so everything is unregistered while the world still exists; the maps are
    // destroyed before it.
    ~World() { Forget({}, {}); }

    std::vector<Pressure> Step(std::span<Mover> movers, std::span<const Solid> obstacles, float seconds) {
        Forget(movers, obstacles);
        for (const Solid& obstacle : obstacles) Admit(obstacle).setWorldTransform(ToBullet(obstacle.pose));
        for (const Mover& mover : movers) {
            Admit(mover).Load(mover);
            Join(mover);
        }

        std::vector<Pressure> pressures;
        const int divisions = Divisions(movers, seconds);
        for (int division = 0; division < divisions; ++division) {
            // With 0 as the most substeps, Bullet advances by exactly the time given instead of in
            // fixed ticks.
            world_.stepSimulation(seconds / divisions, 0);
            // Two solids that stay in contact can be reported once per division.
            CollectPressures(pressures);
        }
        for (Mover& mover : movers) bodies_.at(mover.id)->Store(mover);
        return pressures;
    }

private:
    /// Drops the bodies that are not among these, or have changed shape.
    void Forget(std::span<const Mover> movers, std::span<const Solid> obstacles) {
        for (auto& [id, body] : bodies_) body->wanted = false;
        const auto keep = [this](Id id, std::span<const Solid> solids) {
            if (const auto known = bodies_.find(id); known != bodies_.end())
                known->second->wanted = known->second->IsMadeOf(solids);
        };
        for (const Mover& mover : movers) keep(mover.id, mover.solids);
        for (const Solid& obstacle : obstacles) keep(obstacle.id, {&obstacle, 1});

        // Bullet joints hold references to both bodies, so a joint goes as soon as either is
        // unwanted, before that body is freed.
        std::erase_if(joints_, [this](const auto& entry) {
            btTypedConstraint& joint = *entry.second;
            if (static_cast<Body&>(joint.getRigidBodyA()).wanted && static_cast<Body&>(joint.getRigidBodyB()).wanted)
                return false;
            world_.removeConstraint(&joint);
            return true;
        });
        std::erase_if(bodies_, [this](const auto& entry) {
            if (!entry.second->wanted) world_.removeRigidBody(entry.second.get());
            return !entry.second->wanted;
        });
    }

    template <class Description>
    Body& Admit(const Description& description) {
        std::unique_ptr<Body>& body = bodies_[description.id];
        if (!body) {
            body = std::make_unique<Body>(description);
            world_.addRigidBody(body.get());
        }
        return *body;
    }

    void Join(const Mover& mover) {
        const auto parent = bodies_.find(mover.jointedTo);
        // A joint is made once and kept while both bodies stay, so later poses do not shift the
        // middle of its range.
        if (parent == bodies_.end() || joints_.contains(mover.id)) return;
        joints_[mover.id] = bodies_.at(mover.id)->HangFrom(*parent->second);
        world_.addConstraint(joints_[mover.id].get());
    }

    void CollectPressures(std::vector<Pressure>& pressures) {
        for (int pair = 0; pair < dispatcher_.getNumManifolds(); ++pair) {
            const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(pair);
            for (int index = 0; index < manifold.getNumContacts(); ++index) {
                const btManifoldPoint& contact = manifold.getContactPoint(index);
                // A gap of 0.01 counts if an impulse was applied, as when the bodies have just
                // bounced apart; a gap of 0.003 counts even without one.
                if (contact.getDistance() > kPressingGap && contact.getAppliedImpulse() <= 0) continue;
                pressures.push_back({static_cast<const Body*>(manifold.getBody0())->SolidAt(contact.m_index0),
                                     static_cast<const Body*>(manifold.getBody1())->SolidAt(contact.m_index1),
                                     FromBullet(contact.getPositionWorldOnB()), FromBullet(contact.m_normalWorldOnB)});
                // One contact speaks for the whole manifold.
                break;
            }
        }
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    FamilyFilter filter_;
    // Declared after the parts it points to, so that it is built after them and destroyed before
    // them.
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::map<Id, std::unique_ptr<Body>> bodies_;
    std::map<Id, std::unique_ptr<btTypedConstraint>> joints_;
};

Solver::Solver() = default;

Solver::~Solver() = default;

std::vector<Pressure> Solver::Step(std::span<Mover> movers, std::span<const Solid> obstacles, float seconds) {
    if (!world_) {
        // Nothing is built until there is a mover. Once the world exists, a step without movers
        // still runs, which drops the old ones.
        if (movers.empty()) return {};
        world_ = std::make_unique<World>();
    }
    return world_->Step(movers, obstacles, seconds);
}

}  // namespace engine::physics
