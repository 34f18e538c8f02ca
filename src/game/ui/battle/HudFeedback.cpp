/*
 * Answers battle events with brief signs on the HUD: hit marks, blocked-arrow tips, flashes, film
 * bars, zombie warnings and the scream's mask and echo. A tweened or timed sign keeps a handle,
 * and the old run is killed before a new one starts, so two never pull at the same value. Zombie
 * warnings and screams can overlap, so they are tracked by zombieTips and berkCount and end when
 * these reach zero.
 */
#include "game/ui/battle/HudFeedback.h"

#include "game/ai/zombies/Zombies.h"
#include "game/app/Device.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleEffectCtrl.h"
#include "game/battle/camera/BattleCamera.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/pools/EffectController.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/player/buffs/Buff.h"
#include "game/ui/battle/UIHud.h"

namespace game {
namespace {

// The hit mark is gone after 0.2 + 0.5 = 0.7 seconds, and the blocked tip after 0.5 + 0.5 = 1
// second.
constexpr float kHitMarkHold = 0.2f;
constexpr float kBlockedTipHold = 0.5f;
constexpr float kTipFade = 0.5f;

// Local heights of the top bar when shown and when drawn away; the lower bar takes the same values
// negated.
constexpr float kFilmBarIn = 470;
constexpr float kFilmBarOut = 620;

// Also sizes kMaskPixelsPerUnit: raising it calls for a value for each added count, or the new
// entries are zero.
constexpr int kMostScreams = 2;
/// Where the scream's echo hangs before the player's camera.
constexpr Vec3 kEchoBeforeEyes{0.585f, -0.37f, 0.257f};
/// The mask's sprite pixels to a unit, by the screams in progress: fewer draw its dark border further in.
constexpr std::array<float, kMostScreams + 1> kMaskPixelsPerUnit{1, 0.2f, 0.04f};

}  // namespace

REGISTER_CLASS(HudFeedback);

void HudFeedback::Describe(Fields& fields) {
    FIELDS(killNPCTipImage, JiSha_zhunxingSprite, JiZhong_zhunxingSprite, ArrowBeBlockedTipGroup, blockedTipText);
    FIELDS(FlashImage, FlashParent, BlackFram, TopBlack, DownBlack, BlackFramTime, maskFadeTime, remoteZombieHitTime);
    FIELDS(remoteZombieObj, remoteZombieHitEffect, landInvincibleObj);
    FIELDS(screecherMaskUIObj, screecherMaskUIImage, screecherMaskUICanvas);
}

void HudFeedback::OnCreate() {
    // Makes the handler for either event; buffs other than Film are ignored, and the end of the
    // film closes the bars with the animation.
    const auto onFilm = [this](bool begins) {
        return [this, begins](const Ref<Buff>& buff) {
            if (buff->buffID != BuffID::Film) return;
            begins ? OpenBlackFram() : CloseBlackFram(false);
        };
    };
    Events::Event_AddBuff.Register({this, onFilm(true)});
    Events::Event_RemoveBuff.Register({this, onFilm(false)});
    Events::Event_AiBeHurt.Register({this, &HudFeedback::OnAiBeHurt});
    Events::Event_ArrowBeBlocked.Register({this, &HudFeedback::OnArrowBeBlocked});
    Events::Event_HadFlash.Register({this, [this](float, float hold, float fade) { SetFlash(hold, fade); }});
    Events::Event_RemoteZombieAttackTip.Register({this, &HudFeedback::ToggleZombieWarning});
    Events::Event_RemoteZombieHit.Register({this, &HudFeedback::OnRemoteZombieHit});
    Events::Event_ZombieScreecherMaskUI.Register({this, &HudFeedback::OnScream});
    // The HUD above is told as well, if this component sits under one.
    Events::Event_LandInvincible.Register({this, [this](bool on) {
                                               landInvincibleObj->SetActive(on);
                                               if (const Ref<UIHud> hud = entity->GetInParents<UIHud>())
                                                   hud->OnLandInvincible(on);
                                           }});
}

void HudFeedback::OnDestroy() {
    // A lifted flash would outlive the HUD.
    if (FlashImage && !FlashImage->entity->IsWithin(entity)) FlashImage->entity->Destroy();
}

void HudFeedback::OnCloseStart() {
    // The killed timer can no longer hide the hit effect, so the next line does it by hand.
    remoteZombieHitTimer.Kill();
    remoteZombieHitEffect->SetActive(false);
    // StopZombieWarning stops the whole Guide audio channel, so it is called only while a warning
    // is on.
    if (!zombieTips.IsEmpty()) StopZombieWarning();
}

void HudFeedback::OnAiBeHurt(const Ref<IHitObject>&, const Ref<AIBase>& enemy, const Ref<IAttackObject>& attacker) {
    if (!attacker.Is<ArrowBase>()) return;
    killNPCTipImageTween.Kill();
    // Reads the enemy's hp as it stands, so the event has to be raised after the damage is taken
    // off.
    killNPCTipImage->SetSprite(enemy->hp <= 0 ? JiSha_zhunxingSprite : JiZhong_zhunxingSprite);
    killNPCTipImage->SetNativeSize();
    killNPCTipImage->color.a = 1;
    killNPCTipImageTween = killNPCTipImage->TweenAlpha(0, kTipFade).SetDelay(kHitMarkHold);
}

void HudFeedback::OnArrowBeBlocked(const std::string& key) {
    blockedTipTween.Kill();
    blockedTipText->SetText(Tr(key));
    ArrowBeBlockedTipGroup->alpha = 1;
    blockedTipTween = ArrowBeBlockedTipGroup->TweenAlpha(0, kTipFade).SetDelay(kBlockedTipHold);
}

// Full white at once, held and then faded: a hold of 1 and a fade of 0.5 put the image back after
// 1.5 seconds.
void HudFeedback::SetFlash(float hold, float fade) {
    ResetFlash();
    FlashImage->color.a = 1;
    FlashTween = FlashImage->TweenAlpha(0, fade).SetDelay(hold).OnComplete({this, &HudFeedback::ResetFlash});
}

void HudFeedback::SetDurationFlash(float in, float out) {
    // Leaves the image clear and back under its own parent, so the rise to white starts from zero
    // alpha.
    ResetFlash();
    FlashTween = TweenSequence(this)
                     .Append(FlashImage->TweenAlpha(1, in))
                     .Append(FlashImage->TweenAlpha(0, out))
                     .OnComplete({this, &HudFeedback::ResetFlash});
}

// Fades from whatever alpha the flash has reached. ResetFlash waits for the end, since calling it
// first would cut the white off at once.
void HudFeedback::EndDurationFlash(float seconds) {
    FlashTween.Kill();
    FlashTween = FlashImage->TweenAlpha(0, seconds).OnComplete({this, &HudFeedback::ResetFlash});
}

void HudFeedback::ResetFlash() {
    FlashTween.Kill();
    FlashImage->entity->SetParent(FlashParent.Lock(), Keep::LocalPose);
    FlashImage->color = Color(1, 1, 1, 0);
}

void HudFeedback::LiftFlash(const Ref<Entity>& windows) {
    // Moves the image only while a flash is held in FlashTween; ResetFlash later returns it to
    // FlashParent.
    if (FlashTween) FlashImage->entity->SetParent(windows, Keep::LocalPose);
}

void HudFeedback::OpenBlackFram() {
    BlackFram->entity->SetActive(true);
    // A close still in progress would deactivate the frame when it completes, so it is stopped
    // before the opening starts.
    filmTween.Kill();
    filmTween = TweenSequence(this)
                    .Append(BlackFram->TweenAlpha(1, BlackFramTime))
                    .Join(TopBlack->TweenLocalPosition(Axis::Y, kFilmBarIn, BlackFramTime))
                    .Join(DownBlack->TweenLocalPosition(Axis::Y, -kFilmBarIn, BlackFramTime));
}

// With `now` set, the end state is written directly: clear, both bars out, frame inactive.
// Otherwise the frame stays active until the tween completes, or the bars would vanish before
// sliding out.
void HudFeedback::CloseBlackFram(bool now) {
    filmTween.Kill();
    if (now) {
        BlackFram->alpha = 0;
        const auto placeAt = [](const Ref<Entity>& bar, float height) {
            bar->SetLocalPosition({bar->LocalPosition().x, height, bar->LocalPosition().z});
        };
        placeAt(TopBlack.Lock(), kFilmBarOut);
        placeAt(DownBlack.Lock(), -kFilmBarOut);
        BlackFram->entity->SetActive(false);
        return;
    }
    filmTween = TweenSequence(this)
                    .Append(BlackFram->TweenAlpha(0, BlackFramTime))
                    .Join(TopBlack->TweenLocalPosition(Axis::Y, kFilmBarOut, BlackFramTime))
                    .Join(DownBlack->TweenLocalPosition(Axis::Y, -kFilmBarOut, BlackFramTime))
                    .OnComplete({this, [this] { BlackFram->entity->SetActive(false); }});
}

void HudFeedback::ToggleZombieWarning(const Ref<AIBase>& zombie) {
    // The same event starts and ends a zombie's warning. If A and B are both listed, A's second
    // event leaves the heartbeat playing and B's stops it; a dead zombie is never added.
    if (zombieTips.Remove(zombie)) {
        if (zombieTips.IsEmpty()) StopZombieWarning();
    } else if (!zombie->isDead) {
        zombieTips.Add(zombie);
        remoteZombieObj->SetActive(true);
        AudioController::Instance().Play(AudioName::sfx_heartbeat, AudioType::Guide, true);
    }
}

void HudFeedback::StopZombieWarning() {
    // Needed when the HUD closes with zombies still listed, as their later events would otherwise
    // count as endings.
    zombieTips.Clear();
    remoteZombieObj->SetActive(false);
    AudioController::Instance().Stop(AudioType::Guide);
}

void HudFeedback::OnRemoteZombieHit() {
    remoteZombieHitTimer.Kill();
    remoteZombieHitEffect->SetActive(true);
    // Runs on unscaled time, so slowed or stopped game time does not keep the effect on screen.
    remoteZombieHitTimer =
        Tween::Interval(this, remoteZombieHitTime).SetUnscaled().OnComplete({this, [this] {
                                                                                 remoteZombieHitEffect->SetActive(
                                                                                     false);
                                                                             }});
}

void HudFeedback::OnScream(bool begins) {
    // Kept within 0 to 2, as it indexes kMaskPixelsPerUnit: a third scream leaves it at 2, and a
    // surplus ending leaves it at 0.
    berkCount = std::clamp(berkCount + (begins ? 1 : -1), 0, kMostScreams);
    RefreshMaskUI();
    RefreshEcho();
}

void HudFeedback::RefreshEcho() {
    const Ref<BattleEffectCtrl> effects = BattleCtrl<BattleEffectCtrl>();
    if (berkCount == 0 || !effects) {
        // The handle is cleared in any case, but the effect is handed back only while the battle's
        // effect controller exists.
        if (const Ref<EffectPlay> echo = std::exchange(screechEcho, nullptr); echo && echo->effect && effects)
            effects->Recover(echo->effect);
        return;
    }
    // The battle takes every effect back as an attempt ends.
    if (screechEcho && screechEcho->effect && screechEcho->effect->entity->IsActiveSelf()) return;
    // Tested after the branch above, so an echo that is already playing is still taken back if the
    // quality has dropped since.
    if (Device::quality < Quality::High) return;
    const Ref<PlayerCameraCtrl> camera = PlayerCameraCtrl::Instance.Lock();
    if (!camera || !camera->environCamera) return;
    screechEcho = effects->Play(EffectName::PlayerScreechEcho, camera->environCamera->entity);
    if (!screechEcho || !screechEcho->effect) return;
    const Ref<Entity> echo = screechEcho->effect->entity;
    echo->SetLocalPosition(kEchoBeforeEyes);
    echo->SetLocalRotation(Quat());
    echo->SetLocalScale(Vec3(1));
}

void HudFeedback::RefreshMaskUI() {
    if (!screecherMaskUIObj || !screecherMaskUIImage || !screecherMaskUICanvas) return;
    screecherMaskUIImage->SetPixelsPerUnitMultiplier(kMaskPixelsPerUnit[berkCount]);
    screecherMaskUIObj->SetActive(berkCount > 0);
    maskFadeTween.Kill();
    // One scream gives an alpha of 0.5 and two give 1; without the cast, 1 / 2 would be 0 in
    // integers.
    maskFadeTween =
        screecherMaskUICanvas->TweenAlpha(static_cast<float>(berkCount) / kMostScreams, maskFadeTime).SetUnscaled();
}

}  // namespace game
