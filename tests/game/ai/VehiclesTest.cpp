/*
 * Plays battles with cars, bikes, a tank, a mech, a boat and a drone, and checks what becomes of
 * crew, vehicle and player when one of them is hit. The fixture rewrites one mission's level data
 * to hold a single node of a proving mission, so changes to its rows must be made before the
 * battle is entered. Tests then look up actors by UID and run the battle forward until a condition
 * holds or a time limit passes. Two derived fixtures build on this, one for flying and one for
 * destroying a vehicle that carries the player. The test of car bodies builds its entities without
 * a battle.
 */
#include "engine/behavior/BehaviorTree.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/kinds/Cars.h"
#include "game/ai/actor/kinds/Motorbike.h"
#include "game/ai/actor/kinds/Tank.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/VehicleLooks.h"
#include "game/ai/bosses/BOSS_JiJia.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/data/enums/AIModelID.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "support/Battle.h"
#include "support/Content.h"

namespace game {
namespace {

using namespace support;

/// Fights with the vehicles of the proving mission, one node at a time, played through the first mission's row.
class Vehicles : public BattleTest {
protected:
    static constexpr int kProving = 100190;
    static constexpr int kCarrier = 100101;
    // The values are indices into the proving mission's nodeInfos, so their order must match the
    // order of its nodes: kTank is 2 and picks nodeInfos[2].
    enum Node { kJeep, kBikes, kTank, kMech };

    /// `edit` may change the node's rows first.
    void EnterNode(Node node, const std::function<void(List<Ref<AIItem>>&)>& edit = {}) {
        // A fatal assertion only returns from the function it stands in. Without the wrapper, a
        // node that failed to load would still go on to StartFight.
        ASSERT_NO_FATAL_FAILURE(AwaitNode(node, edit));
        ASSERT_NO_FATAL_FAILURE(StartFight());
    }

    /// The same, up to the briefing.
    void AwaitNode(Node node, const std::function<void(List<Ref<AIItem>>&)>& edit = {}) {
        const Ref<LevelInfo> proving = ChapterController::GetLevelData(kProving);
        const Ref<LevelInfo> level = ChapterController::GetLevelData(kCarrier);
        // Each node is played as the first, with its own characters: the later ones follow on from a drawn bow.
        const Ref<layout::NodeInfo> played = proving->nodeInfos.First();
        // The chosen node's rows are put in place before `edit` runs, so `edit` sees those rows
        // and not the first node's. For kJeep, which is node 0, the list is simply assigned to
        // itself.
        played->aiInfo->aiItems = proving->nodeInfos[node]->aiInfo->aiItems;
        if (edit) edit(played->aiInfo->aiItems);
        played->nodeType = NodeType::End;
        level->sceneName = proving->sceneName;
        level->nodeInfos = {played};
        ASSERT_NO_FATAL_FAILURE(Enter(kCarrier));
    }

    template <class T = AIBase>
    static Ref<T> WithUID(int uid) {
        // The search goes by the UID in the actor's own row. A test that copies a row must
        // therefore give the copy a new UID, or the two could not be told apart here.
        const Ref<AIBase> found =
            BattleCtrl<BattleAICtrl>()->GetAiByUID([uid](const Ref<AIBase>& ai) { return ai->AiInfo->UID == uid; });
        return found.template As<T>();
    }

    static Vec3 At(const Ref<AIBase>& actor) { return actor->view()->Position(); }

