/*
 * Prices the hits of a defending fighter, whether player or computer, from its weapon's damage,
 * its magicka bonuses, the states on the arrow and the `GVECombat` constants. `PriceTo` holds the
 * formula and is reached in two ways: `DamageTo` rolls the critical hit at once and prices that
 * outcome, while `Price` works out the plain and the critical figure without rolling and `Land`
 * settles the roll later. `ConstantData`, `CriticalChance` and `isCritical` are shared state that
 * `DamageTo` and `Land` overwrite with each hit; `Price` is const and leaves them alone.
 */
#include "game/battle/kinds/gve/fighters/GVEDefenderBattleRoleInfo.h"

#include "engine/render/Sprite.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PlayerData.h"
#include "game/gve/magicka/MagickaSystem.h"
#include "game/gve/magicka/PlayerMagicka.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/roles/MagickaRoleSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {
namespace {

// Adds up the values of all states with this id on the arrow, so two of 0.2 and 0.3 give 0.5. An
// arrow that is no `ArrowBase`, or none at all, gives 0, and empty entries are skipped.
float ArrowStateSum(const Ref<IArrow>& arrow, SpecialStateID id) {
    const auto shot = arrow.As<ArrowBase>();
    if (!shot) return 0;
    float sum = 0;
    for (const Ref<ArrowSpecialState>& state : shot->buffInfo.arrowSpecialState) {
        if (state && state->specialStateID == id) sum += state->value;
    }
    return sum;
}

}  // namespace

GVEDefenderBattleRoleInfo::GVEDefenderBattleRoleInfo(const Ref<IRole>& owner, Ref<WeaponInfo> weaponInfo,
                                                     OrderedMap<EquipmentType, Ref<EquipmentInfo>> equipedInfoDir,
                                                     List<Ref<PlayerMagicka>> equipedMagicka, std::string name,
                                                     Ref<Sprite> icon)
    : ArmedBattleRoleInfo(owner, std::move(weaponInfo), std::move(equipedInfoDir), std::move(name), std::move(icon)),
      equipedMagicka(std::move(equipedMagicka)) {}

// Gathers the player's values from what is equipped at the time of the call. Without a current
// suit the equipment is empty, and without player data the name is empty and there is no icon.
Ref<GVEDefenderBattleRoleInfo> GVEDefenderBattleRoleInfo::ForPlayer(const Ref<IRole>& role) {
    const Ref<RoleSuitInfo> suit = CultivateSystem::Instance().magickaRoleSystem->GetCurrentEquipInfo();
    const Ref<const PlayerData> data = Player::player ? Player::player->data : nullptr;
    return New<GVEDefenderBattleRoleInfo>(role, WeaponSystem::Instance().currentWeapon,
                                          suit ? suit->GetEquipdir() : OrderedMap<EquipmentType, Ref<EquipmentInfo>>{},
                                          MagickaSystem::Instance().GetMagickaList(),
                                          data ? data->nickName : std::string(),
                                          data ? Assets::Find<Sprite>("UI/jibie/" + data->HeadImage) : nullptr);
}

// Empty for no role and for a role whose battle values are of another class, which makes it a test
// for a defending fighter as well as a getter.
Ref<GVEDefenderBattleRoleInfo> GVEDefenderBattleRoleInfo::Of(const Ref<IRole>& role) {
    return role ? role->battleRoleInfo.As<GVEDefenderBattleRoleInfo>() : nullptr;
}

// The weapon

float GVEDefenderBattleRoleInfo::GetDamage() const { return weaponInfo ? weaponInfo->GetDamage() : 0; }
float GVEDefenderBattleRoleInfo::GetReloadTime() const { return weaponInfo ? weaponInfo->GetReloadTime() : 0; }
float GVEDefenderBattleRoleInfo::GetFullBowTime() const { return weaponInfo ? weaponInfo->GetFullBowTime() : 0; }
int GVEDefenderBattleRoleInfo::GetMaxArrow() const { return weaponInfo ? weaponInfo->GetMaxArrow() : 0; }

float GVEDefenderBattleRoleInfo::GetShotInterval() const {
    if (!weaponInfo) return 0;
    const float interval = weaponInfo->GetShotInterval();
    // Only this weapon type is quickened by magicka. The sum is a gain in rate, not a cut in time:
    // an interval of 1 with a sum of 0.25 becomes 1 / 1.25 = 0.8.
    if (weaponInfo->type == WeaponType::CompositeArch) return interval / (1 + GetChangedShotIntervalPercent());
    return interval;
}

