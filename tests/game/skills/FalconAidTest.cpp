#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/skills/SkillManager.h"
#include "game/skills/falcon/FalconAid.h"
#include "game/skills/falcon/FalconAidProjectiles.h"
#include "game/skills/falcon/FalconAidRuntimeState.h"
#include "game/skills/falcon/FalconAidTasks.h"
#include "game/skills/falcon/ThrowableItem_FalconAid.h"
#include "game/skills/throwing/Throwing.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/widgets/SkillButton.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "support/Battle.h"
#include "support/Frames.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

constexpr int kFalconAid = 100505;

List<Ref<AIBase>> Companions() {
    return BattleCtrl<BattleAICtrl>()->GetAllAiList().Where(
        [](const Ref<AIBase>& ai) { return ai->AiInfo->subType == AISubType::Falcon; });
}

/// The falcon card equipped in the first slot and used from its button in the first mission.
class FalconAidBattle : public support::BattleTest {
protected:
    Ref<FalconAid> Play(int level = 1) {
        SkillManager& cards = SkillManager::Instance();
        cards.AddSkillByGm(kFalconAid, level - cards.allSkillBehaviors[kFalconAid]->GetLevel());
        cards.EquipSkill(kFalconAid, 1);
        Enter(100101);
        StartFight();
        hud = UIController::Instance().ViewOf<UIHud>(WinName::HudUI);
        button = hud->skillButtons.First().Lock();
        skill = cards.allSkillBehaviors[kFalconAid].As<FalconAid>();
        EXPECT_EQ(button->skillBehavior.Lock(), skill);
        controller = role->throwingController.Lock();
        return skill;
    }

    void Press() {
        button->button->onClick();
        RunFrames();
    }

    /// Aims, as a player does, until the preview lands as near a point on the ground as it can.
    void AimAtGround(Vec3 point) {
        float best = kInfinity, bestLift = 0;
        for (float lift = -6; lift <= 12; lift += 0.5f) {
            AimAt(point + Vec3(0, lift, 0));
            RunFrames(1);
            const std::optional<Vec3> aimed = ThrowingController::AimedPoint();
            if (aimed && Distance(*aimed, point) < best) {
                best = Distance(*aimed, point);
                bestLift = lift;
            }
        }
        AimAt(point + Vec3(0, bestLift, 0));
        RunFrames(1);
    }

    /// Presses the card, aims a few metres from the enemy and throws; the companion is there once it is ready.
    Ref<FalconAidRuntimeState> Drop(Vec3 spot) {
        Press();
        AimAtGround(spot);
        hud->grenadeBtn->onClick();
        Ref<FalconAidRuntimeState> state;
        RunUntil([&] { return (state = skill->currentRuntimeState.Lock()) && state->IsInit; }, 8);
        return state;
    }

    Ref<FalconAid> skill;
    Ref<UIHud> hud;
    Ref<SkillButton> button;
    Ref<ThrowingController> controller;
};

TEST_F(FalconAidBattle, TheFalconLandsWhereAimedEntersAndShootsTheNearestEnemy) {
    Play();
    const Ref<AIBase> target = LivingEnemies().First();
    const Vec3 spot = target->view()->Position() + Vec3(3, 0, -5);
    Press();
    ASSERT_TRUE(skill->isActive);
    ASSERT_TRUE(controller->predictor->isTurretSkill);
    AimAtGround(spot);
    skill->Update();
    ASSERT_TRUE(controller->ThrowableItem_FalconAid_Fre->IsActiveSelf());
    Shot("falcon-aim");
    hud->grenadeBtn->onClick();
    EXPECT_TRUE(skill->isCDRunning);
    EXPECT_FALSE(controller->ThrowableItem_FalconAid_Fre->IsActiveSelf());
    ASSERT_EQ(Companions().Count(), 1);
    const Ref<AIBase> falcon = Companions().First();
    EXPECT_EQ(falcon->AiInfo->aiType, AIType::Friend);
    ASSERT_TRUE(RunUntil([&] { return falcon->aiView && skill->currentRuntimeState; }, 5));
    const Ref<FalconAidRuntimeState> state = skill->currentRuntimeState.Lock();
    EXPECT_LT(Distance(falcon->view()->Position(), spot), 2);
    EXPECT_FALSE(state->IsInit);
    RunSeconds(0.4f);
    Shot("falcon-enter");
    ASSERT_TRUE(RunUntil([&] { return state->IsInit; }, 7));
    ASSERT_TRUE(RunUntil([&] { return target->isDead || LivingEnemies().IsEmpty(); }, 10));
    Shot("falcon-attack");
}

