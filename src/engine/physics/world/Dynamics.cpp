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

Solid SolidOf(const Proxy& proxy) {
    return {proxy.id, proxy.shape, proxy.pose, Max(proxy.collider->friction, 0), proxy.collider->bounciness};
}

}  // namespace

Dynamics& Dynamics::Instance() {
    static Dynamics dynamics;
    return dynamics;
}

void Dynamics::Add(Rigidbody& body) { members_.push_back({&body, body.id_}); }

void Dynamics::Step(float seconds) {
    const std::vector<Rigidbody*>& awake = Awake(seconds);
    motions_.clear();
    for (Rigidbody* body : awake) motions_.push_back(Accelerate(*body, seconds));
    Cast cast = AttachSolids();
    for (size_t place = 0; place < awake.size(); ++place) {
        if (moverOf_[place] == 0) Fly(*awake[place], motions_[place], seconds);
    }
    const std::vector<Solid> obstacles = FindObstacles(movers_, cast, seconds);
    RecordImpacts(solver_.Step(movers_, obstacles, seconds), cast, awake);
    for (size_t solid = 0; solid < movers_.size(); ++solid) {
        const Mover& mover = movers_[solid];
        motions_[moverPlaces_[solid]] = {mover.pose, mover.velocity, mover.angularVelocity, true};
    }
    for (size_t place = 0; place < awake.size(); ++place) Settle(*awake[place], motions_[place], seconds);
}

void Dynamics::DeliverCollisions() {
    for (const Impact& impact : std::exchange(impacts_, {})) {
        if (impact.told->IsRetired() || !impact.collision.other) continue;
        impact.told->Tell<ICollisionListener>(
            "a collision", [&](ICollisionListener& listener) { listener.OnCollisionEnter(impact.collision); });
    }
}

/// Parents come first, since placing one carries its children along.
const std::vector<Rigidbody*>& Dynamics::Awake(float seconds) {
    // Each depth is measured once, and the bodies are put in order by counting them at each depth, as depths are
    // few: shallower first, and in the order of the members at each. The members that have gone leave in the same
    // pass.
    ranked_.clear();
    size_t deepest = 0;
    size_t kept = 0;
    for (Member& member : members_) {
        Rigidbody* body = member.body.Get();
        if (!body || body->id_ != member.id) continue;
        if (&members_[kept] != &member) members_[kept] = std::move(member);
        ++kept;
        if (Sleeps(*body, seconds)) continue;
        const auto depth = static_cast<size_t>(body->entity->Depth());
        deepest = Max(deepest, depth);
        ranked_.emplace_back(depth, body);
    }
    members_.resize(kept);
    // Where the bodies of each depth begin.
    depthStarts_.assign(deepest + 2, 0);
    for (const auto& [depth, body] : ranked_) ++depthStarts_[depth + 1];
    for (size_t depth = 1; depth < depthStarts_.size(); ++depth) depthStarts_[depth] += depthStarts_[depth - 1];
    awake_.resize(ranked_.size());
    byId_.resize(ranked_.size());
    for (size_t member = 0; member < ranked_.size(); ++member) {
        const auto [depth, body] = ranked_[member];
        const size_t place = depthStarts_[depth]++;
        awake_[place] = body;
        // The members, and so the ranked, come in the order of their ids, which only ever grow.
        byId_[member] = {body->id_, place};
    }
    return awake_;
}

bool Dynamics::Sleeps(Rigidbody& body, float seconds) {
    const bool disturbed = body.velocity != Vec3() || body.angularVelocity != Vec3() || body.acceleration_ != Vec3() ||
                           body.angularAcceleration_ != Vec3();
    if (!disturbed && !body.useGravity) return true;
    body.sleepSeconds_ = disturbed || body.entity->Position() != body.restPosition_ ? 0 : body.sleepSeconds_ - seconds;
    return body.sleepSeconds_ > 0;
}

Dynamics::Motion Dynamics::Accelerate(Rigidbody& body, float seconds) {
    Motion motion{{body.entity->Position(), {}}};
    const Vec3 acceleration = std::exchange(body.acceleration_, {}) + (body.useGravity ? Physics::kGravity : Vec3());
    motion.velocity = (body.velocity + acceleration * seconds) * Clamp01(1 - body.drag * seconds) *
                      FreeAxes(body.locks_, Locks::PositionX);
    motion.angularVelocity = (body.angularVelocity + std::exchange(body.angularAcceleration_, {}) * seconds) *
                             Clamp01(1 - body.angularDrag * seconds) * FreeAxes(body.locks_, Locks::RotationX);
    return motion;
}

