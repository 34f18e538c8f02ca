#pragma once

#include "game/core/Singleton.h"
#include "game/core/pools/EffectName.h"
#include "game/core/pools/ObjectPool.h"

namespace game {

class EffectPlay;

/// The root component of an effect's prefab.
class EffectAbstract : public Component, public IPoolObject {
public:
    EffectName name{};
    /// The game time at which it was handed out.
    double startTime = 0;

    Ref<Entity> gameObject() const override { return entity; }

    virtual bool IsComplete() const = 0;
    /// False for one that is never complete and has nothing to simulate, which plays until it is recovered or hidden:
    /// its play then waits without asking it every frame.
    virtual bool EndsByItself() const { return true; }
    /// False for one whose `Simulate` does nothing: its play then only asks once a frame whether it is complete,
    /// without stepping the play's routine.
    virtual bool Simulates() const { return true; }
    /// What it rings when it may have completed, given while it cannot complete otherwise; else null. Its play then
    /// sleeps on that rather than asking whether it is complete every frame.
    virtual Wake* CompletionWake() const { return nullptr; }
    /// Ends with `New<EffectPlay>(this)`.
    virtual Ref<EffectPlay> Play() = 0;
    virtual void Restart() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    /// `time` is the seconds since the current loop began.
    virtual void Simulate(float time) = 0;
};

/// Runs the loops of one playing effect, from the end of this frame until they are done or the effect is hidden.
class EffectPlay : public Object {
public:
    const Ref<EffectAbstract> effect;
    bool ignoreTimeScale = false;
    int remainLoops = 1;
    /// Whether the effect goes back to its pool after the last loop. Otherwise it stays until it is recovered.
    bool isDispear = false;

    explicit EffectPlay(Ref<EffectAbstract> effect) : effect(std::move(effect)) {}

    Ref<EffectPlay> OnComplete(const Completion<>& action);
    Ref<EffectPlay> SetUpdate(bool ignoresTimeScale);
    Ref<EffectPlay> SetLoops(int loops);
    void SetDispear(bool value) { isDispear = value; }

private:
    void Construct() override;
    Routine Run();

    Chain<> onComplete;
};

/// Plays effects from one pool per name. A name without a prefab is reported, and plays as nothing.
class EffectController : public Singleton<EffectController> {
public:
    Ref<EffectPlay> Play(EffectName name, const Ref<Entity>& parent);
    Ref<EffectPlay> Play(EffectName name, const Ref<Entity>& parent, Vec3 size);
    void PreLoad(EffectName name, const Ref<Entity>& parent);
    void Pause(const Ref<EffectAbstract>& effect) { effect->Pause(); }
    void Stop(const Ref<EffectAbstract>& effect) { effect->Stop(); }
    /// Hides and stops the effect, and takes it back.
    void Recover(const Ref<EffectAbstract>& effect);

    /// These two forget clones without destroying them.
    void ClearEffectPool();
    void ClearEffect(const Ref<EffectAbstract>& eff);

private:
    ObjectPool<EffectAbstract>& PoolOf(EffectName name);
    Ref<EffectAbstract> Take(EffectName name, const Ref<Entity>& parent);

    std::unordered_map<EffectName, ObjectPool<EffectAbstract>> effectPool;
};

}  // namespace game
