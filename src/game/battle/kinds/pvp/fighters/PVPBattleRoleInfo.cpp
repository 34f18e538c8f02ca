/*
 * Works out a combatant's figures in PVP and what a hit between two combatants costs, from the
 * weapon and from sums over the roles' elements. Small helpers fetch one share each from seals,
 * skills, talents, states or the arrow, and the getters combine those shares at the moment of the
 * call. A hit is priced on the sufferer's record by PriceOf, which reaches over to the attacker's
 * record for attack damage and flat additions. Price only computes, while Land and GetHurtDamage
 * also settle the critical hit, note it on the attacker's record and count the player's hits. The
 * bomb steps must follow pricing, because they change the stamp that the price reads.
 */
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"

#include "engine/scene/Assets.h"
#include "game/battle/kinds/pvp/combat/CombatModifiers.h"
#include "game/battle/kinds/pvp/combat/PVPTalentElement.h"
#include "game/battle/kinds/pvp/skills/PVPSkills.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/CombatEnums.h"
#include "game/data/enums/TalentEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/Constant.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/pvp/PVPAIInfo.h"
#include "game/skills/cards/QuickShot.h"

namespace game {
namespace {

// The factor for a hit anywhere but the head; a head shot uses 1 instead, so it deals twice the
// blow of an otherwise equal body hit.
constexpr float kLimbShare = 0.5f;

// A missing role or element counts as 0, so callers can add the result to other shares without
// checking. The hit is passed on only for queries that depend on one.
template <class Element, class Query, class... Hit>
float SumOf(const Ref<IRole>& role, Query query, const Hit&... hit) {
    const Ref<Element> element = role ? role->GetElement<Element>() : nullptr;
    return element ? element->Sum(query, hit...) : 0;
}

float Seals(const Ref<IRole>& role, auto query, const auto&... hit) { return SumOf<SealElement>(role, query, hit...); }

float SealsAndSkills(const Ref<IRole>& role, auto query, const auto&... hit) {
    return Seals(role, query, hit...) + SumOf<PassiveSkillElement>(role, query, hit...);
}

float Talent(const Ref<IRole>& role, TalentType type) {
    const Ref<PVPTalentElement> talents = role ? role->GetElement<PVPTalentElement>() : nullptr;
    return talents ? talents->GetTalentValue(type) : 0;
}

float TalentPower(const RoleHit& hit) {
    const Ref<PVPTalentElement> talents = hit.attacker ? hit.attacker->GetElement<PVPTalentElement>() : nullptr;
    return talents ? talents->GetChangedPowerPercent(hit) : 0;
}

// Takes the getter as a member pointer, so a single null check serves both the float figures and
// the integer suit level.
template <class T>
T Equipment(const Ref<IRole>& role, T (EquipmentElement::*figure)() const) {
    const Ref<EquipmentElement> element = role ? role->GetElement<EquipmentElement>() : nullptr;
    return element ? (*element.*figure)() : 0;
}

// The role must not be null here, unlike in the helpers above. Pass 1 as the absent value where
// the result is a factor, since the default of 0 would wipe out the whole product.
float StateValue(const Ref<IRole>& role, SpecialStateID id, float absent = 0) {
    const auto states = role->GetElement<SpecialStateElement>();
    const Ref<ValueSpecialState> state = states ? states->GetState(id).As<ValueSpecialState>() : nullptr;
    return state ? state->value : absent;
}

/// The states of that id which the arrow took with it.
List<Ref<ArrowSpecialState>> ArrowStates(const RoleHit& hit, SpecialStateID id) {
    const auto arrow = hit.arrow.As<ArrowBase>();
    if (!arrow) return {};
    return arrow->buffInfo.arrowSpecialState.Where([id](const auto& state) { return state->specialStateID == id; });
}

// Several states of the same id on one arrow add up: two of 0.2 and 0.3 give 0.5. An arrow without
// them, or a hit without an arrow, gives 0.
float ArrowValue(const RoleHit& hit, SpecialStateID id) {
    float sum = 0;
    for (const Ref<ArrowSpecialState>& state : ArrowStates(hit, id)) sum += state->value;
    return sum;
}

bool IsHeadShot(const RoleHit& hit) { return hit.hitMaterial == HitMaterial::Head; }

// The stamp is looked up together with the attacker, so the question is whether this attacker's
// own stamp is on the sufferer.
bool IsStamped(const RoleHit& hit) {
    const auto states = hit.sufferer->GetElement<SpecialStateElement>();
    return states && states->IsHaveBombSate(hit.attacker, SpecialStateID::BombStamp);
}

// A head shot with a primed arrow gains a whole 1, which brings the chance to at least 1 as long
// as the seals and skills do not sum below zero. On any other hit the primed state adds nothing to
// the chance.
float GetCriticalChance(const RoleHit& hit) {
    const bool isPrimed = IsHeadShot(hit) && !ArrowStates(hit, SpecialStateID::CriticalPercent).IsEmpty();
    return SealsAndSkills(hit.attacker, &IChangedCriticalChanceValue::GetChangedCriticalChanceValue, hit) +
           (isPrimed ? 1.0f : 0.0f);
}

float GetCriticalPercent(const RoleHit& hit, bool isCritical) {
    const float primed = IsHeadShot(hit) ? ArrowValue(hit, SpecialStateID::CriticalPercent) : 0;
    if (!isCritical) return 1 + primed;
    return Util::ToFloat(Constant::Of(ConstantGroup::PVPScoring)->value9) +
           Seals(hit.attacker, &IChangedCriticalPercent::GetChangedCriticalPercent, hit) +
           Talent(hit.attacker, TalentType::Passive_Deruv) + primed;
}

// A share of 0.25 turns 2 seconds into 1.5. A share of exactly 1 is returned unshortened, as it
// would otherwise bring the time down to zero.
float Shortened(float seconds, float share) { return share == 1 ? seconds : seconds - seconds * share; }

/// The burst of a bomb's stamp going off, on the one it was on.
constexpr const char* kDetonation = "Effect/DYLQ_Exp001";
constexpr float kDetonationLasts = 2;

// The burst is a child of the sufferer's view, so it moves along with it, one unit above the
// view's origin. Without a view or the asset nothing is shown, and the hit is unaffected.
void PlayDetonation(const Ref<IRole>& sufferer) {
    const Ref<Entity> view = sufferer ? sufferer->view() : nullptr;
    const Ref<Entity> asset = Assets::Find<Entity>(kDetonation);
    if (!view || !asset) return;
    const Ref<Entity> burst = Instantiate(asset, view->Position(), Quat(), view);
    burst->SetLocalPosition({0, 1, 0});
    burst->SetLocalScale(Vec3(1));
    burst->DestroyAfter(kDetonationLasts);
}

}  // namespace

Color PVPBattleRoleInfo::GetPVPCampColor(PVPCamp camp) {
    if (camp == PVPCamp::None) return Color::kWhite;
    return camp == PVPCamp::A ? Color::FromBytes(112, 186, 255) : Color::FromBytes(255, 132, 132);
}

// Only seals raise this figure. GetChangedDamagePercent asks the passive skills as well, so the
// two shares are not interchangeable.
float PVPBattleRoleInfo::GetDamage() const {
    return (1 + Seals(owner, &IChangedDynamicDamagePercent::GetChangedDamagePercent)) * GetStaticDamange();
}

float PVPBattleRoleInfo::GetReloadTime() const { return Shortened(weaponInfo->GetReloadTime(), reloadTimeFac); }

float PVPBattleRoleInfo::GetFullBowTime() const { return weaponInfo->GetDrawFullTime(); }

// The talent's fraction is dropped before adding: a talent value of 1.9 gives one more arrow.
int PVPBattleRoleInfo::GetMaxArrow() const {
    return weaponInfo->GetMaxArrow() + TruncateToInt(Talent(owner, TalentType::BulletCount));
}

// The percentages of seals and skills apply first, then the skill cards' share, then the quick
// shot factor. A 1 second interval with a change of -0.2 and a card share of 0.25 becomes 0.8 and
// then 0.6 seconds.
float PVPBattleRoleInfo::GetShotInterval() const {
    const float change = SealsAndSkills(owner, &IChangedShotIntervalPercent::GetChangedShotIntervalPercent);
    const float interval = Shortened(weaponInfo->GetShotInterval() * (1 + change), shotIntervalFac);
    const bool isHastened = weaponInfo->type == WeaponType::CompositeArch && QuickShot::isActiveQuickShot;
    return isHastened ? interval * QuickShot::shotIntervalFactor : interval;
}

// Seal and talent shares are added before they multiply, so they do not compound. The result is
// cut to a whole number: 1001 points with a total share of 0.25 give 1251.25, so 1251.
float PVPBattleRoleInfo::GetMaxHp() const {
    if (!owner || !owner->GetElement<EquipmentElement>()) return 1;
    const float change =
        Seals(owner, &IChangedMaxHpPercent::GetChangedMaxHpPercent) + Talent(owner, TalentType::HpPercent);
    return std::trunc(Equipment(owner, &EquipmentElement::GetMaxHp) * (1 + change));
}

// Rounds up, unlike the maximum health: a static defence of 101 with a share of 0.25 gives 126.25,
// so 127.
float PVPBattleRoleInfo::GetDefense() const {
    const float change = SealsAndSkills(owner, &IChangedDynamicDefensePercent::GetChangedDefensePercent) +
                         Talent(owner, TalentType::DefensePercent);
    return std::ceil(GetStaticDefense() * (1 + change));
}

float PVPBattleRoleInfo::GetStaticDamange() const {
    // A blow is priced before its guard, so also one of a striker that holds no weapon, which a guard then stops.
    return Equipment(owner, &EquipmentElement::GetDamage) + (weaponInfo ? weaponInfo->GetDamage() : 0);
}

float PVPBattleRoleInfo::GetStaticDefense() const { return Equipment(owner, &EquipmentElement::GetDefense); }

int PVPBattleRoleInfo::GetSuitLevel() const { return Equipment(owner, &EquipmentElement::GetLevel); }

float PVPBattleRoleInfo::GetReduceSkillCD() const {
    return SealsAndSkills(owner, &IChangedReduceSkillCDPercent::ChangedReduceSkillCDPercent) +
           Talent(owner, TalentType::SkillSpeed);
}

float PVPBattleRoleInfo::ChangedDrawFullTimerPercent() const {
    return Seals(owner, &IChangedDrawFullTimerPercent::ChangedDrawFullTimerPercent);
}

float PVPBattleRoleInfo::GetChangedDamagePercent() const {
    return SealsAndSkills(owner, &IChangedDynamicDamagePercent::GetChangedDamagePercent);
}

float PVPBattleRoleInfo::GetChangedRebirthShieldPercent() const {
    return SealsAndSkills(owner, &IChangedRebirthShieldPercent::GetChangedRebirthShieldPercent);
}

// Asked of the sufferer's seals, not the attacker's. The value is compared with a random draw by
// the caller, and nothing is rolled here.
float PVPBattleRoleInfo::GetBlockChance(const RoleHit& hit) {
    return Seals(hit.sufferer, &IChangedBlockChanceValue::GetChangedBlockChanceValue, hit);
}

float PVPBattleRoleInfo::GetBlockAllChance(const RoleHit& hit) {
    return Seals(hit.sufferer, &IChangedBlockAllChanceValue::GetChangedBlockAllChanceValue, hit) +
           Talent(hit.sufferer, TalentType::Passive_Block);
}

float PVPBattleRoleInfo::GetHurtDamage(const Ref<IRole>& attacker, const Ref<IArrow>& arrow, HitMaterial hitMaterial) {
    RoleHit hit{owner, attacker, arrow, hitMaterial};
    hit.isBlock = isBlock;
    // The attacker needs a PVP record here, because the roll is stored on it.
    const Ref<PVPBattleRoleInfo> theirs = Of(attacker);
    theirs->CriticalChance = GetCriticalChance(hit);
    // The roll has to come before PriceOf, which picks the plain or critical multiplier from this
    // flag.
    hit.isCritical = theirs->isCritical = Random::Value() < theirs->CriticalChance;
    const float damage = PriceOf(hit);
    PvPDataCollect(hit);
    return damage;
}

// Prices the same hit twice, first as plain and then with the critical flag set, so that landing
// it needs only a roll and no new pricing. The chance is asked while the flag is still off.
// PriceOf does not read the block itself; it reaches the seals and skills through the hit they are
// given.
void PVPBattleRoleInfo::Price(Hit& blow, bool blocked) const {
    RoleHit hit{owner.Lock(), blow.attacker, blow.Arrow(), blow.material};
    hit.isBlock = blocked;
    blow.damage = PriceOf(hit);
    const float chance = GetCriticalChance(hit);
    hit.isCritical = true;
    blow.critical = Hit::CriticalChance{.chance = chance, .damage = PriceOf(hit)};
}

float PVPBattleRoleInfo::Land(Hit& blow) {
    const Ref<PVPBattleRoleInfo> theirs = blow.attacker ? Of(blow.attacker) : nullptr;
    // A blow that carries no critical entry is recorded with a chance of 0, which overwrites the
    // value of the attacker's previous hit.
    if (theirs) theirs->CriticalChance = blow.critical ? blow.critical->chance : 0;
    const bool critical = blow.Land();
    if (theirs) theirs->isCritical = critical;
    PvPDataCollect({owner.Lock(), blow.attacker, blow.Arrow(), blow.material});
    // Read only after the blow has landed, so it includes whatever the roll made of it.
    return blow.damage;
}

// Both roles matter: this record is the sufferer's, and the attacker must be non-null and have a
// PVP record too. Take a plain body hit with 200 left after defence, a power share of 0.5 and a
// flat addition of 10. The blow is 0.5 * 1.5 * 200 = 150, and with the addition 160. A hurt share
// of -0.25 brings it to 120.
float PVPBattleRoleInfo::PriceOf(const RoleHit& hit) const {
    const Ref<IRole> attacker = hit.attacker;
    const float limb = 1 + SealsAndSkills(attacker, &IChangedLimbPowerPercent::GetChangedLimbPowerPercent, hit) +
                       Seals(owner, &IChangedLimbHurtPercent::GetChangedLimbHurtPercent, hit);
    const float power = 1 + SealsAndSkills(attacker, &IChangedPowerPercent::GetChangedPowerPercent, hit) +
                        TalentPower(hit) + StateValue(attacker, SpecialStateID::HandCrossAddPower) +
                        ArrowValue(hit, SpecialStateID::NextArrowPower);
    // These factors multiply, while the shares inside limb and power were summed first. A role
    // without the knife state gets the factor 1 and so keeps its normal blow.
    const float blow = GetCriticalPercent(hit, hit.isCritical) * StateValue(attacker, SpecialStateID::KnifeDamage, 1) *
                       (IsHeadShot(hit) ? 1 : kLimbShare) * limb * power * PiercingDamage(hit);
    // Scales the attacker's flat additions as well as the blow, but not the sufferer's own flat
    // value, which is added afterwards.
    const float taken = (1 - StateValue(attacker, SpecialStateID::UseHandCrossHurtPercent)) *
                        (1 + Seals(owner, &IChangedHurtPercent::GetChangedHurtPercent, hit));
    const float damage = std::ceil(Seals(owner, &IChangedHurtValue::GetChangedHurtValue, hit) +
                                   taken * (Of(attacker)->GetChangedPowerValue(hit) + blow));
    // Even a hit whose attack is swallowed by defence, or whose hurt value is negative, costs one
    // point.
    return Max(damage, 1);
}

// With 100 damage, an arrow share of 0.25 and a boost of 0.25 the attack is 150. Against a defence
// of 80 of which a quarter is ignored, 60 is taken off and 90 remains.
float PVPBattleRoleInfo::PiercingDamage(const RoleHit& hit) const {
    const float boost = Seals(hit.attacker, &IChangedAttackDynamicDamagePercent::GetAttackDynamicDamagePercent, hit) +
                        Talent(hit.attacker, TalentType::AttackDamage);
    const float attack =
        Of(hit.attacker)->GetDamage() * (1 + ArrowValue(hit, SpecialStateID::NextArrowDamagePercent) + boost);
    // One such state on the arrow ignores the defence entirely, and the seals' share is then not
    // asked.
    const float ignored = ArrowStates(hit, SpecialStateID::NextArrowIgnoreDefense).IsEmpty()
                              ? Seals(hit.attacker, &IChangedDefenseValue::GetChangedDefenseValue, hit)
                              : 1;
    return Max(0,
               (1 + ArrowValue(hit, SpecialStateID::NextArrowHurtPercent)) * (attack - GetDefense() * (1 - ignored)));
}

// Called on the attacker's record, so the owner and GetDamage here are the attacker's, although
// the caller is the sufferer's PriceOf.
float PVPBattleRoleInfo::GetChangedPowerValue(const RoleHit& hit) const {
    float value = SealsAndSkills(owner, &IChangedPowerValue::GetChangedPowerValue, hit);
    // A bomb going off adds its own share, and sets off a stamp wherever the hit lands.
    const auto bomb = PVPSkillElementBase::Of(hit.attacker).As<PVPBombElement>();
    const bool isBombing = bomb && bomb->isUsingSkill;
    if (isBombing) value += bomb->percent * GetDamage();
    // The stamp pays out on a head shot or a bomb going off; a body hit leaves with what it has
    // gathered so far.
    if (!(IsHeadShot(hit) || isBombing) || !IsStamped(hit)) return value;
    return value + Util::ToFloat(Constant::Of(ConstantGroup::PVPScoring)->value11) * GetDamage();
}

// Runs on the sufferer's record once the damage is known, since removing the stamp earlier would
// take its share out of the price. The flag it sets is read by AddBombSate, which therefore has to
// come later in the same hit.
void PVPBattleRoleInfo::DetonateBomb(const RoleHit& hit) {
    const bool isStamped = IsStamped(hit);
    isHitHeadBomb = IsHeadShot(hit) && isStamped;
    // A bomb going off sets the stamp off wherever it strikes, but only a head shot uses it up.
    if (!isHitHeadBomb && !(isStamped && combat::IsBombing(hit.attacker))) return;
    // The burst is shown only if the player is one of the two; a fight between computer opponents
    // still uses up the stamp.
    if (hit.attacker.Is<Role>() || hit.sufferer.Is<Role>()) PlayDetonation(hit.sufferer);
    if (isHitHeadBomb) {
        hit.sufferer->GetElement<SpecialStateElement>()->RemoveBombSate(hit.attacker, SpecialStateID::BombStamp);
    }
}

void PVPBattleRoleInfo::AddBombSate(const RoleHit& hit) {
    BombPercrnt = Talent(hit.attacker, TalentType::Passive_Explode);
    // A head shot that has just used up a stamp can place a new one through the talent alone; the
    // chance from seals and skills is left out for that hit.
    if (!isHitHeadBomb) {
        BombPercrnt += SealsAndSkills(hit.attacker, &IChangedBombChanceValue::GetChangedBombChanceValue, hit);
    }
    const auto states = hit.sufferer->GetElement<SpecialStateElement>();
    if (BombPercrnt > Random::Value() && states) states->AddBombState(hit.attacker);
}

// A sufferer already in this state keeps it as it is, with no second one added. The chance is also
// handed to the new state as its value argument.
void PVPBattleRoleInfo::BloodAnger(const RoleHit& hit) {
    const float chance =
        SealsAndSkills(hit.attacker, &IChangeBloodAngerChanceValue::GetChangedBloodAngerChanceValue, hit);
    const auto states = hit.sufferer->GetElement<SpecialStateElement>();
    if (chance > Random::Value() && states && !states->ContentState(SpecialStateID::BloodAnger)) {
        states->AddState(SpecialStateID::BloodAnger, chance);
    }
}

/// The profile keeps the most hits ever landed on one opponent.
void PVPBattleRoleInfo::PvPDataCollect(const RoleHit& hit) {
    if (!hit.attacker.Is<Role>()) return;
    Player& player = *Player::player;
    // The increments sit inside the conditions, so the head count rises only on head shots. With a
    // best of 7, the seventh hit writes nothing and the eighth updates the profile.
    if (IsHeadShot(hit) && ++blowHeadNum > player.data->blowHeadNum) player.PvPBlowHeadNum(blowHeadNum);
    if (++hitNum > player.data->hitNum) player.PvPHitNum(hitNum);
}

// A computer opponent

PVPAIBattleRoleInfo::PVPAIBattleRoleInfo(const Ref<PVPAIInfo>& info, const Ref<Sprite>& icon,
                                         const Ref<WeaponInfo>& weapon, const List<Ref<SealInfo>>& seals,
                                         const OrderedMap<EquipmentType, Ref<EquipmentInfo>>& suit,
                                         bool isUnlockPassiveSkill, int rote, PVPCamp camp,
                                         const Ref<AITalentData>& talent)
    : pvpAIInfo(info), aiTalentData(talent), isUnlockPassiveSkill(isUnlockPassiveSkill) {
    // Inherited fields can't stand in the initializer list, so they are set here. The owner stays
    // empty until it is assigned; up to then the maximum health reads 1 and shares from elements
    // read 0.
    name = CutName(info->GetName());
    this->icon = icon;
    weaponInfo = weapon;
    equipedSeal = seals;
    equipedInfoDir = suit;
    this->rote = rote;
    pvpCamp = camp;
}

std::string PVPAIBattleRoleInfo::CutName(std::string_view name) { return Util::CutStringByte(name, kNameBytes); }

}  // namespace game
