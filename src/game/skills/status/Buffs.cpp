/*
 * Defines what each kind of status effect does to its unit, through the hooks that Buff calls when
 * it is applied, updated, stacked and ended. Bleed, burn and poison share the ticking damage and
 * the per-stack penalties of DOTBuff, while freeze, paralysis and slow change the unit's state and
 * movement. Whatever a hook puts on the unit has to be taken off again in OnRemove with the same
 * values. Visual effects sit in slots on the enemy, and some kinds share a slot.
 */
#include "game/skills/status/Buffs.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/AnimController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/MoveController.h"

namespace game::BuffSystem {
namespace {

constexpr char kSparks[] = "Buffs/Effects/Paralysis";
constexpr char kFlash[] = "Buffs/Effects/Paralysis_Start_End";
constexpr char kMoveSpeed[] = "MoveSpeed";

// Buffs that use this need an AIBase as their target, since they go on to use the result directly.
Ref<AIBase> EnemyOf(const Buff& buff) { return buff.target.Lock().As<AIBase>(); }

void Show(const AIBase& enemy, Weak<Entity>& effect, std::string_view path) {
    if (enemy.view()) AIBase::ReplayEffect(effect, path, enemy.view());
}

// Switches the effect off without destroying it, so the slot can still refer to it.
void Hide(const Weak<Entity>& effect) {
    if (effect) effect->SetActive(false);
}

}  // namespace

REGISTER_CLASS(BleedBuff);
REGISTER_CLASS(BurnBuff);
REGISTER_CLASS(PoisonBuff);
REGISTER_CLASS(FreezeBuff);
REGISTER_CLASS(ParalysisBuff);
REGISTER_CLASS(SlowBuff);

// DOTBuff

void DOTBuff::Describe(Fields& fields) {
    Buff::Describe(fields);
    FIELDS(damagePerTick, tickInterval, damageType);
}

void DOTBuff::OnUpdate(float deltaTime) {
    tickTimer -= deltaTime;
    if (tickTimer > 0) return;
    // Damage grows with the stacks: 5 per tick at 3 stacks and a factor of 1 deals 15.
    target->TakeDamage(damagePerTick * static_cast<float>(currentStacks) * DamageFactor(), damageType);
    // The timer restarts at the full interval, so one update deals at most one tick, however long
    // the frame was.
    tickTimer = tickInterval;
}

void DOTBuff::OnStack() {
    RefreshDuration();
    HoldPenalties(currentStacks);
}

// Replaces the penalties held for the old number of stacks by those for the new one; zero only
// lifts them. With an armor reduction of 10, going from 2 stacks to 3 restores -20 and then
// applies -30. The amounts are read afresh each time, so they must not change while penalties are
// held, or what is restored differs from what was applied.
void DOTBuff::HoldPenalties(int stacks) {
    const int held = std::exchange(penalisedStacks, stacks);
    for (const auto& [property, amount, isPercentage] : Penalties()) {
        if (held > 0) target->RestoreProperty(property, -amount * static_cast<float>(held), isPercentage);
        if (stacks > 0) target->ModifyProperty(property, -amount * static_cast<float>(stacks), isPercentage);
    }
}

// BleedBuff

void BleedBuff::OnApply(const Args&) {
    const Ref<AIBase> enemy = EnemyOf(*this);
    Show(*enemy, enemy->blood, "Buffs/Effects/BleedingEffect_Start");
    // Without a view nothing is shown and the slot may be empty, hence the test.
    if (enemy->blood) enemy->blood->SetLocalPosition(kUp);
}

// With one stack added at a time, the fifth application deals the blow and stops the bleeding. The
// manager caps stacks at `maxStacks`, so a template with a lower maximum never gets there.
void BleedBuff::OnStack() {
    constexpr int kStacksForABlow = 5;
    constexpr float kBlow = 100;
    DOTBuff::OnStack();
    if (currentStacks < kStacksForABlow) return;
    const Ref<AIBase> enemy = EnemyOf(*this);
    enemy->Hurt(kBlow);
    enemy->StopBleed();
}

void BleedBuff::OnRemove() { Hide(EnemyOf(*this)->blood); }

// BurnBuff

void BurnBuff::Describe(Fields& fields) {
    DOTBuff::Describe(fields);
    FIELDS(armorReduction, reduceMagicResistance, magicResistanceReduction, damageIncreaseWithHeat);
}

void BurnBuff::OnInitialize() {
    DOTBuff::OnInitialize();
    // Set in code after the base class has run, so these values win over what the template holds
    // for them.
    effectType = BuffEffectType::Burn;
    damageType = DamageType::Fire;
}

List<DOTBuff::Penalty> BurnBuff::Penalties() const {
    // Armor and magic resistance are lowered by flat amounts, hence `false`; the poison penalties
    // are percentages.
    List<Penalty> penalties{{"Armor", armorReduction, false}};
    if (reduceMagicResistance) penalties.Add({"MagicResistance", magicResistanceReduction, false});
    return penalties;
}

// PoisonBuff

void PoisonBuff::Describe(Fields& fields) {
    DOTBuff::Describe(fields);
    FIELDS(healingReduction, reduceAccuracy, accuracyReduction, damageIncreaseOverTime);
}

void PoisonBuff::OnInitialize() {
    DOTBuff::OnInitialize();
    effectType = BuffEffectType::Poison;
    damageType = DamageType::Poison;
}

void PoisonBuff::OnUpdate(float deltaTime) {
    // Grows with time, not with ticks: a rate of 0.1 adds 0.3 over three seconds. A negative rate
    // counts as zero, so the multiplier never shrinks.
    currentDamageMultiplier += Max(damageIncreaseOverTime, 0) * deltaTime;
    DOTBuff::OnUpdate(deltaTime);
}

List<DOTBuff::Penalty> PoisonBuff::Penalties() const {
    List<Penalty> penalties{{"HealingReceived", healingReduction, true}};
    if (reduceAccuracy) penalties.Add({"Accuracy", accuracyReduction, true});
    return penalties;
}

// FreezeBuff

void FreezeBuff::Describe(Fields& fields) {
    Buff::Describe(fields);
    FIELDS(slowPercentage, preventAttacks, shatterDamage);
}

void FreezeBuff::OnApply(const Args&) {
    target->ModifyProperty(kMoveSpeed, -slowPercentage, true);
    target->SetState(preventAttacks ? UnitState::Frozen | UnitState::Silenced : UnitState::Frozen, true);
}

// Mirrors OnApply, so `slowPercentage` and `preventAttacks` must stay the same while the buff
// runs.
void FreezeBuff::OnRemove() {
    target->RestoreProperty(kMoveSpeed, -slowPercentage, true);
    target->SetState(preventAttacks ? UnitState::Frozen | UnitState::Silenced : UnitState::Frozen, false);
    // Dealt however the freeze ends, whether it runs out or is removed early.
    if (shatterDamage > 0) target->TakeDamage(shatterDamage, DamageType::Ice);
}

// ParalysisBuff

void ParalysisBuff::OnApply(const Args& args) {
    // An optional first argument gives the length in seconds. Both fields are set because the
    // countdown was already filled from the template, and a later refresh starts from `duration`.
    if (!args.IsEmpty()) duration = remainingDuration = args[0].As<float>();
    const Ref<AIBase> enemy = EnemyOf(*this);
    enemy->SetState(UnitState::Paralysis, true);
    // The state applies to every enemy, but only one with controllers has anything to pause.
    // OnRemove makes the same test.
    if (enemy->HasCtrls()) {
        enemy->AiCtrl->BehavCtrl->PauseBehavior();
        enemy->AiCtrl->MoveCtrl->PauseMove();
        enemy->AiCtrl->AnimCtrl->Pause();
    }
    Show(*enemy, enemy->go2, kSparks);
}

void ParalysisBuff::OnRemove() {
    const Ref<AIBase> enemy = EnemyOf(*this);
    if (enemy->HasCtrls()) {
        enemy->AiCtrl->BehavCtrl->ContinueBehavior();
        enemy->AiCtrl->AnimCtrl->Resume();
        enemy->AiCtrl->MoveCtrl->ResumeMove();
    }
    Hide(enemy->go2);
    enemy->SetState(UnitState::Paralysis, false);
}

// SlowBuff

void SlowBuff::OnApply(const Args& args) {
    // Takes the length in seconds, the slowing value and, optionally, the source. The first two
    // are read without a test on the way to a full slow, so callers must pass them.
    duration = remainingDuration = args[0].As<float>();
    const Ref<AIBase> enemy = EnemyOf(*this);
    // Friends and neutrals keep the buff for its time but get no slowing entry, state or visuals.
    if (enemy->AiInfo->aiType == AIType::Friend || enemy->AiInfo->aiType == AIType::Neutral) return;

    const Ref<ISlowSource> source = args.HasIndex(2) ? args[2].As<Ref<Object>>().As<ISlowSource>() : nullptr;
    // A slow without a source counts as S1.
    obj = {source ? source->Soure() : SlowDownSoure::S1, args[1].As<float>()};
    enemy->AddSlowDown(*obj);
    enemy->SetState(UnitState::Slowed, true);
    if (!source) return;

    if (obj->soure == SlowDownSoure::S2) {
        Show(*enemy, enemy->go1, kFlash);
        Show(*enemy, enemy->go2, kSparks);
    }
    if (source->CoatsWithIce()) Show(*enemy, enemy->go4, "Buffs/Effects/ICE_Buff");
    source->OnSlowed();
}

void SlowBuff::OnRemove() {
    const Ref<AIBase> enemy = EnemyOf(*this);
    // Finds the entry by value and removes just the first match, so an equal entry from another
    // slow stays.
    const int entry = enemy->speedObjs.FindIndex([this](const SpeedObj& each) { return each == obj; });
    if (entry >= 0) enemy->speedObjs.RemoveAt(entry);
    enemy->SetState(UnitState::Slowed, false);
    // The flash played at the start is played again to close the effect, and the sparks go out
    // with it.
    if (enemy->go1) {
        Hide(enemy->go2);
        Show(*enemy, enemy->go1, kFlash);
    }
    Hide(enemy->go4);
}

}  // namespace game::BuffSystem
