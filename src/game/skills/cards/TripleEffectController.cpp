/*
 * Runs a visual effect through up to three phases, a start, a loop and an end, each spawned from
 * its own optional template at an anchor. A single routine handle drives the phases, so starting,
 * ending or stopping first halts whatever sequence is pending. The loop lasts until TriggerEnd is
 * called, while a sequence without a loop template goes on to its end by itself. The second
 * component trails a target position by easing towards it in two steps.
 */
#include "game/skills/cards/TripleEffectController.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "game/player/Role.h"
#include "game/skills/cards/CardSkill.h"

namespace game {
namespace {

// Seconds for which the loop already plays beneath the start effect, so that no gap shows between
// them.
constexpr float kOverlap = 0.05f;
constexpr float kLoopFade = 0.1f;

}  // namespace

void TripleEffectController::Describe(Fields& fields) {
    FIELDS(startEffectTemplate, loopEffectTemplate, endEffectTemplate, effectAnchor, startEffectDuration,
           endEffectDuration, destroyOnComplete);
}

void TripleEffectController::OnCreate() {
    if (!effectAnchor) effectAnchor = entity;
}

bool TripleEffectController::IsPlaying() const {
    return currentState == EffectState::Starting || currentState == EffectState::Looping ||
           currentState == EffectState::Ending;
}

// Returns null for a missing template; the helpers below accept that, so a phase can go without
// its effect.
Ref<Entity> TripleEffectController::SpawnEffect(const Ref<Entity>& effectTemplate) const {
    if (!effectTemplate) return nullptr;
    const Ref<Entity> anchor = effectAnchor ? effectAnchor.Lock() : entity;
    const Ref<Entity> made = Instantiate(effectTemplate, anchor);
    made->SetPose(anchor->Position(), anchor->Rotation());
    return made;
}

// The longest system decides, counting the particles born at its very end: a duration of 1 with
// lifetimes up to 0.5 gives 1.5. Without an effect or a positive length the answer is 1 second.
float TripleEffectController::GetEffectDuration(const Ref<Entity>& effect) {
    if (!effect) return 1;
    float longest = 0;
    for (const Ref<ParticleSystem>& system : effect->GetAllInChildren<ParticleSystem>(Hidden::Include)) {
        longest = Max(longest, system->duration + system->lifetime.max);
    }
    return longest > 0 ? longest : 1;
}

void TripleEffectController::SetEffectLooping(const Ref<Entity>& effect, bool loop) {
    if (!effect) return;
    for (const Ref<ParticleSystem>& system : effect->GetAllInChildren<ParticleSystem>(Hidden::Include)) {
        system->loop = loop;
    }
}

void TripleEffectController::StopEffectEmission(const Ref<Entity>& effect) {
    if (!effect) return;
    for (const Ref<ParticleSystem>& system : effect->GetAllInChildren<ParticleSystem>(Hidden::Include)) {
        system->Stop();
    }
}

void TripleEffectController::DestroyEffect(Ref<Entity>& effect) {
    if (effect) effect->Destroy();
    effect = nullptr;
}

void TripleEffectController::Play() {
    if (IsPlaying()) Stop();
    transitionRoutine.Stop();
    transitionRoutine = StartRoutine(FullSequence());
}

void TripleEffectController::PlayLoopDirectly() {
    if (IsPlaying()) Stop();
    transitionRoutine.Stop();
    transitionRoutine = StartRoutine(LoopSequence());
}

// Keeps a loop effect that FullSequence spawned during the overlap, and spawns one only when there
// is none yet.
void TripleEffectController::EnterLoop() {
    currentState = EffectState::Looping;
    if (!currentLoopEffect) currentLoopEffect = SpawnEffect(loopEffectTemplate);
    OnLoopEffectBegin();
    SetEffectLooping(currentLoopEffect, true);
}

Routine TripleEffectController::FullSequence() {
    if (startEffectTemplate) {
        currentState = EffectState::Starting;
        currentStartEffect = SpawnEffect(startEffectTemplate);
        OnStartEffectBegin();
        const float length = startEffectDuration > 0 ? startEffectDuration : GetEffectDuration(currentStartEffect);
        // A start of 0.5 seconds waits 0.45, spawns the loop, then waits the last 0.05. A start no
        // longer than the overlap is waited out whole, and EnterLoop spawns the loop.
        if (length > kOverlap && loopEffectTemplate) {
            co_await Seconds(length - kOverlap);
            currentLoopEffect = SpawnEffect(loopEffectTemplate);
            co_await Seconds(kOverlap);
        } else {
            co_await Seconds(length);
        }
        DestroyEffect(currentStartEffect);
    }
    if (!loopEffectTemplate) {
        co_await EndPhase();
        co_return;
    }
    EnterLoop();
}

Routine TripleEffectController::LoopSequence() {
    if (loopEffectTemplate) EnterLoop();
    co_await NextFrame();
}

// Also cuts a start phase short; when nothing plays or the end has already begun, the call does
// nothing.
void TripleEffectController::TriggerEnd() {
    if (currentState == EffectState::None || currentState == EffectState::Ending ||
        currentState == EffectState::Completed)
        return;
    transitionRoutine.Stop();
    transitionRoutine = StartRoutine(EndSequence());
}

Routine TripleEffectController::EndSequence() { co_await EndPhase(); }

Routine TripleEffectController::EndPhase() {
    StopEffectEmission(currentLoopEffect);
    if (endEffectTemplate) {
        currentState = EffectState::Ending;
        currentEndEffect = SpawnEffect(endEffectTemplate);
        OnEndEffectBegin();
        // The loop has stopped emitting but stays this long so its last particles can fade. The
        // time is taken off the end effect's wait: a length of 1 waits 0.1 and then 0.9.
        co_await Seconds(kLoopFade);
        DestroyEffect(currentLoopEffect);
        const float length = endEffectDuration > 0 ? endEffectDuration : GetEffectDuration(currentEndEffect);
        co_await Seconds(Max(length - kLoopFade, 0));
        DestroyEffect(currentEndEffect);
    } else {
        DestroyEffect(currentLoopEffect);
    }
    currentState = EffectState::Completed;
    OnAllEffectsComplete();
    if (destroyOnComplete) entity->Destroy();
}

void TripleEffectController::Stop() {
    // Halted before the effects are destroyed, or a waiting sequence could resume and spawn its
    // next one.
    transitionRoutine.Stop();
    transitionRoutine = {};
    DestroyEffect(currentStartEffect);
    DestroyEffect(currentLoopEffect);
    DestroyEffect(currentEndEffect);
    currentState = EffectState::None;
}

void SmoothDelayedFollow::OnCreate() {
    if (const Ref<Role> role = CardSkill::Player()) target = role->DroneUnitTrans;
    if (target) targetPosition = target->Position();
}

void SmoothDelayedFollow::Update() {
    if (!target || positionDelay <= 0) return;
    // The share of the gap closed this frame: 0.02 seconds with a delay of 0.2 closes a tenth. The
    // clamp keeps a long frame from overshooting.
    const float t = std::clamp(Time::Delta() / positionDelay, 0.0f, 1.0f);
    targetPosition = Lerp(targetPosition, target->Position(), t);
}

void SmoothDelayedFollow::LateUpdate() {
    // Second easing, towards the already delayed position; it goes on to the last known position
    // even when the target is gone.
    const float u = std::clamp(Time::Delta() * smoothSpeed, 0.0f, 1.0f);
    entity->SetPosition(Lerp(entity->Position(), targetPosition, u));
}

REGISTER_CLASS(TripleEffectController);
REGISTER_CLASS(SmoothDelayedFollow);

}  // namespace game
