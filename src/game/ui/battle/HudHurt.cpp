#include "game/ui/battle/HudHurt.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/icons/Indicators.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {
namespace {

constexpr float kFlashIn = 0.15f;
constexpr float kFlashHold = 0.35f;
constexpr float kFlashOut = 0.15f;

/// An arrow lasts two seconds after its last arming, so it is armed again well before that while the shots go on.
constexpr float kRearmSeconds = 1;
/// The edge shows faintly from the first shot, and fully just before the hit.
constexpr float kFaintestEdge = 0.3f;
constexpr float kBeatsPerSecond = 1.2f;
constexpr float kBeatDepth = 0.3f;

}  // namespace

REGISTER_CLASS(HudHurt);

void HudHurt::Describe(Fields& fields) { FIELDS(hurtImage, underFireObj, damageIndicator, indicators); }

void HudHurt::OnCreate() { indicatorPool = New<TemplatePool>(damageIndicator, indicators); }

void HudHurt::OnDestroy() {
    // A lifted flash would outlive the HUD.
    if (hurtImage && !hurtImage->entity->IsWithin(entity)) hurtImage->entity->Destroy();
}

void HudHurt::Refresh(const Args&) {
    ResetFlash();
    WatchPlayer(Role::Current());
}

void HudHurt::WatchPlayer(const Ref<Role>& player) {
    if (watched) watched->onHpChanged -= {this, &HudHurt::OnPlayerHpChanged};
    watched = player;
    if (player) player->onHpChanged += {this, &HudHurt::OnPlayerHpChanged};
}

void HudHurt::OnCloseStart() {
    indicatorPool->RemoveAll();
    shooters.Clear();
    danger = 0;
    underFireObj->alpha = 0;
}

void HudHurt::OnPlayerHpChanged(float from, float to) {
    if (from <= to) return;
    PlayHurtAnim();
    AudioController::Instance().PlayOneShot(to > 0 ? AudioName::Play_hurt : AudioName::Play_dead, AudioType::Fire);
    // The HUD closes on the player's death, and the hit must still be seen over what follows.
    const Ref<UIHud> hud = entity->GetInParents<UIHud>();
    if (to <= 0 && hud) hurtImage->entity->SetParent(hud->entity->Parent(), Keep::LocalPose);
}

void HudHurt::ResetFlash() {
    hurtTween.Kill();
    hurtImage->entity->SetParent(entity, Keep::LocalPose);
    hurtImage->color.a = 0;
}

void HudHurt::PlayHurtAnim() {
    hurtTween.Kill();
    hurtTween = TweenSequence(this)
                    .Append(hurtImage->TweenAlpha(1, kFlashIn))
                    .AppendInterval(kFlashHold)
                    .Append(hurtImage->TweenAlpha(0, kFlashOut))
                    .OnComplete({this, &HudHurt::ResetFlash});
}

std::optional<float> HudHurt::ShotProgress(const Ref<AIBase>& shooter) {
    const Ref<Role> player = Battlefield::LivingPlayer();
    if (!player || shooter->isDead || !shooter->AiCtrl) return std::nullopt;
    const Ref<FightingController> fight = shooter->AiCtrl->FightingCtrl;
    if (!fight || !fight->timer || !fight->timer->IsActive() || fight->Target() != player) return std::nullopt;
    const float whole = fight->timer->defaultTime;
    return whole > 0 ? Clamp(1 - fight->timer->RemainTime() / whole, 0, 1) : 1;
}

void HudHurt::Update() {
    FollowShooters();
    const float beat = 0.5f + 0.5f * std::sin(Time::Now() * kBeatsPerSecond * 2 * kPi);
    const float edge = shooters.IsEmpty() ? 0 : kFaintestEdge + (1 - kFaintestEdge) * danger;
    underFireObj->alpha = edge * (1 - kBeatDepth * beat);
}

void HudHurt::FollowShooters() {
    danger = 0;
    // An arrow whose shooter has stopped goes on its own time.
    for (const Weak<AIBase>& ai : shooters.Keys()) {
        if (!ai || !ShotProgress(ai)) shooters.Remove(ai);
    }
    const bool wasQuiet = shooters.IsEmpty();
    // Only a kill timer makes a shooter, so while none is set a crowd needs no looking over.
    if (FightingController::TimersSet() == 0) return;
    for (const Ref<AIBase>& ai : Battlefield::Actors([](const Ref<AIBase>& ai) { return !ai->isDead; })) {
        const std::optional<float> shot = ShotProgress(ai);
        if (!shot) continue;
        danger = Max(danger, *shot);
        Shooter& shooter = shooters.GetOrAdd(ai);
        if (shooter.arrow && shooter.armedAt + kRearmSeconds > Time::Now()) continue;
        if (!shooter.arrow) shooter.arrow = indicatorPool->Spawn<DamageIndicator>();
        shooter.arrow->SetMonster(ai, indicatorPool);
        shooter.armedAt = Time::Now();
    }
    if (wasQuiet && !shooters.IsEmpty()) AudioController::Instance().PlayOneShot(AudioName::sfx_heartbeat);
}

}  // namespace game
