/*
 * While he is guarded, a hit that is not a skill's is stopped and answered with a dodge. The end
 * of the dodge drops the guard and starts the weak time, whose end raises the guard again if
 * dodges remain.
 */
#include "game/ai/bosses/Agent.h"

#include "game/ai/actor/control/AiController.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"

namespace game {

REGISTER_AI(Agent);

/// Ready, he dodges the arrow; while a dodge runs an arrow passes him by; open, it hurts him.
void Agent::GuardAgainst(Hit& hit) {
    if (IsSkillHit(hit.attackObject) || !IsGuarded()) return RosterBoss::GuardAgainst(hit);
    hit.isBlocked = true;
    hit.Stop();
    // A hit during a dodge is stopped too, but starts no new dodge and uses up none.
    if (!isDodgeing) hit.Then({this, [this, attacker = hit.attackObject] { Dodge(attacker); }});
}

void Agent::Dodge(const Ref<IAttackObject>& attacker) {
    if (isDodgeing || isDead) return;
    isDodgeing = true;
    ++curDodgeCount;
    Events::Event_AgentDodge.Dispatch();
    HideArrow(attacker);
    // The count is already raised here: dodges 1 and 3 go left, dodge 2 goes right.
    const char* clip = curDodgeCount % 2 == 1 ? "Agent_dodge_left" : "Agent_dodge_right";
    const float length =
        HasCtrls() ? AiCtrl->AnimCtrl->GetLengthByName(AnimController::GetAnimName({"Base", "Special", clip})) : 0;
    ArmTimer(dodgeTimer, length, {this, &Agent::OnDodgeEnd});
}

void Agent::OnDodgeEnd() {
    isDodgeing = false;
    if (isDead) return;
    SetGuard(false);
    ArmTimer(weakTimer, weakTime, {this, &Agent::OnWeakEnd});
}

void Agent::OnWeakEnd() {
    if (!isDead && curDodgeCount < maxDodgeCount) SetGuard(true);
}

void Agent::OnHurtEvents(Hit&) { Events::Event_AgentHurt.Dispatch(); }

void Agent::Dispose() {
    RosterBoss::Dispose();
    StopTimer(dodgeTimer);
    StopTimer(weakTimer);
}

}  // namespace game