TEST_F(FalconAidBattle, TheCardLevelAddsItsBonusesAtTheirThresholds) {
    const Ref<FalconAid> falcon = Play(12);
    falcon->baseSkillInterval = 0.2f;
    falcon->baseNormalAttackInterval = 0.5f;
    FalconAidRuntimeStats stats = falcon->BuildRuntimeStats();
    // Level 12: the eagle's and the arrows' bonuses only.
    EXPECT_FLOAT_EQ(stats.eagleDamage, falcon->baseEagleDamage + falcon->GetLevelBonusValue(5));
    EXPECT_FLOAT_EQ(stats.normalDamage, falcon->baseNormalDamage + falcon->GetLevelBonusValue(10));
    EXPECT_EQ(stats.scatterArrowCount, falcon->baseScatterArrowCount);
    EXPECT_FLOAT_EQ(stats.duration, falcon->baseAidDuration);
    EXPECT_FLOAT_EQ(stats.grenadeDamage, falcon->baseGrenadeDamage);
    EXPECT_FLOAT_EQ(stats.skillInterval, 0.5f);
    EXPECT_FLOAT_EQ(stats.normalAttackSpeedMultiplier, 2.1333334f);
    falcon->baseNormalAttackInterval = 2;
    EXPECT_FLOAT_EQ(falcon->BuildRuntimeStats().normalAttackSpeedMultiplier, 1);

    SkillManager::Instance().AddSkillByGm(kFalconAid, 30 - falcon->GetLevel());
    ASSERT_EQ(falcon->GetLevel(), 30);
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
    const int stepAt15 = falcon->skillLevels.FindIndex([](const SkillLevel& step) { return step.Level == 15; });
    for (const Case& each : {Case{"2.5", 2}, Case{"3.5", 4}, Case{"2.4", 2}, Case{"", 0}}) {
        falcon->skillLevels[stepAt15].parms = each.bonus.empty() ? List<std::string>() : List<std::string>{each.bonus};
        EXPECT_EQ(falcon->BuildRuntimeStats().scatterArrowCount, falcon->baseScatterArrowCount + each.arrows)
            << each.bonus;
    }
}

TEST_F(FalconAidBattle, OneThrowMakesOneCompanionAndTheCardIsRefusedWhileItFights) {
    Play();
    const Ref<AIBase> target = LivingEnemies().First();
    target->hp = 1e6f;
    const Ref<FalconAidRuntimeState> state = Drop(target->view()->Position() + Vec3(3, 0, -5));
    ASSERT_TRUE(state);
    // A second press of the throw button during the same use throws nothing more.
    Events::Event_ThrowObject.Dispatch();
    RunFrames(2);
    EXPECT_EQ(Companions().Count(), 1);
    // Once its cool-down is over, the card is still refused while its companion fights: nothing thrown, no cool-down.
    skill->isCDRunning = false;
    Press();
    EXPECT_FALSE(skill->isActive);
    EXPECT_FALSE(skill->isCDRunning);
    EXPECT_FALSE(controller->isActive);
    EXPECT_EQ(Companions().Count(), 1);
}

TEST_F(FalconAidBattle, ItLeavesWhenItsTimeIsUpAndTakesAllItSpawnedWithIt) {
    Play();
    for (const Ref<AIBase>& enemy : LivingEnemies()) enemy->hp = 1e6f;
    const Ref<AIBase> target = LivingEnemies().First();
    const Ref<FalconAidRuntimeState> state = Drop(target->view()->Position() + Vec3(3, 0, -5));
    ASSERT_TRUE(state);
    const Ref<AIBase> falcon = state->FalconAI();
    ASSERT_TRUE(RunUntil([&] { return state->SpawnedCount() > 0; }, 5));
    ASSERT_TRUE(RunUntil([&] { return !falcon->aiView || !falcon->aiView->entity->IsActiveSelf(); },
                         state->RemainingDuration + 3));
    // Hidden first, removed a second later, and the card is free again.
    EXPECT_FALSE(state->HasEnded);
    ASSERT_TRUE(RunUntil([&] { return state->HasEnded; }, 1.5f));
    EXPECT_EQ(state->SpawnedCount(), 0);
    EXPECT_TRUE(Companions().IsEmpty());
    EXPECT_FALSE(skill->currentRuntimeState);
    EXPECT_FALSE(skill->currentFalconAI);
    EXPECT_TRUE(skill->CanUseFalconAid());
}

TEST_F(FalconAidBattle, AViewThatArrivesAfterACleanUpIsRefusedAndItsActorRemoved) {
    Play();
    EXPECT_FALSE(ThrowableItem_FalconAid::BuildFalconAIItem(Vec3(0)));
    // The role's controller names the companion's row as the card's preview starts.
    FalconAid::FalconBotPropertyID = controller->falconBotPropertyId;
    const Ref<AIItem> record = ThrowableItem_FalconAid::BuildFalconAIItem(Vec3(0));
    ASSERT_TRUE(record);
    const int version = skill->BeginRuntimeCreate(nullptr);
    const Ref<AIBase> late = BattleCtrl<BattleAICtrl>()->CreateRuntimeAI(
        record, role->entity->Position() + Vec3(0, 0, 8), kForward, {}, false);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(late->aiView); }, 3));
    // The battle restarts before the view is bound.
    skill->OnRestart();
    EXPECT_FALSE(skill->isRuntimeCreatePending);
    ThrowableItem_FalconAid::BindRuntimeStateToAI(skill, late, skill->cachedRuntimeStats, 10, version);
    EXPECT_FALSE(skill->currentRuntimeState);
    EXPECT_TRUE(Companions().IsEmpty());
    EXPECT_TRUE(skill->CanUseFalconAid());
}

TEST_F(FalconAidBattle, LeavingTheBattleLeavesNoCompanionBehind) {
    Play();
    const Ref<AIBase> target = LivingEnemies().First();
    const Ref<FalconAidRuntimeState> state = Drop(target->view()->Position() + Vec3(3, 0, -5));
    ASSERT_TRUE(state);
    ASSERT_TRUE(RunUntil([&] { return state->SpawnedCount() > 0; }, 5));
    Leave();
    EXPECT_TRUE(state->HasEnded);
    EXPECT_FALSE(skill->currentRuntimeState);
    EXPECT_FALSE(skill->currentFalconAI);
    EXPECT_FALSE(skill->isRuntimeCreatePending);
    EXPECT_TRUE(skill->CanUseFalconAid());
}

}  // namespace
}  // namespace game