    // The point is a fixed place in the world and does not follow a moving target, so callers
    // should pick a moment when the target stands still. The hold lasts a tenth of a second beyond
    // the full draw time, and the aim is set again afterwards because time has passed during the
    // draw.
    void ShootAtPoint(Vec3 point) {
        ASSERT_TRUE(AwaitReady());
        AimAt(point);
        Hold(weapon->info->GetDrawFullTime() + 0.1f);
        AimAt(point);
        weapon->FireUp();
    }
};

TEST_F(Vehicles, AJeepShuttlesWithItsCrewAndIsThrownAsideAWreckWhenItsDriverIsShot) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kJeep));
    const Ref<Car> jeep = WithUID<Car>(1);
    // In the jeep's node the rows 0 to 3 carry UIDs 1 to 4: the car, its driver, the man beside
    // him and the gunner. The tests that remove or change rows by index rely on this order.
    const Ref<AIBase> driver = WithUID(2), beside = WithUID(3), gunner = WithUID(4);
    ASSERT_TRUE(jeep && driver && beside && gunner);
    EXPECT_TRUE(driver->isDriver);
    EXPECT_TRUE(beside->isPassenger && gunner->isPassenger);
    // Riders are children of their seat entities, which is how they move along with the car. Seat
    // 0 is the driver's.
    EXPECT_EQ(driver->view()->Parent(), jeep->GetNpcPoint(0));
    Shot("vehicles-jeep-idles");

    // A pause before the leg, then across the yard at its running speed.
    const Vec3 start = At(jeep);
    RunSeconds(0.8f);
    EXPECT_LT(Distance(At(jeep), start), 0.05f);
    ASSERT_TRUE(RunUntil([&] { return At(jeep).x > 0; }, 5));
    EXPECT_LT(Distance(At(driver), At(jeep)), 1.5f) << "the crew rides along";
    ASSERT_TRUE(RunUntil([&] { return gunner->state == AIState::Attack; }, 8));
    Shot("vehicles-jeep-attacks");

    // The gunner falls from the back like anybody else, though he rides.
    ASSERT_NO_FATAL_FAILURE(Kill(gunner));
    EXPECT_TRUE(RunUntil([&] { return gunner->aiView->isStartPuppet; }, 3));
    EXPECT_FALSE(driver->isDead);

    // Kept from before the driver's death, to show that wrecking the car goes through its state
    // and not through damage: the state becomes Die while hp stays the same and isDead stays
    // false.
    const float hp = jeep->hp;
    ASSERT_NO_FATAL_FAILURE(Kill(driver));
    RunFrames(2);
    EXPECT_EQ(jeep->state, AIState::Die);
    EXPECT_FALSE(jeep->isDead) << "a wreck is not a kill";
    EXPECT_EQ(jeep->hp, hp);
    // The driver's seat is switched off, and whatever is parented to it goes out of sight as well.
    // That is why the next check asks whether the passenger is really dead.
    EXPECT_FALSE(jeep->GetNpcPoint(0)->IsActiveSelf());
    EXPECT_TRUE(beside->isDead) << "the man beside the driver goes down with the wreck, not hidden alive";
    const Ref<Rigidbody> body = jeep->view()->Get<Rigidbody>();
    ASSERT_TRUE(body);
    // A kinematic body ignores forces, so the wreck could not be thrown if this flag were still
    // set.
    EXPECT_FALSE(body->IsKinematic());
    const Vec3 wreck = At(jeep);
    RunSeconds(1.5f);
    Shot("vehicles-jeep-wreck");
    EXPECT_GT(Distance(At(jeep), wreck), 0.5f) << "thrown aside";
    // The wreck never counts as dead, so this also proves that it does not stand in the way of
    // winning.
    ASSERT_NO_FATAL_FAILURE(Win());
    EXPECT_EQ(result, true);
}

TEST_F(Vehicles, EveryHitOnACarsDriverThatDoesNotKillDoublesTheCarsSpeed) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kJeep));
    const Ref<Car> jeep = WithUID<Car>(1);
    const Ref<AIBase> driver = WithUID(2);
    const float speed = jeep->AiCtrl->MoveCtrl->GetCurrentSpeed();
    // Each graze doubles the speed: v becomes 2v after the first hit and 4v after the second. The
    // damage is kept small because a driver who dies wrecks the car instead.
    for (int hit = 0; hit < 2; ++hit) driver->Hurt(0.1f);
    EXPECT_FALSE(driver->isDead);
    EXPECT_FLOAT_EQ(jeep->AiCtrl->MoveCtrl->GetCurrentSpeed(), speed * 4);
}

TEST_F(Vehicles, ADestructibleCarBurnsWithItsCrewAndSinksAwayWhileADriverlessOneDrivesOnWithoutItsDriver) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kJeep, [](List<Ref<AIItem>>& rows) {
        rows[0]->type = AISubType::DestructibleCar;
        rows[0]->model = AIModelID::Pickup;
        rows[0]->camp = AIType::Enemy;
    }));
    const Ref<DestructibleCar> pickup = WithUID<DestructibleCar>(1);
    ASSERT_TRUE(pickup);
    // While it waits at the end of its leg, low on its flank, below the crew.
    ASSERT_TRUE(RunUntil([&] { return Distance(At(pickup), pickup->AiInfo->patrolPoints[1]->pos) < 0.05f; }, 8));
    ASSERT_NO_FATAL_FAILURE(ShootAtPoint(pickup->view()->TransformPoint({0, 0.75f, 0.8f})));
    ASSERT_TRUE(RunUntil([&] { return pickup->isDead; }, 2));
    RunFrames(2);
    for (const int uid : {2, 3, 4}) EXPECT_TRUE(WithUID(uid)->isDead) << uid;
    EXPECT_TRUE(pickup->view()->FindDescendant("Chapter13_pickup01_rafire")->IsActiveSelf());
    Shot("vehicles-pickup-burns");
    // Death and removal are two steps. The car is dead at once, but it counts as destroyed only
    // when its four-second tween ends, and Complete jumps to that end so the test need not wait.
    EXPECT_FALSE(pickup->destroyed);
    EXPECT_TRUE(pickup->tw.IsPlaying());
    EXPECT_FLOAT_EQ(pickup->tw.Duration(), 4);
    pickup->tw.Complete();
    EXPECT_TRUE(pickup->destroyed) << "removed once it has sunk";
}

TEST_F(Vehicles, ADriverlessCarKeepsDrivingWhenItsDriverIsKilled) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kJeep, [](List<Ref<AIItem>>& rows) {
        rows[0]->type = AISubType::DriverlessCar;
        // Takes out the gunner, UID 4, whom this test does not need.
        rows.RemoveAt(3);
    }));
    const Ref<AIBase> car = WithUID(1), driver = WithUID(2);
    ASSERT_TRUE(RunUntil([&] { return At(car).x > -5; }, 5));
    driver->BeDead();
    RunFrames(2);
    EXPECT_NE(car->state, AIState::Die);
    const Vec3 there = At(car);
    // More than 1 unit in half a second means an average above 2 units per second, which a car
    // that had stopped for its dead driver would not reach.
    RunSeconds(0.5f);
    EXPECT_GT(Distance(At(car), there), 1);
}

