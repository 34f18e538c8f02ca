/*
 * Plays whole first-chapter missions and checks how enemies pick targets, take alarm, throw
 * grenades, show where they were hit, survive a weak bow and die by barrels. Tests that need a
 * special layout change the mission's first node before they enter it, because the actors and
 * props are made from those rows. After that the game moves on only as the helpers run frames,
 * mostly until a condition holds or its time limit passes. Events and live actor state supply the
 * evidence, and the parameterized test at the end repeats one check over ten missions.
 */
#include "engine/behavior/BehaviorTree.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/KillWayInfo.h"
#include "game/battle/aspects/BattlePropsCtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "support/Battle.h"
#include "support/Content.h"

namespace game {
namespace {

using namespace support;
using layout::NodeInfo;
using layout::PropItem;

/// Whole fights in the first chapter's missions, against a player who only does what each test says.
class Fights : public BattleTest {
protected:
    static constexpr int kPatrolMission = 100102;

    // Returns a reference into the level data that Enter goes on to use, not a copy, so a change
    // made through it shows in the mission entered next. Some callers ignore the result and want
    // only the cleared storyID.
    static NodeInfo& FirstNode(int mission) {
        NodeInfo& node = *ChapterController::GetLevelData(mission)->nodeInfos.First();
        node.playerInfo->storyID = 0;  // The plot would freeze everybody for its first seconds.
        return node;
    }

    static BehaviorName TreeOf(const Ref<AIBase>& actor) { return actor->AiCtrl->BehavCtrl->BtName(); }
    // The name is the full path of the clip, such as Base.Hit.Hit_Leg_Man, so a test can match a
    // whole group by its prefix or one clip exactly.
    static const std::string& Playing(const Ref<AIBase>& actor) {
        return actor->AiCtrl->AnimCtrl->IsPlayingAnimFullName;
    }

    // The distance counts height as well, so the point has to lie near the level of the actor's
    // origin, within 0.6 units in all. False means that the time ran out first.
    bool ReachesPoint(const Ref<AIBase>& actor, Vec3 point, float seconds) {
        return RunUntil([&] { return Distance(actor->view()->Position(), point) < 0.6f; }, seconds);
    }

