/*
 * Follows the Gatling boss through his phases, from gun to thrown drum to truck, and checks what
 * ends each one and what kills an idle player. The first fixture has no player: tests strike him
 * or dispatch events, read the name of his current state, and collect the hit points and deaths
 * reported. The second spawns him or his truck against a real player and measures the time to the
 * player's death. Phases follow a fixed order, so a test of a later one has to bring him through
 * those before it.
 */
#include "engine/render/Renderer.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/Chapter13_boss01.h"
#include "game/battle/hit/IArrow.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/level/props/Explosives.h"
#include "game/player/Role.h"
#include "support/Archer.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

// Carries nothing but the arrow interface, which is enough for a hit to count as an arrow's.
struct Shot : Object, IArrow {};

constexpr char kGatling[] =
    R"("ID": 170, "type": "Chapter13_boss01", "model": "Gatling", "killTime": 6, "attackAnim": {"param1": "3"})";
constexpr char kTruck[] = R"("ID": 171, "type": "C13_Boss_pickup", "model": "GatlingPickup", "createPoint": "4_0_16")";

// Gives an empty name while he has no state, so a comparison simply fails and nothing is read
// through null.
std::string PhaseOf(const Ref<AIBase>& boss) { return boss->GetAIState() ? boss->GetAIState()->StateName : ""; }

class GatlingBoss : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        Events::Event_BossHurt.Register({ear, [this](auto&&, auto&&, auto&&, float hp) { reported.Add(hp); }});
        Events::Event_AiDead.Register({ear, [this](const Ref<AIBase>& dead, auto&&, auto&&) { deaths.Add(dead); }});
    }

    void Strike(const Ref<AIBase>& actor, std::string_view bone = "Chest") {
        actor->Hurt(nullptr, PartOf(actor, bone), New<Shot>(), {});
    }

    Ref<Object> ear = New<Object>();
    List<float> reported;
    List<Ref<AIBase>> deaths;
};

// His points run 6, 5, 4 with the gun, 3 during the throw, and then straight to 0 with the truck.
// Hits while he runs from one phase to the next cost him nothing.
TEST_F(GatlingBoss, HisGunHisDrumAndHisTruckEachFallToTheRightBlow) {
    const Ref<AIBase> boss = Spawn(kGatling);
    ASSERT_TRUE(boss.Is<Chapter13_boss01>());
    EXPECT_EQ(boss->hp, 6);
    EXPECT_EQ(PhaseOf(boss), "GatlinState");

    // Keeping the reference holds the old state alive, so a new state with the same name can be
    // told from it by identity.
    const Ref<IAIState> first = boss->GetAIState();
    Strike(boss);
    EXPECT_EQ(boss->hp, 5);
    EXPECT_EQ(PhaseOf(boss), "GatlinState") << "at five his burst starts over";
    EXPECT_NE(boss->GetAIState(), first);
    Strike(boss, "Head");
    EXPECT_EQ(boss->hp, 4);
    EXPECT_EQ(PhaseOf(boss), "GatlinEvacuateState");
    Strike(boss);
    EXPECT_EQ(boss->hp, 4) << "running off, he takes no hit";
    EXPECT_EQ(reported, (List<float>{5, 4}));

    ASSERT_TRUE(RunUntil([&] { return PhaseOf(boss) == "ThrowState"; }, 5));
    EXPECT_FALSE(boss->aiView->WeaponPoint->IsActiveSelf()) << "he left his gun";
    Strike(boss);
    EXPECT_EQ(boss->hp, 3);
    EXPECT_EQ(PhaseOf(boss), "ThrowState") << "only a broken prop or a blast ends the throw";
    Events::Event_PropsBroken.Dispatch();
    EXPECT_EQ(PhaseOf(boss), "ThrowEvacuateState");
    Strike(boss);
    EXPECT_EQ(boss->hp, 3);

    const Vec3 stood = boss->view()->Position();
    ASSERT_TRUE(RunUntil([&] { return PhaseOf(boss) == "DriveState"; }, 8));
    EXPECT_EQ(boss->view()->Position(), stood) << "with no truck of his own to drive, he stays where he stood";
    const Ref<AIBase> truck = Spawn(kTruck);
    // This truck was not called by the boss, so the link is set by hand; through it the truck's
    // ruin counts as his.
    truck.As<C13_Boss_Pickup>()->boss = boss.As<Chapter13_boss01>();
    Strike(truck, "Shell");
    // The order matters in this comparison: the truck is reported first and the boss after it.
    EXPECT_EQ(deaths, (List<Ref<AIBase>>{truck, boss})) << "the truck and the boss are beaten together";
    EXPECT_EQ(boss->hp, 0);
    EXPECT_EQ(reported.Last(), 0);

    Strike(truck, "Shell");
    Strike(boss);
    EXPECT_EQ(deaths.Count(), 2) << "later hits on the beaten truck or boss change nothing";
    // The four reports are 5, 4, 3 and 0; the hits he shrugged off and those after the end added
    // none.
    EXPECT_EQ(reported.Count(), 4);
    EXPECT_FALSE(boss->isDead) << "his end is the event, not the common death";
}