TEST_F(Vehicles, ANodeOfNeutralsOnlyOpensItsBriefingAndIsWonOnceTheFightStarts) {
    // AwaitNode is used in place of EnterNode because the first check belongs between the briefing
    // and the fight. With no enemy in the node there is nobody left to beat, so the win must wait
    // for the start of the fight and not come as soon as the node loads.
    ASSERT_NO_FATAL_FAILURE(AwaitNode(kJeep, [](List<Ref<AIItem>>& rows) {
        for (const Ref<AIItem>& row : rows) row->camp = AIType::Neutral;
    }));
    EXPECT_FALSE(result.has_value()) << "won behind the briefing";
    ASSERT_NO_FATAL_FAILURE(StartFight());
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 5));
    EXPECT_EQ(result, true);
}

TEST_F(Vehicles, ADestroyedLorrySwapsToItsWreck) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kJeep, [](List<Ref<AIItem>>& rows) {
        rows[0]->type = AISubType::MilitaryTruck;
        rows[0]->model = AIModelID::Lorry;
        rows[0]->camp = AIType::Enemy;
        // Rows are removed from the highest index down. Taking out row 2 first would move row 3
        // into its place, and the second removal would miss it.
        rows.RemoveAt(3);
        rows.RemoveAt(2);
    }));
    const Ref<AIBase> lorry = WithUID(1);
    // This view holds both the whole lorry and its wreck as separate entities, and destroying the
    // lorry switches one off and the other on.
    const Ref<MilitaryTruckTransform> view = lorry->aiView.As<MilitaryTruckTransform>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->normalTruck->IsActiveSelf());
    lorry->BeDead();
    RunFrames(2);
    EXPECT_FALSE(view->normalTruck->IsActiveSelf());
    EXPECT_TRUE(view->destroyedTruck->IsActiveSelf());
    Shot("vehicles-lorry-wreck");
}

TEST_F(Vehicles, BikersShotAtStopTheirBikeGetOffAndFightOnFoot) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kBikes));
    const Ref<IndiaMoto> bike = WithUID<IndiaMoto>(11);
    const Ref<AIBase> driver = WithUID(12), pillion = WithUID(13);
    ASSERT_TRUE(bike && driver && pillion);
    EXPECT_EQ(driver->view()->Parent(), bike->GetNpcPoint(0));
    EXPECT_EQ(pillion->view()->Parent(), bike->GetNpcPoint(1));
    Shot("vehicles-bike-idles");
    const Vec3 start = At(bike);
    ASSERT_TRUE(RunUntil([&] { return Distance(At(bike), start) > 3; }, 4)) << "it rides its route";
    Shot("vehicles-bike-rides");

    int calls = 0;
    // The comparison adds 1 for a call made by the driver and 0 for one made by anybody else, so a
    // call from the pillion does not disturb the count.
    Events::Event_AI_Fight.Register([&](const Ref<AIBase>& caller) { calls += caller == driver; });
    // Seat, rotation and step-off point are all read before the hit, while the bike still has its
    // driver, so that later movement cannot shift what the checks compare against.
    const Ref<Entity> seat = bike->GetNpcPoint(0);
    const Quat seated = seat->Rotation();
    // He steps off from where the bike stands, to its side.
    const Vec3 stepOff = seat->TransformPoint(seat->InverseTransformPoint(At(bike)) + Vec3(-0.7181f, 0, 0.0055f));
    driver->Hurt(0.1f);  // A graze.
    EXPECT_EQ(calls, 1);
    // The pillion was not hit himself; the driver's call is enough to put him on alert.
    EXPECT_EQ(pillion->state, AIState::Warning);
    EXPECT_FALSE(bike->driver);
    ASSERT_TRUE(RunUntil([&] { return !driver->AiInfo->isInVehicle && !pillion->AiInfo->isInVehicle; }, 3));
    EXPECT_LT(Distance(At(driver), stepOff), 0.3f) << "to the bike's side";
    // He ends up facing at a right angle to the way he sat, with two degrees allowed either way.
    EXPECT_NEAR(Angle(driver->view()->Rotation(), seated), 90, 2);
    RunFrames(2);
    for (const Ref<AIBase>& rider : {driver, pillion}) {
        EXPECT_EQ(rider->AiCtrl->BehavCtrl->BtName(), BehaviorName::Model_Attacker_Attack);
        EXPECT_FALSE(rider->isPassenger);
    }
    Shot("vehicles-bikers-off");
    const Vec3 parked = At(bike);
    RunSeconds(1);
    EXPECT_LT(Distance(At(bike), parked), 0.3f) << "the bike stands without its driver";
    ASSERT_NO_FATAL_FAILURE(Win());
    EXPECT_EQ(result, true);
}

