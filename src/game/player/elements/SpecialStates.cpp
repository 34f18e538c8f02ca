/*
 * Runs the states that change with time. A timed state waits on one delayed call, while burn and
 * poison hook into the game update, gather frame time in offset and deal a hit whenever it passes
 * damageOffset. All of them end by asking the owner's SpecialStateElement to remove them, which in
 * turn calls Dispose and stops the delay or the hook.
 */
#include "game/player/elements/SpecialStates.h"

#include "game/ai/actor/AIBase.h"
#include "game/app/GameHooks.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/pvp/skills/PVPSkills.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/CombatEnums.h"
#include "game/data/tables/Constant.h"
#include "game/player/elements/SpecialStateElement.h"

namespace game {
namespace {

/// Which of the poison's tuning values limits its stack.
constexpr int kStackLimitField = 3;

Ref<SpecialStateElement> ElementOf(const Ref<IRole>& owner) {
    return owner ? owner->GetElement<SpecialStateElement>() : nullptr;
}

}  // namespace

void TimerSpeicalState::Begin(float seconds, Args arguments) {
    timer = seconds;
    args = std::move(arguments);
    // The earlier countdown must stop, or it would remove the renewed state too soon: 5 seconds
    // renewed after 3 end at 8, not at 5.
    delay.Stop();
    delay = Delay::Seconds(timer, {this, [this] {
                                       if (const auto element = ElementOf(owner)) element->RemoveState(specialStateID);
                                   }});
}

void DamageOverTimeState::Construct() { GameHooks::OnGameUpdate += {this, &DamageOverTimeState::OnGameUpdate}; }

void DamageOverTimeState::Dispose() { GameHooks::OnGameUpdate -= {this, &DamageOverTimeState::OnGameUpdate}; }

void DamageOverTimeState::OnGameUpdate() {
    // Without an owner there is no element to remove the state, so it unhooks itself.
    if (!owner) return Dispose();
    offset += Time::Delta();
    Tick();
}

BurnSpeicalState::BurnSpeicalState(float timer, float damage)
    : DamageOverTimeState(SpecialStateID::Burn, timer, damage) {
    damageOffset = Util::ToFloat(Constant::Of(ConstantGroup::GVECombat)->value6);
}

void BurnSpeicalState::Tick() {
    currentTimer += Time::Delta();
    if (offset > damageOffset) {
        offset = 0;
        // Other owners take no damage, but the burn still runs its time and is removed.
        if (owner.Is<AIBase>())
            HitPipeline::Resolve(Hit::Dealt(owner, attacker, HitMaterial::Body, New<DamageArrow>(attacker, damage)));
    }
    const auto element = ElementOf(owner);
    if (element && currentTimer > timer) element->RemoveState(specialStateID);
}

void PoisonSpeicalState::Stack() {
    // The index counts from zero: "1_2_3_5" gives a limit of 5, and a sixth poisoning then only
    // restarts the time.
    const int limit = Util::ToInt(Split(Constant::Of(ConstantGroup::Poison)->value1, '_')[kStackLimitField]);
    currentTimer = 0;
    num = Min(num + 1, limit);
}

void PoisonSpeicalState::Tick() {
    if (offset > damageOffset) {
        offset = 0;
        // Time advances only with each damage, so a timer of 3 with an offset of 1 gives three
        // hits.
        currentTimer += damageOffset;
        const auto deepening = PVPSkillElementBase::Of(attacker.Lock()).As<PVPPoisonElement>();
        const float deepened = deepening ? deepening->GethurtPercent() : 0;
        // For example, 0.25 deepening, 10 damage and a stack of 3 make 37.5, dealt as 37.
        const float dealt = std::floor((1 + deepened) * damage * static_cast<float>(num));
        HitPipeline::Resolve(Hit::Dealt(owner, attacker, HitMaterial::Body, New<PoisonArrow>(attacker, dealt)));
    }
    const auto element = ElementOf(owner);
    if (element && (currentTimer >= timer || owner->isDead)) element->RemoveBombSate(attacker, specialStateID);
}

}  // namespace game
