#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

class Timer;

/// A gargoyle perched still until the player or one of the camps it hunts comes near, or an arrow strikes it; then it
/// takes off and, three seconds after waking, fights hand to hand. Only head shots hurt it, unless arrows pierce
/// armour; it crumbles away at death.
class Gargoyle : public AnimalAttacker {
public:
    static constexpr float kTakeOff = 1;
    static constexpr float kFight = 3;

    bool active = false;
    float exploreRadius = 0;
    RoutineHandle observable;
    Ref<Timer> activeObservable;
    float warningDistance = 0;
    Tween tweener;
    Ref<Timer> attackObservable;

    using AnimalAttacker::AnimalAttacker;

    BehaviorName GetAttackBehaviorName() const override { return BehaviorName::Model_Special_Melee_Attack; }
    void OnBeforeDie() override;
    void Dispose() override;
    std::optional<std::string> GetHurtAnim(HitMaterial part) override { return ""; }
    float PlayDieAnim(HitMaterial part) override;
    bool IgnorePuppetDead() const override { return true; }
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;
    void PlayBloodEffect(Vec3 point) override {}

    bool IsBeActivated() const;
    void Active();
    void Dissolve(float endValue, float duration, float delay);

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    /// One for a head shot, or for any shot that pierces armour; nothing else.
    void PriceByPart(Hit& hit) override;
    void GuardAgainst(Hit& hit) override;

private:
    Routine Watch();
    void StopWatching();
};

}  // namespace game