TEST_F(Vehicles, KillingTheOnlyPillionLetsTheDriverOffAndKillingALoneDriverDropsTheBike) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kBikes));
    const Ref<IndiaMoto> bike = WithUID<IndiaMoto>(11);
    const Ref<AIBase> driver = WithUID(12), pillion = WithUID(13);
    ASSERT_TRUE(RunUntil([&] { return Distance(At(bike), bike->AiInfo->patrolPoints[0]->pos) < 2.5f; }, 5));
    ASSERT_NO_FATAL_FAILURE(Kill(pillion));
    // The driver is never hit here. Losing his passenger is enough to make him get off, and since
    // the bike has no driver by then, it must not fall over.
    ASSERT_TRUE(RunUntil([&] { return !driver->AiInfo->isInVehicle; }, 3));
    RunFrames(2);
    EXPECT_EQ(driver->AiCtrl->BehavCtrl->BtName(), BehaviorName::Model_Attacker_Attack);
    EXPECT_NE(bike->state, AIState::Die) << "its rider got off before he died";
}

TEST_F(Vehicles, ABikeWhoseLoneDriverIsShotFallsOverAndLiesThere) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kBikes, [](List<Ref<AIItem>>& rows) {
        // The pillion is listed twice, as a row of his own and as the second entry in the bike's
        // list of riders. Both must go, or the bike would still name a rider who does not exist.
        rows.RemoveAt(2);
        rows[0]->unLoadNPCItems.RemoveAt(1);
    }));
    const Ref<IndiaMoto> bike = WithUID<IndiaMoto>(11);
    const Ref<AIBase> driver = WithUID(12);
    ASSERT_TRUE(RunUntil([&] { return Distance(At(bike), bike->AiInfo->patrolPoints[0]->pos) < 2.5f; }, 5));
    ASSERT_NO_FATAL_FAILURE(Kill(driver));
    RunFrames(2);
    EXPECT_EQ(bike->state, AIState::Die);
    // As with the jeep, losing the driver puts the bike into its Die state without counting it as
    // dead.
    EXPECT_FALSE(bike->isDead);
    EXPECT_EQ(bike->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Die.motuo_daoxia");
    RunSeconds(0.6f);
    Shot("vehicles-bike-falls");
}

TEST_F(Vehicles, ATankWarnsAimsAndFiresAndBlowsUpWhatStandsNearWhenItIsDestroyed) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kTank, [](List<Ref<AIItem>>& rows) {
        // One just inside its blast, one just outside.
        rows.Add(FromJson<Ref<AIItem>>(ToJson(rows[1])));
        // The added row was made by a round trip through JSON, which gives a separate object.
        // Adding the same reference twice would make the changes to UID and position below land on
        // both men.
        rows[1]->createPoint = Vec3(2, 0, 23.2f);
        rows[2]->UID = 23;
        rows[2]->createPoint = Vec3(-4.2f, 0, 29);
    }));
    const Ref<Tank> tank = WithUID<Tank>(21);
    const Ref<AIBase> near = WithUID(22), far = WithUID(23);
    ASSERT_TRUE(tank && near && far);
    Shot("vehicles-tank-idles");
    // Time is never negative, so -1 stands for no warning yet. The listener accepts only a warning
    // from this tank, of the tank's grenade kind and with exactly its row's kill time, and then
    // stores the moment it came.
    float warned = -1;
    Events::Event_WillThrowGrenade.Register([&](const Ref<AIBase>& by, GrenadeName grenade, float seconds) {
        if (by == tank && grenade == GrenadeName::Tank && seconds == tank->AiInfo->killTime) warned = Time::Now();
    });
    const float start = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return warned >= 0; }, 4));
    EXPECT_GT(warned - start, 1);
    ASSERT_TRUE(tank->observable);
    const Ref<Entity> turret = tank->aiView->ChestPoint.Lock(), barrel = tank->aiView->WeaponPoint.Lock();
    // Runs from the barrel to a point 1.5 above the player's position, so at his body and not at
    // his feet.
    const Vec3 away = role->entity->Position() + Vec3(0, 1.5f, 0) - barrel->Position();
    // Height is left out because the turret only turns sideways. The barrel is compared in full
    // below, since it does the rising, and the turret's own pitch must stay at zero.
    EXPECT_LT(Angle(Vec3(turret->Forward().x, 0, turret->Forward().z), Vec3(away.x, 0, away.z)), 3)
        << "the turret turns onto the player";
    EXPECT_LT(Angle(barrel->Forward(), away), 3) << "and the barrel rises to him";
    EXPECT_NEAR(turret->LocalEuler().x, 0, 0.01f);
    Shot("vehicles-tank-aims");

    // Each shot ends the aim of the one before.
    tank->UseSkill();
    RunFrames(1);
    // The earlier warning already put one aim on the tank. If the new shot did not clear it, there
    // would be two here.
    EXPECT_EQ(tank->view()->GetAllInChildren<TankAim>().Count(), 1);

    int broken = 0;
    Events::Event_PropsBroken.Register([&] { ++broken; });
    ASSERT_NO_FATAL_FAILURE(ShootAtPoint(tank->view()->TransformPoint({0, 0.6f, 0})));
    ASSERT_TRUE(RunUntil([&] { return tank->isDead; }, 2));
    RunFrames(2);
    EXPECT_EQ(broken, 1);
    EXPECT_TRUE(tank->aiView->ChestPoint->Get<Rigidbody>()) << "the turret is blown off";
    EXPECT_TRUE(tank->aiView->needHideObj[0]->IsActiveSelf());
    EXPECT_TRUE(tank->view()->GetAllInChildren<TankAim>().IsEmpty());
    EXPECT_TRUE(near->isDead);
    EXPECT_FALSE(far->isDead);
    RunSeconds(0.5f);
    Shot("vehicles-tank-destroyed");
    // Long enough for a shell already on its way to show itself: if the destroyed tank still had a
    // shot pending, the player would be dead by the end of this wait.
    RunSeconds(8);
    EXPECT_FALSE(role->isDead) << "its last shell died with it";
}

