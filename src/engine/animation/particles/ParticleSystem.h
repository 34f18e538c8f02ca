#pragma once

#include <optional>

#include "engine/render/GeometryRenderer.h"

namespace engine {

/// The pictures are made by the engine. A spark is drawn out along its motion; a puff is a soft ball with a body.
ENUM(ParticleLook, Glow, Puff, Spark, Square, Ring);
/// Where particles start and which way they leave: a sphere or flat circle outwards, a cone or box along `direction`.
ENUM(EmitterShape, Sphere, Circle, Cone, Box);

/// Limits between which each particle draws a value. Content gives one number or [min, max].
struct FloatRange {
    float min = 0;
    float max = 0;
};
DECLARE_CODEC(FloatRange);

/// Whether an operation also reaches the systems on the entities below.
enum class Children { Include, Skip };

/// Emits and draws particles. See docs/content/effects.md. It draws on a series of random numbers of its own, so
/// effects never change the course of a game.
class ParticleSystem final : public GeometryRenderer {
    /// What each frame reads of a particle, kept apart from its flight so that aging a system touches little memory.
    struct Life {
        float age = 0;
        float lifetime = 0;
        /// Where its flight lies in `flights_`; for one of the last `unlaunched_`, how many draws of the series of
        /// chance its own first draw lies past `heldFrom_`.
        uint32_t slot = 0;
    };
    /// Only the start of a flight is kept. The rest follows from the age, and is worked out only to be drawn.
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        /// The entity's scale at birth for a particle in world space, otherwise 1.
        float scale = 1;
        float size = 1;
        float angle = 0;
        float spin = 0;
    };
    /// What a launch reads of the settings, all of it four-byte words, so that two are compared bit for bit.
    struct LaunchSettings {
        EmitterShape shape;
        float radius;
        float angle;
        Vec3 box;
        Vec3 direction;
        FloatRange speed;
        FloatRange size;
        FloatRange spin;
        uint32_t worldSpace;

        bool operator==(const LaunchSettings& other) const;
    };
    /// Where a particle in world space leaves from: the entity's pose as the first of its emission leaves.
    struct Placement {
        Mat4 toWorld;
        float scale;

        bool operator==(const Placement& other) const;
    };

    // What a frame reads of every system lies first, beside the settings of its emission, in 64 bytes up to
    // `maxParticles`, so that a system whose particles only age costs a frame one or two cache lines.

    /// In the order they are drawn. An ending life only gives its flight's slot back, so that the flights are
    /// touched when a particle leaves and when it is drawn, and never moved.
    std::vector<Life> lives_;
    /// Since `Play`, the delay included.
    float elapsed_ = 0;
    /// The fraction of a particle that the rate still owes.
    float owed_ = 0;
    bool emitting_ = false;
    bool paused_ = false;

public:
    // Emission
    float simulationSpeed = 1;
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool unscaledTime = false;
    bool playOnEnable = true;
    /// How many leave at the start of each round, and how many a second during it.
    int burst = 0;
    float rate = 0;
    int maxParticles = 200;

    // What a particle reads as it leaves comes next, with the settings of those that wait for their launch.
    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    /// The half angle of the cone.
    float angle = 25;
    Vec3 box{1};
    Vec3 direction = kUp;
    /// Whether particles stay behind when the entity moves.
    bool worldSpace = false;

    // Each particle
    FloatRange lifetime{1, 1};
    FloatRange speed;
    FloatRange size{1, 1};
    /// Degrees a second. A particle that spins also starts at a random angle.
    FloatRange spin;

private:
    /// A particle is launched only as it is drawn, since nothing else reads its flight, and one that ends first is
    /// never launched. Its life keeps the place of its draws in the series of chance, which moves on past them as it
    /// leaves; those that wait are the last of the lives, and left with the same settings (and in world space from
    /// the same place), kept here. A particle that leaves with others launches those that wait first.
    LaunchSettings heldSettings_{};
    uint32_t unlaunched_ = 0;
    uint64_t heldFrom_ = 0;
    Placement heldPlacement_{};
    /// The turn from up to `direction`, and where it turns up (the heading of every particle from a box), kept while
    /// `direction` stays as it was when they were worked out.
    Vec3 aimedAlong_{std::numeric_limits<float>::quiet_NaN()};
    Quat aim_;
    Vec3 aimedUp_{0, 1, 0};
    std::vector<Particle> flights_;
    std::vector<uint32_t> freeSlots_;

public:
    /// Downward, in units a second squared.
    float gravity = 0;
    float drag = 0;
    ParticleLook look = ParticleLook::Glow;
    /// Lies across `direction` rather than facing the camera.
    bool flat = false;
    /// The seconds of its path that a spark covers.
    float stretch = 0.05f;
    /// Spread evenly over its life, and multiplied by `color`.
    List<Color> colors;
    Color color;
    /// Factors over the fraction of its life.
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Linear(0, 1, 1, 0);
    /// Applies when there is no `material`.
    BlendMode blend = BlendMode::Alpha;