    // A failed assertion in here returns from this helper alone; the calling test still runs its
    // next line.
    void LooseAt(Vec3 point) {
        ASSERT_TRUE(AwaitReady());
        // The tenth of a second beyond the draw time makes sure that the bow is fully drawn before
        // the aim is set and the string let go.
        Hold(weapon->info->GetDrawFullTime() + 0.1f);
        AimAt(point);
        weapon->FireUp();
    }
};

// A candidate counts only if all his camp bits lie in the seeker's mask, here A and B. Sentry 1
// holds A and C, and C is outside, so he is passed over; sentry 2 holds A alone and is taken.
TEST_F(Fights, AnActorSeekingAmongEnemiesTakesOnlyThoseWhoseCampsItTargetsEveryOneOf) {
    ASSERT_NO_FATAL_FAILURE(Enter(100101));
    const List<Ref<AIBase>> sentries = LivingEnemies();
    ASSERT_EQ(sentries.Count(), 3);
    const Ref<AIBase> seeker = sentries[0];
    seeker->AiInfo->killQueue = "4";
    seeker->AiInfo->targetCampIndexs.bits = static_cast<int>(CampIndex::A) | static_cast<int>(CampIndex::B);
    seeker->AiInfo->campIndex = CampIndex::D;
    // The nearer one shares a camp with the mask but also has one outside it.
    sentries[1]->AiInfo->campIndex =
        static_cast<CampIndex>(static_cast<int>(CampIndex::A) | static_cast<int>(CampIndex::C));
    sentries[2]->AiInfo->campIndex = CampIndex::A;
    // Without this the result would prove little: sentry 2 must be the farther one, so that
    // choosing him can't come from distance alone.
    ASSERT_LT(Distance(seeker->view()->Position(), sentries[1]->view()->Position()),
              Distance(seeker->view()->Position(), sentries[2]->view()->Position()));

    // His own tree and target go first, so that the target read at the end can only have come from
    // the small tree below.
    seeker->AiCtrl->BehavCtrl->StopBehavior();
    seeker->AiCtrl->FightingCtrl->SetTarget(nullptr);
    // WaitForever keeps the tree busy after its single search, so the checks see the outcome of
    // that one step.
    AddContent({{"trees/seek.yaml", "Test/Seek:\n  do: [SeekTarget, WaitForever]\n"}});
    const Ref<MBehaviorTree> tree = New<MBehaviorTree>();
    tree->Owner = seeker;
    tree->SetAsset(Assets::Load<BehaviorTreeAsset>("Test/Seek"));
    seeker->view()->AddComponent(tree);
    tree->Run();
    RunFrames(3);
    EXPECT_FALSE(seeker->Target() == Ref<IBiology>(role)) << "the player is not of those sought";
    EXPECT_FALSE(seeker->Target() == Ref<IBiology>(sentries[1]));
    EXPECT_TRUE(seeker->Target() == Ref<IBiology>(sentries[2]));
}

TEST_F(Fights, APatrolWhoHearsANearMissTakesAlarmRunsToItsFiringPointAndKillsAPlayerWhoDoesNothing) {
    const Vec3 firingPoint(-1.5f, 0, 19.5f);
    // Replaces the row's firing points with a single known one before the mission is entered, so
    // the test can say exactly where he must run.
    FirstNode(kPatrolMission).aiInfo->aiItems.First()->attackPoint = {firingPoint};
    Enter(kPatrolMission);
    StartFight();
    const Ref<AIBase> patrol = LivingEnemies().First();
    ASSERT_EQ(TreeOf(patrol), BehaviorName::Model_Attacker_Relax_Patral);
    // Reaching both points in order, each within ten seconds, shows that he is walking his route
    // before anything disturbs him.
    for (const int point : {0, 1}) ASSERT_TRUE(ReachesPoint(patrol, patrol->AiInfo->patrolPoints[point]->pos, 10));
    Shot("patrol-walks");

    // Wide of him, and into the ground at his side.
    const float hp = patrol->hp;
    LooseAt(patrol->view()->Position() + patrol->view()->Right() * 1.8f + kUp * 0.3f);
    ASSERT_TRUE(RunUntil([&] { return TreeOf(patrol) == BehaviorName::Model_Attacker_Attack; }, 2));
    EXPECT_EQ(patrol->hp, hp) << "the arrow was to miss";
    // The tree has only just switched; a few frames let his state and his clip follow before they
    // are read.
    RunFrames(3);
    EXPECT_EQ(patrol->aICurrentState, AICurrentState::Warning);
    EXPECT_TRUE(Playing(patrol).starts_with("Base.Alert.")) << Playing(patrol);
    Shot("patrol-alarmed");

    EXPECT_TRUE(ReachesPoint(patrol, firingPoint, 8));
    ASSERT_TRUE(RunUntil([&] { return patrol->state == AIState::Attack; }, 8));
    Shot("patrol-fires");
    EXPECT_FALSE(role->isDead);
    // The limit counts from the moment he entered the attack state: his kill time plus one second
    // of slack. The player was still alive at that moment, so the death belongs to this attack.
    ASSERT_TRUE(RunUntil([&] { return role->isDead; }, patrol->AiInfo->killTime + 1));
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 8));
    // An optional without a value doesn't equal false, so this passes only if the battle has ended
    // and was lost.
    EXPECT_EQ(result, false);
}

TEST_F(Fights, AGuardWhoSeesABodyRaisesTheAlarmAndTheOthersJoinIn) {
    Enter(100101);
    StartFight();
    const List<Ref<AIBase>> sentries = LivingEnemies();
    const Vec3 witness = sentries[0]->view()->Position();
    // The point looked at takes the witness's own height, so he turns level towards sentry 1 and
    // doesn't tilt.
    sentries[0]->view()->LookAt(Vec3(sentries[1]->view()->Position().x, witness.y, sentries[1]->view()->Position().z));
    Kill(sentries[1]);
    // A reference to the live data, so each poll below reads the current values.
    const BTGlobalDataController& mind = sentries[0]->AiCtrl->BehavCtrl->BTGlobalData;
    Vec3 body{0};
    // The chest position is taken in the same poll that sees the target type change. A falling
    // body moves, so a position read earlier or later could miss the 0.2 tolerance without any
    // error in what he noticed.
    ASSERT_TRUE(RunUntil(
        [&] {
            body = sentries[1]->aiView->ChestPoint->Position();
            return mind.TargetPT == TargetPointType::Exception;
        },
        3));
    // What he noticed is the body itself, not the arrow in its head.
    EXPECT_LT(Distance(mind.TargetPosition, body), 0.2f);
    ASSERT_TRUE(RunUntil([&] { return TreeOf(sentries[0]) == BehaviorName::Model_Attacker_Attack; }, 3));
    // Nothing in the test turns, strikes or alerts sentry 2, so his switch to the attack tree
    // shows the alarm reaching him. He gets ten seconds, against three for the witness.
    EXPECT_TRUE(RunUntil([&] { return TreeOf(sentries[2]) == BehaviorName::Model_Attacker_Attack; }, 10));
}

