/*
 * Gives a combatant what its gear grants in battle. The passive skill, seal and magicka elements
 * read names from the battle data in Construct and turn them into modifiers through
 * PropertyElement::Add, which keeps them until Dispose. EquipmentElement adds up the stats of the
 * worn pieces on each call, and BirthElement sets the combatant down at the points that the
 * spawner picks.
 */
#include "game/player/elements/PropertyElements.h"

#include "game/battle/BattleController.h"
#include "game/battle/kinds/gve/fighters/GVEDefenderBattleRoleInfo.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/events/Events.h"
#include "game/gve/magicka/PlayerMagicka.h"
#include "game/gve/magicka/effects/MagickaBase.h"
#include "game/player/Role.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/pvp/PVPLevelInfo.h"
#include "game/pvp/seals/SealInfo.h"

namespace game {
namespace {

/// What the tables write for an entry without an effect.
constexpr std::string_view kNoEffect = "0";

}  // namespace

void PropertyElement::Add(std::string_view className, const Ref<Object>& source) {
    const auto item = Classes::Create<PropertyModifier>(className);
    // A name without a class is reported and passed over, so the caller carries on with the other
    // entries.
    if (!item) return Errors::Report(fmt::format("No seal, passive skill or magicka is called '{}'", className));
    // Owner and source are set before Init, so that a modifier can read both there.
    item->owner = owner;
    item->source = source;
    item->Init();
    items.Add(item);
}

void PropertyElement::Dispose() {
    for (const Ref<PropertyModifier>& item : items) item->Dispose();
}

// The owner must have PVP battle data, as the result of `Of` is used untested. Empty entries and
// those without an effect are passed over.
void PassiveSkillElement::Construct() {
    for (const Ref<EquipmentSkillInfo>& skill : PVPBattleRoleInfo::Of(owner)->passiveSkill) {
        if (skill && skill->element != kNoEffect) Add(skill->element, skill);
    }
}

void SealElement::Construct() {
    for (const Ref<SealInfo>& seal : PVPBattleRoleInfo::Of(owner)->equipedSeal) {
        if (!seal) continue;
        const std::string& effects = seal->Data->battleSeal;
        if (effects == kNoEffect) return Log::Warning("The seal {} names no effect", seal->ID);
        // One seal can grant several effects: \"A|B\" makes two modifiers that share the seal as
        // their source.
        for (const std::string& effect : SplitNonEmpty(effects, '|')) Add(effect, seal);
    }
}

void MagickaElement::Construct() {
    // A defender wears what its match gave it, the player what it had put on as the battle began.
    const Ref<GVEDefenderBattleRoleInfo> values = GVEDefenderBattleRoleInfo::Of(owner.Lock());
    // An owner without such data simply gets no modifiers.
    if (!values) return;
    for (const Ref<PlayerMagicka>& magicka : values->equipedMagicka) {
        if (magicka && magicka->info && !magicka->info->battleSeal.empty())
            Add(MagickaBase::ClassOf(magicka->info->battleSeal), magicka);
    }
}

List<Ref<EquipmentInfo>> EquipmentElement::Pieces() const {
    return PVPBattleRoleInfo::Of(owner)->equipedInfoDir.Values();
}

// Takes the stat as a pointer to a member function, so one loop serves defense, damage and health.
// The total is built in whole numbers and is 0 with nothing worn.
float EquipmentElement::Sum(int (EquipmentInfo::*stat)() const) const {
    int sum = 0;
    for (const Ref<EquipmentInfo>& piece : Pieces()) sum += (*piece.*stat)();
    return static_cast<float>(sum);
}

float EquipmentElement::GetDefense() const { return Sum(&EquipmentInfo::Defense); }

float EquipmentElement::GetDamage() const { return Sum(&EquipmentInfo::Damage); }

float EquipmentElement::GetMaxHp() const { return Sum(&EquipmentInfo::Health); }

int EquipmentElement::GetLevel() const {
    using enum EquipmentType;
    // Only these eight types count towards the level, while a piece of another type still adds its
    // stats through Sum.
    static const List<EquipmentType> kCounted = {Eyes, Face, Head, Body, Hand, Waist, Legs, Foot};
    int sum = 0;
    for (const Ref<EquipmentInfo>& piece : Pieces()) {
        if (kCounted.Contains(piece->type)) sum += piece->level;
    }
    return sum;
}

namespace {

void PlaceOn(const Ref<IRole>& role, const Ref<PVPPointItem>& point) {
    // Without a role, a point or a view the combatant stays where it is.
    const Ref<Entity> view = role && point ? role->view() : nullptr;
    if (!view) return;
    view->SetPosition(point->point);
    view->SetRotation(FromEuler(point->rotate));
}

}  // namespace

void BirthElement::BirthAtFirst() {
    // A battle without this spawner leaves the position untouched.
    if (const Ref<BattlePVPSpawnerController> spawner = BattleCtrl<BattlePVPSpawnerController>()) {
        PlaceOn(owner.Lock(), spawner->SpawnRole(owner.Lock()));
    }
}

void BirthElement::Teleporting() {
    if (const Ref<BattlePVPSpawnerController> spawner = BattleCtrl<BattlePVPSpawnerController>()) {
        // Differs from the first birth only in the spawner's method that picks the point.
        PlaceOn(owner.Lock(), spawner->SpawnRoleMaxRole(owner.Lock()));
    }
}

void BirthElement::Rebirth() {
    // Sent before the move, so listeners still find the role at its old place.
    Events::Event_PVP_OnRoleRebirth.Dispatch(owner);
    BirthAtFirst();
}

}  // namespace game
