#include "engine/physics/world/Dynamics.h"

#include "engine/physics/Physics.h"
#include "engine/physics/world/ColliderIndex.h"

namespace engine::physics {
namespace {

constexpr float kRestSpeed = 0.15f;
constexpr float kRestSpin = 0.6f;
/// A resting body is stepped this seldom, which is how it notices that its support has gone.
constexpr float kNapSeconds = 0.3f;
/// Obstacles are gathered a little beyond a body's path, since a collision may deflect it.
constexpr float kObstacleMargin = 0.5f;
constexpr float kLeastMass = 0.001f;

Vec3 FreeAxes(Locks locks, Locks x) {
    const int bits = static_cast<int>(locks) / static_cast<int>(x);
    return {(bits & 1) == 0, (bits & 2) == 0, (bits & 4) == 0};
}

int Depth(Ref<Entity> entity) {
    int depth = 0;
    while ((entity = entity->Parent())) ++depth;
    return depth;
}

Solid SolidOf(const Proxy& proxy) {
    return {proxy.id, proxy.shape, proxy.pose, Max(proxy.collider->friction, 0), proxy.collider->bounciness};
}

void Fly(Mover& mover, float seconds) {
    mover.pose.position += mover.velocity * seconds;
    const float degrees = Length(mover.angularVelocity) * seconds * kRadToDeg;
    if (degrees > 0)
        mover.pose.rotation = glm::normalize(AngleAxis(degrees, mover.angularVelocity) * mover.pose.rotation);
}

}  // namespace

Dynamics& Dynamics::Instance() {
    static Dynamics dynamics;
    return dynamics;
}

void Dynamics::Add(Rigidbody& body) { members_.push_back({&body, body.id_}); }

void Dynamics::Step(float seconds) {
    const std::vector<Rigidbody*> awake = Awake(seconds);
    std::map<Id, Mover> movers;
    for (Rigidbody* body : awake) movers[body->id_] = Accelerate(*body, seconds);
    Cast cast = AttachSolids(movers);

    std::vector<Mover> solidMovers;
    for (const Rigidbody* body : awake) {
        Mover& mover = movers[body->id_];
        if (mover.solids.empty()) {
            Fly(mover, seconds);
        } else {
            solidMovers.push_back(std::move(mover));
        }
    }
    const std::vector<Solid> obstacles = FindObstacles(solidMovers, cast, seconds);
    RecordImpacts(solver_.Step(solidMovers, obstacles, seconds), cast, awake);

    for (Mover& mover : solidMovers) movers[mover.id] = std::move(mover);
    for (Rigidbody* body : awake) Settle(*body, movers[body->id_], seconds);
}

void Dynamics::DeliverCollisions() {
    for (const Impact& impact : std::exchange(impacts_, {})) {
        if (impact.told->IsRetired() || !impact.collision.other) continue;
        impact.told->Tell<ICollisionListener>(
            "a collision", [&](ICollisionListener& listener) { listener.OnCollisionEnter(impact.collision); });
    }
}

/// Parents come first, since placing one carries its children along.
std::vector<Rigidbody*> Dynamics::Awake(float seconds) {
    std::erase_if(members_, [](const Member& member) { return !member.body || member.body->id_ != member.id; });
    std::vector<Rigidbody*> awake;
    for (const Member& member : members_) {
        if (!Sleeps(*member.body, seconds)) awake.push_back(member.body.Get());
    }
    std::ranges::stable_sort(awake, {}, [](const Rigidbody* body) { return Depth(body->entity); });
    return awake;
}

bool Dynamics::Sleeps(Rigidbody& body, float seconds) {
    const bool disturbed = body.velocity != Vec3() || body.angularVelocity != Vec3() || body.acceleration_ != Vec3() ||
                           body.angularAcceleration_ != Vec3();
    if (!disturbed && !body.useGravity) return true;
    body.sleepSeconds_ = disturbed || body.entity->Position() != body.restPosition_ ? 0 : body.sleepSeconds_ - seconds;
    return body.sleepSeconds_ > 0;
}

Mover Dynamics::Accelerate(Rigidbody& body, float seconds) {
    Mover mover{body.id_, {body.entity->Position(), glm::normalize(body.entity->Rotation())}};
    mover.mass = Max(body.mass, kLeastMass);
    mover.freeMoves = FreeAxes(body.locks_, Locks::PositionX);
    mover.freeTurns = FreeAxes(body.locks_, Locks::RotationX);
    mover.jointedTo = body.jointedTo ? body.jointedTo->id_ : 0;

    const Vec3 acceleration = std::exchange(body.acceleration_, {}) + (body.useGravity ? Physics::kGravity : Vec3());
    mover.velocity = (body.velocity + acceleration * seconds) * Clamp01(1 - body.drag * seconds) * mover.freeMoves;
    mover.angularVelocity = (body.angularVelocity + std::exchange(body.angularAcceleration_, {}) * seconds) *
                            Clamp01(1 - body.angularDrag * seconds) * mover.freeTurns;
    return mover;
}

Dynamics::Cast Dynamics::AttachSolids(std::map<Id, Mover>& movers) {
    Cast cast;
    if (movers.empty()) return cast;
    for (const std::shared_ptr<Proxy>& proxy : ColliderIndex::Instance().Active()) {
        if (!proxy->isSimulated || !proxy->Refresh()) continue;
        const auto mover = movers.find(proxy->body->id_);
        if (mover == movers.end()) continue;
        // Wherever code has put the body since the last step, it did not fly there.
        proxy->sweepStart = proxy->pose.position;
        if (proxy->isTrigger) continue;
        mover->second.solids.push_back(SolidOf(*proxy));
        mover->second.family = proxy->family.get();
        cast[proxy->id] = proxy.get();
    }
    return cast;
}

std::vector<Solid> Dynamics::FindObstacles(std::span<const Mover> movers, Cast& cast, float seconds) {
    std::vector<Solid> obstacles;
    for (const Mover& mover : movers) {
        for (const Solid& solid : mover.solids) {
            const Proxy& own = *cast[solid.id];
            const SweptBox path{own.bounds.center, own.bounds.extents + kObstacleMargin, mover.velocity * seconds};
            for (Proxy* other : ColliderIndex::Instance().Near(path, LayerMask::All())) {
                if (other->isTrigger || own.IsRelatedTo(*other) || !cast.emplace(other->id, other).second) continue;
                obstacles.push_back(SolidOf(*other));
                // A sleeper that is about to be hit joins in from the next step.
                if (other->isSimulated && !own.body->IsResting())
                    other->body->sleepSeconds_ = other->body->restSeconds_ = 0;
            }
        }
    }
    return obstacles;
}

void Dynamics::Settle(Rigidbody& body, const Mover& mover, float seconds) {
    body.entity->SetPose(mover.pose.position, mover.pose.rotation);
    body.velocity = mover.velocity;
    body.angularVelocity = mover.angularVelocity;

    const bool held = !body.touching_.empty() || body.jointedTo;
    const bool slow = Length(body.velocity) < kRestSpeed && Length(body.angularVelocity) < kRestSpin;
    body.restSeconds_ = held && slow ? body.restSeconds_ + seconds : 0;
    if (body.canSleep && body.IsResting()) {
        body.velocity = body.angularVelocity = {};
        body.restPosition_ = body.entity->Position();
        body.sleepSeconds_ = kNapSeconds;
    }
}

void Dynamics::RecordImpacts(std::span<const Pressure> pressures, const Cast& cast, std::span<Rigidbody* const> awake) {
    std::map<Id, std::vector<Id>> touchedBefore;
    for (Rigidbody* body : awake) touchedBefore[body->id_] = std::exchange(body->touching_, {});
    const auto isAwake = [&](const Proxy& proxy) {
        return proxy.isSimulated && touchedBefore.contains(proxy.body->id_);
    };

    // Each moving body keeps its own account, and speaks for an obstacle too.
    const auto record = [&](Proxy& own, Proxy& other, Vec3 point, Vec3 normal) {
        if (!isAwake(own) || std::ranges::count(own.body->touching_, other.id) > 0) return;
        own.body->touching_.push_back(other.id);
        if (std::ranges::count(touchedBefore[own.body->id_], other.id) > 0) return;
        impacts_.push_back({own.Share(), {other.collider, point, normal}});
        if (!isAwake(other)) impacts_.push_back({other.Share(), {own.collider, point, -normal}});
    };
    for (const Pressure& pressure : pressures) {
        record(*cast.at(pressure.first), *cast.at(pressure.second), pressure.point, pressure.normal);
        record(*cast.at(pressure.second), *cast.at(pressure.first), pressure.point, -pressure.normal);
    }
}

}  // namespace engine::physics
