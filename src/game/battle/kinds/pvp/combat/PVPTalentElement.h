#pragma once

#include "game/data/enums/TalentEnums.h"
#include "game/player/elements/ElementBase.h"
#include "game/player/stats/PropertyQueries.h"

namespace game {

/// A PVP combatant's talents: one number per type, filled once as the combatant is set up for the match, which the
/// stats and the skills read. It also refills its owner's shield, and poisons its owner's attackers, by chance.
class PVPTalentElement : public ElementBase, public IChangedPowerPercent {
public:
    OrderedMap<TalentType, float> talentTypeValue;
    /// What the revenge card shows of a killer.
    int talentLevel = 0;

    explicit PVPTalentElement(const Ref<IRole>& role = {});

    float GetTalentValue(TalentType type) const { return talentTypeValue.GetOr(type, 0.0f); }
    /// The extra power of the owner's hit: by the part struck, on a role its eagle marked, on one in blood anger.
    float GetChangedPowerPercent(const RoleHit& hit) const override;
    bool IsHadTeleportingTalent() const { return GetTalentValue(TalentType::Passive_Teleporting) > 0; }
    void Dispose() override;

protected:
    /// Every type at 0, and the match heard.
    void Construct() override;
    void Set(TalentType type, float value) { talentTypeValue.Set(type, value); }
    void Add(TalentType type, float value) { Set(type, GetTalentValue(type) + value); }

private:
    void OnRoleDie();
    void OnHurtRole(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>& arrow);
};

/// The player's, from the talents of the suit worn, with every suit's talents for all suits.
class PVPPlayerTalentElement : public PVPTalentElement {
public:
    using PVPTalentElement::PVPTalentElement;

private:
    void Construct() override;
};

/// A bot's, from its talent row and its role's passive talent.
class PVPAITalentElement : public PVPTalentElement {
public:
    using PVPTalentElement::PVPTalentElement;

private:
    void Construct() override;
};

}  // namespace game
