#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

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
    Weak<CanvasGroup> BlackFram;
    Weak<Entity> TopBlack, DownBlack;
    Weak<Entity> remoteZombieObj, remoteZombieHitEffect, landInvincibleObj;
    /// Closes in round the view while screechers scream, the more of them the further.
    Weak<Entity> screecherMaskUIObj;
    Weak<Image> screecherMaskUIImage;
    Weak<CanvasGroup> screecherMaskUICanvas;

    /// Blinds the player for `hold` seconds, and gives the sight back over `fade`.
    void SetFlash(float hold, float fade);
    void ResetFlash();
    /// Moves a running flash among the windows, so that pausing does not cure it.
    void LiftFlash(const Ref<Entity>& windows);
    void StopZombieWarning();

    void OnOpenComplete() override { FlashImage->entity->SetParent(entity, Keep::LocalPose); }
    void OnCloseStart() override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnAiBeHurt(const Ref<IHitObject>&, const Ref<AIBase>& enemy, const Ref<IAttackObject>& attacker);
    void OnArrowBeBlocked(const std::string& key);
    void SlideFilmBars(bool in);
    void ToggleZombieWarning(const Ref<AIBase>& zombie);
    void OnRemoteZombieHit();
    void OnScream(bool begins);
    void RefreshMaskUI();

    Tween killNPCTipImageTween, blockedTipTween, FlashTween, filmTween, maskFadeTween, remoteZombieHitTimer;
    List<Weak<AIBase>> zombieTips;
    /// The screams in progress.
    int berkCount = 0;
};

}  // namespace game