Dynamics::Cast Dynamics::AttachSolids() {
    movers_.clear();
    moverPlaces_.clear();
    moverOf_.assign(awake_.size(), 0);
    attached_.clear();
    Cast cast;
    if (awake_.empty()) return cast;
    for (const std::shared_ptr<Proxy>& proxy : ColliderIndex::Instance().Active()) {
        if (!proxy->isSimulated || !proxy->Refresh()) continue;
        const Id body = proxy->body->id_;
        const auto found = std::ranges::lower_bound(byId_, body, {}, &std::pair<Id, size_t>::first);
        if (found == byId_.end() || found->first != body) continue;
        // Wherever code has put the body since the last step, it did not fly there.
        proxy->sweepStart = proxy->pose.position;
        if (proxy->isTrigger) continue;
        moverOf_[found->second] = 1;
        attached_.emplace_back(found->second, proxy.get());
    }
    // The solver takes the movers in the order of the bodies, each with its solids in the order of the colliders.
    for (size_t place = 0; place < awake_.size(); ++place) {
        if (moverOf_[place] == 0) continue;
        const Rigidbody& body = *awake_[place];
        const Motion& motion = motions_[place];
        moverOf_[place] = movers_.size() + 1;
        moverPlaces_.push_back(place);
        Mover& mover = movers_.emplace_back();
        mover.id = body.id_;
        mover.pose = {motion.pose.position, glm::normalize(body.entity->Rotation())};
        mover.velocity = motion.velocity;
        mover.angularVelocity = motion.angularVelocity;
        mover.mass = Max(body.mass, kLeastMass);
        mover.freeMoves = FreeAxes(body.locks_, Locks::PositionX);
        mover.freeTurns = FreeAxes(body.locks_, Locks::RotationX);
        mover.jointedTo = body.jointedTo ? body.jointedTo->id_ : 0;
    }
    for (const auto& [place, proxy] : attached_) {
        Mover& mover = movers_[moverOf_[place] - 1];
        mover.solids.push_back(SolidOf(*proxy));
        mover.family = proxy->family.get();
        cast[proxy->id] = proxy;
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

void Dynamics::Fly(Rigidbody& body, Motion& motion, float seconds) {
    motion.pose.position += motion.velocity * seconds;
    const float degrees = Length(motion.angularVelocity) * seconds * kRadToDeg;
    if (degrees > 0) {
        motion.pose.rotation =
            glm::normalize(AngleAxis(degrees, motion.angularVelocity) * glm::normalize(body.entity->Rotation()));
        motion.turns = true;
    }
}

void Dynamics::Settle(Rigidbody& body, const Motion& motion, float seconds) {
    // Writing back an unchanged rotation would only round it again through the parent's.
    if (motion.turns) {
        body.entity->SetPose(motion.pose.position, motion.pose.rotation);
    } else {
        body.entity->SetPosition(motion.pose.position);
    }
    body.velocity = motion.velocity;
    body.angularVelocity = motion.angularVelocity;

    const bool held = !body.touching_.empty() || body.jointedTo;
    const auto slow = [&] { return Length(body.velocity) < kRestSpeed && Length(body.angularVelocity) < kRestSpin; };
    body.restSeconds_ = held && slow() ? body.restSeconds_ + seconds : 0;
    if (body.canSleep && body.IsResting()) {
        body.velocity = body.angularVelocity = {};
        body.restPosition_ = body.entity->Position();
        body.sleepSeconds_ = kNapSeconds;
    }
}

void Dynamics::RecordImpacts(std::span<const Pressure> pressures, const Cast& cast, std::span<Rigidbody* const> awake) {
    // Nothing pressing on anything, as when every body flies: each touches nothing now.
    if (pressures.empty()) {
        for (Rigidbody* body : awake) body->touching_.clear();
        return;
    }
    // By body id.
    std::vector<std::pair<Id, std::vector<Id>>> touchedBefore;
    touchedBefore.reserve(awake.size());
    for (Rigidbody* body : awake) touchedBefore.emplace_back(body->id_, std::exchange(body->touching_, {}));
    std::ranges::sort(touchedBefore, {}, &std::pair<Id, std::vector<Id>>::first);
    const auto before = [&](const Proxy& proxy) -> const std::vector<Id>* {
        if (!proxy.isSimulated) return nullptr;
        const auto found =
            std::ranges::lower_bound(touchedBefore, proxy.body->id_, {}, &std::pair<Id, std::vector<Id>>::first);
        return found != touchedBefore.end() && found->first == proxy.body->id_ ? &found->second : nullptr;
    };

    // Each moving body keeps its own account, and speaks for an obstacle too.
    const auto record = [&](Proxy& own, Proxy& other, Vec3 point, Vec3 normal) {
        const std::vector<Id>* touched = before(own);
        if (!touched || std::ranges::count(own.body->touching_, other.id) > 0) return;
        own.body->touching_.push_back(other.id);
        if (std::ranges::count(*touched, other.id) > 0) return;
        impacts_.push_back({own.Share(), {other.collider, point, normal}});
        if (!before(other)) impacts_.push_back({other.Share(), {own.collider, point, -normal}});
    };
    for (const Pressure& pressure : pressures) {
        record(*cast.at(pressure.first), *cast.at(pressure.second), pressure.point, pressure.normal);
        record(*cast.at(pressure.second), *cast.at(pressure.first), pressure.point, -pressure.normal);
    }
}

}  // namespace engine::physics
