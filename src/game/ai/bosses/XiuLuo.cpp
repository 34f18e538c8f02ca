/*
 * Ties a boss's guard to the state of his weapon, which arrives as a global event: stuck lowers
 * the guard, free raises it. Hits then go to the shared roster guard, except for a last arrow
 * meant for him, which is let past.
 */
#include "game/ai/bosses/XiuLuo.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/level/props/Tips.h"
#include "game/player/arrows/KillShot.h"
#include "game/player/arrows/LastArrow.h"

namespace game {
namespace {

constexpr float kSparkSize = 2;

}  // namespace

REGISTER_AI(XiuLuo);

void XiuLuo::Construct() {
    RosterBoss::Construct();
    isAttacking = false;
    Events::Event_XiuLuoWeaponStateChange.Register({this, &XiuLuo::OnXiuLuoWeaponStuck});
}

void XiuLuo::Dispose() {
    // The event outlives him, so this must mirror the registration in `Construct`.
    Events::Event_XiuLuoWeaponStateChange.Unregister({this, &XiuLuo::OnXiuLuoWeaponStuck});
    RosterBoss::Dispose();
}

void XiuLuo::OnViewReady() {
    if (aiView) brokenTipObject = view()->GetInChildren<BrokenTipObject>();
}

void XiuLuo::OnXiuLuoWeaponStuck(bool isStuck) { SetGuard(!isStuck); }

bool XiuLuo::IsLastArrowAtHim(const Ref<IAttackObject>& attacker) const {
    const Ref<ArrowBase_LastArrow> last = attacker.As<ArrowBase_LastArrow>();
    if (!last) return false;
    // The arrow counts as his if he is its direct target, or if the last-arrow record it carries
    // names him.
    return last->targetLastArrow.Lock() == this || (last->lastArrow && last->lastArrow->ai.Lock() == this);
}

void XiuLuo::GuardAgainst(Hit& hit) {
    // Skill hits still go to the base guard, even when aimed at him.
    if (IsGuarded() && !IsSkillHit(hit.attackObject) && IsLastArrowAtHim(hit.attackObject)) return;
    RosterBoss::GuardAgainst(hit);
}

void XiuLuo::OnBlocked(const Ref<IHitObject>&, const Ref<IAttackObject>&) {
    if (!aiView) return;
    const Ref<Entity> hand = aiView->LeftHandPoint.Lock();
    // Sparks fly at the left hand, or at his root if the model has none.
    Battlefield::PlayEffect(EffectName::Hit_metal, (hand ? hand : view())->Position(), {}, kSparkSize);
}

void XiuLuo::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    RosterBoss::BeDead(hitPartcal, attacker, velocity);
    StopPause();
}

}  // namespace game
