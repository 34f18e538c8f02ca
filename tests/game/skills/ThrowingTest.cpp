/*
 * Plays the grenade, thorn trap, beacon and turret cards in a running battle, from the button
 * press to the last trace of the item. Play equips the card, Press starts the aiming, AimAtGround
 * sets the target and the button's click throws. What follows happens over later frames, so the
 * tests wait with RunUntil, each wait with a time limit, and then look at the item, the enemies
 * and the shared lists of ThrowingController, TurretSkill and TurretBolt. Those lists are static
 * and outlive a single throw, which is why several tests empty them or check that they end up
 * empty. The turret's bolts are also tested by themselves, for their hits, their pool and the
 * walls in their way.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/SoundPlayer.h"
#include "game/skills/SkillManager.h"
#include "game/skills/throwing/Beacon.h"
#include "game/skills/throwing/Grenade.h"
#include "game/skills/throwing/GroundThornTrap.h"
#include "game/skills/throwing/Throwing.h"
#include "game/skills/throwing/TurretSkill.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/widgets/SkillButton.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "support/Battle.h"
#include "support/Frames.h"
#include "support/ThrowingCards.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

constexpr int kGrenade = 100501, kThornTrap = 100502, kBeacon = 100503, kTurret = 100504;

// An enemy can be slowed by several sources at once, so the tag and not the mere presence of a
// slow is looked for. In the trap tests S5 marks standing in the trap and S3 the hold that is
// added from level 15.
bool Carries(const Ref<AIBase>& ai, SlowDownSoure source) {
    return ai->speedObjs.FindIndex([source](const SpeedObj& each) { return each.soure == source; }) >= 0;
}

/// A throwing card of the shipped table, equipped in the first slot and used from its button in the first mission.
class Throwing : public support::ThrowingCardTest {
protected:
    // Keeps the card as the plain skill, for the cooldown checks, and returns it under its own
    // type for the fields that only that type has. It has to run before Press or any use of
    // `skill`.
    template <class T>
    Ref<T> Play(int id, int level) {
        const Ref<T> card = Equip<T>(id, level);
        skill = card;
        return card;
    }

    /// The drawn path's line that the predictor keeps first.
    Ref<TrajectoryVisualUnit> FirstPath() const { return controller->predictor->visualPool.First(); }

    /// Presses the card's button, aims at the enemy's feet and throws.
    void ThrowAt(const Ref<AIBase>& target) {
        // The order matters: the press opens the aiming that AimAtGround steers, and the click
        // throws at what is aimed at then. The item need not be in flight when this returns, so
        // callers wait for it.
        Press();
        AimAtGround(target->view()->Position());
        hud->grenadeBtn->onClick();
    }

    // The same object that Play returned; empty until Play has run.
    Ref<SkillBehavior> skill;
};

TEST_F(Throwing, TheGrenadeIsAimedWithItsPreviewThrownAndBurstsAmongTheEnemies) {
    const Ref<Grenade> grenade = Play<Grenade>(kGrenade, 1);
    const Ref<AIBase> target = LivingEnemies().First();
    // Any damage from the blast is enough to kill.
    target->hp = 1;
    Press();
    ASSERT_TRUE(skill->isActive);
    ASSERT_TRUE(controller->isActive);
    EXPECT_TRUE(hud->grenadeBtn->entity->IsActiveSelf());
    const Vec3 feet = target->view()->Position();
    AimAtGround(feet);
    // The preview: a line from the hand, ending where it strikes, with the blast's disc there.
    const Ref<TrajectoryVisualUnit> path = FirstPath();
    ASSERT_GE(path->lineRenderer->positions.Count(), 2);
    EXPECT_LT(Distance(path->lineRenderer->positions.First(), controller->handPosition->Position()), 0.01f);
    EXPECT_LT(Distance(path->lineRenderer->positions.Last(), feet), 1.5f);
    EXPECT_TRUE(path->rangeIndicator->entity->IsActive());
    EXPECT_FLOAT_EQ(path->rangeIndicator->range, grenade->range);
    ASSERT_TRUE(ThrowingController::AimedPoint());
    Shot("grenade-aim");

    int starts = 0, ends = 0;
    std::optional<Vec3> burst;
    // Registered after the aiming, so the counts belong to the throw alone.
    Events::Event_ThrowItemStart.Register({hud, [&starts] { ++starts; }});
    Events::Event_ThrowItemEnd.Register({hud, [&ends] { ++ends; }});
    Events::Event_Boom.Register({hud, [&burst](Vec3 at) { burst = at; }});
    hud->grenadeBtn->onClick();
    EXPECT_FALSE(skill->isActive);
    EXPECT_TRUE(skill->isCDRunning);
    EXPECT_EQ(starts, 1);
    const Ref<ThrowableItem_Grenade> item = controller->throwableItem_Grenade.Lock();
    // The click ends the skill's active state, starts the cooldown and sends the start event at
    // once; the item leaves the hand a little later, which is why this has to be waited for.
    ASSERT_TRUE(RunUntil([&] { return item->isThrown; }, 1));
    EXPECT_FALSE(controller->isActive);
    ASSERT_TRUE(RunUntil([&] { return burst.has_value(); }, 5));
    Shot("grenade-burst");
    EXPECT_TRUE(target->isDead);
    // The burst need not hit the feet exactly, but it has to be near enough for the target to lie
    // within the blast.
    EXPECT_LT(Distance(*burst, feet), grenade->range);
    // Back in the hand, hidden and free for the next throw.
    EXPECT_FALSE(item->isThrown);
    EXPECT_FALSE(item->entity->IsActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return ends == 1; }, 2));
    // The limit follows from the card's own cooldown, with a second to spare, so a change of the
    // table does not break the wait.
    EXPECT_TRUE(RunUntil([&] { return !skill->isCDRunning; }, skill->currentCD + 1));
}

TEST_F(Throwing, AThrownItemKeepsThePathItWasThrownAlong) {
    Play<Grenade>(kGrenade, 1);
    const Ref<AIBase> target = LivingEnemies().First();
    Press();
    AimAtGround(target->view()->Position());
    hud->grenadeBtn->onClick();
    const Ref<ThrowableItem_Grenade> item = controller->throwableItem_Grenade.Lock();
    ASSERT_TRUE(RunUntil([&] { return item->isThrown; }, 1));
    // Read once the item is in flight, to be compared with its path after the shared one has
    // changed.
    const List<Vec3> thrown = item->FlightPath();
    // Aiming elsewhere now replaces the shared path, not the one in flight.
    ThrowingController::pathPoints = List<Vec3>{Vec3(0), Vec3(0, 1, 0)};
    // A few frames in flight give the item the chance to take up the replaced path, which it must
    // not do. The wait below shows that it still finishes its flight.
    RunFrames(3);
    EXPECT_EQ(item->FlightPath(), thrown);
    ASSERT_TRUE(RunUntil([&] { return !item->isThrown; }, 5));
}

TEST_F(Throwing, ThePathSpreadsByTheAngleAndStopsAtTheFirstObstacle) {
    Play<Grenade>(kGrenade, 1);
    Press();
    // The velocities are expected to start from the camera's direction, and no frame runs before
    // they are compared, so one reading serves all cases.
    const Vec3 forward = Camera::Main()->entity->Forward();
    struct Case {
        int count;
        List<float> yaws;
    };
    // A count of 0 still gives one throw, straight ahead, just like a count of 1. Three throws at
    // an angle of 30 are centred on the aim: -30, 0 and 30 degrees.
    for (const Case& each : {Case{0, {0}}, Case{1, {0}}, Case{3, {-30, 0, 30}}}) {
        const List<Vec3> velocities = controller->GetThrowVelocities(each.count, 30);
        ASSERT_EQ(velocities.Count(), each.yaws.Count()) << each.count;
        for (int i = 0; i < velocities.Count(); ++i) {
            // Each velocity is the forward direction turned about the vertical axis, at a speed of
            // 15.
            EXPECT_NEAR(Distance(velocities[i], AngleAxis(each.yaws[i], kUp) * forward * 15.0f), 0, 1e-3f);
        }
    }
    // Thrown straight down, the path meets the ground at once: the hand and the hit point.
    const Ref<TrajectoryPredictor> predictor = controller->predictor.Lock();
    const Vec3 hand = controller->handPosition->Position();
    predictor->CalculateSinglePath(hand, Vec3(0, -40, 0), 2, nullptr, nullptr, nullptr);
    ASSERT_EQ(ThrowingController::pathPoints.Count(), 2);
    EXPECT_LT(ThrowingController::pathPoints.Last().y, hand.y);
    // In placement mode nothing is drawn, but the aimed point still follows.
    predictor->SetTurretSkill(true);
    // Clears what earlier aiming may have drawn, so the empty line checked below is the doing of
    // the simulation alone.
    predictor->Clear();
    predictor->SimulateMultiPath(hand, {Vec3(0, -40, 0)}, 2);
    EXPECT_EQ(FirstPath()->lineRenderer->positions.Count(), 0);
    EXPECT_FALSE(FirstPath()->rangeIndicator->entity->IsActiveSelf());
    predictor->SetTurretSkill(false);
    // After the placement mode is left, the mask has to be the one kept in lastLayer again, or
    // later paths would be tested against the wrong layers.
    EXPECT_EQ(predictor->layerMask, predictor->lastLayer);
}

TEST_F(Throwing, AtLevelThirtyTheBlastSlowsTheEnemiesAroundAndEnoughVictimsShortenTheCoolDown) {
    const Ref<Grenade> grenade = Play<Grenade>(kGrenade, 30);
    EXPECT_GT(grenade->range, grenade->baseRange);
    const Ref<ThrowableItem_Grenade> item = controller->throwableItem_Grenade.Lock();
    const List<Ref<AIBase>> around = LivingEnemies();
    ASSERT_FALSE(around.IsEmpty());
    // Enough health to outlive the blast, so the slow can be seen on living enemies.
    for (const Ref<AIBase>& ai : around) ai->hp = 1e6f;
    grenade->isCDRunning = true;
    grenade->nowCD = 10;
    item->Init(grenade, {});
    // A blast wide enough for every enemy of the mission.
    item->range = 1000;
    item->entity->SetPosition(around.First()->view()->Position());
    // The impact is called directly, with the item moved there by hand, so the result does not
    // hang on a flight that might end elsewhere.
    item->OnImpact(around.First()->view()->Position(), kUp);
    RunFrames(2);
    for (const Ref<AIBase>& ai : around) EXPECT_TRUE(ai->HasState(UnitState::Slowed));
    if (around.Count() >= 3) EXPECT_LT(grenade->nowCD, 10);
}

TEST_F(Throwing, TheThornTrapSlowsTheEnemiesInItAndLetsThemGoWhenItEnds) {
    const Ref<GroundThornTrap> thorns = Play<GroundThornTrap>(kThornTrap, 1);
    const Ref<AIBase> target = LivingEnemies().First();
    ThrowAt(target);
    EXPECT_TRUE(skill->isCDRunning);
    ASSERT_TRUE(RunUntil([] { return !ThrowingController::Traps.IsEmpty(); }, 1));
    // The list holds weak references. Locking one keeps the trap readable for its duration and
    // other fields in the checks that follow.
    const Ref<ThrowableItem_GroundThornTrap> trap =
        ThrowingController::Traps.First().Lock().As<ThrowableItem_GroundThornTrap>();
    // The trap is listed before it is active, so the two states are awaited one after the other.
    ASSERT_TRUE(RunUntil([&] { return trap->isActive; }, 5));
    EXPECT_FLOAT_EQ(trap->range, thorns->range);
    ASSERT_TRUE(RunUntil([&] { return Carries(target, SlowDownSoure::S5); }, 1));
    Shot("thorn-trap");
    // At level 1 the trap slows but does not hold.
    EXPECT_FALSE(Carries(target, SlowDownSoure::S3));
    // Its time up, the trap lets go of its enemies and is gone.
    ASSERT_TRUE(RunUntil([] { return ThrowingController::Traps.IsEmpty(); }, trap->duration + 1));
    // The enemy does not have to walk out: the end of the trap takes the slow off, which would
    // otherwise have nothing left to remove it.
    EXPECT_FALSE(Carries(target, SlowDownSoure::S5));
    EXPECT_TRUE(RunUntil([&] { return !skill->isCDRunning; }, skill->currentCD + 1));
}

TEST_F(Throwing, FromLevelFifteenTheTrapHoldsAnEnemyFastAndItsEndDuringTheHoldReleasesIt) {
    const Ref<GroundThornTrap> thorns = Play<GroundThornTrap>(kThornTrap, 15);
    const Ref<AIBase> target = LivingEnemies().First();
    ThrowAt(target);
    ASSERT_TRUE(RunUntil([] { return !ThrowingController::Traps.IsEmpty(); }, 1));
    const Ref<ThrowableItem_GroundThornTrap> trap =
        ThrowingController::Traps.First().Lock().As<ThrowableItem_GroundThornTrap>();
    ASSERT_TRUE(RunUntil([&] { return Carries(target, SlowDownSoure::S3); }, 5));
    EXPECT_TRUE(Carries(target, SlowDownSoure::S5));
    // Counts the holds on the enemy. It has to be back at 0 once the hold is released, even when
    // that happens early.
    EXPECT_EQ(target->count1, 1);
    // The hold is two seconds; the trap ends in the middle of it.
    trap->duration = 0;
    // The timer for the old duration is stopped first. Landing again with a duration of 0 then
    // ends the trap almost at once, well inside the two seconds of the hold.
    trap->timer.Kill();
    trap->OnImpact(trap->entity->Position(), kUp);
    ASSERT_TRUE(RunUntil([] { return ThrowingController::Traps.IsEmpty(); }, 1));
    EXPECT_FALSE(Carries(target, SlowDownSoure::S3));
    EXPECT_FALSE(Carries(target, SlowDownSoure::S5));
    EXPECT_EQ(target->count1, 0);
    // A restart takes every trap still lying.
    skill->ExitCD();
    // The cooldown from the first throw has just been ended by hand, so the card can be thrown
    // again without waiting.
    ThrowAt(target);
    ASSERT_TRUE(RunUntil([] { return !ThrowingController::Traps.IsEmpty(); }, 1));
    // Takes the trap away at once: no frame runs between the call and the check.
    thorns->OnRestart();
    EXPECT_TRUE(ThrowingController::Traps.IsEmpty());
}

TEST_F(Throwing, TheBeaconLuresTheEnemiesAroundUntilItsTimeIsUpAndFromLevelThirtyExplodes) {
    const Ref<Beacon> beacon = Play<Beacon>(kBeacon, 30);
    EXPECT_GT(beacon->explosionDamage, 0);
    const Ref<AIBase> target = LivingEnemies().First();
    // The enemy must survive the explosion, so that its release is seen to come from the beacon
    // and not from its death.
    target->hp = 1e6f;
    const float health = target->hp;
    // Each entry pairs the event's flag with the enemy: true as it is lured, false as it is let
    // go. Both are looked for later, for the same target.
    List<std::pair<bool, Ref<AIBase>>> lures;
    Events::Event_OnBeaconEnter.Register(
        {hud, [&lures](bool on, const Ref<AIBase>& ai, const Ref<ThrowableItem_Beacon>&) { lures.Add({on, ai}); }});
    ThrowAt(target);
    EXPECT_TRUE(skill->isCDRunning);
    // Three stages follow each other: the item is spawned, it lands and becomes active, and then
    // it draws the enemy in. Each has its own wait, so a failure shows which stage was not
    // reached.
    ASSERT_TRUE(RunUntil([&] { return !controller->_spawnedBeaconItems.IsEmpty(); }, 1));
    const Ref<ThrowableItem_Beacon> item = controller->_spawnedBeaconItems.First().Lock().As<ThrowableItem_Beacon>();
    ASSERT_TRUE(RunUntil([&] { return item->IsBeaconActive(); }, 5));
    ASSERT_TRUE(RunUntil([&] { return item->attractedAIs.Contains(Weak<AIBase>(target)); }, 1));
    EXPECT_TRUE(lures.Contains(std::pair<bool, Ref<AIBase>>{true, target}));
    Shot("beacon");
    // The handle is at least 1 while the wave sounds and 0 once it is silent.
    EXPECT_GE(ThrowableItem_Beacon::beacon_waveHandle.Get(), 1);
    // Its time up, it explodes, lets go and goes back to the hand, silent.
    ASSERT_TRUE(RunUntil([&] { return !item->IsBeaconActive(); }, item->beaconDuration + 1));
    // With 1e6 health only a fall is checked, not an exact amount, so the table's damage may
    // change.
    EXPECT_LT(target->hp, health);
    EXPECT_TRUE(item->attractedAIs.IsEmpty());
    EXPECT_TRUE(lures.Contains(std::pair<bool, Ref<AIBase>>{false, target}));
    EXPECT_FALSE(item->entity->IsActiveSelf());
    EXPECT_EQ(ThrowableItem_Beacon::beacon_waveHandle.Get(), 0);
    beacon->OnRestart();
    EXPECT_TRUE(controller->_spawnedBeaconItems.IsEmpty());
}

TEST_F(Throwing, TwoBeaconsEachSilenceTheirOwnWave) {
    Play<Beacon>(kBeacon, 1);
    const Ref<AIBase> target = LivingEnemies().First();
    for (int throwNumber = 0; throwNumber < 2; ++throwNumber) {
        // Ends the cooldown of the previous throw, as the second beacon has to be out while the
        // first is still active. In the first round there is none to end.
        skill->ExitCD();
        ThrowAt(target);
        ASSERT_TRUE(RunUntil([&] { return controller->_spawnedBeaconItems.Count() == throwNumber + 1; }, 1));
        // Sets the two throws apart, so the beacons do not start and end in the same frame.
        RunSeconds(0.3f);
    }
    const Ref<ThrowableItem_Beacon> first = controller->_spawnedBeaconItems[0].Lock().As<ThrowableItem_Beacon>();
    const Ref<ThrowableItem_Beacon> second = controller->_spawnedBeaconItems[1].Lock().As<ThrowableItem_Beacon>();
    ASSERT_TRUE(RunUntil([&] { return first->IsBeaconActive() && second->IsBeaconActive(); }, 5));
    // The limit is counted from one beacon's duration; the two extra seconds cover the later start
    // of the other.
    ASSERT_TRUE(
        RunUntil([&] { return !first->IsBeaconActive() && !second->IsBeaconActive(); }, first->beaconDuration + 2));
    // The wave handle is static and shared by both beacons, so it cannot speak for each of them.
    // Asking the player whether anything sounds catches a wave that was left running.
    EXPECT_FALSE(SoundPlayer::Instance()->IsAnyPlaying());
}

TEST_F(Throwing, TheTurretStandsWhereAimedShootsTheNearestEnemyDownAndBreaksWhenItsTimeIsUp) {
    const Ref<TurretSkill> turrets = Play<TurretSkill>(kTurret, 1);
    const Ref<AIBase> target = LivingEnemies().First();
    target->hp = 1e6f;
    const float health = target->hp;
    Press();
    // Placement: no path drawn, the mark where the invisible path meets the ground.
    ASSERT_TRUE(controller->predictor->isTurretSkill);
    // Beside and in front of the enemy, so the turret does not stand in its target.
    const Vec3 spot = target->view()->Position() + Vec3(2, 0, -4);
    AimAtGround(spot);
    // Called by hand so that the mark moves to the new aim before it is checked.
    skill->Update();
    ASSERT_TRUE(controller->ThrowableItem_Turret_Fre->IsActiveSelf());
    EXPECT_EQ(FirstPath()->lineRenderer->positions.Count(), 0);
    hud->grenadeBtn->onClick();
    EXPECT_TRUE(skill->isCDRunning);
    EXPECT_FALSE(controller->ThrowableItem_Turret_Fre->IsActiveSelf());
    // The turret stands as soon as the button is clicked, without a flight to wait for.
    ASSERT_EQ(TurretSkill::turretUnits.Count(), 1);
    // Held strongly, so its state can still be read after it has left the list.
    const Ref<TurretUnit> unit = TurretSkill::turretUnits.First().Lock();
    EXPECT_LT(Distance(unit->entity->Position(), spot), 2);
    // The enemy has far more health than the shots take, so a fall is enough to show that the
    // turret has fired and hit.
    ASSERT_TRUE(RunUntil([&] { return target->hp < health; }, 5));
    Shot("turret");
    EXPECT_EQ(unit->target.Lock(), unit->FindNearestEnemy());
    // Its life over, it breaks down and is gone.
    ASSERT_TRUE(RunUntil([] { return TurretSkill::turretUnits.IsEmpty(); }, turrets->finalDuration + 1));
    EXPECT_TRUE(unit->isDie);
    // The turret's shots have come back to the pool, where later ones can be drawn from.
    EXPECT_FALSE(TurretBolt::pool.empty());
}

TEST_F(Throwing, ABoltPassesThroughItsCountOfEnemiesAndIsPooledOnceHoweverOftenItIsSpent) {
    Play<TurretSkill>(kTurret, 1);
    const Ref<AIBase> enemy = LivingEnemies().First();
    enemy->hp = 1e6f;
    TurretBolt::ClearPool();
    const Ref<TurretBolt> bolt =
        TurretBolt::Spawn(Assets::Load<Entity>("RoleSkill/TurretBolt"), enemy->view()->Position(), Quat());
    // The second number counts the spending hit too. Penetration 0 and 1 both end at the first
    // hit; with 3, the loop below gives two hits that the bolt survives and the third spends it.
    struct Case {
        int penetration, hitsBeforeSpent;
    };
    for (const Case& each : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        // The bolt lies in the pool from the case before, so the pool is emptied to make the size
        // of 1 below mean this case alone. The local reference keeps the bolt itself alive.
        TurretBolt::ClearPool();
        // The bolt is reused without going through Spawn, so it has to be switched on and
        // initialized by hand.
        bolt->entity->SetActive(true);
        bolt->Init(kForward, 1, each.penetration);
        for (int hit = 1; hit < each.hitsBeforeSpent; ++hit) {
            bolt->OnHitEnemy(enemy);
            EXPECT_FALSE(bolt->IsRecycled()) << each.penetration;
        }
        bolt->OnHitEnemy(enemy);
        EXPECT_TRUE(bolt->IsRecycled()) << each.penetration;
        // The last hit has already recycled it. A second entry in the pool would let the same bolt
        // be handed out for two shots at once.
        bolt->Recycle();
        EXPECT_EQ(TurretBolt::pool.size(), 1u) << each.penetration;
    }
    // A pooled bolt comes back rather than a new one.
    EXPECT_EQ(TurretBolt::Spawn(Assets::Load<Entity>("RoleSkill/TurretBolt"), Vec3(0), Quat()), bolt);
}

/// High above the mission, where nothing else stands: a bolt flies at walls that come, move and go, and is spent at
/// the latest in the step whose ray through the hit parts, the buildings and the ground meets one.
TEST_F(Throwing, ABoltStopsAtTheStepThatMeetsAWallWhereverItStands) {
    Play<TurretSkill>(kTurret, 1);
    const Ref<Entity> prefab = Assets::Load<Entity>("RoleSkill/TurretBolt");
    const LayerMask stops = LayerMask::Of({Layer::kRagDoll, Layer::kBuilding, Layer::kGround});
    const auto wall = [](const std::string& name, Vec3 position, int layer) {
        const Ref<Entity> made = Entity::Create(name);
        made->SetPosition(position);
        made->SetLayer(layer);
        // The box is half a unit deep, so the face a bolt meets lies 0.25 before the wall's
        // position: a wall at 30 stops it by 29.75. It is 4 high, which matters when a wall is
        // lifted out of the way.
        made->AddComponent<BoxCollider>()->SetSize({8, 4, 0.5f});
        return made;
    };
    // Flies from `from` along +z until the bolt is spent or the frames run out, each frame checked against the ray
    // that the step would cast through all three layers; `meanwhile(frame)` comes before each frame. Gives where the
    // bolt was spent.
    const auto fly = [&](Vec3 from, const std::function<void(int)>& meanwhile) {
        // Each flight ends by destroying its bolt, which may lie in the pool by then. Emptying the
        // pool first makes Spawn create a new one instead of giving back a destroyed one.
        TurretBolt::ClearPool();
        const Ref<TurretBolt> bolt = TurretBolt::Spawn(prefab, from, Quat());
        bolt->Init(kForward, 1, 1);
        // The cap on the frames ends the loop even if the bolt meets nothing.
        for (int frame = 0; frame < 120 && !bolt->IsRecycled(); ++frame) {
            // Comes before the position and the ray are read, so a wall moved or put up now
            // already counts for this frame.
            if (meanwhile) meanwhile(frame);
            const Vec3 at = bolt->entity->Position();
            // Cast before the frame runs and just as long as one step, speed times frame time, so
            // it covers the stretch the bolt is about to fly.
            const RaycastHit expected = Physics::Raycast(at, kForward, bolt->speed * Time::Delta(), stops);
            RunFrames();
            // Its trigger may touch a wall first; its ray must never pass one.
            if (expected) EXPECT_TRUE(bolt->IsRecycled()) << "frame " << frame;
        }
        // Has to be read before the entity is destroyed.
        const float reached = bolt->entity->Position().z;
        bolt->entity->Destroy();
        return reached;
    };
    const Vec3 start{0, 300, 0};
    const Ref<Entity> far = wall("far", {0, 300, 30}, Layer::kBuilding);
    EXPECT_LT(fly(start, {}), 29.75f) << "stopped by the far wall";
    // The far wall stays, so the bolt must stop at the nearer of two, and by 12 - 0.25 = 11.75.
    const Ref<Entity> ground = wall("ground", {0, 300, 12}, Layer::kGround);
    EXPECT_LT(fly(start, {}), 11.75f) << "the ground stands nearer";
    // Raised by 20, the wall spans 318 to 322 in height and leaves the flight at 300 free. The
    // bolt must pass 12, so the wall's old place may not be remembered.
    ground->SetPosition({0, 320, 12});
    EXPECT_GT(fly(start, {}), 12.0f) << "the ground moved out of the way";
    // Declared outside the callback, so the wall can be destroyed with the others at the end.
    Ref<Entity> late;
    EXPECT_LT(fly(start,
                  [&](int frame) {
                      // Put up during the flight, so a bolt that had fixed its end point at the
                      // start would go on to the far wall. Its near face is at 20 - 0.25 = 19.75.
                      if (frame == 10) late = wall("late", {0, 300, 20}, Layer::kBuilding);
                  }),
              19.75f)
        << "a wall put up in the way after the flight set out";
    for (const Ref<Entity>& each : {far, ground, late}) each->Destroy();
}

}  // namespace
}  // namespace game