TEST_F(Fights, AGuardWhoseRowAsksForItThrowsHisSmokeGrenadeOnceTheFightHasLastedLongEnough) {
    Enter(100104);
    StartFight();
    const List<Ref<AIBase>> guards = LivingEnemies();
    const Ref<AIBase> thrower = guards.Find([](const Ref<AIBase>& ai) { return ai->AiInfo->throwGrenade; });
    ASSERT_TRUE(thrower);
    // A scratch of 0.01 is enough to start the fight and leaves the guards there to fight it.
    guards.First()->Hurt(0.01f);
    BTGlobalDataController& data = thrower->AiCtrl->BehavCtrl->BTGlobalData;
    // The wait is built from the thrower's own grenadeDelay with eight seconds to spare, so a
    // change to his row doesn't break the test.
    ASSERT_TRUE(RunUntil([&] { return data.isOnThrowGrenade; }, thrower->AiInfo->grenadeDelay + 8));
    // The flag must also fall again within three seconds, which shows that he finishes the throw
    // and doesn't hang in it.
    EXPECT_TRUE(RunUntil([&] { return !data.isOnThrowGrenade; }, 3));
    RunSeconds(1);
    Shot("smoke");
    EXPECT_FALSE(role->isDead);
}

TEST_F(Fights, HeadBodyAndLimbHitsAreToldApart) {
    Enter(100101);
    StartFight();
    const List<Ref<AIBase>> sentries = LivingEnemies();
    struct Case {
        std::string_view bone;
        HitMaterial part;
        KillWay way;
        std::string_view deathClip;
    };
    // Case i is shot at sentry i, so the mission needs at least as many living sentries as there
    // are rows here. Each row pairs the bone aimed at with the part, the kill way and the start of
    // the death clip expected.
    const List<Case> cases = {{"Head", HitMaterial::Head, KillWay::ThroughHead, "Death_head"},
                              {"Chest", HitMaterial::Body, KillWay::ThroughBody, "Death_chest"},
                              {"CalfL", HitMaterial::LegL, KillWay::LimbsKill, "Death_leg"}};
    List<HitMaterial> struck;
    List<List<KillWay>> kills;
    // Hits are gathered in the order they happen, so entry i belongs to case i. A hurt reported
    // without a part adds nothing and doesn't shift the order.
    Events::Event_AiHurt.Register({role, [&](const Ref<IHitObject>& part, const Ref<AIBase>&) {
                                       if (part) struck.Add(part->hitMaterial);
                                   }});
    Events::Event_AiDead.Register(
        {role, [&](const Ref<AIBase>&, const Ref<IHitObject>&, const List<Ref<KillWayInfo>>& ways) {
             // Only the plain enum values are kept, one list for each death, for the checks after
             // the event.
             List<KillWay> each;
             for (const Ref<KillWayInfo>& way : ways) each.Add(way->killWay);
             kills.Add(each);
         }});
    for (int i = 0; i < cases.Count(); ++i) {
        const Case& hit = cases[i];
        const Ref<Entity> bone = sentries[i]->view()->FindDescendant(hit.bone);
        ASSERT_TRUE(AwaitReady());
        Hold(weapon->info->GetDrawFullTime() + 0.1f);
        AimAt(bone->Position());
        weapon->FireUp();
        // Both lists must have grown past i before they are indexed: for the first case each needs
        // one entry, for the third each needs three.
        ASSERT_TRUE(RunUntil([&] { return struck.Count() > i && kills.Count() > i; }, 3)) << hit.bone;
        EXPECT_EQ(struck[i], hit.part) << hit.bone;
        EXPECT_EQ(sentries[i]->BeHeadShot, hit.part == HitMaterial::Head) << hit.bone;
        EXPECT_TRUE(kills[i].Contains(hit.way)) << hit.bone;
        // One arrow must not be credited with a second zone, so the kill ways of the other two
        // rows have to be absent.
        for (const Case& other : cases) {
            if (other.way != hit.way) EXPECT_FALSE(kills[i].Contains(other.way)) << hit.bone;
        }
        EXPECT_TRUE(sentries[i]->dieAnimName.starts_with(hit.deathClip)) << sentries[i]->dieAnimName;
        RunSeconds(0.15f);
        Shot(Format("hit-{0}", hit.bone));
    }
    RunSeconds(0.2f);
    Shot("hits");
}

