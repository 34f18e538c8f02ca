#include "engine/animation/particles/ParticleSystem.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "engine/base/SplitMix.h"

namespace engine {
namespace {

// The enabled systems, in the order they were enabled. Each knows its place, so that the effects of a volley, shown and
// hidden by the hundred, join and leave without a search; a leaver leaves a gap, closed once gaps are half the list.
std::vector<Ref<ParticleSystem>> runningSystems;
/// Beside each place, the system there while it plays, and null otherwise: the phase reads only this list, eight
/// bytes a place, and passes those that do not play without reading them.
std::vector<ParticleSystem*> playingSystems;
size_t runningGaps = 0;
/// The series that effects draw on, the one a `RandomStream` of seed 1 gives, drawn in place: a horde's effects take
/// thousands of numbers every frame.
uint64_t chance = 1;

float Chance(uint64_t& series, float bottom, float top) { return splitmix::Range(series, bottom, top); }

float Draw(uint64_t& series, FloatRange range) { return Chance(series, range.min, range.max); }

/// A direction at most `degrees` from up, each as likely as any other.
Vec3 WithinCone(uint64_t& series, float degrees) {
    const float height = Chance(series, std::cos(degrees * kDegToRad), 1.0f);
    const float reach = std::sqrt(Max(0, 1 - height * height));
    const float turn = Chance(series, 0.0f, 2 * kPi);
    return {reach * std::cos(turn), height, reach * std::sin(turn)};
}

/// How many numbers a launch from `shape` draws after the angle.
constexpr uint64_t LaunchDraws(EmitterShape shape) { return shape == EmitterShape::Circle ? 2 : 4; }

/// The draws of the series from one state to another: the step is odd, so it has an inverse modulo 2^64.
constexpr uint64_t kInverseStep = [] {
    uint64_t inverse = splitmix::kStep;
    for (int round = 0; round < 5; ++round) inverse *= 2 - splitmix::kStep * inverse;
    return inverse;
}();
static_assert(splitmix::kStep * kInverseStep == 1);

/// Visits the systems of a tree, hidden or not, each entity before those below it, until a visit returns true.
template <class Visit>
bool AnyInTree(Entity& entity, const Visit& visit) {
    for (const Ref<Component>& component : entity.Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.Get()); system && visit(*system)) return true;
    }
    for (const Ref<Entity>& child : entity.Children()) {
        if (AnyInTree(*child, visit)) return true;
    }
    return false;
}

/// Visits `system`, and with the children the other systems of its entity and below it. Walked in place, since
/// effects ask this of themselves every frame; no visit changes the tree.
template <class Visit>
bool AnyOfFamily(ParticleSystem& system, Children children, const Visit& visit) {
    if (children == Children::Skip || !system.entity) return visit(system);
    return AnyInTree(*system.entity, visit);
}

template <class Visit>
void ForFamily(ParticleSystem& system, Children children, const Visit& visit) {
    AnyOfFamily(system, children, [&](ParticleSystem& each) {
        visit(each);
        return false;
    });
}

}  // namespace

REGISTER_CLASS(ParticleSystem);
FRAME_SYSTEM(Phase::Particles, ParticleSystem::AdvanceAll);

Json Codec<FloatRange>::Write(const FloatRange& value) { return Json::Array({value.min, value.max}); }

FloatRange Codec<FloatRange>::Read(const Json& json) {
    const Vec2 limits = Codec<Vec2>::Read(json);
    return {limits.x, limits.y};
}

void ParticleSystem::Describe(Fields& fields) {
    GeometryRenderer::Describe(fields);
    FIELDS(duration, loop, delay, burst, rate, maxParticles, playOnEnable, unscaledTime, simulationSpeed);
    FIELDS(shape, radius, angle, box, direction, worldSpace);
    FIELDS(lifetime, speed, size, spin, gravity, drag);
    FIELDS(look, flat, stretch, colors, color, sizeOverLife, alphaOverLife, blend);
}

void ParticleSystem::OnEnable() {
    GeometryRenderer::OnEnable();
    runningSlot_ = runningSystems.size();
    runningSystems.emplace_back(this);
    playingSystems.push_back(nullptr);
    if (playOnEnable) Play(Children::Skip);
    NotePlaying();
}