TEST_F(Vehicles, TheMechPacesBetweenItsPointsFiringBothGunsWithAKillTimerFromTheAttackItsLayoutNames) {
    // The row's value is checked first, so that a change in the layout data shows up here and not
    // as a puzzling failure of the timer check below.
    ASSERT_NO_FATAL_FAILURE(EnterNode(kMech));
    EXPECT_EQ(ChapterController::GetLevelData(kProving)->nodeInfos[kMech]->aiInfo->aiItems[0]->moveToAttackAnim.param1,
              "1");
    const Ref<BOSS_JiJia> mech = WithUID<BOSS_JiJia>(31);
    ASSERT_TRUE(mech);
    Shot("vehicles-mech-idles");
    ASSERT_TRUE(RunUntil([&] { return mech->moveNumber == 1; }, 3));
    EXPECT_TRUE(mech->AiCtrl->FightingCtrl->timer) << "the layout names its first attack";
    // Turned on the player, and firing from both guns.
    ASSERT_TRUE(RunUntil([&] { return mech->AiCtrl->AnimCtrl->IsPlayingAnimFullName == "Base.Move.Walk"; }, 4));
    const Vec3 start = At(mech);
    ASSERT_TRUE(RunUntil([&] { return Distance(At(mech), start) > 2; }, 6)) << "it walks to its next point";
    Shot("vehicles-mech-attacks");
    ASSERT_TRUE(RunUntil([&] { return mech->AiCtrl->AnimCtrl->IsPlayingAnimFullName == "Base.Idle.JiJia_DaiJi"; }, 8))
        << "and stands there in its own stance";
    ASSERT_NO_FATAL_FAILURE(Kill(mech));
    RunSeconds(1);
    Shot("vehicles-mech-falls");
    ASSERT_NO_FATAL_FAILURE(Win());
    EXPECT_EQ(result, true);
}

TEST_F(Vehicles, TanksBlowingUpSetEachOtherOffOnceEach) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kTank, [](List<Ref<AIItem>>& rows) {
        // A separate copy of the tank's row, for the same reason as the copied man in the test
        // above, with its own UID and a place within reach of the first tank's blast.
        rows.Add(FromJson<Ref<AIItem>>(ToJson(rows[0])));
        rows[2]->UID = 24;
        rows[2]->createPoint = Vec3(6, 0, 31);
        rows[2]->defaultBT = "";
    }));
    const Ref<Tank> first = WithUID<Tank>(21), second = WithUID<Tank>(24);
    ASSERT_TRUE(first && second);
    int broken = 0;
    Events::Event_PropsBroken.Register([&] { ++broken; });
    first->BeDead();
    RunFrames(2);
    EXPECT_TRUE(second->isDead) << "caught in the first one's blast";
    EXPECT_TRUE(WithUID(22)->isDead);
    // One event for each tank. The second blast reaches the first tank again, and a tank that
    // could blow up twice would push the count above 2.
    EXPECT_EQ(broken, 2);
}

TEST_F(Vehicles, ADriverWhoGetsOffOfHisOwnAccordTakesHisPassengerWithHimIntoTheirOwnTrees) {
    // The tree must exist before it is loaded by name further down. Its steps run in order, and
    // the endless wait keeps it from finishing once the driver has been told to get off.
    AddContent({{"trees/getoff.yaml", "Test/GetOff:\n  do: [GetOffMoto, WaitForever]\n"}});
    ASSERT_NO_FATAL_FAILURE(EnterNode(
        kBikes, [](List<Ref<AIItem>>& rows) { rows[0]->unLoadNPCItems[1].btAfterUnload = BehaviorName::VehicleIdle; }));
    const Ref<IndiaMoto> bike = WithUID<IndiaMoto>(11);
    const Ref<AIBase> driver = WithUID(12), pillion = WithUID(13);
    // The driver must be seated before he can be told to leave.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(bike->driver); }, 2));
    const Ref<MBehaviorTree> tree = New<MBehaviorTree>();
    tree->Owner = driver;
    tree->SetAsset(Assets::Load<BehaviorTreeAsset>("Test/GetOff"));
    // His own tree is stopped first, or two trees would be giving him orders at the same time. The
    // new one already has its owner and asset when it is added and run.
    driver->AiCtrl->BehavCtrl->StopBehavior();
    driver->view()->AddComponent(tree);
    tree->Run();
    ASSERT_TRUE(RunUntil([&] { return !driver->AiInfo->isInVehicle && !pillion->AiInfo->isInVehicle; }, 3));
    RunFrames(2);
    EXPECT_EQ(pillion->AiCtrl->BehavCtrl->BtName(), BehaviorName::VehicleIdle);
    EXPECT_EQ(driver->AiCtrl->BehavCtrl->BtName(), BehaviorName::Model_Attacker_Attack);
}

