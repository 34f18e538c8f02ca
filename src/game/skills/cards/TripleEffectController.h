#pragma once

#include "game/Prelude.h"

namespace game {

/// Plays an effect in three phases about an anchor: a start that runs once, a loop that follows it with a short
/// overlap, and an end once it is told to end. Skill objects carry it on their prefabs.
class TripleEffectController : public Component {
public:
    NESTED_ENUM(EffectState, None, Starting, Looping, Ending, Completed);

    Ref<Entity> startEffectTemplate, loopEffectTemplate, endEffectTemplate;
    Weak<Entity> effectAnchor;
    /// 0 or less: measured from the effect.
    float startEffectDuration = 0, endEffectDuration = 0;
    bool destroyOnComplete = false;
    Ref<Entity> currentStartEffect, currentLoopEffect, currentEndEffect;
    Chain<> OnStartEffectBegin, OnLoopEffectBegin, OnEndEffectBegin, OnAllEffectsComplete;

    EffectState CurrentState() const { return currentState; }
    bool IsPlaying() const;
    void Play();
    void PlayLoopDirectly();
    void TriggerEnd();
    void Stop();

    Ref<Entity> SpawnEffect(const Ref<Entity>& effectTemplate) const;
    static float GetEffectDuration(const Ref<Entity>& effect);
    static void SetEffectLooping(const Ref<Entity>& effect, bool loop);
    static void StopEffectEmission(const Ref<Entity>& effect);
    static void DestroyEffect(Ref<Entity>& effect);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override { Stop(); }

private:
    Routine FullSequence();
    Routine LoopSequence();
    Routine EndSequence();
    Routine EndPhase();
    void EnterLoop();

    EffectState currentState = EffectState::None;
    RoutineHandle transitionRoutine;
};

/// Trails the player's drone anchor with a smoothed delay.
class SmoothDelayedFollow : public Component {
public:
    Weak<Entity> target;
    float positionDelay = 1;
    float smoothSpeed = 10;
    Vec3 targetPosition{};
    Quat targetRotation{};

    void Describe(Fields& fields) override { FIELDS(positionDelay, smoothSpeed); }

protected:
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
};

}  // namespace game
