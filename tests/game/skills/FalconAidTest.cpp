/*
 * Plays the falcon card in a running battle and checks the companion it calls, from the throw to
 * its leaving, then checks the card itself in packs and in the bag. Play equips the card and Drop
 * throws it and waits for the companion's runtime state, whose stats, action lock and pending
 * targets the tests read. Attack tests go through HeldCompanion, which pauses the companion's own
 * behaviour and hands its decisions to a schedule the test steps itself. Play has to come before
 * Drop, and HeldCompanion before the schedule is used. Enemies are put at measured places on an
 * emptied quay, so that the distances decide who is picked or hurt.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/data/enums/AIModelID.h"
#include "game/data/tables/SkillTables.h"
#include "game/skills/SkillManager.h"
#include "game/skills/cards/SwordAura.h"
#include "game/skills/falcon/FalconAid.h"
#include "game/skills/falcon/FalconAidProjectiles.h"
#include "game/skills/falcon/FalconAidRuntimeState.h"
#include "game/skills/falcon/FalconAidTasks.h"
#include "game/skills/falcon/ThrowableItem_FalconAid.h"
#include "game/skills/throwing/Throwing.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/widgets/SkillButton.h"
#include "game/ui/cards/SkillCardWindow.h"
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

// The one key for the card here: it equips it, raises its level and finds it among the drawn cards
// and in the bag.
constexpr int kFalconAid = 100505;

/// Every live component of that class in the scene.
template <class T>
List<Ref<T>> ObjectsOf() {
    // Tests wait for this list to fill or to run empty, so an object counts as gone as soon as
    // either the component or its entity is destroyed.
    return Scene::FindComponents<T>().Where(
        [](const Ref<T>& each) { return !each->IsDestroyed() && !each->entity->IsDestroyed(); });
}

// An angle in degrees; the look test allows one degree more than this.
float TurnCompleteThreshold() { return FalconAidRuntimeState::TurnCompleteThreshold; }

// Goes by the subtype alone. Neither camp nor life is asked here, so a falcon on the enemy's side
// would match as well.
List<Ref<AIBase>> Companions() {
    return BattleCtrl<BattleAICtrl>()->GetAllAiList().Where(
        [](const Ref<AIBase>& ai) { return ai->AiInfo->subType == AISubType::Falcon; });
}

/// The falcon card equipped in the first slot and used from its button in the first mission.
class FalconAidBattle : public support::ThrowingCardTest {
protected:
    // Fills the `skill` member that Drop and the tests read, so it comes first in a test.
    Ref<FalconAid> Play(int level = 1) {
        skill = Equip<FalconAid>(kFalconAid, level);
        return skill;
    }

    /// Presses the card, aims a few metres from the enemy and throws; the companion is there once it is ready.
    Ref<FalconAidRuntimeState> Drop(Vec3 spot) {
        // The order matters: the press starts the aiming, the aim sets the landing spot, and the
        // click throws to it.
        Press();
        AimAtGround(spot);
        hud->grenadeBtn->onClick();
        Ref<FalconAidRuntimeState> state;
        // The state is locked anew at each check because it does not exist until the companion's
        // view is bound, and IsInit turns true later still, after the entrance. The outcome of the
        // wait is not passed on: if no state was bound within 8 seconds the result is null, which
        // is why callers assert on it.
        RunUntil([&] { return (state = skill->currentRuntimeState.Lock()) && state->IsInit; }, 8);
        return state;
    }

    /// Takes the mission's own enemies off the quay, so that only those a test places are about.
    void ClearQuay() {
        // Removes whoever is listed as living at this moment, so tests call it before they place
        // enemies of their own.
        for (const Ref<AIBase>& enemy : LivingEnemies()) BattleCtrl<BattleAICtrl>()->RemoveAI(enemy);
        RunFrames(2);
    }

    /// A rifleman who stands where he is put and does nothing.
    Ref<AIBase> EnemyAt(Vec3 position) {
        // Each enemy gets a row of its own, so a test that changes one, as by making it a boss,
        // does not touch the others through a shared row.
        const Ref<AIItem> row = New<AIItem>();
        row->ID = 1;
        row->type = AISubType::NormalAttacker;
        row->model = AIModelID::Soldier;
        const Ref<AIBase> enemy =
            BattleCtrl<BattleAICtrl>()->CreateRuntimeAI(row, position, (-kForward), Callback<Ref<AIBase>>(), true);
        // The game runs on during this wait, for up to two seconds, so a companion already on the
        // quay spends some of its time with each enemy placed.
        RunUntil([&] { return enemy->HasCtrls(); }, 2);
        // Set once more after the wait, because the tests reckon with exact distances such as 4, 6
        // and 8 m.
        enemy->aiView->entity->SetPosition(position);
        return enemy;
    }

    /// The companion ready on the quay with its own tree held, so that a test runs its attacks by hand.
    Ref<FalconAidRuntimeState> HeldCompanion(Vec3 spot) {
        const Ref<FalconAidRuntimeState> state = Drop(spot);
        if (!state) return nullptr;
        // Without the pause the companion's own tree would pick targets and take the action lock
        // while the test does the same through `schedule`.
        state->FalconAI()->AiCtrl->BehavCtrl->PauseBehavior();
        schedule = New<HandSchedule>();
        schedule->Own(state->FalconAI());
        // As the shipped tree has them: its effects, and a sight that the ground at an enemy's feet does not block.
        schedule->effectDashTemplate = Assets::Load<Entity>("Effect/FalconAidDash");
        state->SetEffectTemplates(nullptr, Assets::Load<Entity>("Effect/FalconAidShot"));
        // Buildings are in the mask, which is what lets a wall from WallAt hide an enemy from the
        // companion.
        schedule->lineOfSightMask = LayerMask::Of(
            {Layer::kDefault, Layer::kNPC, Layer::kRagDoll, Layer::kShield, Layer::kBoat, Layer::kBuilding});
        return state;
    }

    /// The companion held 8 m ahead on a cleared quay, seeing as far as `reach`, for a test to place enemies round.
    Ref<FalconAidRuntimeState> ReachingCompanion(float reach) {
        // The card is equipped and the quay emptied before the throw, so the companion never
        // enters among the mission's enemies.
        Play();
        ClearQuay();
        const Ref<FalconAidRuntimeState> state =
            HeldCompanion(role->entity->Position() + role->entity->Forward() * 8.0f);
        // A null state is handed on as it is, for the test's own assertion to report.
        if (state) state->Stats.detectRadius = reach;
        return state;
    }

    /// The attack schedule run by the test's hand.
    struct HandSchedule : tasks::FalconAidAttackSchedule {
        // Stands in for the tree, which is not running this schedule: the owner and its controller
        // have to be there before Decide or an attack is called.
        void Own(const Ref<AIBase>& ai) {
            ActionOwner = ai;
            AiCtrl = ai->AiCtrl;
        }
        // One call is one tick, so a test settles exactly how many decisions are taken and can
        // look at the state between two of them.
        TaskStatus Decide() { return OnUpdate(); }
    };

    /// A wall across the way, on the buildings' layer.
    static Ref<Entity> WallAt(Vec3 center) {
        const Ref<Entity> wall = Entity::Create("Wall");
        wall->SetLayer(Layer::kBuilding);
        wall->SetPosition(center);
        // The wall is not turned, so it is thin along the world's z axis. With its centre 1.5 m
        // above the ground, its 3 m of height reach from the ground up to 3 m.
        wall->AddComponent<BoxCollider>()->SetSize({3, 3, 0.3f});
        RunFrames(1);
        return wall;
    }

    // Null until HeldCompanion has made it; tests that let the companion act by itself leave it
    // so.
    Ref<HandSchedule> schedule;
    // Set by Play. The test holds it strongly, so the card can still be asked after the battle was
    // left.
    Ref<FalconAid> skill;
};

TEST_F(FalconAidBattle, TheFalconLandsWhereAimedEntersAndShootsTheNearestEnemy) {
    Play();
    const Ref<AIBase> target = LivingEnemies().First();
    // 3 m aside and 5 m short of the enemy, which puts the companion about 5.8 m from it: near
    // enough to fight, but not on top of it.
    const Vec3 spot = target->view()->Position() + Vec3(3, 0, -5);
    Press();
    ASSERT_TRUE(skill->isActive);
    ASSERT_TRUE(controller->predictor->isTurretSkill);
    AimAtGround(spot);
    // Called by hand so that the landing preview is up to date with the aim at once, without a
    // frame in between.
    skill->Update();
    ASSERT_TRUE(controller->ThrowableItem_FalconAid_Fre->IsActiveSelf());
    Shot("falcon-aim");
    hud->grenadeBtn->onClick();
    // The cool-down starts with the throw itself, and the preview goes in the same moment; neither
    // waits for the companion to arrive.
    EXPECT_TRUE(skill->isCDRunning);
    EXPECT_FALSE(controller->ThrowableItem_FalconAid_Fre->IsActiveSelf());
    // The actor is there right after the click, while its view and runtime state follow some
    // frames later. That is why the next wait asks for both.
    ASSERT_EQ(Companions().Count(), 1);
    const Ref<AIBase> falcon = Companions().First();
    EXPECT_EQ(falcon->AiInfo->aiType, AIType::Friend);
    ASSERT_TRUE(RunUntil([&] { return falcon->aiView && skill->currentRuntimeState; }, 5));
    const Ref<FalconAidRuntimeState> state = skill->currentRuntimeState.Lock();
    EXPECT_LT(Distance(falcon->view()->Position(), spot), 2);
    // A bound state is not yet a ready one: the companion is still making its entrance.
    EXPECT_FALSE(state->IsInit);
    RunSeconds(0.4f);
    Shot("falcon-enter");
    ASSERT_TRUE(RunUntil([&] { return state->IsInit; }, 7));
    // Its first arrow kills whom it strikes.
    Ref<AIBase> struck;
    // Hits from anything but the falcon's arrows are passed over, and `struck` keeps the first
    // victim even if more arrows land before the wait ends.
    Events::Event_AiBeHurt.Register(
        {hud, [&](const Ref<IHitObject>&, const Ref<AIBase>& ai, const Ref<IAttackObject>& by) {
             if (!struck && by.Is<FalconAidArrowItem>()) struck = ai;
         }});
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(struck); }, 10));
    Shot("falcon-attack");
    // No health was raised in this test, so the enemy has its ordinary amount and one arrow has to
    // be enough.
    EXPECT_TRUE(struck->isDead);
}

TEST_F(FalconAidBattle, TheCardLevelAddsItsBonusesAtTheirThresholds) {
    const Ref<FalconAid> falcon = Play(12);
    // Both intervals are set very short on purpose: 0.2 to run into the lower limit of 0.5 checked
    // below, and 0.5 to be shorter than the attack animation.
    falcon->baseSkillInterval = 0.2f;
    falcon->baseNormalAttackInterval = 0.5f;
    FalconAidRuntimeStats stats = falcon->BuildRuntimeStats();
    // Level 12: the eagle's and the arrows' bonuses only.
    EXPECT_FLOAT_EQ(stats.eagleDamage, falcon->baseEagleDamage + falcon->GetLevelBonusValue(5));
    EXPECT_FLOAT_EQ(stats.normalDamage, falcon->baseNormalDamage + falcon->GetLevelBonusValue(10));
    // The steps for arrows, duration and grenade come at levels 15, 20 and 25, so at level 12
    // these three still have their base values.
    EXPECT_EQ(stats.scatterArrowCount, falcon->baseScatterArrowCount);
    EXPECT_FLOAT_EQ(stats.duration, falcon->baseAidDuration);
    EXPECT_FLOAT_EQ(stats.grenadeDamage, falcon->baseGrenadeDamage);
    EXPECT_FLOAT_EQ(stats.skillInterval, 0.5f);
    // The animation lasts 1.0666667 s and must fit in the 0.5 s interval: 1.0666667 / 0.5 =
    // 2.1333334.
    EXPECT_FLOAT_EQ(stats.normalAttackSpeedMultiplier, 2.1333334f);
    falcon->baseNormalAttackInterval = 2;
    // With an interval of 2 s the same division gives about 0.53, but the animation is never
    // slowed down, so the multiplier stays at 1.
    EXPECT_FLOAT_EQ(falcon->BuildRuntimeStats().normalAttackSpeedMultiplier, 1);

    // Adds the difference and not the goal: from level 12 that is 18 levels more. The assertion
    // after it makes sure that the bonuses below are tested at 30.
    SkillManager::Instance().AddSkillByGm(kFalconAid, 30 - falcon->GetLevel());
    ASSERT_EQ(falcon->GetLevel(), 30);
    // Back to a long interval, so that the cut at level 30 shows in the result and is not hidden
    // by the limit of 0.5.
    falcon->baseSkillInterval = 6;
    stats = falcon->BuildRuntimeStats();
    EXPECT_FLOAT_EQ(stats.duration, falcon->baseAidDuration + falcon->GetLevelBonusValue(20));
    EXPECT_FLOAT_EQ(stats.grenadeDamage, falcon->baseGrenadeDamage + falcon->GetLevelBonusValue(25));
    EXPECT_FLOAT_EQ(stats.skillInterval, 6 - falcon->GetLevelBonusValue(30));
    // The extra arrows are rounded, halves to the even neighbour.
    struct Case {
        std::string bonus;
        int arrows;
    };
    // The bonus for the arrow count sits in the level-15 step, as text, and is read again at each
    // build. Overwriting it there tries several values on one card.
    const int stepAt15 = falcon->skillLevels.FindIndex([](const SkillLevel& step) { return step.Level == 15; });
    for (const Case& each : {Case{"2.5", 2}, Case{"3.5", 4}, Case{"2.4", 2}, Case{"", 0}}) {
        // The empty case stands for a step with no parameters at all, not for one that holds an
        // empty text; it has to add nothing.
        falcon->skillLevels[stepAt15].parms = each.bonus.empty() ? List<std::string>() : List<std::string>{each.bonus};
        EXPECT_EQ(falcon->BuildRuntimeStats().scatterArrowCount, falcon->baseScatterArrowCount + each.arrows)
            << each.bonus;
    }
}

TEST_F(FalconAidBattle, OneThrowMakesOneCompanionAndTheCardIsRefusedWhileItFights) {
    Play();
    const Ref<AIBase> target = LivingEnemies().First();
    // Enough health to outlast the companion, so the fight is still on when the card is pressed
    // again.
    target->hp = 1e6f;
    const Ref<FalconAidRuntimeState> state = Drop(target->view()->Position() + Vec3(3, 0, -5));
    ASSERT_TRUE(state);
    // A second press of the throw button during the same use throws nothing more.
    Events::Event_ThrowObject.Dispatch();
    RunFrames(2);
    EXPECT_EQ(Companions().Count(), 1);
    // Once its cool-down is over, the card is still refused while its companion fights: nothing thrown, no cool-down.
    skill->isCDRunning = false;
    // The cool-down flag was cleared just before, so the living companion is the one reason left
    // to refuse the press.
    Press();
    EXPECT_FALSE(skill->isActive);
    EXPECT_FALSE(skill->isCDRunning);
    EXPECT_FALSE(controller->isActive);
    EXPECT_EQ(Companions().Count(), 1);
}

TEST_F(FalconAidBattle, ItLeavesWhenItsTimeIsUpAndTakesAllItSpawnedWithIt) {
    Play();
    // With enemies that outlast it, the companion has targets to the end and leaves because its
    // time is up.
    for (const Ref<AIBase>& enemy : LivingEnemies()) enemy->hp = 1e6f;
    const Ref<AIBase> target = LivingEnemies().First();
    const Ref<FalconAidRuntimeState> state = Drop(target->view()->Position() + Vec3(3, 0, -5));
    ASSERT_TRUE(state);
    const Ref<AIBase> falcon = state->FalconAI();
    // Something has to be out in the world first, or the count of zero at the end would prove
    // nothing.
    ASSERT_TRUE(RunUntil([&] { return state->SpawnedCount() > 0; }, 5));
    // A missing view counts as hidden too. The 3 seconds on top leave room for the leaving itself
    // after the time has run out.
    ASSERT_TRUE(RunUntil([&] { return !falcon->aiView || !falcon->aiView->entity->IsActiveSelf(); },
                         state->RemainingDuration + 3));
    // Hidden first, removed a second later, and the card is free again.
    EXPECT_FALSE(state->HasEnded);
    ASSERT_TRUE(RunUntil([&] { return state->HasEnded; }, 1.5f));
    EXPECT_EQ(state->SpawnedCount(), 0);
    EXPECT_TRUE(Companions().IsEmpty());
    // The card's links to the state and the actor have to be empty as well, since a companion
    // still known to it would keep it locked.
    EXPECT_FALSE(skill->currentRuntimeState);
    EXPECT_FALSE(skill->currentFalconAI);
    EXPECT_TRUE(skill->CanUseFalconAid());
}

TEST_F(FalconAidBattle, AViewThatArrivesAfterACleanUpIsRefusedAndItsActorRemoved) {
    Play();
    // As long as no row is named for the companion there is nothing to build from, and the builder
    // returns null.
    EXPECT_FALSE(ThrowableItem_FalconAid::BuildFalconAIItem(Vec3(0)));
    // The role's controller names the companion's row as the card's preview starts.
    FalconAid::FalconBotPropertyID = controller->falconBotPropertyId;
    const Ref<AIItem> record = ThrowableItem_FalconAid::BuildFalconAIItem(Vec3(0));
    ASSERT_TRUE(record);
    // The version marks this one creation. A clean-up raises the card's version, so whoever comes
    // back with an older number can be told apart.
    const int version = skill->BeginRuntimeCreate(nullptr);
    // The callback is left empty, so nothing binds the view by itself and the test can put the
    // restart in between.
    const Ref<AIBase> late = BattleCtrl<BattleAICtrl>()->CreateRuntimeAI(
        record, role->entity->Position() + Vec3(0, 0, 8), kForward, {}, false);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(late->aiView); }, 3));
    // The battle restarts before the view is bound.
    skill->OnRestart();
    EXPECT_FALSE(skill->isRuntimeCreatePending);
    // Passes the number from before the restart. The binding has to see that it is out of date,
    // set no state and remove the actor, or a falcon without an owner would stay behind.
    ThrowableItem_FalconAid::BindRuntimeStateToAI(skill, late, skill->cachedRuntimeStats, 10, version);
    EXPECT_FALSE(skill->currentRuntimeState);
    EXPECT_TRUE(Companions().IsEmpty());
    EXPECT_TRUE(skill->CanUseFalconAid());
}

TEST_F(FalconAidBattle, ARestartRemovesTheCompanionAndTheCardCanBeUsedAgainAtOnce) {
    Play();
    const Ref<AIBase> target = LivingEnemies().First();
    const Ref<FalconAidRuntimeState> state = Drop(target->view()->Position() + Vec3(3, 0, -5));
    ASSERT_TRUE(state);
    // Read before the restart, which is expected to raise it; this is what turns away a view that
    // arrives late.
    const int version = skill->RuntimeCreateVersion();
    Battle().Restart();
    RunFrames(5);
    // `state` is a strong reference, so it can still be asked after the companion itself is gone.
    EXPECT_TRUE(state->HasEnded);
    EXPECT_GT(skill->RuntimeCreateVersion(), version);
    EXPECT_TRUE(Companions().IsEmpty());
    EXPECT_FALSE(skill->isCDRunning);
    EXPECT_TRUE(skill->CanUseFalconAid());
}

TEST_F(FalconAidBattle, LeavingTheBattleLeavesNoCompanionBehind) {
    Play();
    const Ref<AIBase> target = LivingEnemies().First();
    const Ref<FalconAidRuntimeState> state = Drop(target->view()->Position() + Vec3(3, 0, -5));
    ASSERT_TRUE(state);
    // Leaves in the middle of a fight, with shots or effects about, and not from a quiet
    // companion.
    ASSERT_TRUE(RunUntil([&] { return state->SpawnedCount() > 0; }, 5));
    Leave();
    EXPECT_TRUE(state->HasEnded);
    EXPECT_FALSE(skill->currentRuntimeState);
    EXPECT_FALSE(skill->currentFalconAI);
    EXPECT_FALSE(skill->isRuntimeCreatePending);
    EXPECT_TRUE(skill->CanUseFalconAid());
}

TEST_F(FalconAidBattle, ItTargetsTheNearestEnemyInSightWithinReachAndPrefersOneNoAttackIsOnItsWayTo) {
    const Ref<FalconAidRuntimeState> state = ReachingCompanion(15);
    ASSERT_TRUE(state);
    const Vec3 from = state->FalconAI()->view()->Position();
    // The four enemies stand at 4, 6, 8 and 16 m with a reach of 15 m. The one at 4 m is out of
    // sight and the one at 16 m too far, so 6 m is right at first, and 8 m once an attack is on
    // its way to that one.
    EnemyAt(from + kForward * 4.0f);  // the nearest, behind the wall
    const Ref<AIBase> seen = EnemyAt(from + kRight * 6.0f);
    const Ref<AIBase> farther = EnemyAt(from + (-kRight) * 8.0f);
    EnemyAt(from + (-kForward) * 16.0f);  // out of reach
    WallAt(from + kForward * 2.0f + kUp * 1.5f);
    const Ref<FightingController> fighting = state->FalconAI()->AiCtrl->FightingCtrl;
    ASSERT_TRUE(schedule->TryFindNewTarget(state));
    EXPECT_EQ(fighting->Target().As<AIBase>(), seen);
    state->MarkTargetPending(seen);
    ASSERT_TRUE(schedule->TryFindNewTarget(state));
    EXPECT_EQ(fighting->Target().As<AIBase>(), farther);
    state->MarkTargetPending(farther);
    // Both enemies it can see now have an attack on its way, so the search reports failure and
    // does not settle for one of them or for the hidden one.
    EXPECT_FALSE(schedule->TryFindNewTarget(state));
}

TEST_F(FalconAidBattle, TheNearestInSightWinsWhateverTheOrderTheEnemiesCameIn) {
    const Ref<FalconAidRuntimeState> state = ReachingCompanion(15);
    ASSERT_TRUE(state);
    const Vec3 from = state->FalconAI()->view()->Position();
    // Farthest first, the nearest behind a wall, and the one that should win last.
    const Ref<AIBase> farthest = EnemyAt(from + (-kRight) * 10.0f);
    // A search that only remembered the nearest enemy and tested its sight afterwards would end
    // here with nothing. The hidden one must be skipped without spoiling the choice between the 7
    // m and the 10 m one.
    const Ref<AIBase> hidden = EnemyAt(from + kForward * 4.0f);
    const Ref<AIBase> middle = EnemyAt(from + (-kForward) * 7.0f);
    WallAt(from + kForward * 2.0f + kUp * 1.5f);
    const Ref<FightingController> fighting = state->FalconAI()->AiCtrl->FightingCtrl;
    ASSERT_TRUE(schedule->TryFindNewTarget(state));
    EXPECT_EQ(fighting->Target().As<AIBase>(), middle);
    state->MarkTargetPending(middle);
    ASSERT_TRUE(schedule->TryFindNewTarget(state));
    EXPECT_EQ(fighting->Target().As<AIBase>(), farthest);
    EXPECT_NE(fighting->Target().As<AIBase>(), hidden);
}

TEST_F(FalconAidBattle, ADecisionLeavesATargetAlreadyShotAtForAFreeOneAndShootsItAgainWhenThereIsNone) {
    Play();
    ClearQuay();
    const Ref<FalconAidRuntimeState> state = HeldCompanion(role->entity->Position() + role->entity->Forward() * 8.0f);
    ASSERT_TRUE(state);
    // Leaves the plain shot as the sole attack, so a taken action lock can mean nothing else.
    schedule->normalAttackOnly = true;
    const Vec3 from = state->FalconAI()->view()->Position();
    const Ref<AIBase> first = EnemyAt(from + kForward * 6.0f);
    const Ref<AIBase> second = EnemyAt(from + kRight * 9.0f);
    for (const Ref<AIBase>& enemy : {first, second}) enemy->hp = 1e6f;
    const Ref<FightingController> fighting = state->FalconAI()->AiCtrl->FightingCtrl;
    fighting->SetTarget(first);
    state->MarkTargetPending(first);
    // Puts the last shot far in the past, so that its interval has run out and cannot be what
    // holds the companion back.
    state->MarkNormalAttack(-100);
    // Makes a decision due at once; otherwise the schedule waits out its half second between two
    // of them.
    state->CheckTimer = 0;
    EXPECT_EQ(schedule->Decide(), TaskStatus::Running);
    // The first target already has a shot on its way, so this tick goes to changing over to the
    // second. The shot does not follow in the same tick, as the free action lock shows.
    EXPECT_EQ(fighting->Target().As<AIBase>(), second);
    EXPECT_FALSE(state->IsActionLocked);
    // Within half a second nothing more is decided.
    EXPECT_EQ(schedule->Decide(), TaskStatus::Running);
    EXPECT_FALSE(state->IsActionLocked);
    // Now no free target is left. The companion stays with the second and shoots it again, so it
    // does not stand idle while its arrows fly.
    state->MarkTargetPending(second);
    state->CheckTimer = 0;
    schedule->Decide();
    EXPECT_EQ(fighting->Target().As<AIBase>(), second);
    EXPECT_TRUE(state->IsActionLocked);
}

TEST_F(FalconAidBattle, AFastNormalAttackLoosesEarlierAndItsArrowFliesFaster) {
    Play();
    ClearQuay();
    const Ref<FalconAidRuntimeState> state = HeldCompanion(role->entity->Position() + role->entity->Forward() * 8.0f);
    ASSERT_TRUE(state);
    // Far enough for the arrow to be caught in flight: at about 85 m/s the 30 m take some 0.35 s.
    const Ref<AIBase> target = EnemyAt(state->FalconAI()->view()->Position() + kForward * 30.0f);
    target->hp = 1e6f;
    state->FalconAI()->AiCtrl->FightingCtrl->SetTarget(target);
    state->Stats.normalAttackInterval = 0.5f;
    state->Stats.normalAttackSpeedMultiplier = 2.1333334f;
    const double start = Time::Now();
    ASSERT_TRUE(schedule->TryNormalAttack(state));
    // The target is marked when the attack starts, long before the arrow exists, so that a
    // decision in between already counts it.
    EXPECT_TRUE(state->IsTargetPending(target));
    List<Ref<FalconAidArrowItem>> arrows;
    ASSERT_TRUE(RunUntil([&] { return !(arrows = ObjectsOf<FalconAidArrowItem>()).IsEmpty(); }, 2));
    // Released at 0.7 of the animation, played at 2.1333334 times its pace: 0.35 s.
    EXPECT_NEAR(Time::Now() - start, 0.7 * 1.0666667 / 2.1333334, 0.05);
    // The arrow's speed grows by the same factor as the animation: 40 * 2.1333334 = 85.333336.
    EXPECT_NEAR(Length(arrows.First()->velocity()), 85.333336f, 0.01f);
    EXPECT_FLOAT_EQ(arrows.First()->Damage(), state->Stats.normalDamage);
    ASSERT_TRUE(RunUntil([&] { return target->hp < 1e6f; }, 2));
    // The hit takes the mark away again, which makes the enemy a free target for the next
    // decision.
    EXPECT_FALSE(state->IsTargetPending(target));
    EXPECT_TRUE(RunUntil([&] { return !state->IsActionLocked; }, 1));
}

TEST_F(FalconAidBattle, AnArrowStuckInWhatItStruckEndsAtOnceAndFreesItsTarget) {
    Play();
    ClearQuay();
    const Ref<FalconAidRuntimeState> state = HeldCompanion(role->entity->Position() + role->entity->Forward() * 8.0f);
    ASSERT_TRUE(state);
    const Ref<AIBase> target = EnemyAt(state->FalconAI()->view()->Position() + kForward * 30.0f);
    const float health = target->hp;
    const Ref<FalconAidArrowItem> arrow = Entity::Create("Arrow")->AddComponent<FalconAidArrowItem>();
    // No frame runs between the launch and the sticking below, so the arrow cannot have hit
    // anybody by its own flight.
    arrow->Launch(state->FalconAI()->view()->Position() + kUp * 1.5f, kForward, 20, 1, 3, state, target, false);
    state->MarkTargetPending(target);
    arrow->StickToTarget({});
    RunFrames(2);
    EXPECT_TRUE(arrow->IsDestroyed());
    EXPECT_FALSE(state->IsTargetPending(target));
    // A long wait after the end, to show that no damage comes late from an arrow that was already
    // stuck.
    RunSeconds(2);
    EXPECT_FLOAT_EQ(target->hp, health);
}

TEST_F(FalconAidBattle, AnArrowThatMayStopAtWallsDoesAndOneThatMayNotFliesOn) {
    Play();
    ClearQuay();
    const Vec3 from = role->entity->Position() + role->entity->Forward() * 4.0f + kUp * 1.5f;
    // Flattened and brought back to length 1, so the arrows fly level and meet the wall at the
    // height of its centre.
    const Vec3 ahead = Normalized(Vec3(role->entity->Forward().x, 0, role->entity->Forward().z));
    WallAt(from + ahead * 4.0f);
    List<Ref<FalconAidArrowItem>> arrows;
    for (const bool recycles : {false, true}) {
        const Ref<FalconAidArrowItem> arrow = Entity::Create("Arrow")->AddComponent<FalconAidArrowItem>();
        // Both arrows share the start, the direction and the lack of companion and target; the
        // last argument alone differs.
        arrow->Launch(from, ahead, 20, 1, 3, nullptr, nullptr, recycles);
        arrows.Add(arrow);
    }
    RunSeconds(0.5f);
    EXPECT_FALSE(arrows[0]->IsDestroyed());
    // The wall stands 4 m away, so an arrow more than 8 m out has passed through it.
    EXPECT_GT(Distance(arrows[0]->entity->Position(), from), 8);
    EXPECT_TRUE(arrows[1]->IsDestroyed());
}

TEST_F(FalconAidBattle, TheGrenadeArcsTwoMetresHighStopsAtAWallAndSparesABoss) {
    Play();
    ClearQuay();
    const Vec3 from = role->entity->Position() + role->entity->Forward() * 3.0f + kUp * 1.0f;
    const Vec3 ahead = Normalized(Vec3(role->entity->Forward().x, 0, role->entity->Forward().z));
    const Ref<FalconAidGrenadeItem> open = Entity::Create("Grenade")->AddComponent<FalconAidGrenadeItem>();
    open->Launch(from, from + ahead * 8.0f, 0.8f, 5, 2, nullptr);
    // Half of the 0.8 s flight. Start and end are at the same height, so this is the top of the
    // arc and the whole arc height shows.
    RunSeconds(0.4f);
    EXPECT_NEAR(open->entity->Position().y, from.y + FalconAidGrenadeItem::kArcHeight, 0.1f);
    // The path runs 1 m above the ground, which is taken off again so that the boss stands on it
    // at the landing point.
    const Ref<AIBase> boss = EnemyAt(from + ahead * 8.0f - kUp * 1.0f);
    boss->AiInfo->isBoss = true;
    std::vector<std::string> tips;
    Events::Event_ArrowBeBlocked.Register({hud, [&tips](const std::string& tip) { tips.push_back(tip); }});
    ASSERT_TRUE(RunUntil([&] { return open->HasExploded(); }, 1));
    EXPECT_FALSE(boss->isDead);
    // Compared as a whole list: the boss is reported immune once, not once for each of its
    // colliders.
    EXPECT_EQ(tips, std::vector<std::string>{"IMMUNE"});

    const Ref<Entity> wall = WallAt(from + ahead * 4.0f + kUp * 1.5f);
    const Ref<FalconAidGrenadeItem> blocked = Entity::Create("Grenade")->AddComponent<FalconAidGrenadeItem>();
    blocked->Launch(from, from + ahead * 8.0f, 0.8f, 5, 2, nullptr);
    ASSERT_TRUE(RunUntil([&] { return blocked->HasExploded(); }, 1));
    // The wall's centre is 4 m away and it is 0.3 m thick, so a grenade it stopped lies within 4.5
    // m, while a free one would have flown 8 m.
    EXPECT_LT(Distance(blocked->entity->Position(), from), 4.5f);
}

TEST_F(FalconAidBattle, TheSwordsCutHearsOnlyEnemiesPartsAndTheEagleChargeNeitherGroundNorBuildings) {
    Play();
    ClearQuay();
    const Ref<FalconAidRuntimeState> state = HeldCompanion(role->entity->Position() + role->entity->Forward() * 8.0f);
    ASSERT_TRUE(state);
    const auto partsOf = [](const Ref<AIBase>& ai) {
        return ai->view()->GetAllInChildren<Collider>().Where(
            [](const Ref<Collider>& collider) { return collider->entity->Layer() == Layer::kRagDoll; });
    };
    const Ref<AIBase> foe = EnemyAt(state->FalconAI()->view()->Position() + kRight * 5.0f);
    const List<Ref<Collider>> companion = partsOf(state->FalconAI());
    const List<Ref<Collider>> enemy = partsOf(foe);
    // Were either list empty, the loops below would pass without having asked anything.
    ASSERT_FALSE(companion.IsEmpty());
    ASSERT_FALSE(enemy.IsEmpty());
    const Ref<SwordMeleeTrigger> cut = Entity::Create("Cut")->AddComponent<SwordMeleeTrigger>();
    const Ref<FalconAidEagleChargeItem> eagle = Entity::Create("Eagle")->AddComponent<FalconAidEagleChargeItem>();
    // Both are done for good with the companion's figure, which their searches pass by, and not with the enemy's.
    const auto figureOf = [](const Ref<AIBase>& ai) -> Entity& {
        // Hidden children are searched too, so the figure is found even while it is not shown.
        return *ai->view()->GetInChildren<ColliderGroup>(Hidden::Include)->entity;
    };
    EXPECT_TRUE(cut->IsDoneWith(figureOf(state->FalconAI())));
    EXPECT_TRUE(eagle->IsDoneWith(figureOf(state->FalconAI())));
    EXPECT_FALSE(cut->IsDoneWith(figureOf(foe)));
    EXPECT_FALSE(eagle->IsDoneWith(figureOf(foe)));
    // Twice round more parts than the cut keeps answers for, so that both its kept answers and new ones are asked.
    for (int round = 0; round < 2; ++round) {
        for (const Ref<Collider>& part : companion) {
            EXPECT_FALSE(cut->HearsOf(*part));
            // The eagle answers yes even for the parts of its own companion; it is IsDoneWith,
            // asked above, that keeps its search away from them.
            EXPECT_TRUE(eagle->HearsOf(*part));
        }
        for (const Ref<Collider>& part : enemy) {
            EXPECT_TRUE(cut->HearsOf(*part));
            EXPECT_TRUE(eagle->HearsOf(*part));
        }
    }
    const List<Ref<Collider>> scenery = Scene::FindComponents<Collider>().Where(
        [](const Ref<Collider>& collider) { return Layer::kScenery.Contains(collider->entity->Layer()); });
    ASSERT_FALSE(scenery.IsEmpty());
    for (const Ref<Collider>& collider : scenery) {
        EXPECT_FALSE(cut->HearsOf(*collider));
        EXPECT_FALSE(eagle->HearsOf(*collider));
    }
}

TEST_F(FalconAidBattle, TheEagleChargeFliesThroughItsTargetAndHurtsEachEnemyOnItsWayOnce) {
    Play();
    ClearQuay();
    const Vec3 spot = role->entity->Position() + role->entity->Forward() * 8.0f;
    const Ref<FalconAidRuntimeState> state = HeldCompanion(spot);
    ASSERT_TRUE(state);
    const Vec3 from = state->FalconAI()->view()->Position();
    const Ref<AIBase> near = EnemyAt(from + kRight * 5.0f);
    const Ref<AIBase> behind = EnemyAt(from + kRight * 9.0f);
    // Level with the first enemy but 6 m to the side, this one shows that the charge hurts along
    // its path and not all round.
    const Ref<AIBase> aside = EnemyAt(from + kRight * 5.0f + kForward * 6.0f);
    for (const Ref<AIBase>& enemy : {near, behind, aside}) enemy->hp = 1e6f;
    state->FalconAI()->AiCtrl->FightingCtrl->SetTarget(near);
    ASSERT_TRUE(schedule->TryEagleCharge(state));
    EXPECT_TRUE(state->IsActionLocked);
    EXPECT_TRUE(state->IsTargetPending(near));
    ASSERT_TRUE(RunUntil([&] { return !ObjectsOf<FalconAidEagleChargeItem>().IsEmpty(); }, 2));
    RunSeconds(0.25f);
    Shot("falcon-eagle");
    // The lock covers the release of the attack, not the flight, so the companion is soon free to
    // act again. The mark on the target is asked for after the eagle has gone.
    EXPECT_FALSE(state->IsActionLocked);
    ASSERT_TRUE(RunUntil([&] { return ObjectsOf<FalconAidEagleChargeItem>().IsEmpty(); }, 3));
    // Exactly one portion of damage: the eagle passes several colliders of one enemy, and they
    // must not count one by one.
    EXPECT_FLOAT_EQ(near->hp, 1e6f - state->Stats.eagleDamage);
    EXPECT_FLOAT_EQ(behind->hp, 1e6f - state->Stats.eagleDamage);
    EXPECT_FLOAT_EQ(aside->hp, 1e6f);
    EXPECT_FALSE(state->IsTargetPending(near));
}

TEST_F(FalconAidBattle, TheScatterVolleyHomesOneArrowAndSpreadsTheRestEvenlyRoundIt) {
    Play();
    ClearQuay();
    const Vec3 spot = role->entity->Position() + role->entity->Forward() * 8.0f;
    const Ref<FalconAidRuntimeState> state = HeldCompanion(spot);
    ASSERT_TRUE(state);
    const Ref<AIBase> target = EnemyAt(state->FalconAI()->view()->Position() + kRight * 12.0f);
    target->hp = 1e6f;
    state->FalconAI()->AiCtrl->FightingCtrl->SetTarget(target);
    // Five arrows are one that homes and four round it; a single arrow is the homing one with no
    // spread.
    for (const int count : {5, 1}) {
        state->Stats.scatterArrowCount = count;
        List<Ref<FalconAidArrowItem>> arrows;
        ASSERT_TRUE(schedule->TryScatterArrow(state));
        EXPECT_TRUE(state->IsActionLocked);
        ASSERT_TRUE(RunUntil([&] { return !(arrows = ObjectsOf<FalconAidArrowItem>()).IsEmpty(); }, 3));
        // The list is taken in the first frame that has an arrow, so the whole volley has to be
        // loosed together.
        ASSERT_EQ(arrows.Count(), count);
        const int homing = arrows.FindIndex([](const Ref<FalconAidArrowItem>& arrow) { return arrow->HasTarget(); });
        ASSERT_GE(homing, 0);
        for (const Ref<FalconAidArrowItem>& arrow : arrows) {
            EXPECT_FLOAT_EQ(arrow->Damage(), state->Stats.scatterArrowDamage);
            if (arrow == arrows[homing]) continue;
            // Each other arrow leans away from the homing one by the cone angle, give or take 0.6
            // degrees.
            EXPECT_NEAR(Angle(arrow->Direction(), arrows[homing]->Direction()), schedule->scatterConeAngle, 0.6f);
        }
        if (count == 5) {
            RunFrames(2);
            Shot("falcon-scatter");
        }
        ASSERT_TRUE(RunUntil([&] { return !state->IsActionLocked; }, 3));
        // The first volley has to be gone before the second, or its arrows would be counted with
        // the single one.
        RunUntil([] { return ObjectsOf<FalconAidArrowItem>().IsEmpty(); }, 4);
    }
}

TEST_F(FalconAidBattle, TheGrenadeGoesToTheThickestGroupInSightAndHurtsAllInItsBlast) {
    Play();
    ClearQuay();
    const Vec3 spot = role->entity->Position() + role->entity->Forward() * 6.0f;
    const Ref<FalconAidRuntimeState> state = HeldCompanion(spot);
    ASSERT_TRUE(state);
    state->Stats.grenadeDamageRadius = 2;
    const Vec3 from = state->FalconAI()->view()->Position();
    const Ref<AIBase> alone = EnemyAt(from + kForward * 4.0f + (-kRight) * 3.0f);
    // The three stand about 1.1 to 1.6 m from each other, so each has the other two within the 2 m
    // blast, while the lone enemy is nearly 7 m from the closest of them.
    const List<Ref<AIBase>> group = {EnemyAt(from + kForward * 9.0f + kRight * 2.0f),
                                     EnemyAt(from + kForward * 10.0f + kRight * 2.5f),
                                     EnemyAt(from + kForward * 9.5f + kRight * 1.0f)};
    Vec3 best;
    ASSERT_TRUE(schedule->TryFindDensestPosition(state, best));
    // The answer is the place of one enemy, not the middle of the group, which would be about half
    // a metre off. Of the three equals it is the first placed, who is also the nearest to the
    // companion.
    EXPECT_LT(Distance(best, group[0]->view()->Position()), 0.01f);
    ASSERT_TRUE(schedule->TryThrowGrenade(state));
    EXPECT_TRUE(state->IsActionLocked);
    // A blast is on its way to all three, so all are marked, and not just the one it is aimed at.
    for (const Ref<AIBase>& enemy : group) EXPECT_TRUE(state->IsTargetPending(enemy));
    EXPECT_FALSE(state->IsTargetPending(alone));
    ASSERT_TRUE(RunUntil([&] { return !ObjectsOf<FalconAidGrenadeItem>().IsEmpty(); }, 4));
    const Ref<FalconAidGrenadeItem> grenade = ObjectsOf<FalconAidGrenadeItem>().First();
    RunSeconds(0.3f);
    Shot("falcon-grenade-flight");
    ASSERT_TRUE(RunUntil([&] { return grenade->HasExploded(); }, 3));
    RunFrames(4);
    Shot("falcon-grenade");
    // Each victim's mark has to go with the explosion, even though the victim is dead by then.
    for (const Ref<AIBase>& enemy : group) {
        EXPECT_TRUE(enemy->isDead);
        EXPECT_FALSE(state->IsTargetPending(enemy));
    }
    EXPECT_FALSE(alone->isDead);
    EXPECT_TRUE(RunUntil([&] { return !state->IsActionLocked; }, 3));
}

TEST_F(FalconAidBattle, AnEnemyThatReachesItEndsItOnceTheRunningAttackIsOverButADeadOneDoesNot) {
    Play();
    ClearQuay();
    const Vec3 spot = role->entity->Position() + role->entity->Forward() * 8.0f;
    const Ref<FalconAidRuntimeState> state = HeldCompanion(spot);
    ASSERT_TRUE(state);
    const Ref<AIBase> falcon = state->FalconAI();
    const Ref<AIBase> target = EnemyAt(falcon->view()->Position() + kForward * 10.0f);
    // The shot that is running must not kill this enemy, as it still has to walk up to the
    // companion alive.
    target->hp = 1e6f;
    falcon->AiCtrl->FightingCtrl->SetTarget(target);
    ASSERT_TRUE(schedule->TryNormalAttack(state));
    // A dead enemy at its feet changes nothing.
    const Ref<AIBase> corpse = EnemyAt(falcon->view()->Position() + kRight * 0.5f);
    corpse->BeDead();
    RunFrames(3);
    EXPECT_TRUE(state->IsInit);
    target->view()->SetPosition(falcon->view()->Position() + (-kRight) * 0.8f);
    RunFrames(3);
    // The leave begins at once, the view goes once the shot is over, and the actor a second later.
    EXPECT_FALSE(state->IsInit);
    // IsInit is false both before the entrance is over and during the leaving; IsExiting tells the
    // two apart.
    EXPECT_TRUE(state->IsExiting());
    EXPECT_TRUE(falcon->aiView->entity->IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return !falcon->aiView->entity->IsActiveSelf(); }, 3));
    // The view may go only after the attack has given the lock back, so a shot that was begun is
    // also finished.
    EXPECT_FALSE(state->IsActionLocked);
    ASSERT_TRUE(RunUntil([&] { return state->HasEnded; }, 1.5f));
    EXPECT_TRUE(Companions().IsEmpty());
}

TEST_F(FalconAidBattle, ALookPointAtItsFeetCountsAsFacedAndAPointAsideIsFacedAtItsTurnSpeed) {
    Play();
    ClearQuay();
    const Ref<FalconAidRuntimeState> state = HeldCompanion(role->entity->Position() + role->entity->Forward() * 8.0f);
    ASSERT_TRUE(state);
    const Ref<Entity> body = state->FalconAI()->view();
    int turned = 0;
    // The point is about 7 cm away, too near to give a useful direction. It has to count as faced,
    // or whoever waits for the callback would wait for good.
    state->SetOverrideLookTarget(body->Position() + Vec3(0.05f, 0, 0.05f), [&turned] { ++turned; });
    RunFrames(2);
    EXPECT_EQ(turned, 1);
    // At aim speed 1 a quarter turn takes about 0.9 s before it is within 5 degrees.
    state->Stats.aimSpeed = 1;
    // Puts the body back to a known heading, so that the turn to the right is exactly 90 degrees.
    body->SetRotation(LookRotation(kForward));
    state->SetOverrideLookTarget(body->Position() + kRight * 5.0f, [&turned] { ++turned; });
    RunSeconds(0.6f);
    // Still 1 after 0.6 s: the turn takes time and does not jump. The wait after it allows as long
    // again, which brackets the expected 0.9 s.
    EXPECT_EQ(turned, 1);
    ASSERT_TRUE(RunUntil([&] { return turned == 2; }, 0.6f));
    EXPECT_LT(Angle(body->Forward(), kRight), TurnCompleteThreshold() + 1);
    // The callbacks hold `turned` by reference, so the look target is dropped before that variable
    // goes out of scope.
    state->ClearOverrideLookTarget();
}

TEST_F(FalconAidBattle, AVolleyAtATargetThatLostItsViewFliesAlongTheCompanionsForwardAndEnds) {
    Play();
    ClearQuay();
    const Ref<FalconAidRuntimeState> state = HeldCompanion(role->entity->Position() + role->entity->Forward() * 8.0f);
    ASSERT_TRUE(state);
    const Ref<AIBase> target = EnemyAt(state->FalconAI()->view()->Position() + kForward * 12.0f);
    state->FalconAI()->AiCtrl->FightingCtrl->SetTarget(target);
    // A single arrow is the homing one, which is the arrow that needs the target.
    state->Stats.scatterArrowCount = 1;
    ASSERT_TRUE(schedule->TryScatterArrow(state));
    // Removed after the attack has begun but before the arrow is loosed, so the release has to
    // cope with a target that was there at the start.
    BattleCtrl<BattleAICtrl>()->RemoveAI(target);
    List<Ref<FalconAidArrowItem>> arrows;
    ASSERT_TRUE(RunUntil([&] { return !(arrows = ObjectsOf<FalconAidArrowItem>()).IsEmpty(); }, 3));
    EXPECT_FALSE(arrows.First()->HasTarget());
    EXPECT_LT(Angle(arrows.First()->Direction(), state->FalconAI()->view()->Forward()), 0.1f);
    // The lock must come free even so, or the companion would never attack again.
    EXPECT_TRUE(RunUntil([&] { return !state->IsActionLocked; }, 3));
}

TEST_F(FalconAidBattle, AFalconOfTheLevelsOwnLocksTheCardEvenOnceItHasDied) {
    Play();
    FalconAid::FalconBotPropertyID = controller->falconBotPropertyId;
    const Ref<AIItem> row = ThrowableItem_FalconAid::BuildFalconAIItem(Vec3(0));
    // The companion's own row, but on the enemy's side: the check for a falcon in the scene has to
    // find it whatever its camp.
    row->camp = AIType::Enemy;
    const Ref<AIBase> own = BattleCtrl<BattleAICtrl>()->CreateRuntimeAI(
        row, role->entity->Position() + role->entity->Forward() * 10.0f, (-kForward), Callback<Ref<AIBase>>(), false);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(own->aiView); }, 3));
    EXPECT_TRUE(FalconAid::HasFalconInScene());
    own->BeDead();
    RunFrames(2);
    // Death alone does not free the card; the actor still counts as a falcon in the scene.
    EXPECT_TRUE(FalconAid::HasFalconInScene());
    Press();
    EXPECT_FALSE(skill->isActive);
    EXPECT_FALSE(skill->isCDRunning);
    EXPECT_FALSE(controller->isActive);
    // The button shows it locked from the start of such a battle.
    button->SetInfo(skill, 1);
    EXPECT_TRUE(button->lockObj->IsActiveSelf());
}

// Draws and equips the card through the menus, so it needs no battle and none of the helpers
// above.
class FalconAidCard : public support::GameTest {};

TEST_F(FalconAidCard, PacksDealAndRaiseTheCardWhichTheBagShowsWithItsStepsAndEquips) {
    SkillManager& cards = SkillManager::Instance();
    const auto drawFalcon = [&cards] {
        // The draw is random, so it is repeated until the falcon comes up; the limit of 500 keeps
        // a card missing from the pool from looping for ever.
        for (int draw = 0; draw < 500; ++draw) {
            if (cards.RandomCard(CardRarity::Gold).First().id == kFalconAid) return true;
        }
        return false;
    };
    ASSERT_TRUE(drawFalcon());
    const int level = cards.allSkillBehaviors[kFalconAid]->GetLevel();
    EXPECT_GE(level, 1);
    // The first falcon drawn gives the card at level 1 or more, and drawing it again has to raise
    // that level.
    ASSERT_TRUE(drawFalcon());
    EXPECT_GT(cards.allSkillBehaviors[kFalconAid]->GetLevel(), level);
    Open(WinName::TalentUI);
    const Ref<SkillWindowUI> bag = UIController::Instance().ViewOf<TalentUI>(WinName::TalentUI)->skillWindow.Lock();
    // Items that are not shown are passed over, as a click is meant for one the player could see.
    const int index = bag->cacheItem.FindIndex([](const Ref<SkillCardItem>& item) {
        return item->entity->IsActiveSelf() && item->playerRoleSkillData->config->ID == kFalconAid;
    });
    ASSERT_GE(index, 0);
    bag->cacheItem[index]->button->onClick();
    const Ref<SkillInfo> info = bag->skillInfo.Lock();
    EXPECT_EQ(info->nameText->GetText(), "Falcon Ally");
    EXPECT_THAT(info->desText->GetText(), testing::HasSubstr("Falcon joins the fight"));
    info->OnClickEquipBtn();
    // Equipping takes two steps: the button asks for a slot, and the click on one puts the card
    // there.
    info->OnSlotClicked(info->equipItems[0].Lock());
    // The window counts its slots from 0 and the equipped cards are keyed from 1, so the first
    // slot is looked up as 1.
    EXPECT_EQ(cards.equippedallSkillBehavior.GetOr(1), cards.allSkillBehaviors[kFalconAid]);
    support::RunSeconds(0.3f);
    Shot("falcon-card");
}

}  // namespace
}  // namespace game
