#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/kinds/HumanMonsters.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/fx/EnemyMissiles.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;
using layout::NodeInfo;

/// Fights in the monsters' proving mission, against a player who only does what each test says. Each test keeps the
/// rows of its layout that it names by UID.
class MonsterFights : public BattleTest {
protected:
    static constexpr int kProvingMission = 100190;
    enum Uid { kGuard = 1, kCultist, kBomber, kWolfHead, kZombie, kRock, kLateRock, kMercenary, kHostage };

    static NodeInfo& Node() { return *ChapterController::GetLevelData(kProvingMission)->nodeInfos.First(); }

    void Fight(std::initializer_list<int> uids) {
        List<Ref<AIItem>>& rows = Node().aiInfo->aiItems;
        rows = rows.Where([&](const Ref<AIItem>& row) { return std::ranges::find(uids, row->UID) != uids.end(); });
        ASSERT_EQ(rows.Count(), static_cast<int>(uids.size()));
        Enter(kProvingMission);
        StartFight();
    }

    static Ref<AIBase> Actor(int uid) { return Battlefield::ActorWithUID(uid); }
    static BehaviorName TreeOf(const Ref<AIBase>& actor) { return actor->AiCtrl->BehavCtrl->BtName(); }
    static const std::string& Playing(const Ref<AIBase>& actor) {
        return actor->AiCtrl->AnimCtrl->IsPlayingAnimFullName;
    }
    static Vec3 Bone(const Ref<AIBase>& actor, std::string_view bone) {
        return actor->view()->FindDescendant(bone)->Position();
    }

    void LooseAt(Vec3 point) {
        ASSERT_TRUE(AwaitReady());
        AimAt(point);
        Hold(weapon->info->GetDrawFullTime() + 0.1f);
        AimAt(point);
        weapon->FireUp();
    }
};

TEST_F(MonsterFights, AnArmouredGuardTurnsBodyArrowsFightsBackAndFallsToAHeadShotThatSplitsHisPlates) {
    ASSERT_NO_FATAL_FAILURE(Fight({kGuard}));
    const Ref<AIBase> guard = Actor(kGuard);
    Shot("guard-idle");
    int blocked = 0;
    Events::Event_ArrowBeBlocked.Register({role, [&](const std::string& tip) { blocked += tip == "scoreType_31"; }});
    EXPECT_FALSE(guard->PreChangeHp(HitMaterial::Body, nullptr)) << "the plates stop it";

    for (const std::string_view bone : {"Chest", "ThighL"}) {
        LooseAt(Bone(guard, bone));
        ASSERT_TRUE(RunUntil([&] { return blocked > 0; }, 2)) << bone;
        EXPECT_EQ(guard->hp, 1) << bone;
        blocked = 0;
    }
    EXPECT_FALSE(guard->isDead);
    ASSERT_TRUE(RunUntil([&] { return TreeOf(guard) == BehaviorName::Model_Attacker_Attack; }, 2));
    ASSERT_TRUE(RunUntil([&] { return guard->state == AIState::Attack; }, 8)) << "he shoots back";
    Shot("guard-attacks");

    const Ref<AITransform> view = guard->aiView.Lock();
    ASSERT_EQ(view->needHideObj.Count(), 2);
    ASSERT_NO_FATAL_FAILURE(Kill(guard));
    EXPECT_TRUE(guard->BeHeadShot);
    EXPECT_FALSE(view->needHideObj[0]->IsActive()) << "the whole plates go";
    EXPECT_TRUE(view->needHideObj[1]->IsActive()) << "and the split ones show";
    RunSeconds(0.4f);
    Shot("guard-dies");
}

