/*
 * Tests the cards' rules one by one on the shooting ground, without a mission or a HUD. Card
 * raises a behaviour in the shared SkillManager to a level, and the test then enters, updates and
 * exits it by hand. Several skills publish their effect through static values that weapons and
 * enemies read, so the tests check both that these change on entering and that they are neutral
 * again after the end. The last test covers the three-phase effect, which needs no card.
 */
#include "engine/animation/particles/ParticleSystem.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/battle/hit/HitPipeline.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/player/arrows/HidderDarts.h"
#include "game/skills/SkillManager.h"
#include "game/skills/cards/BulletTime.h"
#include "game/skills/cards/Electromagnetic.h"
#include "game/skills/cards/Overheating.h"
#include "game/skills/cards/QuickShot.h"
#include "game/skills/cards/TripleEffectController.h"
#include "game/skills/status/BuffManager.h"
#include "support/Archer.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;

constexpr int kQuickShot = 100101, kOverheating = 100201, kElectromagnetic = 100301, kBulletTime = 100401;

/// The player's own cards of the shipped table, raised to the level that a test asks for.
class CardSkills : public support::ArcherTest {
protected:
    template <class T>
    Ref<T> Card(int id, int level) {
        SkillManager& cards = SkillManager::Instance();
        const Ref<SkillBehavior> skill = cards.allSkillBehaviors[id];
        // Levels can only go up here. The behaviours are shared, so a test that needs several
        // levels has to ask for them in rising order; a card already above the wanted level fails
        // the check below.
        if (level > skill->GetLevel()) cards.AddSkillByGm(id, level - skill->GetLevel());
        EXPECT_EQ(skill->GetLevel(), level);
        return skill.As<T>();
    }

    /// Runs the frames with the skill updated in each, as a battle does for the equipped ones.
    static void Tick(const Ref<SkillBehavior>& skill, float seconds) {
        // The bound is inclusive, so a time of 0 still runs one frame with one update, which the
        // heat test uses.
        for (float run = 0; run <= seconds; run += Time::Delta()) {
            RunFrames(1);
            skill->Update();
        }
    }
};

TEST_F(CardSkills, TheQuickShotSpeedsTheBowByItsLevelAndLetsGoOfItAtTheEnd) {
    Arm(kBow);
    struct Case {
        int level;
        float draw, interval;
    };
    // The table's base is 0.5 and 0.3; levels 10 and 25 each add 0.25 and 0.15.
    for (const Case& each : {Case{9, 1.5f, 0.7f}, Case{10, 1.75f, 0.55f}, Case{25, 2, 0.4f}}) {
        const Ref<QuickShot> skill = Card<QuickShot>(kQuickShot, each.level);
        skill->Enter();
        EXPECT_TRUE(QuickShot::isActiveQuickShot);
        // The draw bonus is added to 1 and the interval bonus taken from it. At level 9 that is 1
        // + 0.5 and 1 - 0.3, at level 10 1.75 and 0.55, and at level 25 2 and 0.4.
        EXPECT_FLOAT_EQ(QuickShot::drawSpeedFactor, each.draw) << each.level;
        EXPECT_FLOAT_EQ(QuickShot::shotIntervalFactor, each.interval) << each.level;
        skill->Exit(true);
        EXPECT_FALSE(QuickShot::isActiveQuickShot);
        EXPECT_EQ(QuickShot::drawSpeedFactor, 1);
        // Cleared by hand so that the cool-down of one case does not stand in the way of the next.
        skill->isCDRunning = false;
    }
}

