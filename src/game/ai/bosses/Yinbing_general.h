#pragma once

#include "engine/scene/Forward.h"
#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// The ghost soldiers' general, on a horse whose hoofbeats follow him. His armour turns arrows away unless they pierce
/// it; after every wound he vanishes in smoke and comes back beside where he came in. His boss bar is his own.
class Yinbing_general : public AnimalAttacker {
public:
    static constexpr float kVanish = 1;
    static constexpr float kAway = 2;
    static constexpr float kBeside = 5;

    Vec3 spawnPos{0};
    Weak<ParticleSystem> particle;
    RoutineHandle returnRoutine;
    /// Set once the HUD's boss bar shows him.
    bool bossHP = false;

    using AnimalAttacker::AnimalAttacker;

    bool IsMove() const { return isMove; }
    /// Also starts or stops his hoofbeats.
    void SetIsMove(bool moving);

    BehaviorName GetAttackBehaviorName() const override { return BehaviorName::Model_Special_Melee_Attack; }
    void OnBeforeDie() override;
    void Dispose() override;
    std::optional<std::string> GetHurtAnim(HitMaterial part) override { return "Yinbing_general_hit"; }
    float PlayDieAnim(HitMaterial part) override;
    void PlayBloodEffect(Vec3 point) override {}
    void UnFreeze() override;

    Routine InitUIBar();
    void PlayAudio(bool play);
    Routine ReturnSpawn();
    void PlayDieEff();

protected:
    void Construct() override;
    void GuardAgainst(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;

private:
    void OnViewLoaded();

    bool isMove = false;
    /// Every return under way: two wounds close together each send him back.
    List<RoutineHandle> returns;
};

}  // namespace game
