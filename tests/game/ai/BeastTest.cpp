/*
 * Checks the rules of single beasts outside a mission: what an arrow costs on each part, which
 * hits are turned aside, which clips play and how the special kinds wake, turn or fly. SpawnKind
 * makes the beast from a row, and Strike hits one bone and reports the loss of hit points and
 * whether the blocked event came. Many tests set hp by hand first, so that the beast outlives the
 * strikes being measured. Timed behaviour is checked by running the stage for a while and looking
 * at the state on both sides of the expected moment.
 */
#include "engine/behavior/BehaviorTree.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/kinds/Animals.h"
#include "game/ai/actor/kinds/Holiday.h"
#include "game/ai/actor/kinds/Hoverers.h"
#include "game/battle/hit/IArrow.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/skills/talents/PlayerTalent.h"
#include "support/Content.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::AddContent;
using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

// A plain arrow with nothing but the defaults of IArrow; tests change isDouble or fac where they
// need a stronger one.
struct Shot : Object, IArrow {};

/// Animals and monsters on open ground, struck part by part.
class Beasts : public support::EnemyStage {
protected:
    Ref<AIBase> SpawnKind(const std::string& type, const std::string& model, const std::string& more = "") {
        // The comma is added only when there are more fields, so that the row stays valid JSON
        // without them.
        return Spawn(R"("ID": 40, "type": ")" + type + R"(", "model": ")" + model + R"(")" +
                     (more.empty() ? "" : ", " + more));
    }

    /// The hit points that one plain arrow on the bone takes, and whether the blocked tip showed.
    struct Outcome {
        float cost = 0;
        bool blocked = false;
    };
    Outcome Strike(const Ref<AIBase>& actor, std::string_view bone, const Ref<IArrow>& arrow = New<Shot>()) {
        // Registered at the first strike only, so that later strikes in the same test do not add
        // further listeners.
        if (!ear) {
            ear = New<Ear>();
            Events::Event_ArrowBeBlocked.Register(
                {ear, [this](const std::string& key) { blocked = key == "scoreType_31"; }});
        }
        // Cleared before each hit, or a blocked strike would make the next one look blocked too.
        blocked = false;
        const float before = actor->hp;
        actor->Hurt(nullptr, PartOf(actor, bone), arrow, {});
        return {before - actor->hp, blocked};
    }

    // An empty object under which the listener is registered, as an event takes an owner beside
    // the handler.
    struct Ear : Object {};
    Ref<Ear> ear;
    bool blocked = false;

    static void GrantPiercing() { ASSERT_TRUE(Player::player->talent->AddOwnSkill(TalentName::BrokenArrow)); }
};

TEST_F(Beasts, ThickSkinsTurnBodyHitsUnlessTheArrowsPierceArmour) {
    struct Case {
        std::string type, model;
        float headCost;
    };
    for (const Case& each : {Case{"Mummy", "Mummy", 1}, Case{"Monster", "Ogre", 0.5f}, Case{"Wampa", "Yeti", 0.5f},
                             Case{"Werewolf", "Werewolf", 0.6f}}) {
        const Ref<AIBase> monster = SpawnKind(each.type, each.model);
        // Both counts are raised to 3, so the head shot, which costs at most 1, leaves the monster
        // alive to be measured.
        monster->hp = monster->preHP = 3;
        const Outcome body = Strike(monster, "Chest");
        EXPECT_TRUE(body.blocked) << each.type;
        EXPECT_EQ(body.cost, 0) << each.type;
        EXPECT_FALSE(monster->PreChangeHp(HitMaterial::Body, New<ArrowBase>())) << each.type;
        const Outcome leg = Strike(monster, "CalfL");
        EXPECT_TRUE(leg.blocked && leg.cost == 0) << each.type;
        const Outcome head = Strike(monster, "Head");
        EXPECT_FALSE(head.blocked) << each.type;
        EXPECT_FLOAT_EQ(head.cost, each.headCost) << each.type;
    }
    // Granted only after the first loop, because the talent changes what body hits do to whatever
    // is struck from then on.
    GrantPiercing();
    for (const Case& each : {Case{"Monster", "Ogre", 0.5f}, Case{"Werewolf", "Werewolf", 0.6f}}) {
        const Ref<AIBase> monster = SpawnKind(each.type, each.model);
        monster->hp = monster->preHP = 3;
        const Outcome body = Strike(monster, "Chest");
        EXPECT_FALSE(body.blocked) << each.type;
        // Once pierced, the chest costs as much as the head: 0.5 for the ogre and 0.6 for the
        // werewolf.
        EXPECT_FLOAT_EQ(body.cost, each.headCost) << each.type;
    }
}

