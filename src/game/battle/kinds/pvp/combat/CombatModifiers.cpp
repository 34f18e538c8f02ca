/*
 * Gives seals, passive skills and talents their common ground in a PVP match: number lookups that
 * fall back to 0, a clock-based countdown, the list of combatants, and free functions that test or
 * change a role. State lives elsewhere, in the role's elements and its `PVPBattleRoleInfo`, and
 * only `Combatants::joined` is shared here. Most functions accept an empty role and answer false
 * or do nothing, so callers can pass an attacker that is already gone.
 */
#include "game/battle/kinds/pvp/combat/CombatModifiers.h"

#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/battle/kinds/pvp/skills/PVPSkillElementBase.h"
#include "game/battle/kinds/pvp/skills/PVPSkills.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/Constant.h"
#include "game/player/Role.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/pvp/seals/SealInfo.h"

namespace game {
namespace {

// Only the upper end is tested, so `index` must be 0 or more.
float At(const List<float>& values, int index) { return index < values.Count() ? values[index] : 0; }

/// The numbers of the poison's tuning, in this order.
enum PoisonTuning { kShareOfVictimsHp, kShareOfSourcesDamage, kSeconds };

}  // namespace

Ref<SealInfo> SealBase::sealInfo() const { return source.As<SealInfo>(); }

float SealBase::Value(int index) const {
    const Ref<SealInfo> info = sealInfo();
    return info ? At(info->attrributes, index) : 0;
}

float SealBase::Last() const {
    const Ref<SealInfo> info = sealInfo();
    return info && !info->attrributes.IsEmpty() ? info->attrributes.Last() : 0;
}

Ref<EquipmentSkillInfo> PassiveSkillBase::skillInfo() const { return source.As<EquipmentSkillInfo>(); }

float PassiveSkillBase::Value(int index) const {
    const Ref<EquipmentSkillInfo> info = skillInfo();
    return info ? At(info->attributes, index) : 0;
}

// A new start replaces the end time rather than adding to it: 5 seconds started with 3 still left
// gives 5, not 8.
void Countdown::Start(float seconds) { end = Time::Now() + seconds; }

float Countdown::Remaining() const { return Max(0.0f, static_cast<float>(end - Time::Now())); }

namespace combat {

void Combatants::Join(const Ref<IRole>& role) {
    // `All()` drops expired entries, so the duplicate test compares against live roles only.
    if (role && !All().Contains(role)) joined.Add(role);
}

void Combatants::Leave(const Ref<IRole>& role) {
    // Entries whose role is gone are swept out along with the one that leaves.
    joined.RemoveIf([&role](const Weak<IRole>& each) { return !each || each.Lock() == role; });
}

// The list is a fresh copy of strong references, so the roles in it stay alive and a caller can
// let some leave while looping over it.
List<Ref<IRole>> Combatants::All() {
    List<Ref<IRole>> roles;
    for (const Weak<IRole>& role : joined) {
        if (role) roles.Add(role.Lock());
    }
    return roles;
}

bool IsCampA(const Ref<IRole>& role) {
    const auto stats = role ? PVPBattleRoleInfo::Of(role) : nullptr;
    return stats && stats->pvpCamp == PVPBattleRoleInfo::PVPCamp::A;
}

bool IsEnemy(const Ref<IRole>& of, const Ref<IRole>& role) {
    if (!of || !role || of == role) return false;
    const auto mine = PVPBattleRoleInfo::Of(of);
    const auto theirs = PVPBattleRoleInfo::Of(role);
    // A role without PVP stats has no camp to compare, so it counts as an enemy.
    if (!mine || !theirs) return true;
    // Camp `None` marks single mode. It is tested first because two roles that both have `None`
    // would otherwise compare as equal and pass for allies.
    return mine->pvpCamp == PVPBattleRoleInfo::PVPCamp::None || mine->pvpCamp != theirs->pvpCamp;
}

bool IsLocalPlayer(const Ref<IRole>& role) { return role.Is<Role>(); }

bool Holds(const Ref<IRole>& role, SpecialStateID id) { return role && SpecialStateElement::Holds(role, id); }

void Heal(const Ref<IRole>& role, float share) {
    if (!role || role->isDead || Holds(role, SpecialStateID::BloodAnger)) return;
    const float maxHp = role->battleRoleInfo->GetMaxHp();
    // `ChangeHp` takes a loss, so a heal is passed as a negative number. With 90 of 100 hit points
    // and a share of 0.2, the target is Min(100, 110) and the change is 90 - 100 = -10.
    role->ChangeHp(role->hp - Min(maxHp, role->hp + share * maxHp));
}

void RefreshHp(const Ref<IRole>& role) {
    if (role) role->ChangeHp(0);
}

void Poison(const Ref<IRole>& source, const Ref<IRole>& victim) {
    const auto states = victim ? victim->GetElement<SpecialStateElement>() : nullptr;
    const auto stats = PVPBattleRoleInfo::Of(source);
    if (!states || !stats) return;
    const List<float> tuning = Util::ToFloatArray(Constant::Of(ConstantGroup::Poison)->value1);
    // Both shares add up. With shares of 0.5 and 0.02, a source damage of 200 and a victim maximum
    // of 1000 give 100 + 20 = 120.
    const float damage = stats->GetDamage() * At(tuning, kShareOfSourcesDamage) +
                         victim->battleRoleInfo->GetMaxHp() * At(tuning, kShareOfVictimsHp);
    Log::Info("Poison of {} a second", damage);
    states->AddPoisonState(source, At(tuning, kSeconds), damage);
}

bool IsPoisonTick(const Ref<IArrow>& arrow) { return arrow.Is<PoisonArrow>(); }

bool IsMarkedBy(const Ref<IRole>& by, const Ref<IRole>& role) {
    const auto eagle = by ? by->GetElement<PVPEagleElement>() : nullptr;
    return eagle && eagle->IsMarked(role);
}

bool IsStamped(const Ref<IRole>& role, const Ref<IRole>& by) {
    const auto states = role ? role->GetElement<SpecialStateElement>() : nullptr;
    if (!states) return false;
    return by ? states->IsHaveBombSate(by, SpecialStateID::BombStamp) : states->ContentState(SpecialStateID::BombStamp);
}

bool IsBombing(const Ref<IRole>& role) {
    // The cast comes back empty for a role whose skill is of another kind, which then reads as not
    // bombing.
    const auto bomb = PVPSkillElementBase::Of(role).As<PVPBombElement>();
    return bomb && bomb->isUsingSkill;
}

}  // namespace combat

}  // namespace game