// Magicka

template <class Query, class... Args>
float GVEDefenderBattleRoleInfo::MagickaSum(float (Query::*query)(const Args&...) const, const Args&... args) const {
    // The common path of the magicka getters: `query` picks the method that the element's `Sum`
    // asks, `args` are passed on to it. An owner that has gone or holds no `MagickaElement` gives
    // 0, which leaves a price unchanged, since the formula adds these sums to 1 or to a constant.
    const Ref<IRole> role = owner.Lock();
    const Ref<MagickaElement> magicka = role ? role->GetElement<MagickaElement>() : nullptr;
    return magicka ? magicka->Sum(query, args...) : 0;
}

float GVEDefenderBattleRoleInfo::GetCriticalChance(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow,
                                                   HitMaterial hitMaterial) const {
    return MagickaSum(&IChangedCriticalChanceValue::GetChangedCriticalChanceValue, Hit(sufferer, arrow, hitMaterial));
}
float GVEDefenderBattleRoleInfo::GetAttackChangedDamagePercent(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow,
                                                               HitMaterial hitMaterial) const {
    return MagickaSum(&IChangedAttackDynamicDamagePercent::GetAttackDynamicDamagePercent,
                      Hit(sufferer, arrow, hitMaterial));
}
float GVEDefenderBattleRoleInfo::GetWeakPercent(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow,
                                                HitMaterial hitMaterial) const {
    return MagickaSum(&IChangedPowerValue::GetChangedPowerValue, Hit(sufferer, arrow, hitMaterial));
}
float GVEDefenderBattleRoleInfo::GetChangedLimbPowerPercent(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow,
                                                            HitMaterial hitMaterial) const {
    return MagickaSum(&IChangedLimbPowerPercent::GetChangedLimbPowerPercent, Hit(sufferer, arrow, hitMaterial));
}
float GVEDefenderBattleRoleInfo::GetChangedShotIntervalPercent() const {
    return MagickaSum(&IChangedShotIntervalPercent::GetChangedShotIntervalPercent);
}
float GVEDefenderBattleRoleInfo::GetMagicka_Proficient() const {
    return MagickaSum(&IChangedDrawFullTimerPercent::ChangedDrawFullTimerPercent);
}

// Bundles one hit for the magicka queries, with this fighter as the one dealing it. Inside the
// class the name `Hit` means this method, which is why the pipeline's type is written `game::Hit`
// below.
RoleHit GVEDefenderBattleRoleInfo::Hit(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow,
                                       HitMaterial hitMaterial) const {
    return RoleHit{sufferer, owner.Lock(), arrow, hitMaterial};
}

// A hit's price

bool GVEDefenderBattleRoleInfo::IsAttackCritical(float chance) { return Random::Value() < chance; }

// `column` selects the constant, stored as text and parsed on each call. The row kept by the last
// `DamageTo` or `Land` is used if there is one; otherwise it is looked up but not kept, so pricing
// works before any hit has landed. A missing row reads as 0.
float GVEDefenderBattleRoleInfo::Value(std::string Constant::* column) const {
    const Ref<Constant> data = ConstantData ? ConstantData : Constant::Of(ConstantGroup::GVECombat);
    return data ? Util::ToFloat((*data).*column) : 0;
}

float GVEDefenderBattleRoleInfo::HeadShotPercent(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow,
                                                 HitMaterial hitMaterial) const {
    // 1 is neutral in the product, so body and limb hits pass through unchanged. For the head, a
    // constant of 2 and a magicka sum of 0.5 give a factor of 2.5.
    if (hitMaterial != HitMaterial::Head) return 1;
    return Value(&Constant::value1) + GetChangedLimbPowerPercent(sufferer, arrow, HitMaterial::Head);
}

// Answers for the outcome of the last hit that `DamageTo` or `Land` settled; a hit still being
// priced has to use the overload that is told the outcome.
float GVEDefenderBattleRoleInfo::GetAttackCriticalPercent(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow,
                                                          HitMaterial hitMaterial) const {
    return GetAttackCriticalPercent(sufferer, arrow, hitMaterial, isCritical);
}

// The constant multiplies plain hits too, and a critical one adds the magicka sum to it: with a
// constant of 1 and a sum of 0.8 the factor is 1 or 1.8.
float GVEDefenderBattleRoleInfo::GetAttackCriticalPercent(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow,
                                                          HitMaterial hitMaterial, bool critical) const {
    const float base = Value(&Constant::value2);
    if (!critical) return base;
    return base + MagickaSum(&IChangedDefenseValue::GetChangedDefenseValue, Hit(sufferer, arrow, hitMaterial));
}

