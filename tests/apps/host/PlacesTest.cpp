/*
 * Plays real scenes to check that their navigation and colliders agree with what is seen. The
 * proving ground tests drive the game through the Shoot button and look at where the bolt ends up
 * in the entity tree. The Places tests query the navigation mesh and the physics of each listed
 * scene directly, after a single step.
 */
#include <gtest/gtest.h>

#include "apps/drive/Driver.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/core/Layer.h"

namespace {

using namespace engine;

TEST(ProvingGround, TheFigureWalksRoundTheCrateAndABoltStopsInItsHead) {
    constexpr Vec3 kCrate{-3.6f, 0, 15.5f};
    host::Host host({.firstScene = "Scenes/Proving"});
    drive::Driver driver(host);
    const Ref<Entity> walker = Scene::Find("Walker");

    // Updated each time the condition below is evaluated, so it ends as the closest the walker
    // came to the crate on its way to z 12.5.
    float nearest = kInfinity;
    ASSERT_TRUE(driver.WaitUntil([&] {
        nearest = Min(nearest, Distance(walker->Position(), kCrate));
        return walker->Position().z < 12.5f;
    }));
    EXPECT_GT(nearest, 0.8f);

    driver.Tap("Shoot");
    driver.Wait(1);
    // Looked up beneath Head, so the bolt must have become part of the figure and not just stopped
    // near it.
    const Ref<Entity> bolt = walker->FindDescendant("Head")->Find("Bolt(Clone)");
    ASSERT_TRUE(bolt);
    EXPECT_LT(Distance(bolt->Position(), walker->FindDescendant("HeadPoint")->Position()), 0.3f);
}

TEST(ProvingGround, ABoltThatMissesStopsInTheScenery) {
    host::Host host({.firstScene = "Scenes/Proving"});
    drive::Driver driver(host);
    // Without this collider the same shot passes the head and must end under Map.
    Scene::Find("Walker")->FindDescendant("Head")->Get<Collider>()->SetEnabled(false);

    driver.Tap("Shoot");
    driver.Wait(1);
    EXPECT_TRUE(Scene::Find("Map")->FindDescendant("Bolt(Clone)"));
    EXPECT_FALSE(drive::IsVisible("HitSign"));
}

struct Place {
    const char* scene;
    Vec3 eye;
    /// The ends of a long walk; the first is in view.
    Vec3 from, to;
};

class Places : public testing::TestWithParam<Place> {};

TEST_P(Places, CanBeCrossedAndStopShots) {
    const Place& place = GetParam();
    host::Host host({.firstScene = place.scene});
    host.Step();

    EXPECT_EQ(NavMesh::CalculatePath(place.from, place.to).status, NavPathStatus::Complete);
    // The ray has no length limit, so a hit within 0.5 of its target shows both that the ground
    // there stops shots and that nothing stands in between.
    const RaycastHit hit = Physics::Raycast(place.eye, place.from - place.eye, kInfinity, game::Layer::kScenery);
    ASSERT_TRUE(hit);
    EXPECT_LT(Distance(hit.point, place.from), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(FirstChapter, Places,
                         testing::Values(Place{"Scenes01", {-4, 4, 2}, {-3, 0, 20}, {22, 0, 5}},
                                         Place{"Scenes02", {0, 4, 1}, {0, 0, 18}, {0, 0, 45}},
                                         Place{"Scenes03", {0, 4.6f, 2.5f}, {0, 0, 18}, {-20, 0, 20}}),
                         [](const auto& place) { return place.param.scene; });

}  // namespace
