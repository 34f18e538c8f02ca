/*
 * Puts actors built from JSON records and prefabs through arming, wounds, slowing, death,
 * targeting, behaviour trees and vehicles, and checks what the rest of the game would see of them.
 * Spawn gives an actor with its view and controllers in place, while Record stops at the data, for
 * tests about the steps before that. Game time moves when a test runs frames or seconds, so calls
 * made between two runs fall within the same frame. Events, the bullet time values and the count
 * of kill timers are shared by all actors, so a test that changes them must reckon with more than
 * its own actor.
 */
#include <gmock/gmock.h>

#include "engine/physics/Ragdoll.h"
#include "game/ai/actor/AIPerception.h"
#include "game/ai/actor/control/AnimController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/control/HurtClips.h"
#include "game/ai/actor/kinds/Bosses.h"
#include "game/ai/actor/kinds/Humans.h"
#include "game/ai/actor/kinds/Vehicles.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/ai/actor/weapons/Grenades.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/hit/IArrow.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/EnemyTables.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/skills/cards/BulletTime.h"
#include "support/Content.h"
#include "support/Enemies.h"
#include "support/Throws.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

using Actor = support::EnemyStage;

// An arrow without body or flight, for calls that need just the values an IArrow carries, such as
// isDouble and fac.
struct Shot : Object, IArrow {};

// The name is the full one with its layer and group, as in "Base.Move.Walk". It is a reference
// into the controller, so it shows the clip of the moment it is read.
const std::string& Playing(const Ref<AIBase>& actor) { return actor->AiCtrl->AnimCtrl->IsPlayingAnimFullName; }

// Both calls are needed: the destination sets him moving, and the clip decides the pace, walkSpeed
// for "Walk" and runSpeed for "Run".
void WalkOff(const Ref<AIBase>& actor, const std::string& gait = "Walk") {
    actor->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, gait);
    actor->AiCtrl->MoveCtrl->MoveTo({3, 0, 16});
}

// Measures the straight line between start and end, which equals the way covered only while the
// actor doesn't turn.
float DistanceCoveredIn(const Ref<AIBase>& actor, float seconds) {
    const Vec3 start = actor->view()->Position();
    RunSeconds(seconds);
    return Distance(start, actor->view()->Position());
}

TEST_F(Actor, ARecordJoinsItsRowWithTheTables) {
    // The text holds the members of a JSON object without its braces; what it leaves out keeps the
    // stage's defaults.
    const Ref<AIInfo> info = Record(R"("ID": 4, "defaultBT": "model_attacker_attack", "killQueue": "6")");
    EXPECT_EQ(info->weaponPrefabName, "SniperGun01");
    // The ID in the record picks a row of BotProperty, while the view distance comes from AIData
    // under a different ID, 3 rather than 4.
    EXPECT_EQ(info->viewDistance, Table<AIData>().WithID(3)->viewDistance);
    EXPECT_EQ(info->behaviorID, BehaviorName::Model_Attacker_Attack);
    EXPECT_EQ(info->KillOrder(), (List<AIType>{AIType::Neutral, AIType::Player}));

    // An unknown tree falls back to None, but an unknown ID or a kind that has no actor throws,
    // and the message must name the culprit.
    EXPECT_EQ(Record(R"("defaultBT": "Nonsense")")->behaviorID, BehaviorName::None);
    EXPECT_THROWS(Record(R"("ID": 999)"), "BotProperty 999");
    EXPECT_THROWS(Record(R"("type": "Researcher")")->CreatAI(nullptr), "Researcher");
}

TEST_F(Actor, EveryRowOfTheTableIsArmedAsItSays) {
    for (const Ref<BotProperty>& row : Table<BotProperty>().WhereList()) {
        const Ref<AIWeapon> weapon = Spawn(Format(R"("ID": {0})", row->ID)).As<IAttacker>()->EnemyWeapon;
        // "0" in the table means unarmed, so a weapon must be there exactly when the name is
        // something else.
        EXPECT_EQ(static_cast<bool>(weapon), row->weaponprefabName != "0") << row->ID;
        if (weapon) weapon->Fire();
    }
    // A second of play lets whatever the shots set going run its course, so that a failure there
    // shows up here too.
    RunSeconds(1);
}