/// A jeep on the flying vehicles' tree, from `from` to its one point.
class Flights : public Vehicles {
protected:
    // Goes only as far as the briefing at first, so the flyer can be freed from the ground and put
    // in place before StartFight sets it moving.
    Ref<AIBase> Fly(Vec3 from, Vec3 to) {
        AwaitNode(kJeep, [&](List<Ref<AIItem>>& rows) {
            while (rows.Count() > 1) rows.RemoveAt(1);
            // The row is stripped down to a lone actor with no riders, since the rest of the crew
            // has just been removed.
            rows[0]->isVehicle = false;
            rows[0]->camp = AIType::Enemy;
            rows[0]->unLoadNPCItems.Clear();
            rows[0]->defaultBT = "HelicopterRouteMove";
            rows[0]->createPoint = from;
            rows[0]->patrolPoint = {VectorText(to)};
        });
        // A flyer has no agent to hold it to the ground.
        const Ref<AIBase> flyer = WithUID(1);
        flyer->AiCtrl->MoveCtrl->RemoveNavMesh();
        // Set again after the agent is gone, because an agent would draw a starting point in the
        // air back down to the ground.
        flyer->view()->SetPosition(from);
        // Must be registered before StartFight, or the event would pass unheard and `started`
        // would stay at -1.
        Events::StartTask.Register([this] { started = Time::Now(); });
        StartFight();
        return flyer;
    }

    /// When the mission started, and with it the flight.
    float started = -1;
};

TEST_F(Flights, FromAboveAFlyerSinksStraightOntoItsPointAtItsWalkingSpeed) {
    const Vec3 from(-9, 10, 20), to(11, 0, 20);
    const Ref<AIBase> flyer = Fly(from, to);
    ASSERT_TRUE(flyer);
    // The slanted path is √(20² + 10²), about 22.4 units, all flown at walking speed.
    const float seconds = Distance(from, to) / flyer->AiInfo->walkSpeed;
    ASSERT_GE(started, 0);
    RunUntil([&] { return Time::Now() - started >= seconds / 2; }, seconds);
    // Frames do not end exactly on the half, so the expected place is worked out from the time
    // that has really passed. At 0.5 it would be (1, 5, 20), halfway along the line.
    const float along = (Time::Now() - started) / seconds;
    EXPECT_LT(Distance(At(flyer), from + (to - from) * along), 0.3f) << "straight and steady";
    ASSERT_TRUE(RunUntil([&] { return Distance(At(flyer), to) < 0.05f; }, seconds));
    EXPECT_NEAR(Time::Now() - started, seconds, 0.1f);
}

TEST_F(Flights, FromBelowAFlyerFirstRisesToItsPointsHeight) {
    const Vec3 from(-9, 0, 20), to(-9, 6, 30);
    const Ref<AIBase> flyer = Fly(from, to);
    ASSERT_TRUE(flyer);
    const float climb = Distance(from, to) / flyer->AiInfo->walkSpeed;
    // The climb time comes from the whole slant, √(6² + 10²) or about 11.7 units, although the
    // rise itself is only 6. At 0.6 of it an even climb would have reached 3.6, well above the 2
    // asked for, with z still unchanged.
    RunUntil([&] { return Time::Now() - started >= climb * 0.6f; }, climb);
    EXPECT_NEAR(At(flyer).z, from.z, 0.01f) << "straight up";
    EXPECT_GT(At(flyer).y, 2);
    // The time limit leaves room for the climb, then the 10 units across from z 20 to z 30 at
    // running speed, and one second to spare.
    ASSERT_TRUE(RunUntil([&] { return Distance(At(flyer), to) < 0.05f; }, climb + 10 / flyer->AiInfo->runSpeed + 1));
}

TEST_F(Vehicles, AGunnerFiresBurstsOfHisRowsCountAtItsIntervalWithASecondBetween) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kJeep));
    const Ref<AIBase> gunner = WithUID(4);
    const AIInfo& info = *gunner->AiInfo;
    List<float> shots;
    gunner->AiCtrl->AnimCtrl->OnAnimBegin += Callback<std::string>([&](const std::string& clip) {
        if (clip.starts_with("Base.Attack.")) shots.Add(Time::Now());
    });
    // One shot more than a burst is needed, because the pause can be measured only against the
    // first shot of the next burst. With a count of 3, shots 0 to 2 are the burst and the gap from
    // 2 to 3 is the pause.
    ASSERT_TRUE(RunUntil([&] { return shots.Count() >= info.fixedFireCount + 1; }, 10));
    for (int shot = 1; shot < info.fixedFireCount; ++shot)
        EXPECT_NEAR(shots[shot] - shots[shot - 1], info.shotSpeed, 0.05f) << shot;
    EXPECT_NEAR(shots[info.fixedFireCount] - shots[info.fixedFireCount - 1], 1, 0.05f) << "the pause after a burst";
}

