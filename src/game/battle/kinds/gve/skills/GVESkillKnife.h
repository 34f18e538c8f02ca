#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Forward.h"
#include "game/battle/kinds/gve/skills/GVESkillElementBase.h"

namespace game {

/// Puts the bow away for a katana and a fixed number of slashes; each slash throws a spinning blade that bursts on the
/// first monster, wall or ground it touches. The player slashes with the fire button, a defender through its knife
/// tree.
class GVESkillElement_Knife : public GVESkillElementBase {
public:
    static constexpr const char* kBlade = "OtherPrefab/KnifeAttack";
    static constexpr float kBladeSpeed = 50;
    static constexpr float kSlashTilt = 45;
    /// A press within this time slashes from the other side.
    static constexpr float kComboSeconds = 2;

    int attackCount = 3;
    float damage = 3;
    float range = 15;
    int attackIndex = 0;
    RoutineHandle slashRoutine;
    bool attackRight = true;
    bool canAttack = true;
    /// The controller of the player's arms, given back when the knife mode closes.
    Ref<AnimatorController> usingAnimator;

    using GVESkillElementBase::GVESkillElementBase;
    void Construct() override;
    void Dispose() override;
    void PlayerUseSkill() override;
    void NPCUseSkill() override;
    /// The player's slash; nothing while one is being thrown or none is left.
    void PlayerAttack();
    /// One slash of a defender's knife tree.
    void AIAttack() override;

    /// The player's knife, while the knife buff is on; empty otherwise.
    static Ref<GVESkillElement_Knife> OfPlayer();

private:
    void TellCount() const;
    /// Sets one of the arms' triggers, with the katana's controller on.
    void SetArmsTrigger(std::string_view trigger, bool on = true) const;
    void ShowPlayerKnife(bool shown) const;
    Ref<Entity> ThrowBlade(Vec3 from, Quat facing, const Ref<IRole>& attacker) const;
    static Routine PlayerOpen(Ref<GVESkillElement_Knife> self);
    static Routine PlayerSlash(Ref<GVESkillElement_Knife> self);
    static Routine PlayerClose(Ref<GVESkillElement_Knife> self);
    static Routine DefenderOpen(Ref<GVESkillElement_Knife> self);
    static Routine DefenderSlash(Ref<GVESkillElement_Knife> self);
    static Routine Release(Ref<Entity> blade);
};

/// A thrown blade: it bursts once, on a defence monster, a wall or the ground, and hurts every monster near the burst;
/// untouched, it is gone after a few seconds.
class KnifeAttackItem : public Component, public ITriggerListener {
public:
    static constexpr float kLifeSeconds = 5;
    static constexpr float kEffectScale = 0.5f;

    Weak<Entity> hitObjAsset;
    Weak<IRole> attacker;
    float range = 15;
    float damage = 15;
    RoutineHandle disposable;
    bool isAttacked = false;

    void Describe(Fields& fields) override { FIELDS(hitObjAsset); }
    void Init(const Ref<IRole>& attacker, float range, float damage);

protected:
    void OnTriggerEnter(const Ref<Collider>& other) override;

private:
    void Burst(Vec3 at);
};

}  // namespace game
