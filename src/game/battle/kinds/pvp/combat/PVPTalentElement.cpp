/*
 * Holds a combatant's talent values and applies them in battle. The base sets every value to 0 and
 * listens for deaths and hurts; the player's version then fills the values from the talent system,
 * and the AI's from its opponent data and the talent tables. Since every talent has a value from
 * the start, the combat code reads them without asking whether a talent is owned, and 0 means no
 * effect.
 */
#include "game/battle/kinds/pvp/combat/PVPTalentElement.h"

#include "game/battle/kinds/pvp/combat/CombatModifiers.h"
#include "game/battle/kinds/pvp/combat/PVPShieldElement.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/events/Events.h"
#include "game/data/enums/CombatEnums.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPOpponentTables.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/TalentTables.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/skills/talents/PVPTalentSystem.h"

namespace game {

PVPTalentElement::PVPTalentElement(const Ref<IRole>& role) : ElementBase(role) {}

void PVPTalentElement::Construct() {
    for (const TalentType type : EnumValues<TalentType>()) Set(type, 0);
    Events::Event_PVP_OnRoleDie.Register({this, &PVPTalentElement::OnRoleDie});
    Events::Event_PVP_OnAfterRoleHurt.Register({this, &PVPTalentElement::OnHurtRole});
}

// Both handlers must be unregistered with the same object and method that `Construct` registered.
void PVPTalentElement::Dispose() {
    Events::Event_PVP_OnRoleDie.Unregister({this, &PVPTalentElement::OnRoleDie});
    Events::Event_PVP_OnAfterRoleHurt.Unregister({this, &PVPTalentElement::OnHurtRole});
}

float PVPTalentElement::GetChangedPowerPercent(const RoleHit& hit) const {
    // The element answers only for hits its owner deals; any other hit gets a bonus of 0.
    if (!hit.attacker || hit.attacker != owner.Lock()) return 0;
    float value = hit.hitMaterial == HitMaterial::Head
                      ? GetTalentValue(TalentType::HeadShotPower) + GetTalentValue(TalentType::Passive_Attack)
                      : GetTalentValue(TalentType::HitBodyPower);
    const float trace = GetTalentValue(TalentType::Passive_Trace);
    // Bonuses are summed, not multiplied: a head shot with 0.1 for `HeadShotPower`, 0.2 for
    // `Passive_Attack` and 0.05 for a marked target gives 0.35.
    if (trace > 0 && combat::IsMarkedBy(hit.attacker, hit.sufferer)) value += trace;
    const float wuZang = GetTalentValue(TalentType::Passive_WuZang);
    if (wuZang > 0 && combat::Holds(hit.sufferer, SpecialStateID::BloodAnger)) value += wuZang;
    return value;
}

/// Every death in the match is a chance to refill the shield.
void PVPTalentElement::OnRoleDie() {
    const float share = GetTalentValue(TalentType::Passive_Shield);
    const Ref<IRole> me = owner.Lock();
    // The same number is the chance and the size of the refill. At 0.2 a roll below 0.2 passes,
    // and a maximum of 50 then gains 10 points.
    if (share <= 0 || !me || Random::Value() >= share) return;
    const auto shield = me->GetElement<PVPShieldElement>();
    if (!shield) return;
    shield->ChangeValue(TruncateToInt(share * static_cast<float>(shield->ShieldMax())));
    combat::RefreshHp(me);
}

void PVPTalentElement::OnHurtRole(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial,
                                  const Ref<IArrow>& arrow) {
    const Ref<IRole> me = owner.Lock();
    // Poison ticks are left out, or two combatants with this talent could keep poisoning each
    // other through the ticks alone.
    if (!me || sufferer != me || !attacker || attacker->isDead || combat::IsPoisonTick(arrow)) return;
    // The owner is the source and the attacker the victim, so the poison goes back to whoever
    // struck. A value of 0 never passes the roll.
    if (Random::Value() < GetTalentValue(TalentType::Passive_Poison)) combat::Poison(me, attacker);
}

void PVPPlayerTalentElement::Construct() {
    // The base must run first, since it zeroes the values that are filled below and registers the
    // handlers.
    PVPTalentElement::Construct();
    PVPTalentSystem& talents = PVPTalentSystem::Instance();
    if (const Ref<PVPTalentRoleInfo> worn = talents.CurrentPVPTalentRoleInfo()) {
        for (const TalentType type : EnumValues<TalentType>()) Set(type, worn->GetTalentValue(type));
        talentLevel = worn->Level();
    }
    using enum TalentType;
    // A talent for all suits counts for whichever is worn, its own suit's included.
    for (const TalentType all : {AllAttackDamage, AllDefensePercent, AllHeadShotPower, AllHitBodyPower, AllHpPercent}) {
        // The copy above also took the worn suit's share of these. They are cleared here because
        // the loop below adds every suit's share to the plain talent instead, so none counts
        // twice. A worn `HitBodyPower` of 0.1 with `AllHitBodyPower` of 0.05, plus 0.02 from
        // another suit, makes 0.17.
        Set(all, 0);
    }
    for (const Ref<PVPTalentRoleInfo>& role : talents.pvpTalentRoleDic.Values()) {
        Add(HitBodyPower, role->GetTalentValue(AllHitBodyPower));
        Add(HeadShotPower, role->GetTalentValue(AllHeadShotPower));
        Add(HpPercent, role->GetTalentValue(AllHpPercent));
        Add(AttackDamage, role->GetTalentValue(AllAttackDamage));
        Add(DefensePercent, role->GetTalentValue(AllDefensePercent));
    }
}

void PVPAITalentElement::Construct() {
    PVPTalentElement::Construct();
    const auto stats = owner ? owner->battleRoleInfo.As<PVPAIBattleRoleInfo>() : nullptr;
    const Ref<AITalentData> data = stats ? stats->aiTalentData : nullptr;
    // Without opponent data the talents all stay at the 0 set by the base.
    if (!data) return;
    using enum TalentType;
    Set(HitBodyPower, data->HitBodyPower);
    Set(HeadShotPower, data->HeadShotPower);
    Set(HpPercent, data->hpPercent);
    Set(AttackDamage, data->AttackDamage);
    Set(DefensePercent, data->DefensePercent);
    Set(BulletCount, static_cast<float>(data->BulletCount));
    Set(SkillSpeed, data->SkillSpeed);
    talentLevel = data->level;
    if (!data->Passive) return;

    // The passive is found in steps: the role's row gives a talent group, a row of that group
    // gives the talent's name and value, and the name is parsed into a `TalentType`. A miss at any
    // step leaves the AI with its plain talents only.
    const int rote = stats->rote;
    const auto role = Table<PVPRoleData>().Where([rote](const PVPRoleData& row) { return row.ID == rote; });
    if (!role) return;
    const int group = role->talentSkill;
    const auto step =
        Table<PVPTalentUpData>().Where([group](const PVPTalentUpData& row) { return row.TalentUpGroupID == group; });
    const auto type = step ? TryParseEnum<TalentType>(step->element) : std::nullopt;
    if (type) Set(*type, step->attribute);
}

}  // namespace game
