#include <algorithm>
#include <cstring>

#include <gmock/gmock.h>

#include "engine/navigation/NavMeshAgent.h"
#include "support/Content.h"
#include "support/Frames.h"

namespace engine {
namespace {

using namespace support;

/// A yard with a house in the middle, and a deck at the top of a ramp.
constexpr const char* kYard = R"(
    NavMeshSurface:
    /Floor: {position: [0, -0.5, 0], BoxCollider: [40, 1, 40]}
    /House: {position: [0, 2, 0], BoxCollider: [8, 4, 8]}
    /Ramp: {position: [15, 0.9, 0], rotation: [-11.3, 0, 0], BoxCollider: [3, 0.2, 10.2]}
    /Deck: {position: [15, 1, 7], BoxCollider: [3, 2, 4]}
    /Smoke: {position: [-12, 1, 0], BoxCollider: {size: [8, 2, 8], isTrigger: true}}
    /Cart: {position: [-12, 1, 0], BoxCollider: [8, 2, 8], Rigidbody: true}
)";

Ref<NavMeshAgent> Walker(Vec3 position) {
    const Ref<Entity> entity = Entity::Create("walker");
    entity->SetPosition(position);
    return entity->AddComponent<NavMeshAgent>();
}

bool Arrives(const Ref<NavMeshAgent>& agent) {
    return RunUntil([&] { return agent->RemainingDistance() <= agent->stoppingDistance; });
}

TEST(Navigation, PathsGoRoundSolidSceneryAndTellWhenTheGoalIsCutOff) {
    Build(kYard);
    const NavMeshPath detour = NavMesh::CalculatePath({0, 0, -10}, {0, 0, 10});
    EXPECT_TRUE(detour.IsComplete());
    EXPECT_NEAR(detour.Length(), 23, 1);
    EXPECT_EQ(NavMesh::CalculatePath({-12, 0, -10}, {-12, 0, 10}).corners.Count(), 2);
    EXPECT_EQ(NavMesh::CalculatePath({0, 0, -10}, {0, 4, 0}).status, NavPathStatus::Partial);
    EXPECT_EQ(NavMesh::CalculatePath({0, 0, -10}, {90, 0, 0}).status, NavPathStatus::Invalid);

    EXPECT_FALSE(NavMesh::NearestPoint({0, 0, 0}, 3));
    EXPECT_NEAR(NavMesh::NearestPoint({0, 0, 3}, 3).value().z, 4.5f, 0.25f);
    EXPECT_NEAR(NavMesh::NearestPoint({9, 1, 9}, 3).value().y, 0, 0.02f);
}

TEST(Navigation, AnAgentWalksAtItsSpeedUpARampAndStopsShort) {
    Build(kYard);
    const Ref<NavMeshAgent> agent = Walker({15, 0.5f, -15});
    EXPECT_NEAR(agent->entity->Position().y, 0, 0.02f);
    EXPECT_EQ(agent->RemainingDistance(), kInfinity);

    agent->speed = 4;
    agent->stoppingDistance = 1;
    agent->entity->SetEuler({0, 120, 0});
    ASSERT_TRUE(agent->SetDestination({15, 2, 8}));
    EXPECT_NEAR(agent->RemainingDistance(), 23, 0.1f);
    RunSeconds(2);
    EXPECT_NEAR(agent->RemainingDistance(), 15.6f, 0.3f);
    EXPECT_LT(Angle(agent->entity->Forward(), kForward), 2);

    agent->isStopped = true;
    RunSeconds(1);
    EXPECT_NEAR(agent->RemainingDistance(), 15.6f, 0.3f);
    agent->isStopped = false;
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LT(Distance(agent->entity->Position(), {15, 2, 7}), 0.1f);
    // One that has arrived stands, and sets off again as soon as it must come nearer, or go elsewhere.
    RunSeconds(0.5f);
    EXPECT_LT(Distance(agent->entity->Position(), {15, 2, 7}), 0.1f);
    EXPECT_EQ(agent->Velocity(), Vec3());
    agent->stoppingDistance = 0.2f;
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LT(Distance(agent->entity->Position(), {15, 2, 7.8f}), 0.1f);
    ASSERT_TRUE(agent->SetDestination({15, 2, 5}));
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LT(Distance(agent->entity->Position(), {15, 2, 5.2f}), 0.1f);

    agent->ResetPath();
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->RemainingDistance(), kInfinity);
}