    /// Starts emitting, or goes on after a pause. One that is emitting is not restarted.
    void Play(Children children = Children::Include);
    void Pause(Children children = Children::Include);
    /// Ends emission; what is in the air lives on.
    void Stop(Children children = Children::Include);
    void Clear(Children children = Children::Include);
    /// Clears, and plays from the start.
    void Restart(Children children = Children::Include);
    /// Moves on by `seconds` and pauses there, for callers with a clock of their own.
    void Simulate(float seconds, Children children = Children::Include);
    void Emit(int count);

    /// Whether it has particles or will emit more.
    bool IsAlive(Children children = Children::Include) { return KeepsAlive(children) != nullptr; }
    /// What keeps it alive: itself while it has not stopped, else the first system below it that has not (with
    /// `Children::Include`), else null. While that one stays below, the family cannot die before it stops, is
    /// disabled or goes, each of which rings its `StoppedWake`.
    ParticleSystem* KeepsAlive(Children children = Children::Include);
    bool IsPlaying() const { return !paused_ && !IsStopped(); }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !emitting_ && lives_.empty(); }
    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(lives_.size()); }
    /// Rung whenever it may have stopped, and as it is disabled or destroyed: a routine that waits for it to stop can
    /// sleep on it while it is not stopped.
    Wake& StoppedWake() { return stoppedWake_; }
    /// The same, and from now until it stops also rung whenever it or an entity above it changes parent: for one who
    /// waits on it as a member of a family that lies above it, which it may leave while it plays.
    Wake& StoppedOrMovedWake();

    /// Appends the particles in world space, which for a widget is screen pixels.
    void AddQuads(const Viewpoint& viewpoint, Triangles& triangles);
    /// Cameras leave a system on a widget to its `ParticleGraphic`.
    void Build(const Viewpoint& viewpoint, Triangles& triangles) override;
    Ref<Texture> MainTexture() const override;

    void Describe(Fields& fields) override;
    /// The particle phase of a frame.
    static void AdvanceAll();

private:
    /// What every particle of one emission shares, worked out as the first of them leaves: for particles in world
    /// space the entity's pose. Kept on the stack, since it lives for one emission.
    struct Launcher {
        std::optional<Placement> world;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Rings the wake as the system or one above it changes parent. Copied, it watches nothing.
    struct MoveWatch final : PoseWatcher {
        ParticleSystem* system = nullptr;

        MoveWatch() = default;
        MoveWatch(const MoveWatch&) {}
        MoveWatch& operator=(const MoveWatch&) { return *this; }

        void OnPoseChanged() override {}
        void OnAncestryChanged() override { system->stoppedWake_.Ring(); }
    };

    /// After anything that may have stopped it.
    void NoteStopped() {
        if (!IsStopped()) return;
        StopWatchingMoves();
        stoppedWake_.Ring();
    }
    void StopWatchingMoves();
    static void CloseGaps();
    /// Tells the list of enabled systems whether this one plays, after anything that may have changed it.
    void NotePlaying() const;
    /// `family_`, found again if the tree has changed.
    const std::vector<ParticleSystem*>& Family();
    Ref<Material> DefaultMaterial() const override { return Material::Unlit(blend); }

    void Advance(float seconds);
    void EmitBursts(float from, float to, Launcher& launcher);
    /// Lets the particles that the rate owes leave, the stream's last moment before `to` being `end`.
    void EmitOwed(float to, float end, Launcher& launcher);
    /// Draws the life, and lets the particle wait for its launch.
    void Spawn(float age, Launcher& launcher);
    /// Launches the particles that wait, each from its place in the series.
    void LaunchHeld();
    LaunchSettings Settings() const;
    /// Brings the turn from up to `along` up to date.
    void AimAlong(const Vec3& along);
    /// The draws after the life, from the angle on, with the aim that `AimAlong` has just brought up to date.
    void Launch(Particle& particle, uint64_t& series, const LaunchSettings& settings) const;
    uint32_t TakeSlot(const Particle& particle);
    Color ColorAt(float lifeFraction) const;

    /// The systems of its entity and of those below it, as a walk found them at `familyVersion_` of the entity's tree:
    /// an effect asks whether they live every frame, and the tree seldom changes.
    std::vector<ParticleSystem*> family_;
    uint32_t familyVersion_ = 0;
    bool familyKnown_ = false;
    /// Where in `family_` the member lies that kept the family alive when it was last asked: it is asked first.
    uint16_t aliveMember_ = 0;
    /// Its place among the enabled systems.
    size_t runningSlot_ = 0;
    Wake stoppedWake_;
    MoveWatch moveWatch_;
};

}  // namespace engine