void ParticleSystem::OnDisable() {
    GeometryRenderer::OnDisable();
    StopWatchingMoves();
    runningSystems[runningSlot_] = nullptr;
    playingSystems[runningSlot_] = nullptr;
    ++runningGaps;
    emitting_ = paused_ = false;
    lives_.clear();
    flights_.clear();
    freeSlots_.clear();
    unlaunched_ = 0;
    stoppedWake_.Ring();
}

void ParticleSystem::OnDestroy() {
    GeometryRenderer::OnDestroy();
    StopWatchingMoves();
    stoppedWake_.Ring();
}

// Only while it plays: a stopped one rings as it stops, and leaving a family then changes nothing of its life.
Wake& ParticleSystem::StoppedOrMovedWake() {
    if (!moveWatch_.system && !IsStopped() && entity) {
        moveWatch_.system = this;
        entity->AddWatcher(moveWatch_);
    }
    return stoppedWake_;
}

void ParticleSystem::StopWatchingMoves() {
    if (!moveWatch_.system) return;
    moveWatch_.system = nullptr;
    if (entity) entity->RemoveWatcher(moveWatch_);
}

void ParticleSystem::Play(Children children) {
    ForFamily(*this, children, [](ParticleSystem& system) {
        const bool resumes = std::exchange(system.paused_, false) && !system.IsStopped();
        if (!resumes && system.IsRunning() && !std::exchange(system.emitting_, true))
            system.elapsed_ = system.owed_ = 0;
        system.NotePlaying();
    });
}

void ParticleSystem::Pause(Children children) {
    ForFamily(*this, children, [](ParticleSystem& system) {
        system.paused_ = true;
        system.NotePlaying();
    });
}

void ParticleSystem::Stop(Children children) {
    ForFamily(*this, children, [](ParticleSystem& system) {
        system.emitting_ = system.paused_ = false;
        system.NotePlaying();
        system.NoteStopped();
    });
}

void ParticleSystem::Clear(Children children) {
    ForFamily(*this, children, [](ParticleSystem& system) {
        system.lives_.clear();
        system.flights_.clear();
        system.freeSlots_.clear();
        system.unlaunched_ = 0;
        system.NotePlaying();
        system.NoteStopped();
    });
}

void ParticleSystem::Restart(Children children) {
    Stop(children);
    Clear(children);
    Play(children);
}

void ParticleSystem::Simulate(float seconds, Children children) {
    ForFamily(*this, children, [&](ParticleSystem& system) {
        system.Advance(seconds);
        system.paused_ = true;
        system.NotePlaying();
    });
}

void ParticleSystem::Emit(int count) {
    Launcher launcher;
    for (int index = 0; index < count; ++index) Spawn(0, launcher);
    NotePlaying();
}

// Some ask every frame until a family has died, and as the short-lived members die out, the one that was still going
// last time usually still is: asking it first reads one member rather than all those before it.
ParticleSystem* ParticleSystem::KeepsAlive(Children children) {
    if (!IsStopped()) return this;
    if (children == Children::Skip || !entity) return nullptr;
    const std::vector<ParticleSystem*>& family = Family();
    if (aliveMember_ < family.size() && !family[aliveMember_]->IsStopped()) return family[aliveMember_];
    for (size_t member = 0; member < family.size(); ++member) {
        if (family[member]->IsStopped()) continue;
        if (member <= std::numeric_limits<uint16_t>::max()) aliveMember_ = static_cast<uint16_t>(member);
        return family[member];
    }
    return nullptr;
}

const std::vector<ParticleSystem*>& ParticleSystem::Family() {
    // A system that leaves the tree, or whose entity does, moves the version before it can go.
    if (familyKnown_ && familyVersion_ == entity->TreeVersion()) return family_;
    family_.clear();
    AnyInTree(*entity, [this](ParticleSystem& each) {
        family_.push_back(&each);
        return false;
    });
    familyVersion_ = entity->TreeVersion();
    familyKnown_ = true;
    return family_;
}

void ParticleSystem::AdvanceAll() {
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    // Those enabled during the walk wait for the next frame. Advancing a system runs none of the game's code, so none
    // is enabled, disabled or destroyed meanwhile. One that is destroyed is disabled first, which empties its slot, so
    // a slot that holds a system holds a live one, and the object's header need not be read.
    for (size_t slot = 0, count = playingSystems.size(); slot < count; ++slot) {
        ParticleSystem* const system = playingSystems[slot];
        if (!system) continue;
        system->Advance(system->unscaledTime ? unscaled : scaled);
        if (!system->IsPlaying()) playingSystems[slot] = nullptr;
    }
    CloseGaps();
}

