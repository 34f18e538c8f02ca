#pragma once

#include "game/player/elements/ElementBase.h"
#include "game/player/stats/PropertyQueries.h"

namespace game {

class EquipmentInfo;

/// One bonus that a combatant brings into battle: a seal, a passive skill or a magicka. Each kind registers its class
/// name, and implements some of the interfaces of PropertyQueries.h.
class PropertyModifier : public Object {
public:
    Weak<IRole> owner;
    /// The record that named it: a `SealInfo`, an `EquipmentSkillInfo` or a `PlayerMagicka`.
    Ref<Object> source;

    /// Runs when the two fields have been set.
    virtual void Init() {}
    virtual void Dispose() {}
};

/// Holds modifiers, and adds up their answers: `seals->Sum(&IChangedHurtValue::GetChangedHurtValue, hit)`.
class PropertyElement : public ElementBase {
public:
    List<Ref<PropertyModifier>> items;

    using ElementBase::ElementBase;

    template <class Query, class... Hit>
    float Sum(float (Query::*query)(const Hit&...) const, const Hit&... hit) const {
        float sum = 0;
        for (const Ref<PropertyModifier>& item : items) {
            if (const Ref<Query> answering = item.As<Query>()) sum += (*answering.*query)(hit...);
        }
        return sum;
    }

    /// Makes a modifier of that class; an unknown one is reported and left out.
    void Add(std::string_view className, const Ref<Object>& source);
    void Dispose() override;
};

/// The next two fill themselves from the owner's `PVPBattleRoleInfo`.
class PassiveSkillElement : public PropertyElement {
public:
    using PropertyElement::PropertyElement;

private:
    void Construct() override;
};

class SealElement : public PropertyElement {
public:
    using PropertyElement::PropertyElement;

private:
    void Construct() override;
};

/// The magicka that a defence fighter wears, from its defence values, as modifiers.
class MagickaElement : public PropertyElement {
public:
    using PropertyElement::PropertyElement;

private:
    void Construct() override;
};

/// Adds up the stats of the owner's equipment.
class EquipmentElement : public ElementBase {
public:
    using ElementBase::ElementBase;

    float GetDefense() const;
    float GetDamage() const;
    float GetMaxHp() const;
    /// Neck, elbow and knee pieces do not count.
    int GetLevel() const;

private:
    List<Ref<EquipmentInfo>> Pieces() const;
    float Sum(int (EquipmentInfo::*stat)() const) const;
};

/// Puts its owner on a spawn point of a PVP match.
class BirthElement : public ElementBase {
public:
    using ElementBase::ElementBase;

    /// Places the owner's view on the point that the match's spawner chooses: a first spawn or a rebirth, and a
    /// teleport into the busiest group. Outside a match nothing moves.
    void BirthAtFirst();
    void Teleporting();
    void Rebirth();
};

}  // namespace game