TEST_F(GatlingBoss, HeTakesTheWheelOfTheTruckHeCalledOnceItsViewHasCome) {
    const Ref<AIBase> boss = Spawn(kGatling);
    Strike(boss);
    Strike(boss);
    ASSERT_TRUE(RunUntil([&] { return PhaseOf(boss) == "ThrowState"; }, 5));
    Events::Event_PropsBroken.Dispatch();
    // Called as he runs off, the truck has no view yet when his drive begins.
    const Ref<AIBase> truck = Record(kTruck)->CreatAI(nullptr);
    actors.Add(truck);
    boss.As<Chapter13_boss01>()->curSummons.Add(truck);
    ASSERT_TRUE(RunUntil([&] { return PhaseOf(boss) == "DriveState"; }, 8));
    // Counts his visible renderers before the truck has a view. The same count at the end shows
    // that the truck's choice of paint hid none of his.
    const int shown = boss->view()->GetAllInChildren<Renderer>(Hidden::Skip).Count();
    truck->LoadView();
    // Looks the seat up afresh on every poll and gives null until the view is there, so the wait
    // below can start before it exists.
    const auto seat = [&] {
        const Ref<VehicleTransform> seats = truck->aiView.Lock().As<VehicleTransform>();
        return seats ? seats->ZJS.Lock() : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return seat() && boss->view()->Parent() == seat(); }, 1));
    EXPECT_EQ(boss->view()->LocalPosition(), Vec3(0));
    // The truck's first frame picks its paint among its own bodies, not his.
    support::RunFrames(2);
    EXPECT_TRUE(boss->view()->IsActive());
    EXPECT_EQ(boss->view()->GetAllInChildren<Renderer>(Hidden::Skip).Count(), shown);
}

TEST_F(GatlingBoss, AnExplodingDrumOfTheLevelEndsTheThrow) {
    const Ref<AIBase> boss = Spawn(kGatling);
    Strike(boss);
    Strike(boss);
    ASSERT_TRUE(RunUntil([&] { return PhaseOf(boss) == "ThrowState"; }, 5));
    const Ref<YouTong> drum = Entity::Create("Drum")->AddComponent<YouTong>();
    // The drum is passed as the source of the blow. An arrow would also take the point, 4 to 3,
    // but would leave him in ThrowState.
    boss->Hurt(1, nullptr, drum);
    EXPECT_EQ(PhaseOf(boss), "ThrowEvacuateState");
    EXPECT_EQ(boss->hp, 3);
}

/// The booted game, with the player on the quay.
class GatlingAgainstThePlayer : public support::ArcherTest {
protected:
    Ref<AIBase> SpawnRow(const std::string& fields, int uid) {
        // Adds a place only where the row has none, so the key never appears twice: the Gatling
        // row gets 0_0_14 and the truck keeps its own 4_0_16.
        const std::string place = fields.find("createPoint") == std::string::npos ? R"(, "createPoint": "0_0_14")" : "";
        const auto row = FromJson<Ref<AIItem>>(Json::Parse("{" + fields + place + "}"));
        row->UID = uid;
        const Ref<AIBase> actor = New<AIInfo>()->ChangeData(row)->CreatAI(nullptr);
        enemies.Add(actor);
        actor->LoadView();
        // The controllers may come some frames after the view, so it runs up to a second for them.
        // The outcome isn't checked here; the actor is returned either way.
        RunUntil([&] { return actor->HasCtrls(); }, 1);
        return actor;
    }
};

// Two seconds of lead and a killTime of 6 make 8: the player must be alive at 7.8 seconds and dead
// by 8.8.
TEST_F(GatlingAgainstThePlayer, HisBurstKillsTheIdlePlayerAfterItsTime) {
    Arm(kBow);
    SpawnRow(kGatling, 1);
    RunSeconds(7.8f);
    EXPECT_FALSE(role->isDead) << "two seconds and the kill time";
    EXPECT_TRUE(RunUntil([&] { return role->isDead; }, 1));
}

TEST_F(GatlingAgainstThePlayer, HisDrumKillsAPlayerWhoBreaksNothing) {
    Arm(kBow);
    const Ref<AIBase> boss = SpawnRow(kGatling, 1);
    // Two blows take him from 6 to 4, the point at which he gives up the gun and goes on to the
    // drum.
    boss->Hurt(1);
    boss->Hurt(1);
    bool died = false;
    const Ref<Object> ear = New<Object>();
    // The event names the killer, so a death from anything else wouldn't satisfy the wait.
    Events::Event_PlayerDie.Register({ear, [&](const Ref<AIBase>& killer) { died = killer == boss; }});
    EXPECT_TRUE(RunUntil([&] { return died; }, 10));
    EXPECT_TRUE(role->isDead);
}

TEST_F(GatlingAgainstThePlayer, HisTruckKillsAPlayerWhoDoesNotStopIt) {
    Arm(kBow);
    SpawnRow(kTruck, 2);
    // Brackets the truck's kill between 6.9 and 7.4 seconds after the spawn has returned.
    RunSeconds(6.9f);
    EXPECT_FALSE(role->isDead);
    EXPECT_TRUE(RunUntil([&] { return role->isDead; }, 0.5f));
}

}  // namespace
}  // namespace game
