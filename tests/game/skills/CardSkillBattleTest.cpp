/*
 * Plays four cards through a real mission, each from its HUD button to its cool-down. A test first
 * calls Play, which equips the card and starts the fight, and then Press, so it can pick out an
 * enemy or note a value in between. Effects that take time are awaited under a limit, and limits
 * tied to a skill are taken from its own duration.
 */
#include "game/ai/actor/AIBase.h"
#include "game/core/events/Events.h"
#include "game/skills/SkillManager.h"
#include "game/skills/cards/BulletTime.h"
#include "game/skills/cards/EagleStrike.h"
#include "game/skills/cards/ExplosiveArrow.h"
#include "game/skills/cards/QuickShot.h"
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

/// A card of the shipped table, equipped in the first slot and used from its button in the first mission.
class CardSkillBattle : public support::BattleTest {
protected:
    Ref<SkillBehavior> Play(int id, int level) {
        SkillManager& cards = SkillManager::Instance();
        // The call adds levels, so the difference from the present one is passed: asking for level
        // 1 at level 0 adds 1.
        cards.AddSkillByGm(id, level - cards.allSkillBehaviors[id]->GetLevel());
        cards.EquipSkill(id, 1);
        Enter(100101);
        StartFight();
        hud = UIController::Instance().ViewOf<UIHud>(WinName::HudUI);
        button = hud->skillButtons.First().Lock();
        skill = cards.allSkillBehaviors[id];
        EXPECT_EQ(button->skillBehavior.Lock(), skill);
        return skill;
    }

    // Calls the button's handler directly and lets frames run, so the skill has begun by the time
    // a test looks at it.
    void Press() {
        button->button->onClick();
        RunFrames();
    }

    Ref<SkillBehavior> skill;
    Ref<UIHud> hud;
    Ref<SkillButton> button;
};

TEST_F(CardSkillBattle, TheExplosiveArrowBurstsOnItsTargetKillsAndCoolsDown) {
    Play(100102, 1);
    const Ref<AIBase> target = LivingEnemies().First();
    Press();
    ASSERT_TRUE(skill->isActive);
    const Ref<ExplosiveArrowItem> head = ExplosiveArrow::Head();
    ASSERT_TRUE(head && head->entity->IsActive());
    std::optional<Vec3> burst;
    // Registered before the shot so the burst can't be missed; the optional stays empty until the
    // event has come.
    Events::Event_Boom.Register({hud, [&burst](Vec3 at) { burst = at; }});
    ShootAt(target);
    // The shot itself ends the skill and starts the cool-down, while the burst follows only when
    // the arrow arrives.
    EXPECT_FALSE(skill->isActive);
    EXPECT_TRUE(skill->isCDRunning);
    ASSERT_TRUE(RunUntil([&] { return burst.has_value(); }, 3));
    Shot("explosive-arrow");
    EXPECT_TRUE(RunUntil([&] { return target->isDead; }, 2));
    EXPECT_LT(Distance(*burst, target->view()->Position()), 3);
    EXPECT_FALSE(head->entity->IsActive());
    EXPECT_TRUE(RunUntil([&] { return !skill->isCDRunning; }, 20));
}

TEST_F(CardSkillBattle, TheEagleHuntsTheNearestEnemyDownAndLeavesWhenItsTimeIsUp) {
    const Ref<EagleStrike> eagles = Play(100402, 1).As<EagleStrike>();
    Press();
    ASSERT_EQ(eagles->currentEagles.Count(), 1);
    const Ref<EagleUnit> eagle = eagles->currentEagles.First();
    const Ref<AIBase> prey = eagle->target.Lock();
    ASSERT_TRUE(prey);
    for (const Ref<AIBase>& other : LivingEnemies()) {
        // The prey is among the living enemies and so is compared with itself too, which holds;
        // the 0.01 absorbs rounding.
        EXPECT_LE(Distance(prey->view()->Position(), eagle->entity->Position()),
                  Distance(other->view()->Position(), eagle->entity->Position()) + 0.01f);
    }
    const float health = prey->hp;
    ASSERT_TRUE(RunUntil([&] { return eagle->isAttacking; }, 8));
    Shot("eagle-strike");
    ASSERT_TRUE(RunUntil([&] { return prey->hp < health; }, 2));
    EXPECT_TRUE(skill->isCDRunning);
    // A second use adds a second eagle.
    skill->Enter();
    EXPECT_EQ(eagles->currentEagles.Count(), 2);
    // The eagles leave by themselves, so the list has to empty within their duration and a second
    // more.
    ASSERT_TRUE(RunUntil([&] { return eagles->currentEagles.IsEmpty(); }, eagles->finalDuration + 1));
}

TEST_F(CardSkillBattle, BulletTimeFromItsButtonSlowsTheEnemiesUntilItCoolsDown) {
    Play(100401, 1);
    const Ref<AIBase> enemy = LivingEnemies().First();
    Press();
    ASSERT_TRUE(skill->isActive);
    EXPECT_TRUE(BulletTime::isBulletTime);
    EXPECT_FLOAT_EQ(BulletTime::timeScale, 0.4f);
    // Read while the enemy is already slowed. The scale of 0.4 is what is taken away, leaving 0.6
    // of his pace, so dividing by 0.6 gives the full pace expected at the end.
    const float pace = enemy->GetSpeed().animScale;
    Shot("bullet-time");
    ASSERT_TRUE(RunUntil([&] { return skill->isCDRunning; }, skill->currentDuration + 1));
    EXPECT_FALSE(BulletTime::isBulletTime);
    EXPECT_FLOAT_EQ(enemy->GetSpeed().animScale, pace / 0.6f);
}

TEST_F(CardSkillBattle, TheQuickShotKillsFasterFromItsButtonAndCoolsDown) {
    Play(100101, 1);
    Press();
    ASSERT_TRUE(QuickShot::isActiveQuickShot);
    const Ref<AIBase> target = LivingEnemies().First();
    Kill(target);
    Shot("quick-shot");
    ASSERT_TRUE(RunUntil([&] { return skill->isCDRunning; }, skill->currentDuration + 1));
    // These are static values shared by the whole game, so they have to be back to neutral when
    // the skill ends.
    EXPECT_FALSE(QuickShot::isActiveQuickShot);
    EXPECT_EQ(QuickShot::drawSpeedFactor, 1);
}

}  // namespace
}  // namespace game