TEST_F(MonsterFights, ACultistTransformsAtHisFirstHeadShotCastsBallsThatKillAndDiesAtTheSecond) {
    ASSERT_NO_FATAL_FAILURE(Fight({kCultist, kGuard}));
    const Ref<Cultists> cultist = Actor(kCultist).As<Cultists>();
    ASSERT_TRUE(cultist);
    Shot("cultist-idle");
    EXPECT_FALSE(cultist->PreChangeHp(HitMaterial::Head, nullptr)) << "the first head shot does not kill";

    ShootAt(cultist);
    ASSERT_TRUE(RunUntil([&] { return cultist->beHeadShot; }, 2));
    EXPECT_EQ(cultist->hp, 1);
    EXPECT_FALSE(cultist->isDead);
    EXPECT_FALSE(cultist->BeHeadShot) << "nor does it count as one";
    EXPECT_EQ(TreeOf(cultist), BehaviorName::Model_Cultists_Shapeshifting);
    const Ref<Entity> hood = cultist->view()->FindDescendant("Hood");
    EXPECT_TRUE(hood->IsActive());
    EXPECT_TRUE(RunUntil([&] { return !hood->IsActive(); }, 1.5f)) << "the hood tears away part way through";
    Shot("cultist-transforms");

    ASSERT_TRUE(RunUntil([&] { return TreeOf(cultist) == BehaviorName::Model_Cultists_Attack; }, 3));
    const auto ballInFlight = [] { return !Scene::FindComponents<LightBall>().IsEmpty(); };
    ASSERT_TRUE(RunUntil(ballInFlight, 8)) << "he casts once his alarm is over";
    EXPECT_EQ(Playing(cultist), "Base.Attack.Cultists_Casting");
    Shot("cultist-casts");

    // Left alone, the ball reaches the player.
    ASSERT_TRUE(RunUntil([&] { return role->isDead; }, 8));
}

TEST_F(MonsterFights, ACultistShotInTheHeadTwiceFallsInHisOwnWay) {
    ASSERT_NO_FATAL_FAILURE(Fight({kCultist, kGuard}));
    const Ref<Cultists> cultist = Actor(kCultist).As<Cultists>();
    ShootAt(cultist);
    ASSERT_TRUE(RunUntil([&] { return cultist->beHeadShot; }, 2));
    ASSERT_NO_FATAL_FAILURE(Kill(cultist));
    EXPECT_TRUE(cultist->BeHeadShot);
    EXPECT_EQ(Playing(cultist), "Base.Die.Cultists_down");
    RunSeconds(0.5f);
    Shot("cultist-dies");
}

TEST_F(MonsterFights, ABombCarrierRunsToHisPointAndBlowsUpThereTakingThoseNearWithHimButNotAnArmouredGuard) {
    const Vec3 point(2, 0, 20);
    Node().aiInfo->aiItems.Find([](const Ref<AIItem>& row) { return row->UID == kBomber; })->attackPoint = {point};
    ASSERT_NO_FATAL_FAILURE(Fight({kBomber, kGuard, kCultist}));
    const Ref<AIBase> bomber = Actor(kBomber);
    const Ref<AIBase> guard = Actor(kGuard);
    ASSERT_TRUE(RunUntil([&] { return !bomber->aiView->RightHandPoint->Children().IsEmpty(); }, 2)) << "his bomb";
    Shot("bomber-idle");

    // The guard's fire raises the alarm.
    LooseAt(Bone(guard, "Chest"));
    ASSERT_TRUE(RunUntil([&] { return TreeOf(bomber) == BehaviorName::Model_SpecialSkill_Attack; }, 10));
    ASSERT_TRUE(RunUntil([&] { return Distance(bomber->view()->Position(), point) < 2; }, 10));
    Shot("bomber-runs");
    ASSERT_TRUE(RunUntil([&] { return bomber->isDead; }, 4)) << "his own bomb";
    EXPECT_TRUE(Actor(kCultist)->isDead) << "the cultist stood within its reach";
    EXPECT_FALSE(guard->isDead) << "and the guard's plates take a blast as they take a body arrow";
    Shot("bomber-dies");
}

TEST_F(MonsterFights, ABombShotInACarriersHandGoesOffThereAndACarrierWithoutOneDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(Fight({kBomber, kCultist}));
    const Ref<AIBase> bomber = Actor(kBomber);
    ASSERT_TRUE(RunUntil([&] { return !bomber->aiView->RightHandPoint->Children().IsEmpty(); }, 2));
    const Ref<Entity> bomb = bomber->aiView->RightHandPoint->Children().First();
    LooseAt(bomb->Position());
    ASSERT_TRUE(RunUntil([&] { return bomber->isDead; }, 2));
    EXPECT_FALSE(bomb);
    EXPECT_FALSE(role->isDead);

    // Its bomb gone, a carrier's skill sets off nothing.
    const Ref<AIBase> cultist = Actor(kCultist);
    bomber.As<Bomberman>()->UseSkill();
    RunFrames(5);
    EXPECT_FALSE(cultist->isDead);
}

}  // namespace
}  // namespace game