TEST(Navigation, AnAgentCarriesOnFromWhereCodePutsIt) {
    const Ref<Entity> yard = Build(kYard);
    yard->SetPose({100, 5, 0}, FromEuler({0, 90, 0}));
    const Ref<NavMeshAgent> agent = Walker({90, 5, 0});
    agent->SetDestination({110, 5, 0});
    RunSeconds(1);
    agent->entity->SetPosition({110, 5, 6});
    EXPECT_NEAR(agent->RemainingDistance(), 6, 0.1f);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LT(Distance(agent->entity->Position(), {110, 5, 0}), 0.05f);

    agent->entity->SetPosition({110, -1000, 0});
    EXPECT_FALSE(agent->SetDestination({90, 5, 0}));
    agent->entity->SetPosition({110, 5, 0});
    EXPECT_TRUE(agent->SetDestination({90, 5, 0}));
    yard->Destroy();
    RunFrames(3);
    EXPECT_FALSE(agent->IsOnNavMesh());
}

// One found off the mesh is not looked for again while it stands still, until a surface moves, joins or leaves.
TEST(Navigation, AnAgentOffTheMeshIsFoundOnceASurfaceMovesUnderItOrJoins) {
    const Ref<Entity> yard = Build(kYard);
    const Ref<NavMeshAgent> agent = Walker({100, 0, -10});
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({100, 0, 10}));
    yard->SetPosition({100, 0, 0});
    EXPECT_TRUE(agent->SetDestination({100, 0, 10}));

    agent->entity->SetPosition({0, 0, 90});
    EXPECT_FALSE(agent->IsOnNavMesh());
    const Ref<Entity> another = Build(kYard);
    another->SetPosition({0, 0, 100});
    EXPECT_TRUE(agent->IsOnNavMesh());
    another->SetActive(false);
    EXPECT_FALSE(agent->IsOnNavMesh());
    another->SetActive(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
}

TEST(Navigation, AgentsPassEachOtherAndCanShareAGoal) {
    Build(kYard);
    const Ref<NavMeshAgent> east = Walker({-8, 0, -12});
    const Ref<NavMeshAgent> west = Walker({8, 0, -12});
    east->SetDestination(west->entity->Position());
    west->SetDestination(east->entity->Position());
    EXPECT_FALSE(RunUntil([&] { return Distance(east->entity->Position(), west->entity->Position()) < 0.6f; }, 6));

    east->SetDestination({0, 0, 10});
    west->SetDestination({0, 0, 10});
    EXPECT_TRUE(Arrives(east) && Arrives(west));
}

/// The crowd is sorted along x from last frame's order, which goes stale while the crowd stands; one sorted afresh
/// each frame must walk the same, to the bit, while some cease to give way and begin again, and after the crowd has
/// stood still and been shuffled.
TEST(Navigation, ACrowdWalksAlikeWhetherItsOrderIsKeptOrMadeAfresh) {
    Build(kYard);
    // Stands aside, and only its comings and goings matter: each makes the crowd be sorted from scratch.
    const Ref<NavMeshAgent> bystander = Walker({18, 0, 18});
    bystander->radius = 0;
    const auto walk = [&](bool afresh) {
        List<Ref<NavMeshAgent>> crowd;
        List<Vec3> goals;
        for (int index = 0; index < 16; ++index) {
            // Two close files that pass through one another, some of them on the same x.
            const float x = static_cast<float>(index % 4) - 12;
            const bool eastward = index % 2 == 0;
            crowd.Add(Walker({eastward ? x : -x, 0, -13 + static_cast<float>(index / 4) * 0.6f}));
            goals.Add({eastward ? -x : x, 0, -12});
            crowd.Last()->SetDestination(goals.Last());
        }
        List<Vec3> track;
        for (int frame = 0; frame < 150; ++frame) {
            if (afresh) {
                bystander->SetEnabled(false);
                bystander->SetEnabled(true);
            }
            if (frame == 40) crowd[3]->radius = 0;
            // As many give way as before, but not the same ones.
            if (frame == 70) {
                crowd[3]->radius = 0.4f;
                crowd[5]->radius = 0;
            }
            // All stand, and are put elsewhere in another order along x, then set off again.
            if (frame == 90) {
                for (int index = 0; index < crowd.Count(); ++index) {
                    crowd[index]->ResetPath();
                    const Vec3 place = crowd[index]->entity->Position();
                    crowd[index]->entity->SetPosition({-place.x, 0, place.z + static_cast<float>(index % 3) * 0.1f});
                }
            }
            if (frame == 95) {
                for (int index = 0; index < crowd.Count(); ++index) crowd[index]->SetDestination(goals[index]);
            }
            RunFrames();
            for (const Ref<NavMeshAgent>& agent : crowd) track.Add(agent->entity->Position());
        }
        for (const Ref<NavMeshAgent>& agent : crowd) agent->entity->Destroy();
        RunFrames();
        return track;
    };
    const List<Vec3> kept = walk(false);
    EXPECT_EQ(kept, walk(true));
    EXPECT_GT(Distance(kept[0], kept[kept.Count() - 16]), 10) << "they walked";
}