void ParticleSystem::CloseGaps() {
    if (runningGaps * 2 < runningSystems.size()) return;
    size_t kept = 0;
    for (size_t slot = 0; slot < runningSystems.size(); ++slot) {
        if (!runningSystems[slot]) continue;
        runningSystems[slot]->runningSlot_ = kept;
        playingSystems[kept] = playingSystems[slot];
        runningSystems[kept++] = std::move(runningSystems[slot]);
    }
    runningSystems.resize(kept);
    playingSystems.resize(kept);
    runningGaps = 0;
}

void ParticleSystem::NotePlaying() const {
    if (runningSlot_ < runningSystems.size() && runningSystems[runningSlot_].Get() == this)
        playingSystems[runningSlot_] = IsPlaying() ? const_cast<ParticleSystem*>(this) : nullptr;
}

void ParticleSystem::Advance(float seconds) {
    seconds *= simulationSpeed;
    // Each life ages where it lies; the gaps of those that end are closed from the first of them, keeping the order in
    // which they are drawn.
    const auto first = std::ranges::find_if(lives_, [&](Life& life) {
        life.age += seconds;
        return !(life.age < life.lifetime);
    });
    if (first != lives_.end()) {
        // One that ends before its launch has no flight to give back.
        const auto held = lives_.end() - unlaunched_;
        const auto end = [&](std::vector<Life>::iterator life) {
            if (life < held) {
                freeSlots_.push_back(life->slot);
            } else {
                --unlaunched_;
            }
        };
        end(first);
        auto kept = first;
        for (auto life = first + 1; life != lives_.end(); ++life) {
            life->age += seconds;
            if (life->age < life->lifetime) {
                *kept++ = *life;
            } else {
                end(life);
            }
        }
        lives_.erase(kept, lives_.end());
        NoteStopped();
    }
    if (!emitting_) return;

    const float from = elapsed_ - delay;
    elapsed_ += seconds;
    const float to = elapsed_ - delay;
    if (to > 0) {
        // Most frames of a stream owe less than a particle, and only add to the debt. What the rate owes does not
        // depend on the bursts, which leave first.
        const float since = Max(from, 0);
        const float end = loop ? to : Min(to, duration);
        owed_ += rate * Max(0, end - since);
        const bool streams = rate > 0 && owed_ >= 1;
        if (burst > 0 || streams) {
            Launcher launcher;
            if (burst > 0) EmitBursts(since, to, launcher);
            if (streams) EmitOwed(to, end, launcher);
        }
    }
    if (!loop && to > 0 && to >= duration) {
        emitting_ = false;
        NoteStopped();
    }
}

void ParticleSystem::EmitBursts(float from, float to, Launcher& launcher) {
    const bool repeats = loop && duration > 0;
    const float nextBurst = repeats ? std::ceil(from / duration) * duration : 0;
    for (float due = nextBurst; due >= from && due < to; due += repeats ? duration : kInfinity) {
        for (int index = 0; index < burst; ++index) Spawn(to - due, launcher);
    }
}

void ParticleSystem::EmitOwed(float to, float end, Launcher& launcher) {
    // Each gets the age that it would have by now, so a stream does not leave in clumps of one frame.
    while (owed_ >= 1) Spawn(to - end + --owed_ / rate, launcher);
}

bool ParticleSystem::LaunchSettings::operator==(const LaunchSettings& other) const {
    static_assert(sizeof(LaunchSettings) == 16 * sizeof(float), "no padding between the words");
    return std::memcmp(this, &other, sizeof(LaunchSettings)) == 0;
}

bool ParticleSystem::Placement::operator==(const Placement& other) const {
    static_assert(sizeof(Placement) == 17 * sizeof(float), "no padding between the words");
    return std::memcmp(this, &other, sizeof(Placement)) == 0;
}

ParticleSystem::LaunchSettings ParticleSystem::Settings() const {
    return {shape, radius, angle, box, direction, speed, size, spin, worldSpace};
}

void ParticleSystem::AimAlong(const Vec3& along) {
    if (along != aimedAlong_) {
        aim_ = FromTo(kUp, along);
        aimedUp_ = aim_ * kUp;
        aimedAlong_ = along;
    }
}