TEST_F(Beasts, AMonstersShareIsTheWholeCostWhileAWampasIsDoubledByADoubleArrow) {
    const Ref<Shot> doubled = New<Shot>();
    doubled->isDouble = true;
    const Ref<AIBase> monster = SpawnKind("Monster", "Ogre");
    const Ref<AIBase> wampa = SpawnKind("Wampa", "Yeti");
    monster->hp = wampa->hp = 3;
    // The double arrow leaves the ogre's 0.5 as it is, while the yeti's 0.5 becomes 1.
    EXPECT_FLOAT_EQ(Strike(monster, "Head", doubled).cost, 0.5f);
    EXPECT_FLOAT_EQ(Strike(wampa, "Head", doubled).cost, 1);
}

TEST_F(Beasts, ABearRoarsAndFlinchesAtEveryHitAndCostsLessOnTheBody) {
    const Ref<AIBase> bear = SpawnKind("Bear", "Bear");
    // The first two strikes take 0.65 and 1 and leave 0.35, so the third is the one that kills.
    bear->hp = 2;
    EXPECT_FLOAT_EQ(Strike(bear, "Hips").cost, 0.65f);
    EXPECT_EQ(bear->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Hit.Bear_Hit");
    EXPECT_FLOAT_EQ(Strike(bear, "Head").cost, 1);
    Strike(bear, "Head");
    EXPECT_TRUE(bear->isDead);
    EXPECT_EQ(bear->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Die.Bear_Death");
    EXPECT_EQ(bear->GetAttackBehaviorName(), BehaviorName::Model_Special_Melee_Attack);
}

TEST_F(Beasts, GrazersFallToAnyOneArrowAndEveryShotIsForeseenToKill) {
    for (const auto& [type, model, clip] :
         {std::tuple{"Cow", "Cow", "Base.Die.Cow_Death"}, std::tuple{"LuoTuo", "Camel", "Base.Die.Luotuo_Death"}}) {
        const Ref<AIBase> grazer = SpawnKind(type, model);
        const Ref<Shot> strong = New<Shot>();
        // Doubled and with a factor of 3, the arrow must still cost exactly 1 of the 5 hit points.
        strong->isDouble = true;
        strong->fac = 3;
        EXPECT_TRUE(grazer->PreChangeHp(HitMaterial::LegL, New<ArrowBase>()));
        grazer->hp = 5;
        EXPECT_FLOAT_EQ(Strike(grazer, "HindLegL", strong).cost, 1) << type;
        // Set back to 1 so that one plain arrow in the body is enough to kill.
        grazer->hp = 1;
        Strike(grazer, "Hips");
        EXPECT_TRUE(grazer->isDead);
        EXPECT_EQ(grazer->AiCtrl->AnimCtrl->IsPlayingAnimFullName, clip);
    }
}

TEST_F(Beasts, AnElephantKeepsItsRowsHitPointsAndHeedsNoOrders) {
    const Ref<AIBase> elephant = SpawnKind("Elephant", "Elephant", R"("ID": 43)");
    EXPECT_EQ(elephant->hp, 5);
    EXPECT_FALSE(elephant->reciveAttackOrder);
    EXPECT_TRUE(elephant->ignoreOtherFire);
    // Five hit points outlast four arrows in the hips, and the fifth arrow has to end it.
    for (int i = 0; i < 4; ++i) Strike(elephant, "Hips");
    EXPECT_FALSE(elephant->isDead);
    Strike(elephant, "Head");
    EXPECT_TRUE(elephant->isDead);
    EXPECT_TRUE(elephant->IgnorePuppetDead());
}

TEST_F(Beasts, ADogFallsWithoutARagdoll) {
    const Ref<AIBase> dog = SpawnKind("Dog", "Dog");
    Strike(dog, "HindLegR");
    EXPECT_TRUE(dog->isDead);
    EXPECT_TRUE(dog->IgnorePuppetDead());
    EXPECT_EQ(dog->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Die.Gou_SiWang");
}

TEST_F(Beasts, ATargetCanOnlyBeHitWhileItFacesThePlayer) {
    const Ref<AIBase> target = SpawnKind("BaZi", "Target", R"("ID": 48, "defaultBTParams": "1|2")");
    const Ref<Bazi> bazi = target.As<Bazi>();
    ASSERT_TRUE(bazi);
    EXPECT_FLOAT_EQ(bazi->waitTime4Show, 1);
    EXPECT_FLOAT_EQ(bazi->waitTime4Hide, 2);
    // The answer is no even for the head, because the target still has its back turned.
    EXPECT_FALSE(target->PreChangeHp(HitMaterial::Head, New<ArrowBase>()));
    int hurts = 0;
    Events::Event_AiBeHurt.Register({target, [&] { ++hurts; }});
    Strike(target, "Board");
    EXPECT_FALSE(target->isDead);
    EXPECT_EQ(hurts, 0) << "a hit on its back does nothing at all";

    const float yaw = target->view()->Euler().y;
    ASSERT_TRUE(RunUntil([&] { return bazi->isShow; }, 2));
    // Adding 360 keeps the remainder from going negative when the yaw wraps. A turn from 350 to
    // 170 gives -180 + 360 = 180, and one from 10 to 190 gives 540, which also leaves 180.
    EXPECT_NEAR(std::fmod(target->view()->Euler().y - yaw + 360, 360), 180, 1);
    // One full round, hidden after 2 s and shown again after 1, each with a second to spare for
    // the turn. The strike has to follow while the face is shown.
    ASSERT_TRUE(RunUntil([&] { return !bazi->isShow; }, 3));
    ASSERT_TRUE(RunUntil([&] { return bazi->isShow; }, 2));
    Strike(target, "Board");
    EXPECT_TRUE(target->isDead);
    EXPECT_EQ(target->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Die.BaZi_Dao");
}

TEST_F(Beasts, ATargetWhoseRowLacksATimeTurnsWithoutPausingThere) {
    // None of these holds a second number: the first is empty, the second has no bar, and the
    // third has nothing after it.
    for (const std::string params : {"", "1.5", "x|"}) {
        const Ref<Bazi> bazi =
            SpawnKind("BaZi", "Target", R"("ID": 48, "defaultBTParams": ")" + params + "\"").As<Bazi>();
        ASSERT_TRUE(bazi) << params;
        EXPECT_FLOAT_EQ(bazi->waitTime4Hide, 0) << params;
        // The limit is built from the time the target itself has read, so it fits whatever the
        // first field gave.
        EXPECT_TRUE(RunUntil([&] { return bazi->isShow; }, bazi->waitTime4Show + 1)) << params;
        EXPECT_TRUE(RunUntil([&] { return !bazi->isShow; }, 1)) << params;
    }
}

TEST_F(Beasts, NoArrowHurtsASuitOfArmourUntilItIsKilledOutright) {
    // Granted before the strikes to show that the armour turns arrows aside even from a player
    // with the piercing talent.
    GrantPiercing();
    const Ref<AIBase> armour = SpawnKind("Armour", "Armour", R"("ID": 45, "idleAnim": {"animType": "Armour_Stand"})");
    for (const std::string_view bone : {"Head", "Chest", "CalfR"}) {
        const Outcome hit = Strike(armour, bone);
        EXPECT_TRUE(hit.blocked && hit.cost == 0) << bone;
    }
    EXPECT_FALSE(armour->PreChangeHp(HitMaterial::Head, New<ArrowBase>()));
    armour->BeDead();
    EXPECT_EQ(armour->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Die.Armour_SiWang");
}

TEST_F(Beasts, ASuitOfArmourWakesIntoItsCloseFightAndTheBigOneJumpsDownFirst) {
    const Ref<Armour> armour = SpawnKind("Armour", "Armour", R"("ID": 45)").As<Armour>();
    armour->Active();
    // Active only starts the waking clip; the armour counts as active, and gets its fighting tree,
    // some time later.
    EXPECT_FALSE(armour->isActive);
    EXPECT_EQ(armour->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Idle.Armour_DJ_BJ");
    ASSERT_TRUE(RunUntil([&] { return armour->isActive; }, 4));
    EXPECT_EQ(armour->AiCtrl->BehavCtrl->BtName(), BehaviorName::Model_Special_Melee_Attack);

    const Ref<ArmourBig> big =
        SpawnKind("ArmourBig", "ArmourBig", R"("ID": 45, "createPoint": "3_1.2_22", "patrolPoint": ["3_0_20"])")
            .As<ArmourBig>();
    EXPECT_FALSE(big->view()->Get<NavMeshAgent>()) << "it stands on its plinth";
    big->Active();
    EXPECT_EQ(big->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Special.TiaoXl");
    RunSeconds(0.7f);
    EXPECT_NEAR(big->view()->Position().z, 22, 0.01f) << "the jump leaves the plinth 0.767 s in";
    // 1.3 s have passed in all, so a jump that leaves at 0.767 s has about 0.53 s to reach the
    // ground.
    RunSeconds(0.6f);
    EXPECT_LT(Distance(big->view()->Position(), Vec3(3, 0, 20)), 0.05f);
    ASSERT_TRUE(RunUntil([&] { return big->isActive; }, 2));
    // The agent that was absent on the plinth is there once the armour is down and active.
    EXPECT_TRUE(big->view()->Get<NavMeshAgent>());
}

TEST_F(Beasts, TheTreeMonsterIdlesAsLongAsItsRowSaysThenSwaysAndNeverBleedsOrIsForeseenToDie) {
    const Ref<AIBase> tree = SpawnKind("ShengDanShu", "TreeMonster", R"("ID": 49, "defaultBTParams": "2")");
    EXPECT_EQ(tree->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Idle.CT_idle");
    // The row asks for two seconds of idling, so the clip is looked at after 1.8 s and again after
    // 2.2 s.
    RunSeconds(1.8f);
    EXPECT_EQ(tree->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Idle.CT_idle");
    RunSeconds(0.4f);
    EXPECT_EQ(tree->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Special.CT_idle_to_walk");
    ASSERT_TRUE(RunUntil([&] { return tree->AiCtrl->AnimCtrl->IsPlayingAnimFullName == "Base.Idle.CT_idle"; }, 3));
    // The forecast says no, and yet the very next arrow at the head kills.
    EXPECT_FALSE(tree->PreChangeHp(HitMaterial::Head, New<ArrowBase>()));
    Strike(tree, "Head");
    EXPECT_TRUE(tree->isDead);
    EXPECT_EQ(tree->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Die.CT_die");
    RunSeconds(3);
    // The controller may be gone three seconds after death. The fallback then equals the expected
    // name, so the clip is judged only while there is a controller to ask.
    EXPECT_EQ(tree->AiCtrl ? tree->AiCtrl->AnimCtrl->IsPlayingAnimFullName : "Base.Die.CT_die", "Base.Die.CT_die");
}

TEST_F(Beasts, AHoveringEagleLapsItsClosedRouteAtItsWalkingSpeedUntilTheHoverStops) {
    // A square of sides 20 around the yard, 8 units up: 80 units at 10 a second.
    const Ref<AIBase> eagle = SpawnKind(
        "AIEagle", "Eagle",
        R"("ID": 46, "createPoint": "-10_8_15", "patrolPoint": ["-10_8_15", "10_8_15", "10_8_35", "-10_8_35"])");
    // The speed is set before UnFreeze starts the hover, so that the lap is flown at 10.
    eagle->AiInfo->walkSpeed = 10;
    eagle->UnFreeze();
    const Ref<AIEagle> hoverer = eagle.As<AIEagle>();
    // Four sides of 20, the way back from the last point to the first included.
    EXPECT_FLOAT_EQ(hoverer->dis, 80);
    RunSeconds(2);
    EXPECT_GT(Distance(eagle->view()->Position(), Vec3(-10, 8, 15)), 5);
    EXPECT_NEAR(eagle->view()->Position().y, 8, 0.5f);
    RunSeconds(6);
    EXPECT_LT(Distance(eagle->view()->Position(), Vec3(-10, 8, 15)), 1) << "a lap takes 8 s";
    // A repeated UnFreeze must not leave a second movement behind that a single StopHover would
    // fail to end.
    hoverer->UnFreeze();
    RunSeconds(1);
    hoverer->StopHover();
    const Vec3 held = eagle->view()->Position();
    RunSeconds(0.5f);
    EXPECT_EQ(eagle->view()->Position(), held);
}

TEST_F(Beasts, AnEagleWaitsToDiveWhileSomethingUntaggedStandsBetweenItAndItsTargetsHead) {
    const Ref<AIBase> eagle = SpawnKind("AIEagle", "Eagle", R"("ID": 46, "createPoint": "-3_8_34")");
    const Ref<AIBase> prey = Spawn(R"("createPoint": "-3_0_18")");
    const Ref<Entity> wall = Entity::Create("Wall");
    wall->SetPosition({-3, 4, 26});
    // The wall stands halfway between eagle and prey and reaches from the ground to 8 units up.
    // The line between them passes it at a little over 4, so it is well covered.
    wall->AddComponent<BoxCollider>()->SetSize({6, 8, 0.5f});
    eagle->AiCtrl->FightingCtrl->SetTarget(Ref<IBiology>(prey));
    // WaitForever keeps the tree from finishing after the attack, so nothing starts it over.
    AddContent({{"trees/dive.yaml", "Test/Dive:\n  do: [EagleAttack, WaitForever]\n"}});
    const Ref<MBehaviorTree> tree = New<MBehaviorTree>();
    tree->Owner = eagle;
    tree->SetAsset(Assets::Load<BehaviorTreeAsset>("Test/Dive"));
    eagle->view()->AddComponent(tree);
    tree->Run();
    const Ref<EagleAttackFly> dive = eagle.As<AIEagle>()->attackFly.Lock();
    RunSeconds(1);
    EXPECT_FALSE(dive->attack);
    EXPECT_TRUE(eagle->aiView->needHideObj[0]->IsActive()) << "its talons are out";
    // The tag is all that changes; the wall stays where it is. The dive that follows therefore
    // depends on the tag and not on a free path.
    wall->tag = "Wall";
    RunFrames(2);
    EXPECT_TRUE(dive->attack);
    const float far = Distance(eagle->view()->Position(), prey->view()->Position());
    RunSeconds(0.5f);
    EXPECT_LT(Distance(eagle->view()->Position(), prey->view()->Position()), far - 3);
}

TEST_F(Beasts, ASharkOfOnePointNeverHovers) {
    const Ref<Shark> shark =
        SpawnKind("Shark", "Shark", R"("ID": 47, "createPoint": "5_-0.3_-6", "patrolPoint": ["5_-0.3_-6"])")
            .As<Shark>();
    shark->UnFreeze();
    // A route of one point gives nothing to circle, so neither way points nor a tween are made,
    // while the attack part exists all the same.
    EXPECT_TRUE(shark->wayPoints.IsEmpty());
    EXPECT_FALSE(shark->tween);
    EXPECT_FALSE(shark->PreChangeHp(HitMaterial::Head, New<ArrowBase>()));
    EXPECT_TRUE(shark->attackFly);
}

}  // namespace
}  // namespace game
