/*
 * Turns draws and shots into rolls whose last result decides whether hits on enemies are critical.
 * Event_AddBuff leads to a roll, SetSuccess stores it and joins or leaves the attack stage, and
 * Strike then changes each hit that passes. The result and the handler are static, so they do not
 * go away with the skill object; disposal has to clear them.
 */
#include "game/skills/rogue/CriticalStrikeSkill.h"

#include "game/ai/actor/AIBase.h"
#include "game/battle/hit/HitPipeline.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/player/buffs/Buff.h"

namespace game {
namespace {

constexpr float kCriticalDamage = 1000;

}  // namespace

void CriticalStrikeSkill::SetSuccess(bool success) {
    isSuccess = success;
    // Leaving before joining keeps two successes in a row from adding the handler twice.
    HitPipeline::Shared().Leave(HitStage::Attack, &CriticalStrikeSkill::Strike);
    if (success) HitPipeline::Shared().Join(HitStage::Attack, &CriticalStrikeSkill::Strike);
}

void CriticalStrikeSkill::Strike(Hit& hit) {
    const Ref<AIBase> enemy = hit.victim.As<AIBase>();
    // The roll in force when the hit is processed counts, not the one made when the arrow left.
    if (hit.settled || !enemy || !isSuccess) return;
    hit.damage += kCriticalDamage;
    hit.isCritical = true;
    hit.Then({enemy, [enemy] { Events::Event_CriticalStrike.Dispatch(enemy); }});
}

bool CriticalStrikeSkill::RandomSuccess(float value) {
    if (value == 1) return true;
    // Tested apart because a random value of exactly 0 would pass the comparison below.
    if (value == 0) return false;
    return Random::Value() <= value;
}

void CriticalStrikeSkill::OnActive() {
    _config = ConfigAs<CriticalStrikeConfig>();
    if (!_config) return GameDebug::LogError("[{}] needs a CriticalStrikeConfig", SkillName);
    _currentCritRateIncrease = _config->critRateIncrease;
    _currentCritDamageIncrease = _config->critDamageIncrease;
    Events::Event_AddBuff.Register({this, &CriticalStrikeSkill::OnEvnentGet});
    GameDebug::Log("[{}] active: chance {}, damage {}", SkillName, _currentCritRateIncrease,
                   _currentCritDamageIncrease);
}

void CriticalStrikeSkill::OnEvnentGet(const Ref<Buff>& buff) {
    if (!buff || (buff->buffID != BuffID::Draw && buff->buffID != BuffID::Shot)) return;
    SetSuccess(RandomSuccess(_currentCritRateIncrease));
}

void CriticalStrikeSkill::AddCritRate(float value) {
    if (!_config) return;
    // A base of 0.9 raised by 0.3 stops at 1, where every roll succeeds.
    Change("chance", _currentCritRateIncrease, Min(_config->critRateIncrease + value, 1.0f));
}

void CriticalStrikeSkill::AddCritDamage(float value) {
    if (!_config) return;
    Change("damage", _currentCritDamageIncrease, _config->critDamageIncrease + value);
}

void CriticalStrikeSkill::OnLevelUp() { GameDebug::Log("[{}] is at its highest level", SkillName); }

void CriticalStrikeSkill::OnDispose() {
    SetSuccess(false);
    Events::Event_AddBuff.Unregister({this, &CriticalStrikeSkill::OnEvnentGet});
    GameDebug::Log("[{}] disposed", SkillName);
}

REGISTER_CLASS(CriticalStrikeSkill);

}  // namespace game