TEST_F(CardSkills, AtLevelThirtyEveryKillLengthensTheQuickShotUntilItEnds) {
    Arm(kBow);
    const Ref<QuickShot> skill = Card<QuickShot>(kQuickShot, 30);
    EXPECT_EQ(skill->killAddDuration, 1);
    skill->Enter();
    const Ref<AIBase> enemy = SpawnEnemy();
    const float left = skill->nowDuration;
    // Far more damage than the enemy has health, so this is a sure kill.
    enemy->Hurt(1e6f);
    RunFrames(1);
    // The kill adds killAddDuration, one second; the tolerance covers the time that ran off during
    // the frame.
    EXPECT_NEAR(skill->nowDuration, left + 1, 0.1f);
    // A restart has to end the skill as well, or its static factors would carry over into the next
    // battle.
    skill->OnRestart();
    EXPECT_FALSE(QuickShot::isActiveQuickShot);
    EXPECT_EQ(QuickShot::shotIntervalFactor, 1);
    EXPECT_EQ(QuickShot::bgmHandle, -1);
}

TEST_F(CardSkills, TheHeatIsCappedAndSpeedsTheCrossbowAndAFullGaugeEndsItSoon) {
    Arm(kCrossbow);
    const Ref<Overheating> skill = Card<Overheating>(kOverheating, 1);
    // Raised so that a single shot from 80 would go past the cap, which is what the check for 100
    // needs.
    skill->addHot = 0.3f;
    skill->Enter();
    EXPECT_TRUE(Overheating::isActiveOverheating);
    EXPECT_EQ(Overheating::animFac, 1);
    const float base = skill->baseShotInterval;
    ASSERT_GT(base, 0);
    skill->hotValue = 80;
    Shoot();
    Tick(skill, 0);
    EXPECT_NEAR(skill->hotValue, 100, 1);
    // A full gauge cuts the remaining time to half a second at most, however much was left.
    EXPECT_LE(skill->nowDuration, 0.5f);
    // The hotter the weapon, the shorter the interval: with no heat the divisor is 1 and the base
    // interval stands.
    EXPECT_NEAR(Overheating::shotIntervalFormOverheating, base / (skill->hotValue * skill->fac + 1), 0.01f);
    // Steady fire at a full gauge does not hold it open.
    Tick(skill, 0.6f);
    EXPECT_FALSE(skill->isActive);
    EXPECT_FALSE(Overheating::isActiveOverheating);
    EXPECT_TRUE(skill->isCDRunning);
}

TEST_F(CardSkills, AtLevelThirtyAFullGaugeLocksAndTheNextUseStartsCold) {
    Arm(kCrossbow);
    const Ref<Overheating> skill = Card<Overheating>(kOverheating, 30);
    skill->Enter();
    // Starts at the cap, where the level 1 card of the test above would end within half a second.
    // At this level it is still active after a full second, with its heat held at the maximum.
    skill->hotValue = static_cast<float>(skill->hotMax);
    Shoot();
    Tick(skill, 1);
    EXPECT_TRUE(skill->isActive);
    EXPECT_TRUE(skill->isLock);
    EXPECT_EQ(skill->hotValue, skill->hotMax);
    skill->Exit(false);
    // Entering is what resets the gauge and its lock, so neither is carried over from the use
    // before.
    skill->Enter();
    EXPECT_EQ(skill->hotValue, 0);
    EXPECT_FALSE(skill->isLock);
}

TEST_F(CardSkills, BulletTimeSlowsEveryEnemyUntilItEndsAndFromLevelThirtyKillsLengthenIt) {
    Arm(kBow);
    const Ref<AIBase> enemy = SpawnEnemy();
    // The normal pace, taken before the skill begins, serves as the measure for both the slowing
    // and the recovery.
    const float pace = enemy->GetSpeed().animScale;
    const Ref<BulletTime> skill = Card<BulletTime>(kBulletTime, 15);
    // 0.4 and the level-15 step's 0.1.
    EXPECT_FLOAT_EQ(BulletTime::timeScale, 0.5f);
    skill->Enter();
    EXPECT_FLOAT_EQ(enemy->GetSpeed().animScale, pace * 0.5f);
    skill->OnRestart();
    EXPECT_FLOAT_EQ(enemy->GetSpeed().animScale, pace);

    // Raises the same behaviour that skill already refers to, so its remaining time can be read
    // through the older reference.
    Card<BulletTime>(kBulletTime, 30)->Enter();
    const float left = skill->nowDuration;
    SpawnEnemy()->Hurt(1e6f);
    RunFrames(1);
    EXPECT_NEAR(skill->nowDuration, left + 1, 0.1f);
}