TEST_F(Fights, ABowShortOfTheMissionOnlyWoundsAndTheFlinchShowsWhereTheArrowWent) {
    // The third mission asks a little more than the bow that a new player holds.
    constexpr int kHarderMission = 100103;
    // Called only to clear the plot; the node itself stays as it is.
    FirstNode(kHarderMission);
    Enter(kHarderMission);
    StartFight();
    const List<Ref<AIBase>> guards = LivingEnemies();
    struct Case {
        std::string_view bone;
        std::string_view flinch;
    };
    const List<Case> cases = {{"Hips", "Base.Hit.Hit_Chest_Man"}, {"CalfR", "Base.Hit.Hit_Leg_Man"}};
    for (int i = 0; i < cases.Count(); ++i) {
        const Ref<AIBase> guard = guards[i];
        ASSERT_TRUE(AwaitReady());
        Hold(weapon->info->GetDrawFullTime() + 0.1f);
        AimAt(guard->view()->FindDescendant(cases[i].bone)->Position());
        weapon->FireUp();
        // The poll stops as soon as the wound shows, and the clip is read before another frame
        // runs, while the flinch is still playing.
        ASSERT_TRUE(RunUntil([&] { return guard->hp < 1; }, 2)) << cases[i].bone;
        EXPECT_FALSE(guard->isDead) << cases[i].bone;
        EXPECT_EQ(Playing(guard), cases[i].flinch);
        RunSeconds(0.2f);
        Shot(Format("flinch-{0}", cases[i].bone));
        // The flinch over, he goes on with what he was doing.
        EXPECT_TRUE(RunUntil([&] { return !Playing(guard).starts_with("Base.Hit."); }, 2)) << cases[i].bone;
    }
}

TEST_F(Fights, ABarrelShotWithAnArrowKillsThoseNearItAndSetsOffTheNext) {
    NodeInfo& node = FirstNode(kPatrolMission);
    // Going through JSON builds a separate object. Copying the Ref would share one item, and the
    // new ID and place would then overwrite the first barrel's.
    const Ref<PropItem> second = FromJson<Ref<PropItem>>(ToJson(node.props.First()));
    second->ID = node.props.First()->ID + 100;
    second->createPoint = Vec3(4.5f, 0, 26.5f);
    node.props.Add(second);
    const Ref<AIItem> bystander = FromJson<Ref<AIItem>>(ToJson(node.aiInfo->aiItems[2]));
    bystander->UID = 99;
    // He stands about 2.9 units from the second barrel (2.5 across and 1.5 along), so his death
    // tells of that blast. UID 99 is how the test finds him again after the mission has started.
    bystander->createPoint = Vec3(7, 0, 28);
    node.aiInfo->aiItems.Add(bystander);
    Enter(kPatrolMission);
    StartFight();
    const Ref<AIBase> farOne = LivingEnemies().Find([](const Ref<AIBase>& ai) { return ai->AiInfo->UID == 99; });
    ASSERT_TRUE(farOne);
    List<Ref<Entity>> barrels;
    for (const auto& prop : BattleCtrl<BattlePropsCtrl>()->propsList.Values()) barrels.Add(prop.view.Lock());
    ASSERT_EQ(barrels.Count(), 2);

    LooseAt(barrels.First()->Position() + kUp * 0.6f);
    RunSeconds(2);
    // The list still holds both references; they test false because the entities behind them have
    // been destroyed. Only one arrow was loosed, so the other barrel went off through the first.
    EXPECT_FALSE(barrels[0]);
    EXPECT_FALSE(barrels[1]);
    EXPECT_TRUE(farOne->isDead);
    EXPECT_LE(LivingEnemies().Count(), 2);
}

class FirstChapterFights : public Fights, public testing::WithParamInterface<int> {};

TEST_P(FirstChapterFights, EveryGuardReachesHisFiringPointAndOpensFire) {
    FirstNode(GetParam());
    Enter(GetParam());
    StartFight();
    const List<Ref<AIBase>> guards = LivingEnemies().Where(
        [](const Ref<AIBase>& ai) { return ai->AiInfo->weaponPrefabName != "0" && !ai->AiInfo->isVehicle; });
    // With no guard left by the filter the loop would check nothing and the test would pass empty.
    ASSERT_FALSE(guards.IsEmpty());
    guards.First()->Hurt(0.01f);
    for (const Ref<AIBase>& guard : guards) {
        // Guards are waited for one after another while all of them go on acting, so a later one
        // has had the earlier waits as well as his own 20 seconds. A guard who dies meanwhile
        // counts as done.
        const bool fires =
            RunUntil([&] { return guard->isDead || guard->AiCtrl->BehavCtrl->CurrentState == AIState::Attack; }, 20);
        EXPECT_TRUE(fires) << guard->AiInfo->UID << " " << ToString(TreeOf(guard)) << " " << Playing(guard);
        // Without a firing point there is no place to compare, and a dead guard may have fallen on
        // his way there.
        if (guard->AiInfo->attackPoints.IsEmpty() || guard->isDead) continue;
        EXPECT_LT(Distance(guard->view()->Position(), guard->AiInfo->attackPoints.First()->pos), 1)
            << guard->AiInfo->UID;
    }
}

INSTANTIATE_TEST_SUITE_P(Fights, FirstChapterFights,
                         testing::Values(100101, 100102, 100103, 100104, 100105, 100106, 100107, 100108, 100109,
                                         100110));

}  // namespace
}  // namespace game
