#pragma once

#include "engine/ui/Forward.h"
#include "game/Prelude.h"

namespace game {

enum class WeaponType : int;
class Buff;
class HudUIBattleEffect;
class UIShakeTools;

/// The mark in the middle of the HUD. Each kind of weapon has its own: the prefabs "UI/Crosshair/<class name>".
class CrosshairBase : public Component {
public:
    Weak<Widget> star;
    /// Shown for a second when a declaration of death is announced.
    Weak<Entity> dieIcon;
    /// The HUD's screen mask; set by the HUD.
    Weak<HudUIBattleEffect> effect;

    /// Of a HUD's three marks, the one that a weapon of `type` takes: the bow's for every kind but two.
    static const Weak<CrosshairBase>& ForWeapon(WeaponType type, const Weak<CrosshairBase>& bow,
                                                const Weak<CrosshairBase>& crossbow, const Weak<CrosshairBase>& hidden);

    void OnActive(bool active) { entity->SetActive(active); }
    virtual void Restart();
    /// A shot has left.
    virtual void OnFirePointUp() {}

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void ShowDieIcon();

    RoutineHandle hideDieIcon;
};

/// Tells the draw: it opens, tightens, flashes at full draw and collapses with the shot.
class CompositeCrosshair : public CrosshairBase {
public:
    Weak<UIShakeTools> ShakeTools;
    /// The flash, and its sparks.
    Weak<Image> NewXING;
    Weak<ParticleSystem> particleSystem;
    Weak<Widget> Content;
    /// The normal mark, and the one that replaces it over the cancel button.
    Weak<Widget> CancelFireContent;
    Weak<Widget> Quxiao_go;
    /// The sizes of `Content` at full draw and when opened.
    float MinBianPos = 25;
    float MaxBianPos = 70;
    float ShootTime = 0.5f;
    float XingScale = 8;
    float XingTime = 0.05f;
    /// The trembling of a tired arm.
    float MinShakeScale = 25;
    float MaxShakeScale = 45;
    float FullShakeStrong = 0;
    float FullShakeSpeed = 0;

    /// PVP shows only a small dot.
    void SwitchBattleType();
    void Open(float time);
    void Close(float time);
    void Restart() override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnAddBuff(const Ref<Buff>& buff);
    void OnRemoveBuff(const Ref<Buff>& buff);
    void Flash();
    void SwapMarks(const Ref<Widget>& leaving, Vec3 leavingScale, const Ref<Widget>& coming);
    void ShowNormalMark();
    void NormalShake();
    void Pulse();

    Tween sequence;
    Tween DrawBreaksequence;
    Tween scaleShakeTweener;
};

/// Four arms that each shot pushes apart, and that drift back.
class HandCrosshair : public CrosshairBase {
public:
    /// The widest spread, what a shot adds and what a second takes off.
    float dis = 8;
    float increaseSpeed = 1;
    float decreaseSpeed = 0.5f;
    float diffuseValue = 0;

    void OnFirePointUp() override;
    void Restart() override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    struct Arm {
        Weak<Widget> part;
        Vec2 basePos;
    };

    void Update() override;
    void Spread(float value);

    List<Arm> arms;
};

/// It stands still.
class HiddenCrosshair : public CrosshairBase {};

}  // namespace game
