/*
 * Keeps a combatant's shield as whole points between 0 and a maximum that its sources raise. Gains
 * and losses all go through `ChangeValue`, which clamps and tells the listener, while `Clear`
 * resets only the maximum and the list of sources. The death event drives both the owner's reset
 * and the refill for a kill.
 */
#include "game/battle/kinds/pvp/combat/PVPShieldElement.h"

#include "game/battle/kinds/pvp/combat/CombatModifiers.h"
#include "game/battle/kinds/pvp/combat/PVPTalentElement.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/events/Events.h"

namespace game {
namespace {

/// The role whose kills refill its shield by its talent.
constexpr int kProtectorRole = 10;

}  // namespace

PVPShieldElement::PVPShieldElement(const Ref<IRole>& role) : ElementBase(role) {}

void PVPShieldElement::Construct() { Events::Event_PVP_OnRoleDie.Register({this, &PVPShieldElement::OnRoleDie}); }

void PVPShieldElement::ChangeValue(float change) {
    const int before = shieldValue;
    // The fraction is dropped toward 0 before clamping: -7.8 on a shield of 5 becomes -7 and ends
    // at 0, and -0.9 changes nothing. The listener is called even then.
    shieldValue = Clamp(shieldValue + TruncateToInt(change), 0, shieldMax);
    if (onValueChanged) onValueChanged(static_cast<float>(before), static_cast<float>(shieldValue));
}

void PVPShieldElement::ChangeMaxValue(float value, ShieldMaxType type) {
    const int points = TruncateToInt(value);
    if (!ownMax.Contains(type)) {
        shieldMax += points;
        ownMax.Add(type);
    }
    // A repeated source only refills. A first 30.7 gives 30 of 30; at 20 of 30 the same source
    // again stops at 30.
    ChangeValue(static_cast<float>(points));
}

void PVPShieldElement::Clear() {
    ownMax.Clear();
    shieldMax = 0;
}

float PVPShieldElement::Absorb(float damage) {
    if (damage <= 0) return damage;
    // Damage is rounded up to whole points, so 2.5 against a shield of 10 costs 3 and leaves 7.
    const int points = static_cast<int>(std::ceil(damage));
    if (points < shieldValue) {
        ChangeValue(static_cast<float>(-points));
        return 0;
    }
    const int spent = shieldValue;
    ChangeValue(static_cast<float>(-spent));
    return damage - static_cast<float>(spent);
}

void PVPShieldElement::Dispose() { Events::Event_PVP_OnRoleDie.Unregister({this, &PVPShieldElement::OnRoleDie}); }

void PVPShieldElement::OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>& killer, HitMaterial, const Ref<IArrow>&) {
    const Ref<IRole> me = owner.Lock();
    if (!me) return;
    // This comes before the killer test because the owner's death must reset the shield whoever
    // caused it.
    if (dead == me) Clear();
    if (killer != me || me->isDead) return;
    const auto stats = PVPBattleRoleInfo::Of(me);
    const auto talents = me->GetElement<PVPTalentElement>();
    const float refill = talents ? talents->GetTalentValue(TalentType::Passive_Shield) : 0;
    if (!stats || stats->rote != kProtectorRole || refill <= 0) return;
    // A refill of 0.25 on a maximum of 30 is 7.5, which adds 7 points.
    ChangeValue(std::trunc(refill * static_cast<float>(shieldMax)));
    combat::RefreshHp(me);
}

}  // namespace game