/// A walker gives way to one within the pair's personal space and ahead of it, along x or z, also to one that stands
/// without a way to go, and to a wider one further off; never to one behind it, beyond that space, or that gives way
/// to nobody.
TEST(Navigation, AWalkerGivesWayToTheNeighboursNearAndAheadOfIt) {
    Build(kYard);
    struct Case {
        // The walker heads along x, this way.
        float heading;
        Vec3 offset;
        float radius;
        bool givesWay;
    };
    const Case cases[] = {
        {1, {0.3f, 0, 0.3f}, 0.4f, true},     // ahead and beside
        {-1, {-0.3f, 0, -0.3f}, 0.4f, true},  // the other way
        {1, {0.5f, 0, 0}, 0.4f, true},        // straight ahead
        {1, {1.5f, 0, 0.2f}, 0.4f, true},     // near the end of the space along x
        {1, {0.2f, 0, -1.5f}, 0.4f, true},    // and along z
        {1, {2.2f, 0, 0.5f}, 1, true},        // wider, so its space reaches further
        {1, {2.2f, 0, 0.5f}, 0.4f, false},    // beyond the space
        {1, {0.2f, 0, 1.6f}, 0.4f, false},    // beyond it along z
        {1, {-0.3f, 0, -0.3f}, 0.4f, false},  // behind it
        {1, {0.3f, 0, 0.3f}, 0, false},       // one that gives way to nobody
    };
    const Vec3 start(-10, 0, -14);
    for (const Case& each : cases) {
        const Ref<NavMeshAgent> walker = Walker(start);
        const Ref<NavMeshAgent> neighbour = Walker(start + each.offset);
        neighbour->radius = each.radius;
        walker->SetDestination(start + Vec3(each.heading * 10, 0, 0));
        // Under way in the first frame, giving way in the second.
        RunFrames(2);
        const float aside = std::abs(walker->entity->Position().z - start.z);
        EXPECT_EQ(aside > 0.001f, each.givesWay) << each.offset.x << ", " << each.offset.z << " of " << each.radius;
        walker->entity->Destroy();
        neighbour->entity->Destroy();
        RunFrames();
    }
}

/// Walkers in a row along x, each heading back along x towards the one before it, all give way but the first, however
/// many come before them in the order of x and while a wider one stands far off, whose space reaches further.
TEST(Navigation, EveryWalkerOfARowGivesWayToTheOneAheadOfItAlongX) {
    Build(kYard);
    const Vec3 start(-10, 0, -14);
    const Ref<NavMeshAgent> wide = Walker({16, 0, 14});
    wide->radius = 1;
    List<Ref<NavMeshAgent>> row;
    for (int index = 0; index < 8; ++index) {
        row.Add(Walker(start + Vec3(1.2f * static_cast<float>(index), 0, 0.3f * static_cast<float>(index % 2))));
        row.Last()->SetDestination(row.Last()->entity->Position() - Vec3(10, 0, 0));
    }
    // Under way in the first frame, giving way in the second.
    RunFrames(2);
    for (int index = 0; index < row.Count(); ++index) {
        const float aside = std::abs(row[index]->entity->Position().z - start.z - 0.3f * static_cast<float>(index % 2));
        EXPECT_EQ(aside > 0.001f, index > 0) << "walker " << index;
    }
}

