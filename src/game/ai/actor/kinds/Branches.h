#pragma once

#include "game/ai/actor/AIBase.h"

namespace game {

class AIWeapon;

/// An enemy that fights with a weapon.
class IAttacker {
public:
    /// Empty until it has loaded, and for good when the spawn record names none. Set through `SetEnemyWeapon`.
    Weak<AIWeapon> EnemyWeapon;
    float damage = 0;
    Weak<Entity> weaponHead;

    virtual ~IAttacker() = default;

    virtual void Attack() {}
    virtual void LoadWeapon() {}
    virtual void ThrowWeapon(Vec3 dir) {}

    /// Also hands an actor the copy that `AIBase::Weapon` reads.
    void SetEnemyWeapon(const Ref<AIWeapon>& weapon);

protected:
    /// Never calls back for an unarmed record.
    static void RequestWeapon(const AIInfo& info, const Completion<Ref<AIWeapon>>& onLoaded);
};

/// An actor with a skill of its own, which its trees set off.
class ISkill {
public:
    virtual ~ISkill() = default;
    virtual void UseSkill() = 0;
};

ENUM(AIGender, Male, Female);

class HumanBase : public AIBase {
public:
    AIGender Gender = AIGender::Male;

    using AIBase::AIBase;
};

/// A human with a weapon, which is mounted once the view exists.
class HumanAttacker : public HumanBase, public IAttacker {
public:
    Weak<AIWeapon> EnemyWeapon2;

    using HumanBase::HumanBase;

    void LoadWeapon() override;
    Ref<FightingController> CreateFightingController() override;

protected:
    void Construct() override;
    /// Runs once, when the view has loaded.
    virtual void WaitView();
    virtual void OnLoadWeaponComplete(const Ref<AIWeapon>& model);

private:
    void StringBow();
};

/// An armoured human: only head shots hurt it, unless the player's arrows pierce armour.
class ImmuneBase : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

    bool PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) override;
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;
    void PlayBloodEffect(Vec3 point) override {}

protected:
    /// Only the part counts: an arrow's bonuses do not reach under the armour.
    void PriceByPart(Hit& hit) override;
    /// The armour turns every hit but a head shot away, unless the talent pierces it.
    void GuardAgainst(Hit& hit) override;
};

class AnimalBase : public AIBase {
public:
    using AIBase::AIBase;
};

class AnimalAttacker : public AnimalBase, public IAttacker {
public:
    using AnimalBase::AnimalBase;

    Ref<FightingController> CreateFightingController() override;
};

}  // namespace game