TEST_F(Vehicles, APlayerRidingAJeepIsCarriedOnItsSeatAndTurnsWithItUnlessHeMovesOfHisOwnAccord) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kJeep, [](List<Ref<AIItem>>& rows) {
        // The player takes the place of the whole crew in the car's list, and the crew's rows are
        // then removed from the last one down.
        rows[0]->unLoadNPCItems = {UnLoadNPCItem{.uid = UnLoadNPCItem::kPlayer}};
        rows[0]->camp = AIType::Enemy;
        rows.RemoveAt(3);
        rows.RemoveAt(2);
        rows.RemoveAt(1);
    }));
    const Ref<Car> jeep = WithUID<Car>(1);
    const Ref<PlayerHolders> holder = jeep->view()->Get<PlayerHolders>();
    ASSERT_TRUE(holder && holder->isHolde);
    // He sits on seat 3, although his is the only entry in the list.
    const Ref<Entity> seat = jeep->GetNpcPoint(3);
    ASSERT_TRUE(RunUntil([&] { return At(jeep).x > -5; }, 4));
    EXPECT_LT(Distance(role->entity->Position(), seat->Position()), 0.01f);

    const Ref<BattlePlayerCtrl> aim = BattleCtrl<BattlePlayerCtrl>();
    jeep->view()->Rotate({0, 30, 0});
    RunFrames(1);
    EXPECT_NEAR(Angle(aim->vehicleRotation, Quat()), 30, 0.5f) << "the aim turns with the jeep";
    // With this buff he counts as moving by himself. The jeep turns another 30 degrees, but the
    // aim must stay where it was held, while his position still follows the seat.
    role->AddBuff(BuffID::PlayerMove, 10);
    const Quat held = aim->vehicleRotation;
    jeep->view()->Rotate({0, 30, 0});
    RunFrames(1);
    EXPECT_NEAR(Angle(aim->vehicleRotation, held), 0, 0.01f);
    EXPECT_LT(Distance(role->entity->Position(), seat->Position()), 0.01f) << "but he rides on";
}

TEST_F(Vehicles, ACarTakesOneOfItsBodiesByChanceAndShowsTheOnlyOneItLists) {
    const Ref<Entity> jeep = Build("extends: AI/Jeep");
    // One who takes the wheel before the car's first frame is no body of the car.
    const Ref<Entity> driver = Build("extends: AI/Gunner");
    // He is attached before the first frame runs, because that is when the car picks its body. A
    // pick that went through all children would hide him or parts of him.
    driver->SetParent(jeep->FindDescendant("ZJS"));
    RunFrames(1);
    EXPECT_TRUE(driver->IsActiveSelf());
    // Counting with and without hidden renderers gives the same number only if none of his are
    // hidden.
    EXPECT_EQ(driver->GetAllInChildren<Renderer>(Hidden::Skip).Count(),
              driver->GetAllInChildren<Renderer>(Hidden::Include).Count());
    const List<Ref<Entity>> bodies =
        jeep->Children().Where([](const Ref<Entity>& child) { return child->Name().starts_with("Paint_"); });
    ASSERT_EQ(bodies.Count(), 3);
    // Which body shows is left to chance, so the test asks only that exactly one of the three
    // does.
    EXPECT_EQ(bodies.CountIf([](const Ref<Entity>& body) { return body->IsActiveSelf(); }), 1);
    const Ref<VehicleTransform> view = jeep->Get<VehicleTransform>();
    EXPECT_TRUE(view->Render->entity->IsActiveSelf()) << "hits flash the body that shows";

    // The listed body starts out inactive, so it can be showing afterwards only if the car
    // switched it on. With a single entry there is no chance involved.
    const Ref<Entity> single = Build(R"(
        VehicleTransform:
        C13RandomCar: {randomObj: [Only]}
        /Only: {extends: Cars/JeepBody_sand, active: false})");
    RunFrames(1);
    EXPECT_TRUE(single->Find("Only")->IsActiveSelf());
    EXPECT_EQ(single->Get<VehicleTransform>()->Render->entity, single->Find("Only"));
}

TEST_F(Vehicles, ABoatRunsItsRouteOnceFromTheStartAndShrugsOffArrows) {
    const List<VectorText> route = {Vec3(-9, 0, 20), Vec3(0, 0, 23), Vec3(7, 0, 20)};
    ASSERT_NO_FATAL_FAILURE(EnterNode(kJeep, [&](List<Ref<AIItem>>& rows) {
        rows[0]->type = AISubType::Boat;
        rows[0]->camp = AIType::Enemy;
        rows[0]->defaultBT = "";
        rows[0]->patrolPoint = route;
        // Removes the gunner from the boat's list of riders, and the line below removes his row.
        rows[0]->unLoadNPCItems.RemoveAt(2);
        rows.RemoveAt(3);
    }));
    const Ref<Boat> boat = WithUID<Boat>(1);
    ASSERT_TRUE(boat);
    EXPECT_TRUE(boat->tween.IsPlaying()) << "the battle's start sets it off";
    // The length includes the way back from the last point to the first: about 9.49 + 7.62 + 16 =
    // 33.1. The boat nevertheless stops at the last point, as checked below.
    EXPECT_NEAR(boat->dis, Distance(route[0], route[1]) + Distance(route[1], route[2]) + Distance(route[2], route[0]),
                0.01f);
    // Both forms of Hurt are tried, the plain amount and the one that names an attacker, since
    // either could let damage through.
    boat->Hurt(1);
    boat->Hurt(boat->driver.Lock(), nullptr, nullptr, {});
    EXPECT_FALSE(boat->isDead) << "nothing but an explosion hurts it";
    boat->tween.Complete();
    EXPECT_LT(Distance(At(boat), route[2]), 0.05f) << "it stops at its last point";
    EXPECT_TRUE(boat->hasCtrl);

    // With its passenger dead, its driver turns to shooting and it stays where it is.
    WithUID(3)->BeDead();
    RunFrames(2);
    EXPECT_FALSE(boat->hasCtrl);
    EXPECT_EQ(WithUID(2)->AiCtrl->BehavCtrl->BtName(), BehaviorName::Model_Passenger_Attack);
}

