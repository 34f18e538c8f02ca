#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

class EffectPlay;

class AIBase;
class IAttackObject;
class IHitObject;

/// The layer of the HUD that tells how the fight is going: hit marks, blocked shots, flashes, film bars and the
/// warnings of the beach. It listens to the battle's events by itself.
class HudFeedback : public UIViewPartBase {
public:
    Weak<Image> killNPCTipImage;
    /// The marks of a kill and of a hit.
    Ref<Sprite> JiSha_zhunxingSprite, JiZhong_zhunxingSprite;
    Weak<CanvasGroup> ArrowBeBlockedTipGroup;
    Weak<Label> blockedTipText;
    Weak<Image> FlashImage;
    /// Where the flash lives while no window is over the HUD.
    Weak<Entity> FlashParent;
    Weak<CanvasGroup> BlackFram;
    Weak<Entity> TopBlack, DownBlack;
    /// Seconds the film bars take to come and go, the screech mask to fade, and a remote zombie's hit to show.
    float BlackFramTime = 1;
    float maskFadeTime = 0.75f;
    float remoteZombieHitTime = 2;
    Weak<Entity> remoteZombieObj, remoteZombieHitEffect, landInvincibleObj;
    /// Closes in round the view while screechers scream, the more of them the further.
    Weak<Entity> screecherMaskUIObj;
    Weak<Image> screecherMaskUIImage;
    Weak<CanvasGroup> screecherMaskUICanvas;

    /// Blinds the player for `hold` seconds, and gives the sight back over `fade`.
    void SetFlash(float hold, float fade);
    /// Whitens the screen over `in` seconds, then clears it over `out`.
    void SetDurationFlash(float in, float out);
    /// Clears a flash over `seconds`.
    void EndDurationFlash(float seconds);
    void ResetFlash();
    /// The black bars of a filmed moment; `now` sets their end at once.
    void OpenBlackFram();
    void CloseBlackFram(bool now);
    /// Moves a running flash among the windows, so that pausing does not cure it.
    void LiftFlash(const Ref<Entity>& windows);
    void StopZombieWarning();

    void OnOpenComplete() override { FlashImage->entity->SetParent(FlashParent.Lock(), Keep::LocalPose); }
    void OnCloseStart() override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnAiBeHurt(const Ref<IHitObject>&, const Ref<AIBase>& enemy, const Ref<IAttackObject>& attacker);
    void OnArrowBeBlocked(const std::string& key);
    void ToggleZombieWarning(const Ref<AIBase>& zombie);
    void OnRemoteZombieHit();
    void OnScream(bool begins);
    void RefreshMaskUI();
    /// Plays the echo before the player's eyes while a scream goes on, where the quality allows it.
    void RefreshEcho();

    Tween killNPCTipImageTween, blockedTipTween, FlashTween, filmTween, maskFadeTween, remoteZombieHitTimer;
    List<Weak<AIBase>> zombieTips;
    /// The screams in progress.
    int berkCount = 0;
    Ref<EffectPlay> screechEcho;
};

}  // namespace game