void ParticleSystem::Spawn(float age, Launcher& launcher) {
    // Drawn in this order whether or not the particle is kept, so that the series of chance stays the same; a full
    // system only moves the series past them.
    if (ParticleCount() >= maxParticles) {
        chance += 3 * splitmix::kStep;
        return;
    }
    // The size comes first, then the spin, which decides whether an angle is drawn, and the life.
    const uint64_t first = chance;
    uint64_t series = first + splitmix::kStep;
    const float spun = Draw(series, spin);
    Life life{.age = age, .lifetime = Draw(series, lifetime)};
    if (age >= life.lifetime) {
        chance = series;
        return;
    }
    chance = series + (LaunchDraws(shape) + (spun != 0 ? 1 : 0)) * splitmix::kStep;
    if (worldSpace && !launcher.world) launcher.world.emplace(entity->LocalToWorld(), Abs(entity->WorldScale().x));

    const LaunchSettings settings = Settings();
    const uint64_t draws = (first - heldFrom_) * kInverseStep;
    const bool joins = unlaunched_ > 0 && settings == heldSettings_ && draws <= std::numeric_limits<uint32_t>::max() &&
                       (!worldSpace || *launcher.world == heldPlacement_);
    if (joins) {
        life.slot = static_cast<uint32_t>(draws);
    } else {
        LaunchHeld();
        heldSettings_ = settings;
        heldFrom_ = first;
        if (worldSpace) heldPlacement_ = *launcher.world;
        life.slot = 0;
    }
    lives_.push_back(life);
    ++unlaunched_;
}

void ParticleSystem::LaunchHeld() {
    if (unlaunched_ == 0) return;
    const LaunchSettings& settings = heldSettings_;
    AimAlong(settings.direction);
    for (auto life = lives_.end() - unlaunched_; life != lives_.end(); ++life) {
        uint64_t series = heldFrom_ + life->slot * splitmix::kStep;
        Particle particle{.size = Draw(series, settings.size), .spin = Draw(series, settings.spin)};
        series += splitmix::kStep;
        Launch(particle, series, settings);
        if (settings.worldSpace) {
            particle.scale = heldPlacement_.scale;
            particle.origin = heldPlacement_.toWorld * Vec4(particle.origin, 1);
            particle.velocity = heldPlacement_.toWorld * Vec4(particle.velocity, 0);
        }
        assert(series == heldFrom_ + (life->slot + 3 + (particle.spin != 0 ? 1 : 0) + LaunchDraws(settings.shape)) *
                                         splitmix::kStep);
        life->slot = TakeSlot(particle);
    }
    unlaunched_ = 0;
}

uint32_t ParticleSystem::TakeSlot(const Particle& particle) {
    if (freeSlots_.empty()) {
        flights_.push_back(particle);
        return static_cast<uint32_t>(flights_.size() - 1);
    }
    const uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    flights_[slot] = particle;
    return slot;
}

void ParticleSystem::Launch(Particle& particle, uint64_t& series, const LaunchSettings& settings) const {
    if (particle.spin != 0) particle.angle = Chance(series, 0.0f, 360.0f);
    const Quat aim = aim_;
    Vec3 heading = kUp;
    switch (settings.shape) {
        case EmitterShape::Sphere:
            heading = WithinCone(series, 180);
            particle.origin = heading * settings.radius * std::cbrt(Draw(series, {0, 1}));
            break;
        case EmitterShape::Circle:
            heading = AngleAxis(Draw(series, {0, 360}), kUp) * kForward;
            particle.origin = aim * heading * settings.radius;
            break;
        case EmitterShape::Cone:
            heading = WithinCone(series, settings.angle);
            particle.origin = aim * Normalized(Horizontal(heading)) * settings.radius * std::sqrt(Draw(series, {0, 1}));
            break;
        case EmitterShape::Box:
            for (int axis = 0; axis < 3; ++axis)
                particle.origin[axis] = settings.box[axis] * Draw(series, {-0.5f, 0.5f});
            // Every particle of a box leaves straight up the aim.
            particle.velocity = aimedUp_ * Draw(series, settings.speed);
            return;
    }
    particle.velocity = aim * heading * Draw(series, settings.speed);
}

}  // namespace engine
