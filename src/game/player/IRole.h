#pragma once

#include "game/battle/hit/HitPipeline.h"

namespace game {

class IArrow;
class IRole;
enum class HitMaterial : int;

/// Whatever can be aimed at and killed: the player's role, or an enemy.
class IBiology {
public:
    float hp = 0;
    bool isDead = false;
    bool destroyed = false;

    virtual ~IBiology() = default;

    /// A positive value is damage, a negative one heals.
    virtual void ChangeHp(float value) = 0;
    /// The entity that stands for it in the scene; empty while there is none.
    virtual Ref<Entity> view() const = 0;
};

/// The points of a combatant that sight tests and cameras aim at.
class IRoleView {
public:
    virtual ~IRoleView() = default;

    virtual Ref<Entity> GetHeadPoint() const = 0;
    virtual Ref<Entity> GetChestPoint() const = 0;
};

/// A part attached to a combatant, such as its buffs.
class IElement {
public:
    Weak<IRole> owner;

    virtual ~IElement() = default;
    virtual void Dispose() = 0;
};

/// A combatant's battle properties.
class IBattleRoleInfo {
public:
    virtual ~IBattleRoleInfo() = default;
    virtual float GetMaxHp() const = 0;
};

/// A combatant's weapon figures, which its weapon reads, and the price of a hit.
class IBattlePropertyGeter {
public:
    virtual ~IBattlePropertyGeter() = default;
    virtual float GetDamage() const = 0;
    virtual float GetRange() const = 0;
    virtual float GetStability() const = 0;
    /// In seconds, as are the full draw and the shot interval.
    virtual float GetReloadTime() const = 0;
    virtual float GetFullBowTime() const = 0;
    virtual float GetArrowSpeed() const = 0;
    virtual int GetMaxArrow() const = 0;
    virtual float GetShotInterval() const = 0;
    /// What one hit of `attacker`'s with `arrow` on `hitMaterial` costs this combatant: the victim's side always
    /// prices, asking the striker's figures where its rules need them, and prices a hit that lands, so a chance of a
    /// critical hit is rolled and kept now. A hit in the pipeline is priced by the same rules in the victim's `Defence`
    /// stage, which rolls nothing, and rolls as it lands (`Hit::Land`).
    virtual float GetHurtDamage(const Ref<IRole>& attacker, const Ref<IArrow>& arrow, HitMaterial hitMaterial) = 0;
};

/// The figures of a combatant that carries no weapon, as the defence's monsters and its crystal: all of them nothing.
class WeaponlessPropertyGeter : public IBattlePropertyGeter {
public:
    float GetDamage() const override { return 0; }
    float GetRange() const override { return 0; }
    float GetStability() const override { return 0; }
    float GetReloadTime() const override { return 0; }
    float GetFullBowTime() const override { return 0; }
    float GetArrowSpeed() const override { return 0; }
    int GetMaxArrow() const override { return 0; }
    float GetShotInterval() const override { return 0; }
    float GetHurtDamage(const Ref<IRole>&, const Ref<IArrow>&, HitMaterial) override { return 0; }
};

/// A combatant: what the player's role and every enemy have in common.
class IRole : public IBiology {
public:
    /// In the order they were added.
    List<Ref<IElement>> elements;
    /// What decides a hit on it; its kind, its role function and whatever it wears join it. Every blow on a combatant
    /// passes it (`HitPipeline::Resolve`, with `Hit::Dealt` for an arrow or a record of the arena's and the defence's).
    HitPipeline hitPipeline;
    Ref<IBattleRoleInfo> battleRoleInfo;

    template <class T>
    Ref<T> GetElement() const {
        return elements.Find([](const Ref<IElement>& element) { return element.Is<T>(); }).template As<T>();
    }

    /// Begins a new life.
    virtual void InitBirthProperty() = 0;
    virtual Ref<IRoleView> roleView() = 0;
    virtual void AddHp(int value) = 0;
    virtual void Dispose() = 0;
};

}  // namespace game