/// A narrow walker in a crowd with a wide one far off looks through a longer stretch along x than its own pairs need;
/// those in it beyond the pair's personal space are turned away, before and after the walker in the order of x, and
/// beside a wide walker whose stretch reaches further still.
TEST(Navigation, ANarrowWalkerBesideAWideOneGivesWayOnlyWithinItsOwnSpace) {
    Build(kYard);
    const Vec3 start(-10, 0, -14);
    const Ref<NavMeshAgent> wide = Walker({16, 0, 14});
    wide->radius = 1;
    struct Case {
        float ahead;
        bool givesWay;
    };
    // Its pairs' space reaches 0.8 along x, the stretch that it sweeps 2.4, and the wide walker's 4.
    const Case cases[] = {{0.7f, true}, {0.9f, false}, {2.0f, false}, {3.0f, false}, {3.9f, false}};
    for (const Case& each : cases) {
        // A wide walker just behind the narrow one, so that the narrow one sweeps on from where the wide one stopped.
        const Ref<NavMeshAgent> leader = Walker(start - Vec3(0.5f, 0, 3));
        leader->radius = 1;
        leader->SetDestination(leader->entity->Position() + Vec3(10, 0, 0));
        const Ref<NavMeshAgent> walker = Walker(start);
        walker->radius = 0.2f;
        const Ref<NavMeshAgent> neighbour = Walker(start + Vec3(each.ahead, 0, 0.05f));
        neighbour->radius = 0.2f;
        walker->SetDestination(start + Vec3(10, 0, 0));
        // Under way in the first frame, giving way in the second.
        RunFrames(2);
        const float aside = std::abs(walker->entity->Position().z - start.z);
        EXPECT_EQ(aside > 0.001f, each.givesWay) << "a neighbour " << each.ahead << " ahead";
        for (const Ref<NavMeshAgent>& agent : {leader, walker, neighbour}) agent->entity->Destroy();
        RunFrames();
    }
}

/// Ahead of a walker stands a row of others, all within its reach along x, and all but one (or none) beyond its
/// personal space along z: it gives way only while that one is there, wherever that one comes in the order of x.
TEST(Navigation, AWalkerFindsTheOneNearNeighbourInARowOffToTheSide) {
    Build(kYard);
    const Vec3 start(-10, 0, -14);
    constexpr int kRow = 9;
    for (int nearOne = -1; nearOne < kRow; ++nearOne) {
        const Ref<NavMeshAgent> walker = Walker(start);
        List<Ref<NavMeshAgent>> row;
        for (int index = 0; index < kRow; ++index) {
            const float side = index == nearOne ? 0.3f : (index % 2 == 0 ? 1.65f : -1.65f);
            row.Add(Walker(start + Vec3(0.1f + 0.15f * static_cast<float>(index), 0, side)));
        }
        walker->SetDestination(start + Vec3(10, 0, 0));
        // Under way in the first frame, giving way in the second.
        RunFrames(2);
        const float aside = std::abs(walker->entity->Position().z - start.z);
        EXPECT_EQ(aside > 0.001f, nearOne >= 0) << "the near one is " << nearOne;
        walker->entity->Destroy();
        for (const Ref<NavMeshAgent>& each : row) each->entity->Destroy();
        RunFrames();
    }
}