float GVEDefenderBattleRoleInfo::GetArrowChangePower(const Ref<IArrow>& arrow) {
    return ArrowStateSum(arrow, SpecialStateID::NextArrowPower);
}

float GVEDefenderBattleRoleInfo::GetArrowChangePower1(const Ref<IArrow>& arrow) {
    return ArrowStateSum(arrow, SpecialStateID::NextArrowDamagePercent);
}

// A factor on the weapon's damage, chosen by weapon type; no weapon or another type gives the
// neutral 1.
float GVEDefenderBattleRoleInfo::WeaponDamageParent() const {
    switch (weaponInfo ? weaponInfo->type : WeaponType::None) {
        case WeaponType::CompositeArch: return Value(&Constant::value3);
        case WeaponType::HandArch: return Value(&Constant::value4);
        case WeaponType::Hidden: return Value(&Constant::value5);
        default: return 1;
    }
}

// A share that `PriceTo` adds to 1, so a sufferer without the shock state changes nothing.
float GVEDefenderBattleRoleInfo::MagickaShockPercent(const Ref<IRole>& sufferer) const {
    return SpecialStateElement::Holds(sufferer, SpecialStateID::Shock) ? Value(&Constant::value7) : 0;
}

float GVEDefenderBattleRoleInfo::DamageTo(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow,
                                          HitMaterial hitMaterial) {
    // Refreshed first, because every constant read below goes through this row.
    ConstantData = Constant::Of(ConstantGroup::GVECombat);
    CriticalChance = GetCriticalChance(sufferer, arrow, hitMaterial);
    // Rolled once and kept: the price below uses the same outcome that a caller can read
    // afterwards from `isCritical`.
    isCritical = IsAttackCritical(CriticalChance);
    return PriceTo(sufferer, arrow, hitMaterial, isCritical);
}

// Fills in both possible outcomes and leaves the roll to the landing. The critical figure is the
// full price of a critical hit, not an extra on top of the plain one: a hit might carry 100 as its
// damage, and a chance of 0.25 of 180.
void GVEDefenderBattleRoleInfo::Price(game::Hit& hit, const Ref<IRole>& sufferer) const {
    const Ref<IArrow> arrow = hit.Arrow();
    hit.damage = PriceTo(sufferer, arrow, hit.material, false);
    hit.critical = game::Hit::CriticalChance{.chance = GetCriticalChance(sufferer, arrow, hit.material),
                                             .damage = PriceTo(sufferer, arrow, hit.material, true)};
}

bool GVEDefenderBattleRoleInfo::Land(game::Hit& hit) {
    ConstantData = Constant::Of(ConstantGroup::GVECombat);
    // Read from the hit, not worked out again, so the recorded chance is the one it was priced
    // with; a hit without a critical part records 0.
    CriticalChance = hit.critical ? hit.critical->chance : 0;
    // The hit makes the roll; its outcome is both kept for later readers and returned.
    return isCritical = hit.Land();
}

// The parameter hides the member of the same name, so the price depends on the outcome passed in
// and not on the last hit's. That lets `Price` ask for both outcomes in a row.
float GVEDefenderBattleRoleInfo::PriceTo(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow, HitMaterial hitMaterial,
                                         bool isCritical) const {
    const float weapon = GetDamage();
    const float head = HeadShotPercent(sufferer, arrow, hitMaterial);
    const float critical = GetAttackCriticalPercent(sufferer, arrow, hitMaterial, isCritical);
    const float changed = GetAttackChangedDamagePercent(sufferer, arrow, hitMaterial);
    const float power = GetArrowChangePower(arrow), power1 = GetArrowChangePower1(arrow);
    const float weak = GetWeakPercent(sufferer, arrow, hitMaterial);
    const float factor = WeaponDamageParent();
    const float shock = MagickaShockPercent(sufferer);
    // Bonuses inside the last bracket add up, while the groups multiply. Weapon 100, factor 1.2,
    // `changed` 0.1 and `power` 0.2 give 100 * 1.2 * 1.3 = 156; a head factor of 2 and a shock of
    // 0.5, with `critical` 1 and no `weak`, raise that to 156 * 2 * 1.5 = 468. A 0 for `critical`,
    // `head` or `factor` makes the whole price 0.
    return (1 + weak) * (1 + shock) * critical * head * (weapon * factor * (1 + changed + power + power1));
}

}  // namespace game
