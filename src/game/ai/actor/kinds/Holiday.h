#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

class BattleAICtrl;

/// The views of one model that snowmen hand on to one another: a dead one's view is parked, and the next takes it.
class AIModelPool : public Object {
public:
    AIModelPool(Ref<AITransform> model, const Ref<Entity>& parent);

    /// A parked view, shown again, or a new one, under `parent`.
    Ref<AITransform> GetObject(const Ref<Entity>& parent);
    /// Parks the view under the pool's parent, hidden.
    void ReturnObject(const Ref<AITransform>& view);

private:
    Ref<AITransform> model;
    Weak<Entity> parent;
    List<Weak<AITransform>> idle;
};

/// The Christmas tree that walks: between its tree's actions it sways in an idle of its own.
class ShengDanShu : public Bloodless<AnimalAttacker> {
public:
    /// Seconds of each idle, from the spawn record's tree parameter.
    float waitTime = 0;

    using Bloodless::Bloodless;

    void OnBeforeDie() override;
    void Dispose() override;

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    float PlayDieAnim(HitMaterial part) override;

private:
    Routine PlayIdle();

    RoutineHandle idleRoutine;
};

/// A snowman, whose model comes from the battle's pool. When it dies it sinks into the ground, gives the player back
/// the arrows stuck in it and leaves the battle.
class Snowman : public Bloodless<AnimalAttacker> {
public:
    engine::Tween tween;
    Weak<BattleAICtrl> aiController;

    using Bloodless::Bloodless;

    void UnloadView() override;
    void Dispose() override;
    /// Makes a reused model's hit parts count for this snowman.
    void OnRest();

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    float PlayDieAnim(HitMaterial part) override;

private:
    void Sunk();
};

}  // namespace game