// A walker's corners come from edges that the mesh remembers, and are kept over short steps, over longer ones
// straight towards the first corner, and over those that the tests of the last pull allow as they were made, a
// sideways wobble among them; past a first corner that is pulled again on the same chain, the rest are those kept; its
// steps mostly stay on its polygon, which the library's move is not asked about, and one that crosses into another is
// found inside it at once; corners, place and chain must be the library's own, to the bit, at every step of walks that
// turn round the house, climb the ramp, stray a little, wobble and swerve off the straight line, in long strides and in
// shuffles.
TEST(Navigation, CornersAndStepsAreTheLibrarysOwnAtEveryStep) {
    const Ref<Entity> yard = Build(kYard);
    const std::shared_ptr<const navigation::Polygons> polygons = yard->Get<NavMeshSurface>()->data->polygons;
    const std::pair<Vec3, Vec3> walks[] = {
        {{0, 0, -10}, {0, 0, 10}},
        {{15, 0, -15}, {15, 2, 8}},
        {{12, 0, 12}, {-12, 0, -12}},
        {{-18, 0, 5}, {9, 0, -3}},
        // Along the house's wall, where its corners lie nearly in a line with the walker.
        {{-15, 0, -4.3f}, {15, 0, 5}},
        {{-15, 0, -4.4f}, {15, 0, 5}},
        {{-15, 0, -4.5f}, {15, 0, 5}},
        {{-15, 0, -4.6f}, {15, 0, 5}},
        {{-16, 0, -4.9f}, {16, 0, 6}}};
    int steps = 0;
    int crossings = 0;
    for (const auto& [stride, wobble] : {std::pair{0.25f, 0.0f}, {0.03f, 0.0f}, {0.25f, 0.02f}, {0.03f, 0.004f}}) {
        for (const auto& [from, to] : walks) {
            const auto start = polygons->Nearest(from, NavMesh::kStandingReach);
            const auto goal = polygons->Nearest(to, NavMesh::kGoalReach);
            ASSERT_TRUE(start && goal);
            navigation::Corridor corridor(polygons, *start);
            corridor.LeadTo(*goal);
            for (int step = 0; step < 2500 && !corridor.Corners().empty(); ++step, ++steps) {
                const std::vector<Vec3> library = corridor.LibraryCorners();
                ASSERT_EQ(corridor.Corners().size(), library.size()) << "step " << step << " from " << from.x;
                ASSERT_EQ(std::memcmp(corridor.Corners().data(), library.data(), library.size() * sizeof(Vec3)), 0)
                    << "step " << step << " from " << from.x;
                const Vec3 here = corridor.Position();
                const Vec3 ahead = Horizontal(corridor.Corners().front() - here);
                const Vec3 toward = Normalized(ahead);
                const Vec3 aside = Cross(kUp, toward) * (step % 7 == 3 ? 0.6f : 0.0f);
                // Straying from the line to the corner by less than a walker's rounding, and by more.
                // Wobbling from side to side but over the last strides to a corner.
                const float sway = Length(ahead) > 2 * stride ? (step % 2 == 0 ? wobble : -wobble) : 0.0f;
                const float stray = (step % 5 == 1 ? 0.00005f : step % 11 == 4 ? 0.0005f : 0.0f) + sway;
                const Vec3 point =
                    here + toward * Min(stride, Length(ahead)) + aside * (stride / 0.25f) + Cross(kUp, toward) * stray;
                const auto [place, chain] = corridor.LibraryMove(point);
                const unsigned polygon = corridor.Chain().front();
                corridor.MoveTo(point);
                crossings += corridor.Chain().front() != polygon;
                const Vec3 stepped = corridor.Position();
                ASSERT_EQ(std::memcmp(&place, &stepped, sizeof(Vec3)), 0) << "step " << step << " from " << from.x;
                ASSERT_TRUE(std::ranges::equal(chain, corridor.Chain())) << "step " << step << " from " << from.x;
            }
            EXPECT_TRUE(corridor.Corners().empty()) << "from " << from.x;
        }
    }
    EXPECT_GT(steps, 200);
    EXPECT_GT(crossings, 10) << "some steps leave their polygon";
}

// A point over a polygon is looked up in a small box first; the answer must be the library's search of the whole
// reach, to the bit, on the floor, by the house's walls, on the ramp and the deck, above and below them, on the edges
// of the cells and off the mesh.
TEST(Navigation, TheNearestSpotIsTheLibrarysOwn) {
    const Ref<Entity> yard = Build(kYard);
    const std::shared_ptr<const navigation::Polygons> polygons = yard->Get<NavMeshSurface>()->data->polygons;
    int found = 0;
    for (const float reach : {0.1f, NavMesh::kStandingReach, NavMesh::kGoalReach}) {
        for (float x = -22; x <= 22; x += 0.35f) {
            for (float z = -22; z <= 22; z += 0.35f) {
                for (const float y : {-0.6f, 0.0f, 0.4f, 1.1f, 2.1f, 4.5f}) {
                    const Vec3 point(x, y, z);
                    const auto mine = polygons->Nearest(point, reach);
                    const auto library = polygons->LibraryNearest(point, reach);
                    ASSERT_EQ(mine.has_value(), library.has_value()) << x << ", " << y << ", " << z << " in " << reach;
                    if (!mine) continue;
                    ++found;
                    ASSERT_EQ(mine->polygon, library->polygon) << x << ", " << y << ", " << z << " in " << reach;
                    ASSERT_EQ(std::memcmp(&mine->position, &library->position, sizeof(Vec3)), 0)
                        << x << ", " << y << ", " << z << " in " << reach;
                }
            }
        }
    }
    EXPECT_GT(found, 30000);
}

TEST(Navigation, ASurfaceWithoutScenerySaysSo) {
    EXPECT_THAT(ContentProblems({{"prefabs/void.yaml", "Void:\n  NavMeshSurface:\n"}}),
                testing::ElementsAre(testing::HasSubstr("no solid colliders")));
}

}  // namespace
}  // namespace engine