TEST_F(CardSkills, AChargedDartCostsItsChargeMoreUntilTheSkillIsPutAwayHoweverOftenItIsPressed) {
    Arm(kDarts);
    const Ref<AIBase> enemy = SpawnEnemy();
    const Ref<HidderDarts> dart = weapon->LoadedArrow().As<HidderDarts>();
    ASSERT_TRUE(dart);
    // A blow described by hand: Price works out its damage without anything being thrown or hurt,
    // so the same shot can be priced again in each state of the skill.
    const Hit shot{.victim = enemy, .attackObject = dart, .material = HitMaterial::Body};
    const float plain = HitPipeline::Price(shot);
    const Ref<Electromagnetic> skill = Card<Electromagnetic>(kElectromagnetic, 10);
    ASSERT_GT(skill->addDamage, 0);
    // Pressed on, off and on again with the same dart loaded. The bonus must be there once, at
    // plain + addDamage, and not twice.
    skill->Enter();
    skill->Exit(true);
    skill->Enter();
    ASSERT_TRUE(dart->isElectromagnetic);
    EXPECT_FLOAT_EQ(HitPipeline::Price(shot), plain + skill->addDamage);
    EXPECT_FLOAT_EQ(HitPipeline::Price(Hit::Fixed(enemy, 1, {}, dart)), 1) << "a blow of fixed damage is settled";
    skill->Exit(true);
    EXPECT_FLOAT_EQ(HitPipeline::Price(shot), plain + skill->addDamage) << "the dart in flight keeps its charge";
    // Unlike an exit, a restart takes the charge off the dart too, and the price is back to the
    // plain one.
    skill->OnRestart();
    EXPECT_FLOAT_EQ(HitPipeline::Price(shot), plain);
}

TEST_F(CardSkills, ChargedDartsSlowTheFirstEnemyTheyHurtAndTheThrowEndsTheSkill) {
    Arm(kDarts);
    const Ref<AIBase> enemy = SpawnEnemy();
    // Enough health to live through the hit, since the slowing is read from him afterwards.
    enemy->hp = 1000;
    const Ref<Electromagnetic> skill = Card<Electromagnetic>(kElectromagnetic, 1);
    skill->Enter();
    const Ref<HidderDarts> dart = weapon->LoadedArrow().As<HidderDarts>();
    ASSERT_TRUE(dart);
    EXPECT_TRUE(dart->isElectromagnetic);
    // The dart carries the bonus itself, so it still applies after the throw has ended the skill.
    EXPECT_EQ(dart->addDamage, skill->addDamage);
    AimAt(enemy->view()->Position() + Vec3(0, 1.2f, 0));
    Shoot();
    EXPECT_FALSE(skill->isActive);
    EXPECT_TRUE(skill->isCDRunning);
    // The throw puts the skill into its cool-down at once, but the slowing comes when the dart
    // arrives, so it is awaited.
    ASSERT_TRUE(support::RunUntil([&] { return enemy->HasState(UnitState::Slowed); }, 2));
    EXPECT_FALSE(dart->isElectromagnetic);
    // Only the first hurt of a dart slows; its charge and bonus are spent.
    const Ref<AIBase> second = SpawnEnemy();
    second->hp = 1000;
    // The same dart is used again by hand on a fresh enemy; its charge went with the first hurt,
    // so this one is not slowed.
    second->Hurt(1, nullptr, dart);
    EXPECT_FALSE(second->HasState(UnitState::Slowed));
}

