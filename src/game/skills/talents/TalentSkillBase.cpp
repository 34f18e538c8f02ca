/*
 * Picks the class that carries out a talent row and implements the talents that act in battle.
 * `UseSkill` puts a buff on the current role or a slow-time buff on the held weapon, and `Stop`
 * takes the same one off again. Both look up the role at the time of the call, so without a role
 * they change nothing.
 */
#include "game/skills/talents/TalentSkillBase.h"

#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/TalentTables.h"
#include "game/player/Role.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/skills/talents/PlayerTalent.h"

namespace game {
namespace {

// Talents whose whole effect is one buff on the role. `Create` searches here before its switch, so
// a talent listed here never reaches a class of its own.
constexpr std::pair<TalentName, BuffID> kTalentBuffs[] = {
    {TalentName::HandCrossbowsHoldDraw, BuffID::HandCrossbowsHoldDraw},
    {TalentName::BowRapidFire, BuffID::BowRapidFire},
    {TalentName::FalconEye, BuffID::FalconEye},
    {TalentName::FalconProtection, BuffID::FalconProtection},
    {TalentName::HiddenEmitter, BuffID::HiddenEmitter},
    {TalentName::NanoArmor, BuffID::NanoArmor},
    {TalentName::OpticesCoating, BuffID::OpticesCoating},
    {TalentName::FalconHunting, BuffID::FalconHunting},
};

/// Empty unless the role holds a weapon of that type.
Ref<WeaponInfo> HeldWeapon(WeaponType type) {
    const Ref<Role> role = Role::Current();
    return role && role->weapon && role->weapon->info->type == type ? role->weapon->info : nullptr;
}

}  // namespace

Ref<TalentSkillBase> TalentSkillBase::Create(const Ref<Genius>& row) {
    const auto name = static_cast<TalentName>(row->ID);
    for (const auto& [talent, buff] : kTalentBuffs) {
        if (talent == name) return New<Skill::BuffTalent>(row, buff);
    }
    switch (name) {
        case TalentName::BowHoldDraw: return New<Skill::BowHoldDraw>(row);
        case TalentName::HiddenHoldDraw: return New<Skill::HiddenHoldDraw>(row);
        case TalentName::FalconNaturalForce: return New<Skill::FalconNaturalForce>(row);
        case TalentName::ValduMaster: return New<Skill::ValduMaster>(row);
        // A plain object with empty `UseSkill` and `Stop`; owning it is all that counts.
        default: return New<TalentSkillBase>(row);
    }
}

TalentSkillBase::TalentSkillBase(const Ref<Genius>& row) : id(static_cast<TalentName>(row->ID)), row(row) {}

void TalentSkillBase::TrainingSkill() const { Player::player->talent->AddOwnSkill(id); }

// Subclasses call this from their field initialisers, which works because the base, and with it
// `row`, is built first. If the row holds a single number, index 1 yields the fallback, such as
// 300 for the bow's `buffTime`.
float TalentSkillBase::Parameter(int index, float fallback) const {
    const List<float> values = Util::ToFloatArray(row->parameter);
    return values.HasIndex(index) ? values[index] : fallback;
}

namespace Skill {

void BuffTalent::UseSkill() {
    if (const Ref<Role> role = Role::Current()) role->AddBuff(buff);
}

void BuffTalent::Stop() {
    if (const Ref<Role> role = Role::Current()) role->RemoveBuff(buff);
}

// Checks once a frame until the role has a weapon, and gives up waiting if the role disappears.
Routine BowHoldDraw::ArmOnceLoaded() {
    while (Role::Current() && !Role::Current()->weapon) co_await NextFrame();
    // A non-empty result also proves that there is a current role, which is why the next line uses
    // it unchecked.
    if (const Ref<WeaponInfo> bow = HeldWeapon(WeaponType::CompositeArch)) {
        Role::Current()->AddBuff(BuffID::BowHoldDraw);
        bow->SetBulletTimeBuff(BuffID::BowHoldDraw, timeSpeed);
    }
}

void BowHoldDraw::Stop() {
    // Ends the wait first; otherwise the routine could still arm the bow after the talent was
    // stopped.
    waiting.Stop();
    if (const Ref<WeaponInfo> bow = HeldWeapon(WeaponType::CompositeArch)) {
        Role::Current()->RemoveBuff(BuffID::BowHoldDraw);
        bow->RemoveBulletTimeBuff(BuffID::BowHoldDraw);
    }
}

void HiddenHoldDraw::UseSkill() {
    // Doesn't wait for a weapon as the bow talent does: unless darts are held at this moment,
    // nothing is armed. The role itself gets no buff here.
    if (const Ref<WeaponInfo> darts = HeldWeapon(WeaponType::Hidden))
        darts->SetBulletTimeBuff(BuffID::HiddenHoldForce, timeSpeed);
}

void HiddenHoldDraw::Stop() {
    if (const Ref<WeaponInfo> darts = HeldWeapon(WeaponType::Hidden))
        darts->RemoveBulletTimeBuff(BuffID::HiddenHoldForce);
}

}  // namespace Skill
}  // namespace game
