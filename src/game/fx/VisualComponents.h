#pragma once

#include "engine/render/Renderer.h"
#include "game/Prelude.h"

namespace game {

/// Tells when its entity's particles have had time to finish, each time it is shown.
class ParticlesEndEvent : public Component {
public:
    Chain<> OnEndEvent;

private:
    void OnEnable() override;
};

/// Keeps its entity's particles at their speed in slow motion and pause.
class ParticleIgnoreTimeScale : public Component {
private:
    void OnCreate() override;
};

/// Scrolls a texture between two heights as `offsetY` goes from 0 to 1.
class UVCtrl : public Component {
public:
    Weak<Renderer> renderer;
    float offsetY = 0;
    float startFrame = 0;
    float stopFrame = -1000;

    void Describe(Fields& fields) override { FIELDS(renderer, offsetY, startFrame, stopFrame); }

private:
    void Update() override;
};

/// Makes its entity's image shimmer.
class blingbling : public Component {
public:
    float MaxValue = 0.2f;
    Color color{1, 1, 1, 1};
    float Speed = 0.5f;

    void Describe(Fields& fields) override { FIELDS(MaxValue, color, Speed); }

private:
    void Start() override { StartRoutine(Shimmer()); }
    Routine Shimmer();
};

/// Crumbles its entity's mesh away, in real time.
class DissolveEff : public Component {
public:
    /// Always from whole.
    void Dissolve(float endValue, float duration, float delay);

private:
    float disValue = 0;
};

/// A boss's drone bombs, one icon each.
class UAVValueChange : public Component {
public:
    List<Weak<Entity>> uavBombCanvas;
    Weak<Entity> uavRootCanvas;

    /// Hides the last `count` icons, and shows the others.
    void SetUAVShowOrHIde(int count);
    void SetGuiZhongUAV(int bombCount) { SetUAVShowOrHIde(uavBombCanvas.Count() - bombCount); }
    void ResetUAVIcon() { SetUAVShowOrHIde(uavBombCanvas.Count()); }
    void ShowUAVRoot() { uavRootCanvas->SetActive(true); }
    void HideUAVChange() { uavRootCanvas->SetActive(false); }
    void Describe(Fields& fields) override { FIELDS(uavBombCanvas, uavRootCanvas); }

private:
    void OnEnable() override { ResetUAVIcon(); }
};

}  // namespace game