TEST_F(Actor, AWeaponIsCarriedWhereItsPrefabSaysUnlessTheBodyCarriesItOtherwise) {
    // The derived body gives its own mounts for the AK47, which replace the one in the weapon's
    // prefab. There are two, so he carries two guns: the first mount goes to EnemyWeapon and the
    // second to EnemyWeapon2.
    support::AddContent({{"prefabs/twohanded.yaml", R"(
        AI/Aisangduo:
          extends: AI/Soldier
          AITransform:
            weaponMounts:
              AK47:
                - {point: RightHandPoint, position: [0.1, 0, 0]}
                - {point: LeftHandPoint, rotation: [0, 90, 0]}
    )"}});
    // Rotations are compared by the angle between them, because one rotation has many Euler
    // spellings: a yaw of -200 is the same as one of 160.
    const auto expectCarried = [](const Ref<AIWeapon>& weapon, const Weak<Entity>& point, Vec3 position, Vec3 euler) {
        ASSERT_TRUE(weapon);
        EXPECT_EQ(weapon->entity->Parent(), point.Lock());
        EXPECT_LT(Distance(weapon->entity->LocalPosition(), position), 1e-4f);
        EXPECT_LT(Angle(weapon->entity->LocalRotation(), FromEuler(euler)), 0.01f);
    };
    const Ref<HumanAttacker> rifleman = Spawn().As<HumanAttacker>();
    expectCarried(rifleman->EnemyWeapon, rifleman->aiView->RealBackPoint, {-0.1f, 0, -0.1f}, {180, -200, -6});
    EXPECT_EQ(rifleman->EnemyWeapon->Type, AIWeaponType::AK47);
    EXPECT_FALSE(rifleman->EnemyWeapon2);

    const Ref<HumanAttacker> guard = Spawn(R"("ID": 2)").As<HumanAttacker>();
    expectCarried(guard->EnemyWeapon, guard->aiView->Waist, {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(guard->EnemyWeapon->Type, AIWeaponType::Pistol);

    const Ref<HumanAttacker> twoGuns = Spawn(R"("model": "Aisangduo")").As<HumanAttacker>();
    expectCarried(twoGuns->EnemyWeapon, twoGuns->aiView->RightHandPoint, {0.1f, 0, 0}, {0, 0, 0});
    expectCarried(twoGuns->EnemyWeapon2, twoGuns->aiView->LeftHandPoint, {0, 0, 0}, {0, 90, 0});
}

TEST(WeaponMounts, AMountOnAPlaceThatNoBodyHasIsRefused) {
    // The problem must lead to the file and the line. The mount stands on the second line of the
    // text, hence ":2:".
    EXPECT_THAT(
        support::ContentProblems({{"prefabs/bad.yaml", "AIWeapon/Club:\n  AIWeapon: {mount: {point: Shoulder}}"}}),
        testing::ElementsAre(
            testing::AllOf(testing::HasSubstr("prefabs/bad.yaml:2:"), testing::HasSubstr("Shoulder"))));
}

TEST_F(Actor, BossesEliteAndZombiesFlinchTheirOwnWay) {
    // Fills in the kind, the melee flag and the weapon, and leaves the rest of the record at its
    // defaults.
    const auto clipOf = [](AISubType kind, HitMaterial part, bool melee = false, std::string weapon = "AK47") {
        const Ref<AIInfo> info = New<AIInfo>();
        info->subType = kind;
        info->isMeleeAttacker = melee;
        info->weaponPrefabName = std::move(weapon);
        return SpecialHurtClip(*info, part);
    };
    using enum HitMaterial;
    struct Case {
        AISubType kind;
        HitMaterial part;
        bool melee;
        std::string weapon;
        std::optional<std::string> clip;
    };
    // No clip means that the kind has no flinch of its own for this hit. For the exoskeleton
    // soldier the weapon decides: with GuiZhongWuQi he has one, with a pistol none.
    const List<Case> cases = {
        {AISubType::AiSangDuo, Head, false, "RPG", "Aisangduo_hurt"},
        {AISubType::Zombie_Buffer, LegL, true, "0", "Zombie_Melee_RunHurt_Leftleg"},
        {AISubType::Zombie_Screecher, LegL, false, "0", "Zombie_Remote_WalkHurt_Leftleg"},
        {AISubType::Zombie_BeachLanding, Head, false, "0", "Zombie_Remote_Hurt1"},
        {AISubType::ExoskeletonSoldier, Body, false, "GuiZhongWuQi", "ExoskeletonSoldier_hurt2"},
        {AISubType::ExoskeletonSoldier, Body, false, "Pistol", std::nullopt},
        {AISubType::NormalAttacker, Head, false, "AK47", std::nullopt},
    };
    for (const Case& each : cases)
        EXPECT_EQ(clipOf(each.kind, each.part, each.melee, each.weapon), each.clip) << ToString(each.kind);
    // The dog's clip comes from the usual choice, so the special one must stay empty for it.
    const Ref<AIInfo> dog = New<AIInfo>();
    dog->subType = AISubType::Dog;
    EXPECT_EQ(UsualHurtClip(*dog, HitMaterial::LegL), "Gou_ShouJi");
    EXPECT_FALSE(SpecialHurtClip(*dog, HitMaterial::LegL));

    // The clip is drawn at random from two. If both are equally likely, forty draws miss one of
    // them with a chance of 2 * 0.5^40, about one in 550 billion, so the test can count on seeing
    // both.
    List<std::string> drawn;
    for (int i = 0; i < 40; ++i) {
        const std::string clip = *clipOf(AISubType::Zombie_Armor, Head);
        if (!drawn.Contains(clip)) drawn.Add(clip);
    }
    EXPECT_THAT(drawn, testing::UnorderedElementsAre("Zombie_Armor_headhurt_1", "Zombie_Armor_headhurt_2"));
}

TEST(HurtClipNames, AClipIsAHurtOneWhenTheSecondPartOfItsNameIsHitInAnyCase) {
    // The name is cut at its dots and the second part must be the whole word. "Hit" has no second
    // part, "Base..Hit" has an empty one, and "Base.Hitting.x" has a longer word.
    const std::pair<std::string, bool> cases[] = {
        {"Base.Hit.Hit_Arm", true}, {"Base.hit", true},   {"Base.HIT.x.y", true}, {"Hit", false},
        {"Base.Hitting.x", false},  {"Base..Hit", false}, {"Base.", false},       {"", false},
        {"Hit.Base", false},        {"Base.Hit.", true},
    };
    for (const auto& [name, hurt] : cases) EXPECT_EQ(AnimController::IsHurtAnim(name), hurt) << name;
}

TEST_F(Actor, AnActorRemovedWhileItsModelLoadsNeverGetsAView) {
    const Ref<AIBase> actor = Record()->CreatAI(nullptr);
    actor->LoadView();
    // Comes in the same frame as the load, before the model can be there. The frames that follow
    // give a late load the chance to attach a view wrongly.
    actor->UnloadView();
    RunFrames(5);
    EXPECT_FALSE(actor->aiView);
}

TEST_F(Actor, RaysTellHeadBodyAndLimbsApart) {
    const Ref<AIBase> actor = Spawn();
    const OrderedMap<std::string, HitMaterial> bones = {{"Head", HitMaterial::Head},
                                                        {"Chest", HitMaterial::Body},
                                                        {"ForearmL", HitMaterial::ArmL},
                                                        {"CalfR", HitMaterial::LegR}};
    for (const auto& [bone, material] : bones) {
        const Ref<Collider> collider = PartOf(actor, bone)->hitCollider;
        const Vec3 center = collider->entity->TransformPoint(collider->Center());
        // The ray starts 2 in front of the collider's centre and is 3 long, so it reaches 1 past
        // the centre. Starting that near keeps other parts of the body out of its way.
        const RaycastHit hit = Physics::Raycast(center + kForward * 2.0f, -kForward, 3, Util::HitLayer);
        ASSERT_TRUE(hit) << bone;
        EXPECT_EQ(hit.entity->Get<IHitObject>()->hitMaterial, material) << bone;
        // The part that was hit must also lead back to its actor, or damage would go to nobody.
        EXPECT_TRUE(hit.entity->Get<HumanParticalBase>()->aiBase() == actor);
    }
}

TEST_F(Actor, AFlyingArrowLodgesInWhatItKillsAndPassesThroughFriends) {
    // Same line as the enemy but nearer to the archer's side, so the arrow meets the ally first.
    const Ref<AIBase> ally = Spawn(R"("camp": "Friend", "createPoint": "-3_0_15")");
    const Ref<AIBase> enemy = Spawn();
    const Ref<ArrowBase> arrow =
        support::Build(
            "{ArrowBase: ~, Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.03, isTrigger: true}}")
            ->Get<ArrowBase>();
    // Starts 6 before the head. Gravity is off, so the flight stays level and ends in the head.
    arrow->Fire(enemy->aiView->HeadPoint->Position() - kForward * 6.0f, kForward, 60, 0);
    RunSeconds(0.3f);
    EXPECT_FALSE(ally->isDead);
    EXPECT_TRUE(enemy->isDead && enemy->BeHeadShot);
    // The arrow hangs below the head's entity and so moves with the body from now on.
    EXPECT_TRUE(arrow->entity->IsWithin(PartOf(enemy, "Head")->entity));
}

TEST_F(Actor, OnlyTheShotThatFinishesAnEnemyIsPredictedToKill) {
    const Ref<AIBase> enemy = Spawn();
    const Ref<ArrowBase> arrow = New<ArrowBase>();
    // With 2 left, a body hit of 1 is not the last one. After Hurt(1) the same hit is.
    enemy->hp = enemy->preHP = 2;
    EXPECT_FALSE(enemy->PreChangeHp(HitMaterial::Body, arrow));
    enemy->Hurt(1);
    EXPECT_TRUE(enemy->PreChangeHp(HitMaterial::Body, arrow));
    // For a friend not even a hit to the head is predicted to kill.
    EXPECT_FALSE(Spawn(R"("camp": "Friend")")->PreChangeHp(HitMaterial::Head, arrow));
}

TEST_F(Actor, DoublingComesBeforeTheMarkAndTheFactorLast) {
    const Ref<AIBase> actor = Spawn();
    const Ref<Shot> shot = New<Shot>();
    EXPECT_FLOAT_EQ(actor->GetHurtDamage(HitMaterial::Body, shot), 1);
    shot->isDouble = true;
    shot->fac = 3;
    actor->ShowVulnerabilityMark(true, 0.5f);
    // (1 * 2 + 0.5) * 3 = 7.5. With the mark added before the doubling it would be (1 + 0.5) * 2 *
    // 3 = 9, and with the factor before the mark 1 * 2 * 3 + 0.5 = 6.5.
    EXPECT_FLOAT_EQ(actor->GetHurtDamage(HitMaterial::Body, shot), 7.5f);
}

TEST_F(Actor, AWoundHaltsAWalkerUntilItsFlinchIsOver) {
    const Ref<AIBase> actor = Spawn();
    WalkOff(actor);
    // Gives him time to reach his full pace, so that the next second covers walkSpeed.
    RunSeconds(0.5f);
    EXPECT_NEAR(DistanceCoveredIn(actor, 1), actor->AiInfo->walkSpeed, 0.1f);

    actor->Hurt(0.3f, PartOf(actor, "CalfL"));
    // The second wound comes while the first flinch has barely begun. The later clip must win,
    // which is why the head's is expected and not the leg's.
    actor->Hurt(0.3f, PartOf(actor, "Head"));
    EXPECT_EQ(Playing(actor), "Base.Hit.Hit_Head_Man");
    EXPECT_LT(DistanceCoveredIn(actor, 0.2f), 0.01f);

    // Long enough to outlast the flinch. He then walks on to his old destination without a new
    // order.
    RunSeconds(1.5f);
    EXPECT_EQ(Playing(actor), "Base.Move.Walk");
    EXPECT_GT(DistanceCoveredIn(actor, 0.5f), 0.5f);
}

TEST_F(Actor, SlowingsMultiply) {
    const Ref<AIBase> actor = Spawn();
    WalkOff(actor, "Run");
    // Each value is the share taken away, and what remains is multiplied: (1 - 0.5) * (1 - 0.2) =
    // 0.4, where adding the shares would leave 0.3. Without S1 the remainder is 0.8, and the clip
    // slows with the legs.
    actor->speedObjs = {{SlowDownSoure::S1, 0.5f}, {SlowDownSoure::S2, 0.2f}};
    EXPECT_FLOAT_EQ(actor->GetSpeed().speed, actor->AiInfo->runSpeed * 0.4f);
    actor->RemoveSlowDownSoure(SlowDownSoure::S1);
    EXPECT_FLOAT_EQ(actor->GetSpeed().animScale, 0.8f);
}

// The view stops looking once nothing changes, so each change must bring it back within the frame.
TEST_F(Actor, TheViewKeepsPaceWithEveryChangeAfterItHasSettled) {
    const Ref<AIBase> actor = Spawn();
    WalkOff(actor, "Run");
    // Lets the view settle; without this the changes below would be seen by a view that is still
    // looking anyway.
    RunFrames(3);
    const auto agentSpeed = [&] { return actor->AiCtrl->MoveCtrl->GetCurrentSpeed(); };
    const auto animSpeed = [&] { return actor->AiCtrl->AnimCtrl->animator->speed; };
    const float run = actor->AiInfo->runSpeed;
    ASSERT_FLOAT_EQ(agentSpeed(), run);

    actor->AddSlowDown({SlowDownSoure::S1, 0.5f});
    RunFrames(1);
    EXPECT_FLOAT_EQ(agentSpeed(), run * 0.5f);
    EXPECT_FLOAT_EQ(animSpeed(), 0.5f);
    actor->RemoveSlowDownSoure(SlowDownSoure::S1);
    RunFrames(1);
    EXPECT_FLOAT_EQ(agentSpeed(), run);
    EXPECT_FLOAT_EQ(animSpeed(), 1);

    BulletTime::timeScale = 0.25f;
    BulletTime::isBulletTime = true;
    // Comes after both values are set, so that the woken views read them. A timeScale of 0.25
    // takes a quarter away and leaves 0.75 of the pace. The end of bullet time must be noticed
    // without another call.
    AITransform::WakeAll();
    RunFrames(1);
    EXPECT_FLOAT_EQ(agentSpeed(), run * 0.75f);
    BulletTime::isBulletTime = false;
    RunFrames(1);
    EXPECT_FLOAT_EQ(agentSpeed(), run);

    // A new clip alone changes the pace; the destination stays as it was.
    actor->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, "Walk");
    RunFrames(1);
    EXPECT_FLOAT_EQ(agentSpeed(), actor->AiInfo->walkSpeed);

    // Taking all the hp he has kills him, and the dead keep a least pace of 0.2 rather than zero.
    actor->ChangeHp(actor->hp);
    RunFrames(1);
    EXPECT_FLOAT_EQ(agentSpeed(), 0.2f);
}

TEST_F(Actor, ADeathIsAnnouncedOnceEvenWhenAListenerStrikesAgain) {
    const Ref<AIBase> actor = Spawn();
    int deaths = 0;
    Events::Event_AiDead.Register({actor, [&] { ++deaths; }});
    // The wound of 0.5 doesn't kill, but its event makes the listener strike for 200 while the
    // first Hurt is still running. That inner blow kills him; whatever is left of the outer one,
    // and the blow after it, must find him dead and announce nothing more.
    Events::Event_PlayerHurtAI.Register({actor, [&] { actor->Hurt(200); }});
    actor->Hurt(0.5f);
    actor->Hurt(200);
    EXPECT_TRUE(actor->isDead);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Actor, AListenerMayUnloadTheDyingActor) {
    const Ref<AIBase> actor = Spawn();
    // The view goes while Hurt is still at work on the death, so each step after the event must
    // cope with an actor that has none. The second of play covers the steps that come later.
    Events::Event_AiDead.Register({actor, &AIBase::UnloadView});
    actor->Hurt(200, PartOf(actor, "Head"));
    RunSeconds(1);
    EXPECT_FALSE(actor->aiView);
}

TEST_F(Actor, TheDeadFallNearWhereTheyStoodAndDropTheirControllers) {
    const Ref<AIBase> actor = Spawn(R"("isDieWarning": true)");
    const Ref<Entity> gun = actor.As<IAttacker>()->EnemyWeapon->entity;
    // Moves the gun from its mount to the hand, so that it has to drop from there when he dies.
    Util::SetParentZero(gun, actor->aiView->RightHandPoint);
    WalkOff(actor);
    const Vec3 stood = actor->view()->Position();
    // The part hit picks the way he dies, here the leg's clip, and the last vector is the push
    // that the body gets.
    actor->Hurt(1, PartOf(actor, "CalfL"), nullptr, {0, 0, 60});
    EXPECT_EQ(actor->dieAnimName, "Death_legL01");
    // isDieWarning makes the death heard: it leaves one sound for others to perceive.
    EXPECT_EQ(AIPerception::Instance().soundPool.Count(), 1);
    RunFrames(2);
    EXPECT_FLOAT_EQ(actor->AiCtrl->MoveCtrl->GetCurrentSpeed(), 0.2f) << "the least pace, until the body goes limp";

    RunSeconds(5);
    const Vec3 head = actor->aiView->HeadPoint->Position();
    // The head must lie near the ground, between -0.1 and 0.6, and not far from where he stood in
    // spite of the push.
    EXPECT_NEAR(head.y, 0.25f, 0.35f);
    EXPECT_LT(Distance(head, stood), 5);
    EXPECT_NEAR(gun->Position().y, 0.1f, 0.3f);
    // The controllers go but the view stays, as the body and its blood are still to be seen.
    EXPECT_FALSE(actor->HasCtrls());
    EXPECT_TRUE(actor->aiView->bloodEffect);
}

TEST_F(Actor, TheKillTimerKillsOnlyTheTargetThatItWasStartedFor) {
    const Ref<AIBase> gunman = Spawn(R"("killTime": 2)");
    const Ref<AIBase> first = Spawn(R"("createPoint": "3_0_24")");
    const Ref<AIBase> second = Spawn(R"("createPoint": "9_0_20")");
    FightingController& fight = *gunman->AiCtrl->FightingCtrl;

    // The count covers all controllers, so it is compared with its value at the start and not with
    // a fixed number.
    const int timers = FightingController::TimersSet();
    fight.SetTarget(first);
    fight.StartRunTimer();
    EXPECT_EQ(FightingController::TimersSet(), timers + 1) << "the HUD looks for shooters while it is set";
    RunSeconds(1.5f);
    // A change of target drops the running timer. The 1.5 seconds spent on the first target don't
    // count for the second, who would otherwise die 0.5 seconds from now.
    fight.SetTarget(second);
    EXPECT_EQ(FightingController::TimersSet(), timers);
    fight.StartRunTimer();
    RunSeconds(1.5f);
    // Starting a timer that already runs must not set it back: after it only 0.7 seconds of
    // unfrozen time remain, too few for a fresh killTime of 2.
    fight.StartRunTimer();
    gunman->Freeze(true);
    // Frozen time doesn't count, or the second target would be dead long before the end of these 3
    // seconds.
    RunSeconds(3);
    EXPECT_FALSE(second->isDead);

    gunman->UnFreeze();
    // 1.5 seconds before the freeze and 0.7 after it make 2.2, just past the killTime of 2.
    RunSeconds(0.7f);
    EXPECT_FALSE(first->isDead);
    EXPECT_TRUE(second->isDead && second->BeHeadShot && second->killerAI == gunman);
    EXPECT_EQ(FightingController::TimersSet(), timers);
}

// The actor answers his target and weapon from copies of his own, which must follow the controllers.
TEST_F(Actor, TheTargetAndTheWeaponFollowTheControllers) {
    const Ref<AIBase> gunman = Spawn();
    const Ref<AIBase> first = Spawn(R"("createPoint": "3_0_24")");
    const Ref<AIBase> second = Spawn(R"("createPoint": "9_0_20")");
    const Ref<FightingController> fight = gunman->AiCtrl->FightingCtrl;
    // The next line is needed as well, since two empty references would also be equal.
    EXPECT_EQ(tasks::WeaponOf(gunman), gunman.As<IAttacker>()->EnemyWeapon.Lock());
    EXPECT_TRUE(tasks::WeaponOf(gunman));

    fight->SetTarget(first);
    EXPECT_EQ(gunman->Target(), Ref<IBiology>(first));
    fight->SetTarget(second);
    EXPECT_EQ(gunman->Target(), Ref<IBiology>(second));
    fight->SetTarget(nullptr);
    EXPECT_FALSE(gunman->Target());

    fight->SetTarget(first);
    gunman->AiCtrl->ClearCtrls();
    EXPECT_FALSE(gunman->Target()) << "without a fighting controller there is no target";
    fight->SetTarget(second);
    EXPECT_FALSE(gunman->Target()) << "a controller let go no longer moves it";

    // Destroys the weapon at once and not at the end of the frame, so the copy has no frame in
    // which to catch up.
    tasks::WeaponOf(gunman)->entity->DestroyNow();
    EXPECT_EQ(tasks::WeaponOf(gunman), gunman.As<IAttacker>()->EnemyWeapon.Lock()) << "the copy goes with the weapon";
    EXPECT_FALSE(tasks::WeaponOf(nullptr));
}

// A gunner on foot and a vehicle's passenger take the clip of the weapon in hand where the record leaves it to the
// task, but only a gunner on foot has one for the gatling.
TEST_F(Actor, AShotTakesTheClipOfTheWeaponInHand) {
    const Ref<AIBase> gunman = Spawn();
    const Ref<AIWeapon> weapon = tasks::WeaponOf(gunman);
    ASSERT_TRUE(weapon);
    // "Default" is what leaves the clip to the task. With another value the cases below would all
    // get the record's clip.
    ASSERT_EQ(gunman->AiInfo->attackAnim.Anim(), "Default");
    const struct {
        AIWeaponType type;
        const char* onFoot;
        const char* aboard;
    } cases[] = {{AIWeaponType::AK47, "Shot_Assault_Shooting", "Shot_Assault_Shooting"},
                 {AIWeaponType::Pistol, "Shot_Pistol_Shooting", "Shot_Pistol_Shooting"},
                 {AIWeaponType::RPG, "Warker_Man_attack", "Warker_Man_attack"},
                 {AIWeaponType::JiaTeLin, "Npc_jiatelin_attack", ""},
                 {AIWeaponType::Bow, "", ""}};
    for (const auto& each : cases) {
        // Only the type changes on the one weapon, which shows that the clip hangs on it and not
        // on the prefab.
        weapon->Type = each.type;
        EXPECT_EQ(tasks::ShotClip(gunman), each.onFoot) << ToString(each.type);
        EXPECT_EQ(tasks::ShotClip(gunman, true), each.aboard) << ToString(each.type);
    }
    gunman->AiInfo->attackAnim.animType = "Shot_Special";
    EXPECT_EQ(tasks::ShotClip(gunman, true), "Shot_Special") << "the record's own clip";
}

TEST_F(Actor, TheChestTurnsToTheTarget) {
    const Ref<AIBase> gunman = Spawn();
    // The target stands as far to the gunman's right as ahead of him, hence the 45 degrees below.
    gunman->AiCtrl->FightingCtrl->SetTarget(Spawn(R"("createPoint": "0_0_21")"));
    const Quat before = gunman->aiView->ChestPoint->Rotation();
    gunman->AiCtrl->FightingCtrl->UpDateChestRotation();
    // Taking the earlier rotation out leaves the turn alone, in world space, whatever pose the
    // clip had given the chest.
    const Quat turn = gunman->aiView->ChestPoint->Rotation() * Inverse(before);
    EXPECT_NEAR(SignedAngle(kForward, turn * kForward, kUp), 45, 2);
}

// Wherever the target stands about the body, straight ahead, behind, above or nearly on one of its axes, the chest
// turns by the leans that the engine's projections and turns about an axis give, to the bit.
TEST_F(Actor, TheChestTurnsByTheLeansTowardsTheTargetToTheBit) {
    const Ref<AIBase> gunman = Spawn();
    const Ref<AIBase> target = Spawn(R"("createPoint": "0_0_21")");
    FightingController& fight = *gunman->AiCtrl->FightingCtrl;
    fight.SetTarget(target);
    Entity& body = *gunman->view();
    Entity& chest = *gunman->aiView->ChestPoint.Lock();
    // Each turn is added to the chest's present pose, so the pose is put back before either
    // calculation. Otherwise the turns would pile up from case to case.
    const Quat rest = chest.LocalRotation();
    for (const Vec3& facing : {Vec3(4, 37, -3), Vec3(-61, 143, 27), Vec3(12.3f, -98.7f, 171)})
        for (const Vec3& at : {Vec3(0, 0, 5), Vec3(3, 1, -4), Vec3(0, 6, 0), Vec3(-2, -1, 0.5f), Vec3(0, 0, -3),
                               Vec3(1e-4f, 0, 7), Vec3(-0.3f, 2, 1e-5f)}) {
            body.SetRotation(FromEuler(facing));
            target->view()->SetPosition(body.Position() + body.Rotation() * at);
            const Vec3 offset = target->view()->Position() - body.Position();
            // The signed angle between the offset's part along the body's forward axis and that
            // part with the sideways or upward one added. For a target at (3, 1, -4) the lean to
            // the right is atan(3 / 4), about 36.9 degrees, and the upward one atan(1 / 4), about
            // 14. A target behind is measured from the backward direction, so the chest doesn't
            // swing round to it.
            const auto lean = [&](Vec3 axis) {
                const Vec3 ahead = Project(offset, body.Forward());
                return Angle(ahead, ahead + Project(offset, axis)) * Sign(Dot(offset, axis));
            };
            chest.SetLocalRotation(rest);
            // The product works from right to left: first the tilt about the right axis, then the
            // turn about the up axis. The tilt is negated because a positive turn about the right
            // axis lowers the front.
            chest.SetRotation(AngleAxis(lean(body.Right()), body.Up()) * AngleAxis(-lean(body.Up()), body.Right()) *
                              chest.Rotation());
            const Quat expected = chest.LocalRotation();

            chest.SetLocalRotation(rest);
            fight.UpDateChestRotation();
            // Compared exactly and without a tolerance, so even a reordering of the arithmetic
            // that is equal on paper can fail here.
            EXPECT_EQ(chest.LocalRotation(), expected) << facing.y << ": " << at.x << " " << at.y << " " << at.z;
        }
}

TEST_F(Actor, AStoppedTreeIsNotContinued) {
    const Ref<AIBase> actor = Spawn(R"("defaultBT": "VehicleIdle", "isPauseBT": true)");
    BehaviorController& behavior = *actor->AiCtrl->BehavCtrl;
    EXPECT_TRUE(behavior.BtInfo->Bt->IsPaused());
    EXPECT_TRUE(actor->ignoreDeadAnim);

    // Continuing lifts a pause but not a stop. After a stop only SwitchBT brings a tree back.
    behavior.StopBehavior();
    behavior.ContinueBehavior();
    EXPECT_EQ(behavior.BtInfo->CurrentState, BehaviorState::STOP);

    behavior.SwitchBT(BehaviorName::Model_Idle);
    RunFrames();
    // The switch must leave just the new tree on the entity, and the flag that came with the
    // vehicle's tree must be gone.
    EXPECT_EQ(actor->view()->GetAll<MBehaviorTree>().Count(), 1);
    EXPECT_FALSE(actor->ignoreDeadAnim);
}

TEST_F(Actor, AGreetingIsAnsweredAndBothTurnBack) {
    const Ref<AIBase> sender = Spawn();
    const Ref<AIBase> other = Spawn(R"("createPoint": "-1_0_18")");
    sender->DoSendInteract(other);
    ASSERT_TRUE(RunUntil([&] { return Playing(other) == "Base.Interact.AIEventSayHello"; }, 2));
    // The other stands straight to the sender's right, so facing him means facing kRight. Later
    // both must be back at the direction they had at first.
    EXPECT_LT(Angle(sender->view()->Forward(), kRight), 1);
    RunSeconds(5);
    EXPECT_LT(Angle(sender->view()->Forward(), kForward), 1);
    EXPECT_LT(Angle(other->view()->Forward(), kForward), 1);
}

TEST_F(Actor, ABossLosesItsOwnDamageToEveryHitThatPassesItsShield) {
    // Made without a view, since shield and hp are reckoned from the data alone.
    const Ref<AIBoss> boss = New<AIBoss>(Record(R"("ID": 5)"), nullptr);
    boss->currentShield = 1;
    boss->Hurt(200);
    EXPECT_EQ(boss->hp, 3);
    boss->currentShield = 0;
    // Hurt is given 200 and yet hp falls from 3 to 2: the boss sets the loss himself, so no single
    // blow can finish him from here.
    boss->Hurt(200);
    EXPECT_EQ(boss->hp, 2);
}

TEST_F(Actor, AKillerOnGuardDodgesAwayFromTheArrow) {
    const Ref<AIBase> killer = Spawn(R"("type": "KillerChina")");
    killer->AiCtrl->FightingCtrl->IsDefined = true;
    RaycastHit hit;
    // The point lies 0.1 to the right of his middle in his own space, which tells him the side to
    // dodge from. His hp shows that the dodged blow cost nothing.
    hit.point = killer->view()->TransformPoint({0.1f, 1, 0});
    killer->Hurt(1, PartOf(killer, "Chest"), nullptr, {}, hit);
    EXPECT_EQ(killer->hp, 1);
    EXPECT_EQ(Playing(killer), "Base.Special.Boss3_YouSB");
}

TEST_F(Actor, AVehicleSeatsItsCrewAndLetsOnlyPassengersOff) {
    support::AddContent(
        {{"prefabs/van.yaml", "AI/Mechanic: {VehicleTransform: ~, /ZJS: ~, /FJS: {position: [1, 1, 0]}}"}});
    const auto van = New<VehicleBase>(Record(R"("model": "Mechanic", "isPassengerGod": true)"), nullptr);
    van->LoadView();
    const Ref<AIBase> driver = Spawn();
    const Ref<AIBase> rider = Spawn();
    // The order matters: the first one loaded becomes the driver and the second gets the seat at
    // (1, 1, 0) in the van's space.
    for (const Ref<AIBase>& each : {driver, rider, Spawn()}) van->LoadNPC(each);
    EXPECT_TRUE(van->driver == driver);
    EXPECT_TRUE(Approximately(rider->view()->Position(), van->view()->TransformPoint({1, 1, 0})));
    EXPECT_TRUE(rider->AiInfo->IsGod());

    // Position and Euler angles, parted by '*': he gets off at (3, 0, 24), facing 90 degrees.
    // Point and tree are set before UnloadNpc, which uses them.
    rider->AiInfo->unloadPoint = "3_0_24*0_90_0";
    rider->AiInfo->btAfterUnload = BehaviorName::Model_Idle;
    van->UnloadNpc();
    RunFrames(2);
    EXPECT_LT(Distance(rider->view()->Position(), {3, 0, 24}), 0.3f);
    EXPECT_NEAR(rider->view()->Euler().y, 90, 1);
    // The protection that isPassengerGod gives lasts only while he is aboard.
    EXPECT_FALSE(rider->AiInfo->IsGod());
    EXPECT_EQ(rider->AiCtrl->BehavCtrl->BtName(), BehaviorName::Model_Idle);
    EXPECT_TRUE(driver->view()->IsWithin(van->view()));
}

TEST_F(Actor, AGrenadeArcsToItsTargetAndGoesOff) {
    int flashes = 0;
    const Ref<Entity> listener = Entity::Create("Listener");
    Events::Event_HadFlash.Register({listener, [&] { ++flashes; }});
    const auto grenade = Instantiate(Assets::Load<GrenadeItem>("AIGoods/ThrowItem/FlashGrenade"));
    grenade->Throw({10, 0, 0}, 1);
    RunSeconds(0.5f);
    // Thrown to (10, 0, 0) with a flight of 1 second, it is halfway after 0.5 seconds, at x = 5
    // and about 1 high.
    EXPECT_LT(Distance(grenade->entity->Position(), {5, 1, 0}), 0.4f);
    RunSeconds(0.7f);
    EXPECT_EQ(flashes, 1);
    // The grenade destroys itself on going off, and a reference to a destroyed object counts as
    // empty.
    EXPECT_FALSE(grenade);
}

}  // namespace
}  // namespace game
