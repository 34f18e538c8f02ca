#include "game/core/pools/EffectController.h"

#include "engine/scene/Assets.h"

namespace game {
namespace {

/// Stands in for an effect without a prefab, so that its callers still get something to place and recover.
class BlankEffect final : public EffectAbstract {
public:
    bool IsComplete() const override { return true; }
    Ref<EffectPlay> Play() override { return New<EffectPlay>(this); }
    void Restart() override {}
    void Pause() override {}
    void Stop() override {}
    void Simulate(float time) override {}
    bool Simulates() const override { return false; }
};

REGISTER_CLASS(BlankEffect);

Ref<EffectAbstract> LoadTemplate(EffectName name) {
    if (const auto prefab = Assets::Load<EffectAbstract>(Format("Effect/{0}", name))) return prefab;
    return New<Entity>()->AddComponent<BlankEffect>();
}

Wake* CompletionWakeOf(const EffectAbstract& effect) { return effect.CompletionWake(); }

}  // namespace

void EffectPlay::Construct() { effect->StartRoutine(Run()); }

Ref<EffectPlay> EffectPlay::OnComplete(const Completion<>& action) {
    onComplete += action;
    return this;
}

Ref<EffectPlay> EffectPlay::SetUpdate(bool ignoresTimeScale) {
    ignoreTimeScale = ignoresTimeScale;
    return this;
}

Ref<EffectPlay> EffectPlay::SetLoops(int loops) {
    remainLoops = loops;
    return this;
}

// One routine for all the loops rather than one per loop: a volley starts hundreds of plays at once.
Routine EffectPlay::Run() {
    // The caller sets the loops and callbacks after construction.
    co_await EndOfFrame();
    for (; remainLoops > 0; --remainLoops) {
        effect->Restart();
        // Hiding the effect stops this routine.
        if (!effect->EndsByItself()) co_await Seconds(kInfinity);
        if (!effect->Simulates()) {
            // Asked at the same place in each frame's walk of the routines as a step would ask it, from the next frame;
            // while a system of the effect plays on the play sleeps on it, as nothing else can complete the effect.
            co_await NextFrame();
            co_await UntilRung<&CompletionWakeOf>([effect = effect.Get()] { return effect->IsComplete(); }, *effect);
            continue;
        }
        float time = 0;
        do {
            time += ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
            effect->Simulate(time);
            co_await NextFrame();
        } while (!effect->IsComplete());
    }
    std::exchange(onComplete, {})();
    if (isDispear) EffectController::Instance().Recover(effect);
}

Ref<EffectPlay> EffectController::Play(EffectName name, const Ref<Entity>& parent) {
    const Ref<EffectAbstract> effect = Take(name, parent);
    effect->entity->SetActive(true);
    effect->startTime = Time::Now();
    return effect->Play();
}

Ref<EffectPlay> EffectController::Play(EffectName name, const Ref<Entity>& parent, Vec3 size) {
    const Ref<EffectAbstract> effect = Take(name, parent);
    effect->entity->SetLocalScale(size);
    effect->entity->SetActive(true);
    return effect->Play();
}

void EffectController::PreLoad(EffectName name, const Ref<Entity>& parent) { PoolOf(name).PreLoad(parent, false); }

void EffectController::Recover(const Ref<EffectAbstract>& effect) {
    if (!effect) return;
    effect->entity->SetActive(false);
    effect->Stop();
    if (const auto pool = effectPool.find(effect->name); pool != effectPool.end()) pool->second.ReturnObject(effect);
}

void EffectController::ClearEffectPool() {
    for (auto& [name, pool] : effectPool) pool.ClearObject(false);
}

void EffectController::ClearEffect(const Ref<EffectAbstract>& eff) {
    if (const auto pool = effectPool.find(eff->name); pool != effectPool.end()) pool->second.RemoveObject(eff);
}

ObjectPool<EffectAbstract>& EffectController::PoolOf(EffectName name) {
    if (const auto pool = effectPool.find(name); pool != effectPool.end()) return pool->second;
    return effectPool.emplace(name, LoadTemplate(name)).first->second;
}

Ref<EffectAbstract> EffectController::Take(EffectName name, const Ref<Entity>& parent) {
    const Ref<EffectAbstract> effect = PoolOf(name).GetObject(parent);
    effect->name = name;
    return effect;
}

}  // namespace game