TEST_F(CardSkills, TheParalysisTrapCatchesItsCountOfEnemyBodiesAndThenGoes) {
    Arm(kDarts);
    const Ref<Electromagnetic> skill = Card<Electromagnetic>(kElectromagnetic, 30);
    EXPECT_EQ(skill->triggerCount, 3);
    const Ref<AIBase> enemy = SpawnEnemy();
    const float health = enemy->hp;
    // Laid at the enemy's own position, so his bodies are inside the trap from the start.
    const Ref<EffectPlay> trap = Battlefield::PlayEffect(EffectName::ParalysisTrap, enemy->view()->Position());
    ASSERT_TRUE(trap && trap->effect);
    trap->SetDispear(false);
    const Ref<ElectromagneticItem> item = trap->effect->entity->Get<ElectromagneticItem>();
    // The trap has to be given its skill before frames run, because its count of catches belongs
    // to the card's level.
    item->Init(skill);
    RunFrames(3);
    EXPECT_TRUE(enemy->HasState(UnitState::Slowed));
    EXPECT_LT(enemy->hp, health);
    // One soldier has more than three bodies in the sphere.
    EXPECT_GE(item->nowCount, 3);
    EXPECT_FALSE(item->entity->IsActive());
}

/// An effect whose particles last a second in all.
Ref<Entity> Burst(const std::string& name) {
    const Ref<Entity> effect = Entity::Create(name);
    // Particles are emitted for half a second and live for half a second, so the last one is gone
    // after one second.
    effect->AddComponent<ParticleSystem>()->duration = 0.5f;
    effect->Get<ParticleSystem>()->lifetime = {0.5f, 0.5f};
    // Left inactive because it serves as a template and should not play by itself.
    effect->SetActive(false);
    return effect;
}

TEST_F(CardSkills, TheThreePhaseEffectOverlapsItsLoopAndAnEarlyEndSkipsIt) {
    using State = TripleEffectController::EffectState;
    const Ref<TripleEffectController> effect = Entity::Create("Sequence")->AddComponent<TripleEffectController>();
    effect->startEffectTemplate = Burst("Start");
    effect->loopEffectTemplate = Burst("Loop");
    effect->endEffectTemplate = Burst("End");
    effect->Play();
    RunFrames(1);
    EXPECT_EQ(effect->CurrentState(), State::Starting);
    // With the frame before, this comes just short of the start effect's one second. The loop is
    // already there while the start is still running, so there is no gap between them.
    RunSeconds(0.97f);
    EXPECT_TRUE(effect->currentLoopEffect && effect->currentStartEffect);
    // Carries the time past one second, when the start effect is removed and the loop stands
    // alone.
    RunSeconds(0.1f);
    EXPECT_EQ(effect->CurrentState(), State::Looping);
    EXPECT_FALSE(effect->currentStartEffect);
    // The request takes effect with the next frame, so one is run before the state is read.
    effect->TriggerEnd();
    RunFrames(1);
    EXPECT_EQ(effect->CurrentState(), State::Ending);
    // Asking again during the end must not begin it anew: 1.1 seconds later the one-second effect
    // has to be over.
    effect->TriggerEnd();
    RunSeconds(1.1f);
    EXPECT_EQ(effect->CurrentState(), State::Completed);

    // Ended while it starts, it goes straight to its end.
    effect->Play();
    RunFrames(1);
    effect->TriggerEnd();
    RunFrames(1);
    EXPECT_EQ(effect->CurrentState(), State::Ending);
    // The loop is never created on this path, so no leftover of it can go on playing beside the
    // end.
    EXPECT_FALSE(effect->currentLoopEffect);
    effect->Stop();
    // Stop works at once, without a frame, and leads to None, whereas an end that has played out
    // is Completed.
    EXPECT_EQ(effect->CurrentState(), State::None);
}

}  // namespace
}  // namespace game
