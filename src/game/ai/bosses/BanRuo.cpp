/*
 * Decides by phase what an arrow does to a sword boss. GuardAgainst reads the static curState,
 * which SetState changes from outside, and sends the arrow to Parry, to Count, to a plain block or
 * on to his body. Parry pauses his movement and behaviour until its timer calls EndParry. Count
 * adds up the arrows of a charge in missCount until needCount is within one hit.
 */
#include "game/ai/bosses/BanRuo.h"

#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"

namespace game {

REGISTER_AI(BanRuo);

void BanRuo::Construct() {
    RosterBoss::Construct();
    // The phase is static and not tied to one boss, so it is put back by hand. Listeners are not
    // told, unlike in SetState.
    curState = BanRuoState::T0;
    missCount = 0;
}

void BanRuo::SetState(BanRuoState state) {
    curState = state;
    onBanRuoStateChange();
}

std::optional<std::string> BanRuo::GetHurtAnim(HitMaterial) {
    if (curState == BanRuoState::T1) return std::string("Boruo_idlehurt");
    if (curState == BanRuoState::T4) return std::string("Boruo_walkhurt");
    return std::string();
}

/// What an arrow meets depends on his phase: a parry, the count of a charge, nothing at all, or his body.
void BanRuo::GuardAgainst(Hit& hit) {
    // Skill hits skip the phase rules altogether.
    if (IsSkillHit(hit.attackObject)) return RosterBoss::GuardAgainst(hit);
    switch (curState) {
        case BanRuoState::T0:
        case BanRuoState::T3:
            hit.isBlocked = true;
            hit.Stop();
            hit.Then({this, [this, attacker = hit.attackObject] { Parry(attacker); }});
            return;
        case BanRuoState::T2: hit.isBlocked = true; return hit.Stop();
        case BanRuoState::T1:
            // The charge's count is kept as the arrows land; the ones before the last are blocked.
            if (missCount + 1 < needCount) {
                hit.isBlocked = true;
                hit.Stop();
                hit.Then({this, [this, attacker = hit.attackObject] { Count(attacker); }});
                return;
            }
            break;
        case BanRuoState::T4: break;
    }
    if (hit.priced || preHP != hp) {
        // The breaking arrow does not pass through Count, so it is added here as it lands.
        if (!hit.priced && curState == BanRuoState::T1) hit.Then({this, [this] { ++missCount; }});
        return;
    }
    hit.Then({this, [attacker = hit.attackObject] { HideArrow(attacker); }});
    hit.Stop();
}

void BanRuo::Parry(const Ref<IAttackObject>& attacker) {
    Events::Event_ArrowBeBlocked.Dispatch("killway10");
    // The block is reported even when he cannot act; the pause, the clip and the timer are not.
    if (!CanAct()) return;
    AiCtrl->MoveCtrl->PauseMove();
    AiCtrl->BehavCtrl->PauseBehavior();
    AudioController::Instance().PlayOneShot(AudioName::BOSS_block);
    HideArrow(attacker);
    const float length = Play(AIAnimType::Special, "Boruo_gedang", false, 0.25f);
    onBanRuoDef();
    ArmTimer(timer, length, {this, &BanRuo::EndParry});
}

void BanRuo::EndParry() {
    if (!CanAct()) return;
    // The clip follows the phase he is in now, which may have changed since the parry began.
    if (curState == BanRuoState::T3) Play(AIAnimType::Move, AiInfo->moveToMeleeAttackAnim.Anim());
    if (curState == BanRuoState::T0) Play(AIAnimType::Move, AiInfo->moveToAttackAnim.Anim());
    AiCtrl->BehavCtrl->ContinueBehavior();
    AiCtrl->MoveCtrl->ResumeMove();
}

/// An arrow of the charge that is not yet the breaking one: blocked, and counted. The one before the last opens him.
void BanRuo::Count(const Ref<IAttackObject>& attacker) {
    missCount = missCount + 1;
    HideArrow(attacker);
    Events::Event_ArrowBeBlocked.Dispatch("killway10");
    AudioController::Instance().PlayOneShot(AudioName::BOSS_block);
    if (missCount + 1 >= needCount) SetGuard(false);
}

void BanRuo::OnHurtEvents(Hit&) { Events::Event_BanRuoHurt.Dispatch(); }

void BanRuo::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    if (preHP != hp) Battlefield::PlayEffect(EffectName::Blood, point, euler);
}

void BanRuo::Dispose() {
    RosterBoss::Dispose();
    // Stopped so that EndParry does not run for a boss already disposed of.
    StopTimer(timer);
    missCount = 0;
}

}  // namespace game
