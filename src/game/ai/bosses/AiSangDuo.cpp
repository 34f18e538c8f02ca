/*
 * Turns the lamp event into damage on the boss for as long as he is registered, from construction
 * to disposal. A lamp that leaves him without hit points starts a routine that waits out his fall
 * and then announces the boss's end.
 */
#include "game/ai/bosses/AiSangDuo.h"

#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"

namespace game {

REGISTER_AI(AiSangDuo);

namespace {

constexpr float kNoClipSeconds = 2.5f;

}  // namespace

void AiSangDuo::Construct() {
    RosterBoss::Construct();
    Events::Event_InteractiveObject_DianDeng.Register({this, &AiSangDuo::OnAiSangDuoLampBomb});
}

/// A struck lamp costs him half of his row's hit points, whatever he has left.
void AiSangDuo::OnAiSangDuoLampBomb() {
    if (isDead) return;
    Events::Event_BreakAimingTip.Dispatch(this, GrenadeName::RPG, 0);
    if (aiView) Battlefield::PlayEffect(EffectName::AiSangDuoHurt, view()->Position());
    // With 300 in the row a lamp passes 150 to Hurt, even if he has only 50 left.
    Hurt(AiInfo->hp * 0.5f);
    if (hp > 0) AudioController::Instance().Play(AudioName::Aisangduo_attacked2, AudioType::Effect);
    preHP = hp;
    if (hp > 0) return;
    endRoutine.Stop();
    endRoutine = StartRoutine(CoDispatchBossEndTimelineAfterDieAnim());
}

float AiSangDuo::GetAiSangDuoDieAnimLengthSeconds() const {
    if (!HasCtrls() || !AiCtrl->AnimCtrl) return kNoClipSeconds;
    const float length =
        AiCtrl->AnimCtrl->GetLengthByName(AnimController::GetAnimName({"Base", "Die", "AiSangDuo_die"}));
    // A clip length of zero would announce the end at once, so it takes the fallback too.
    return length > 0 ? length : kNoClipSeconds;
}

/// The boss's end plays once his fall has, in real time.
Routine AiSangDuo::CoDispatchBossEndTimelineAfterDieAnim() {
    co_await RealSeconds(GetAiSangDuoDieAnimLengthSeconds());
    // His state may have changed during the wait, so it is checked again before the announcement.
    if (isDead && !destroyed) Events::Event_BOSSENDTIMELINE.Dispatch();
}

void AiSangDuo::Dispose() {
    endRoutine.Stop();
    RosterBoss::Dispose();
    Events::Event_InteractiveObject_DianDeng.Unregister({this, &AiSangDuo::OnAiSangDuoLampBomb});
}

}  // namespace game