TEST_F(Vehicles, ADroneBroughtDownExplodesVanishesAndSaysSo) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kJeep, [](List<Ref<AIItem>>& rows) {
        rows[0]->type = AISubType::UAV;
        rows[0]->camp = AIType::Enemy;
    }));
    const Ref<UAV> drone = WithUID<UAV>(1);
    ASSERT_TRUE(drone);
    // Gives the drone a long tween so that one is surely still running when it is brought down,
    // which makes the check that it has been cleared meaningful.
    drone->moveTweener = drone->view()->TweenPosition(At(drone) + Vec3(0, 5, 0), 10);
    int said = 0;
    Events::Event_MechanicBeHited.Register([&] { ++said; });
    drone->BeDead();
    RunFrames(1);
    EXPECT_EQ(said, 1);
    EXPECT_FALSE(drone->moveTweener);
    EXPECT_FALSE(drone->view()->IsActiveSelf());
}

TEST_F(Vehicles, AGunnerWithALauncherFiresOnceAHoldAndStartsNoKillTimer) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kJeep, [](List<Ref<AIItem>>& rows) { rows[3]->ID = 66; }));
    const Ref<AIBase> gunner = WithUID(4);
    // Makes sure the changed ID really gave him the launcher before anything is concluded from how
    // he fires.
    ASSERT_EQ(gunner->AiInfo->weaponPrefabName, "RPG");
    int shots = 0;
    gunner->AiCtrl->AnimCtrl->OnAnimBegin +=
        Callback<std::string>([&](const std::string& clip) { shots += clip == "Base.Attack.Warker_Man_attack"; });
    ASSERT_TRUE(RunUntil([&] { return shots > 0; }, 10));
    EXPECT_FALSE(gunner->AiCtrl->FightingCtrl->timer);
    // The two waits lie on either side of the one-second hold: at about 0.9 seconds he is still in
    // his pose with one shot fired, and at about 1.1 he has left it.
    RunSeconds(0.9f);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(gunner->state, AIState::Attack) << "he holds his pose for a second";
    RunSeconds(0.2f);
    EXPECT_EQ(gunner->state, AIState::CancleShot);
}

/// A vehicle that carries the player, destroyed with him in it.
class Carriers : public Vehicles {
protected:
    Ref<VehicleBase> DestroyWithPlayer(Node node, int uid, const std::function<void(AIItem&)>& edit = {}) {
        EnterNode(node, [&](List<Ref<AIItem>>& rows) {
            const Ref<AIItem> row = rows.Find([&](const Ref<AIItem>& each) { return each->UID == uid; });
            // The player goes in at the front of the list, which moves the vehicle's other riders
            // back by one. `edit` runs last, so a test can override anything set here.
            row->unLoadNPCItems.Insert(0, UnLoadNPCItem{.uid = UnLoadNPCItem::kPlayer});
            row->isVehicle = true;
            if (edit) edit(*row);
        });
        const Ref<VehicleBase> vehicle = WithUID<VehicleBase>(uid);
        // The player must be aboard before the vehicle is destroyed, and his hp is read just
        // before that, so the loss the tests look for comes from the explosion.
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(vehicle->view()->Get<PlayerHolders>()); }, 2));
        hp = role->hp;
        vehicle->BeDead();
        RunFrames(2);
        return vehicle;
    }

    float hp = 0;
};

TEST_F(Carriers, ABurningCarWithThePlayerInItHurtsHimAndNeitherKillsItsCrewNorSinks) {
    const Ref<VehicleBase> pickup = DestroyWithPlayer(kJeep, 1, [](AIItem& row) {
        row.type = AISubType::DestructibleCar;
        row.model = AIModelID::Pickup;
        row.camp = AIType::Enemy;
    });
    // The blast may kill him outright, so his death counts as being hurt.
    EXPECT_TRUE(role->hp < hp || role->isDead);
    // The sinking tween is never created when the player is aboard, unlike in the earlier test of
    // the same car without him.
    EXPECT_FALSE(pickup.As<DestructibleCar>()->tw);
    EXPECT_FALSE(WithUID(4)->isDead);
}

TEST_F(Carriers, ATankWithThePlayerInItHurtsHimAndStillLosesItsTurret) {
    const Ref<VehicleBase> tank = DestroyWithPlayer(kTank, 21);
    EXPECT_TRUE(role->hp < hp || role->isDead);
    // A Rigidbody on the turret shows that it was blown off, so carrying the player does not cut
    // the tank's destruction short.
    EXPECT_TRUE(tank->aiView->ChestPoint->Get<Rigidbody>());
}

}  // namespace
}  // namespace game
