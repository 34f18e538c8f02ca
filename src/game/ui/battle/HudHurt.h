#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

class AIBase;
class DamageIndicator;
class Role;
class TemplatePool;

/// The layer of the HUD that tells the player of their own harm. In a campaign battle one hit kills, and an enemy's
/// hit comes when he has been shooting at the player for his kill time: while enemies shoot, an arrow points at each
/// of them, beside him while he is in view and from the crosshair while he is not, and a red edge beats, the deeper
/// the nearer the first of them is to his hit. The hit itself flashes the screen red.
class HudHurt : public UIViewPartBase {
public:
    /// Flashes when the hit points drop.
    Weak<Image> hurtImage;
    /// Beats while somebody is shooting at the player.
    Weak<CanvasGroup> underFireObj;
    /// The arrows towards the shooters: their template and their layer.
    Weak<Entity> damageIndicator, indicators;

    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void Describe(Fields& fields) override;

    void OnPlayerHpChanged(float from, float to);
    void PlayHurtAnim();
    /// How far the enemy's shooting has come towards his hit on the player, from 0 to 1; empty while he is not shooting
    /// at the player.
    static std::optional<float> ShotProgress(const Ref<AIBase>& shooter);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void ResetFlash();
    void WatchPlayer(const Ref<Role>& player);
    void FollowShooters();

    struct Shooter {
        Weak<DamageIndicator> arrow;
        float armedAt = 0;
    };

    Ref<TemplatePool> indicatorPool;
    OrderedMap<Weak<AIBase>, Shooter> shooters;
    Weak<Role> watched;
    /// The nearest shot, from 0 to 1, while somebody shoots.
    float danger = 0;
    Tween hurtTween;
};

}  // namespace game
