#include "engine/animation/particles/ParticleSystem.h"
#include "engine/render/Overlay.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/Widgets.h"

namespace engine {
namespace {

using namespace support;

Ref<ParticleSystem> Emitter(const std::string& fields) {
    return Build("ParticleSystem: {" + fields + "}")->Get<ParticleSystem>();
}

Vec3 CenterOfFirstQuad(const Triangles& quads) {
    return (quads.vertices.at(0).position + quads.vertices.at(2).position) / 2.0f;
}

TEST(Particles, LiveUntilTheLastOfTheFamilyHasGoneWithoutTouchingTheGamesChance) {
    Random::SetSource([]() -> double { throw Error("an effect drew on the game's chance"); });
    const auto system = Build(R"(
        ParticleSystem: {duration: 0.1, burst: 5, lifetime: 0.5}
        /Smoke: {ParticleSystem: {delay: 1, duration: 1, rate: 10, lifetime: 1}}
    )")
                            ->Get<ParticleSystem>();
    RunFrames(2);
    EXPECT_EQ(system->ParticleCount(), 5);
    RunSeconds(2.7f);
    EXPECT_FALSE(system->IsAlive(Children::Skip));
    EXPECT_TRUE(system->IsAlive());
    RunSeconds(0.4f);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    RunFrames();
    system->Stop();
    EXPECT_TRUE(system->IsAlive());
    system->Clear();
    EXPECT_FALSE(system->IsAlive());
    Random::SetSource(nullptr);
}

// The member that kept the family alive when last asked is asked first, so the answer must follow whichever lives now.
TEST(Particles, TheFamilyLivesWhileAnyOfItsMembersDoesWhicheverThatIs) {
    const auto system = Build(R"(
        ParticleSystem: {duration: 0.1, burst: 1, lifetime: 0.2}
        /Long: {ParticleSystem: {duration: 0.1, burst: 1, lifetime: 1}}
        /Short: {ParticleSystem: {duration: 0.1, burst: 1, lifetime: 0.4}}
    )")
                            ->Get<ParticleSystem>();
    const List<Ref<ParticleSystem>> members = system->entity->GetAllInChildren<ParticleSystem>();
    ASSERT_EQ(members.Count(), 3);
    const auto anyLives = [&] {
        return std::ranges::any_of(members, [](const Ref<ParticleSystem>& each) { return !each->IsStopped(); });
    };
    bool replayed = false;
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames();
        ASSERT_EQ(system->IsAlive(), anyLives()) << frame;
        // Once only the long one lives, the short one starts again and outlives it.
        if (!replayed && members[0]->IsStopped() && members[2]->IsStopped()) {
            replayed = true;
            members[2]->Play();
            ASSERT_TRUE(system->IsAlive());
        }
    }
    EXPECT_TRUE(replayed);
    EXPECT_FALSE(system->IsAlive());
}

// What a system finds below it is kept between frames, so whatever joins or leaves the tree must show at once.
TEST(Particles, TheFamilyFollowsItsTreeAsSystemsAndEntitiesComeAndGo) {
    const auto system = Emitter("duration: 0.1, lifetime: 0.1");
    RunSeconds(0.5f);
    ASSERT_FALSE(system->IsAlive());

    const Ref<Entity> child = Build("ParticleSystem: {loop: true, rate: 10, lifetime: 1}");
    child->SetParent(system->entity);
    EXPECT_TRUE(system->IsAlive()) << "a child joined";
    child->SetParent(nullptr);
    EXPECT_FALSE(system->IsAlive()) << "the child left";

    const Ref<Entity> grandchild = Build("name: Inner", Build("name: Outer", system->entity));
    EXPECT_FALSE(system->IsAlive());
    const Ref<ParticleSystem> late = grandchild->AddComponent<ParticleSystem>();
    late->loop = true;
    late->Play();
    EXPECT_TRUE(system->IsAlive()) << "a system joined below";
    late->Destroy();
    RunFrames();
    EXPECT_FALSE(system->IsAlive()) << "the system went";

    child->SetParent(grandchild);
    EXPECT_TRUE(system->IsAlive());
    grandchild->Destroy();
    RunFrames();
    EXPECT_FALSE(system->IsAlive()) << "an entity went with its children";
}

// The phase passes the systems that do not play without reading them, so each way of starting or stopping one must
// show in the next frames.
TEST(Particles, AgeOnceStartedAgainHoweverTheyStart) {
    const auto system = Emitter("duration: 0.1, burst: 2, lifetime: 0.5");
    RunSeconds(1);
    ASSERT_FALSE(system->IsAlive());
    system->Emit(3);
    RunSeconds(1);
    EXPECT_EQ(system->ParticleCount(), 0) << "emitted by hand";

    system->Play();
    system->Pause();
    RunSeconds(1);
    EXPECT_EQ(system->ParticleCount(), 0) << "paused before its first frame";
    system->Play();
    RunFrames(2);
    EXPECT_EQ(system->ParticleCount(), 2);
    system->Simulate(0.1f);
    RunSeconds(1);
    EXPECT_EQ(system->ParticleCount(), 2) << "paused by a simulation";
    system->Play();
    RunSeconds(1);
    EXPECT_EQ(system->ParticleCount(), 0);
}

// The phase walks the places of the enabled systems, and the gaps that leavers leave are closed as they pile up: a
// system that plays must go on playing there, and one that pauses or stops must stay as it was, wherever it moves to.
TEST(Particles, PlayOnOrStayPausedAsTheOthersLeaveAndComeBack) {
    std::vector<Ref<ParticleSystem>> systems;
    for (int index = 0; index < 12; ++index) systems.push_back(Emitter("loop: true, rate: 20, lifetime: 100"));
    std::vector<Ref<ParticleSystem>> others;
    for (int index = 0; index < 8; ++index) others.push_back(Emitter("loop: true, rate: 20, lifetime: 100"));
    RunSeconds(0.5f);
    systems[3]->Pause();
    systems[7]->Stop();
    systems[7]->Clear();
    const auto counts = [&] {
        std::vector<int> found;
        for (const Ref<ParticleSystem>& system : systems) found.push_back(system ? system->ParticleCount() : -1);
        return found;
    };
    const std::vector<int> before = counts();
    // More than half of them leave, some for good, so the gaps are closed behind the next frame.
    for (const int index : {0, 1, 2, 5, 8, 10}) systems[index]->entity->SetActive(false);
    systems[10]->entity->Destroy();
    systems[10] = nullptr;
    for (const Ref<ParticleSystem>& other : others) other->entity->Destroy();
    RunSeconds(0.5f);
    const std::vector<int> after = counts();
    for (const int index : {4, 6, 9, 11}) EXPECT_GT(after[index], before[index]) << index << " plays";
    EXPECT_EQ(after[3], before[3]) << "paused";
    EXPECT_EQ(after[7], 0) << "stopped";
    for (const int index : {0, 1, 2, 5, 8}) EXPECT_EQ(after[index], 0) << index << " hidden";

    systems[3]->Play();
    systems[7]->Play();
    systems[0]->entity->SetActive(true);
    RunSeconds(0.5f);
    const std::vector<int> again = counts();
    for (const int index : {0, 3, 4, 7}) EXPECT_GT(again[index], after[index]) << index << " plays again";
    EXPECT_EQ(again[1], 0);
}

TEST(Particles, LoopPauseAndFollowTheChosenClock) {
    const auto scaled = Emitter("loop: true, duration: 0.4, burst: 1, lifetime: 100");
    const auto unscaled = Emitter("loop: true, rate: 30, lifetime: 100, maxParticles: 40, unscaledTime: true");
    RunSeconds(1);
    EXPECT_EQ(scaled->ParticleCount(), 3);
    EXPECT_NEAR(unscaled->ParticleCount(), 30, 1);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(scaled->ParticleCount(), 3);
    EXPECT_EQ(unscaled->ParticleCount(), 40);

    Time::SetScale(1);
    scaled->Simulate(0.8f);
    RunSeconds(1);
    EXPECT_EQ(scaled->ParticleCount(), 5);
    scaled->entity->SetActive(false);
    EXPECT_FALSE(scaled->IsAlive());
}

TEST(Particles, FlyInTheirEntitysSpaceOrStayBehind) {
    for (const bool worldSpace : {false, true}) {
        const auto system = Emitter("shape: Cone, angle: 0, direction: [1, 0, 0], speed: 3, gravity: 2, lifetime: 5");
        system->worldSpace = worldSpace;
        system->Emit(1);
        system->entity->SetPosition({0, 0, 7});
        system->Simulate(1);
        Triangles quads;
        system->Build({Vec3(0), kRight, kUp, kForward}, quads);
        EXPECT_LT(Distance(CenterOfFirstQuad(quads), Vec3(3, -1, worldSpace ? 0 : 7)), 1e-3f);
    }
}

// What an emission shares is worked out for each: particles in world space leave from the entity's pose of the moment.
TEST(Particles, InWorldSpaceLeaveFromWhereTheEntityStandsAtEachEmission) {
    const auto system = Emitter("worldSpace: true, loop: true, rate: 10, lifetime: 100, playOnEnable: false");
    system->Emit(1);
    system->entity->SetPosition({5, 0, 0});
    system->entity->SetLocalScale(Vec3(2));
    system->Emit(1);
    system->Play();
    system->entity->SetPosition({0, 0, 9});
    RunSeconds(0.15f);
    system->Pause();
    Triangles quads;
    system->Build({Vec3(0), kRight, kUp, kForward}, quads);
    ASSERT_EQ(quads.vertices.size(), 12u);
    const Vec3 places[] = {{0, 0, 0}, {5, 0, 0}, {0, 0, 9}};
    for (size_t quad = 0; quad < 3; ++quad) {
        const Vec3 center = (quads.vertices[quad * 4].position + quads.vertices[quad * 4 + 2].position) / 2.0f;
        EXPECT_LT(Distance(center, places[quad]), 1e-4f) << "particle " << quad;
        const float width = Distance(quads.vertices[quad * 4].position, quads.vertices[quad * 4 + 3].position);
        EXPECT_NEAR(width, quad == 0 ? 1 : 2, 1e-4f) << "particle " << quad;
    }
}

TEST(Particles, FromABoxLeaveAlongTheDirectionThatHoldsAsTheyLeave) {
    const auto system = Emitter("shape: Box, box: [0, 0, 0], speed: 2, lifetime: 5");
    system->Emit(1);
    system->direction = {1, 0, 0};
    system->Emit(1);
    system->direction = {0, 0, -1};
    system->Emit(1);
    system->Simulate(1);
    Triangles quads;
    system->Build({Vec3(0), kRight, kUp, kForward}, quads);
    ASSERT_EQ(quads.vertices.size(), 12u);
    const Vec3 places[] = {{0, 2, 0}, {2, 0, 0}, {0, 0, -2}};
    for (size_t quad = 0; quad < 3; ++quad) {
        const Vec3 center = (quads.vertices[quad * 4].position + quads.vertices[quad * 4 + 2].position) / 2.0f;
        EXPECT_LT(Distance(center, places[quad]), 1e-4f) << "particle " << quad;
    }
}

// One that ends before those that left earlier gives its place to the next to leave; each keeps its own flight, and
// they are drawn in the order in which they left.
TEST(Particles, OutliveOneAnotherInAnyOrderAndKeepTheirOwnFlights) {
    const auto system = Emitter("shape: Cone, angle: 0");
    const auto launch = [&](float speed, float lifetime) {
        system->speed = {speed, speed};
        system->lifetime = {lifetime, lifetime};
        system->Emit(1);
    };
    launch(1, 1.5f);
    system->Simulate(0.25f);
    launch(2, 0.5f);
    system->Simulate(0.25f);
    launch(3, 2);
    system->Simulate(0.5f);
    ASSERT_EQ(system->ParticleCount(), 2) << "the second has ended";
    launch(4, 2);
    system->Simulate(0.25f);

    Triangles quads;
    system->Build({Vec3(0), kRight, kUp, kForward}, quads);
    ASSERT_EQ(quads.vertices.size(), 12u);
    const float heights[] = {1.25f, 2.25f, 1};
    for (size_t quad = 0; quad < 3; ++quad) {
        const Vec3 center = (quads.vertices[quad * 4].position + quads.vertices[quad * 4 + 2].position) / 2.0f;
        EXPECT_LT(Distance(center, Vec3(0, heights[quad], 0)), 1e-4f) << "particle " << quad;
    }
}

// Those that end, wherever they lie among the others, leave the rest to be drawn in the order in which they left,
// however many end in one frame.
TEST(Particles, EndWhereverTheyLieAndLeaveTheRestInOrder) {
    const auto system = Emitter("shape: Cone, angle: 0");
    const float lifetimes[] = {2, 0.5f, 2, 2, 0.5f, 2, 2, 2, 0.5f, 2, 0.75f};
    for (size_t index = 0; index < std::size(lifetimes); ++index) {
        const float speed = static_cast<float>(index + 1);
        system->speed = {speed, speed};
        system->lifetime = {lifetimes[index], lifetimes[index]};
        system->Emit(1);
    }
    const auto heights = [&] {
        Triangles quads;
        system->Build({Vec3(0), kRight, kUp, kForward}, quads);
        std::vector<float> found;
        for (size_t corner = 0; corner < quads.vertices.size(); corner += 4)
            found.push_back((quads.vertices[corner].position.y + quads.vertices[corner + 2].position.y) / 2);
        return found;
    };
    system->Simulate(0.25f);
    EXPECT_EQ(system->ParticleCount(), 11);
    system->Simulate(0.375f);
    // The speeds of those left, which at an age of 0.625 s stand at five eighths of them.
    const std::vector<float> left = {1, 3, 4, 6, 7, 8, 10, 11};
    ASSERT_EQ(system->ParticleCount(), static_cast<int>(left.size()));
    const std::vector<float> found = heights();
    ASSERT_EQ(found.size(), left.size());
    for (size_t quad = 0; quad < left.size(); ++quad) EXPECT_NEAR(found[quad], left[quad] * 0.625f, 1e-4f) << quad;
    system->Simulate(0.25f);
    EXPECT_EQ(system->ParticleCount(), 7) << "the last has ended too";
    system->Simulate(2);
    EXPECT_EQ(system->ParticleCount(), 0);
}

// A particle is launched only as it is drawn, from the settings and the place that it left with, whatever has changed
// since; every shape, turning or not, in either space, draws as many numbers as at once.
TEST(Particles, LaunchedLateFlyAsTheyLeft) {
    for (const char* shape : {"Sphere", "Circle", "Cone", "Box"}) {
        for (const bool worldSpace : {false, true}) {
            for (const char* spin : {"0", "[10, 20]"}) {
                SCOPED_TRACE(std::string(shape) + (worldSpace ? " in world space" : "") + ", spin " + spin);
                const auto system =
                    Emitter(std::string("shape: ") + shape +
                            ", radius: 0, angle: 0, box: [0, 0, 0], speed: 2, lifetime: 5, spin: " + spin +
                            ", worldSpace: " + (worldSpace ? "true" : "false"));
                system->Emit(2);
                system->entity->SetPosition({0, 0, 4});
                system->Emit(1);
                system->Simulate(0.5f);
                system->shape = EmitterShape::Sphere;
                system->radius = 3;
                system->speed = {7, 7};
                system->direction = {1, 0, 0};
                system->entity->SetPosition({0, 0, 8});
                Triangles quads;
                system->Build({Vec3(0), kRight, kUp, kForward}, quads);
                ASSERT_EQ(quads.vertices.size(), 12u);
                for (size_t quad = 0; quad < 3; ++quad) {
                    const Vec3 center =
                        (quads.vertices[quad * 4].position + quads.vertices[quad * 4 + 2].position) / 2.0f;
                    const Vec3 from(0, 0, worldSpace ? (quad < 2 ? 0 : 4) : 8);
                    EXPECT_NEAR(Distance(center, from), 1, 1e-4f) << "particle " << quad;
                    if (std::string(shape) == "Cone" || std::string(shape) == "Box")
                        EXPECT_NEAR(center.y, 1, 1e-4f) << "particle " << quad;
                }
            }
        }
    }
}

TEST(Particles, OnAWidgetAreDrawnInTheOverlayOnly) {
    const Ref<Entity> widget = Build("{class: Widget, ParticleGraphic: ~, ParticleSystem: {burst: 1}}", MakeCanvas());
    RunFrames(2);
    EXPECT_LT(Distance(CenterOfFirstQuad(Overlay::Collect().Geometry()), widget->Position()), 1e-2f);
    Triangles inWorld;
    widget->Get<ParticleSystem>()->Build({}, inWorld);
    EXPECT_TRUE(inWorld.vertices.empty());
}

}  // namespace
}  // namespace engine
