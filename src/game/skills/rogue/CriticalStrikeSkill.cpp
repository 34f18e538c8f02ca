#include "game/skills/rogue/CriticalStrikeSkill.h"

#include "game/ai/actor/AIBase.h"
#include "game/battle/hit/HitPipeline.h"
#include "game/core/events/Events.h"

namespace game {
namespace {

constexpr float kCriticalDamage = 1000;

}  // namespace

void CriticalStrikeSkill::SetSuccess(bool success) {
    isSuccess = success;
    HitPipeline::Shared().Leave(HitStage::Attack, &CriticalStrikeSkill::Strike);
    if (success) HitPipeline::Shared().Join(HitStage::Attack, &CriticalStrikeSkill::Strike);
}

void CriticalStrikeSkill::Strike(Hit& hit) {
    const Ref<AIBase> enemy = hit.victim.As<AIBase>();
    if (hit.settled || !enemy || !isSuccess) return;
    hit.damage += kCriticalDamage;
    hit.isCritical = true;
    hit.Then({enemy, [enemy] { Events::Event_CriticalStrike.Dispatch(enemy); }});
}

}  // namespace game
