/*
 * Builds the list of weapons from the tables and the save, tracks which one is shown and which is
 * equipped, and works out stat gains and missing money. Construct has to run first, since most
 * other methods read currShowWeapon or currentWeapon without a null test. Selecting changes only
 * what is shown; equipping also stores the id in the profile and, except for knives, tells the
 * listeners. The price checks meet in Shortfall, apart from the one for ThankIntegral, and treat
 * zero or less as payable.
 */
#include "game/progression/weapons/WeaponSystem.h"

#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/StartingIds.h"
#include "game/data/tables/WeaponTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/progression/CultivateSystem.h"
#include "game/sdk/PayStatistics.h"

namespace game {
namespace {

/// The first weapon with the highest value.
Ref<WeaponInfo> Highest(const WeaponSystem::Weapons& weapons, auto value) {
    // For an empty list max_element gives the end iterator, which must not be dereferenced.
    return weapons.IsEmpty() ? nullptr : *std::ranges::max_element(weapons, {}, value);
}

int ChapterOf(const Ref<WeaponInfo>& weapon) { return weapon->unlock_chapter; }

// One clause that holds is enough for the later weapon to win. A later HandArch of chapter 2 with
// id 12 replaces a held HandArch of chapter 3 with id 10, on its id alone.
bool WinsTie(const WeaponInfo& later, const WeaponInfo& held) {
    return later.type == WeaponType::CompositeArch ||
           (later.type == WeaponType::HandArch && held.type == WeaponType::Hidden) ||
           later.unlock_chapter > held.unlock_chapter || later.weaponID > held.weaponID;
}

float Gain(const Ref<WeaponPartInfo>& part, WeaponPropertyType type) {
    using WeaponPropertyExtension::GetWeaponPropertyBaseValue;
    if (!part || !part->nextLevel()) return 0;
    return GetWeaponPropertyBaseValue(*part->nextLevel(), type) - GetWeaponPropertyBaseValue(*part, type);
}

/// What the player lacks for a price, which is negative when there is more than enough; nothing when it is no price.
std::optional<int64_t> Shortfall(PurchaseType type, std::optional<int64_t> price) {
    const Ref<Currency> currency = Player::player->CurrencyOf(type);
    // At a price of 500, owning 300 gives 200 and owning 700 gives -200. A missing price or
    // currency must stay apart from 0, because 0 means that the player can pay exactly.
    return price && currency ? std::optional(*price - currency->OwnCount()) : std::nullopt;
}

bool IsCovered(std::optional<int64_t> shortfall) { return shortfall && *shortfall <= 0; }

std::optional<int64_t> WeaponShortfall(const WeaponInfo& weapon, PurchaseType type, bool discounted) {
    std::optional<int64_t> price = Purchase::FindPrice(weapon.purchases, type);
    // The field dicount holds the share taken off, so 0.2 passes a factor of 0.8 to ScalePrice.
    if (price && discounted) price = WeaponInfo::ScalePrice(*price, 1 - weapon.dicount);
    return Shortfall(type, price);
}

std::optional<int64_t> LevelShortfall(const Ref<WeaponPartInfo>& level, PurchaseType type) {
    return level ? Shortfall(type, Purchase::FindPrice(level->purchase, type)) : std::nullopt;
}

// Skipping the wait is priced in diamonds alone, through GetUpdatePrice and not through the
// purchase entries of the level.
std::optional<int64_t> SkipShortfall(const Ref<WeaponPartInfo>& level) {
    return level ? Shortfall(PurchaseType::Diamond, level->GetUpdatePrice()) : std::nullopt;
}

Ref<PlayerWeaponData> OwnershipRow(int weaponID) {
    return Table<PlayerWeaponData>().Where([=](const PlayerWeaponData& row) { return row.weaponID == weaponID; });
}

}  // namespace

WeaponSystem& WeaponSystem::Instance() { return *CultivateSystem::Instance().weaponSystem; }

void WeaponSystem::Construct() {
    for (const auto& data : Table<WeaponData>().WhereList()) {
        const Ref<WeaponInfo> weapon = New<WeaponInfo>(data);
        const auto isItsPart = [&](const PlayerWeaponPartData& row) { return row.weaponID == data->weaponID; };
        weapon->InitPlayerData(OwnershipRow(data->weaponID), Table<PlayerWeaponPartData>().WhereList(isItsPart));
        // Ownership can be judged only after the saved rows are loaded, so the grant follows
        // InitPlayerData.
        if (weapon->weaponID == kDefaultKnife && !weapon->IsOwned()) weapon->GetObjDirect();
        weaponList.Add(weapon);
    }
    // The special weapons get a list of their own, so sorting them leaves weaponList in table
    // order, on which the lookups that take the first match or the earliest of equals depend.
    specialWeaponList = weaponList.Where([](const auto& weapon) { return weapon->isSpecialWeapon; });
    specialWeaponList.SortBy([](const auto& weapon) { return weapon->specialWeaponSort; });

    // This needs the filled weaponList and must come before the lookups below, where an id that
    // matches no weapon would leave currentWeapon null.
    MendEquipped();
    const Ref<PlayerData> profile = Table<PlayerData>().Where();
    currentWeapon = currShowWeapon = GetWeapon(profile->equipWeapon);
    // A stored 0 means that no knife was chosen, and the default one stands in without being
    // written to the profile.
    currentEquipKnife = GetWeapon(profile->equipKnife != 0 ? profile->equipKnife : kDefaultKnife);
    RefreshAllWeaponDiscount();
}

void WeaponSystem::MendEquipped() const {
    const Ref<PlayerData> profile = Table<PlayerData>().Where();
    const bool lacksWeapon = !GetWeapon(profile->equipWeapon);
    const bool lacksKnife = profile->equipKnife != 0 && !GetWeapon(profile->equipKnife);
    // A save whose ids all match is left untouched, with no transaction opened.
    if (!lacksWeapon && !lacksKnife) return;
    DataMgr& data = DataMgr::Instance();
    data.Transaction([&] {
        if (lacksWeapon) {
            // The message is built before the update, while the row still holds the id that
            // matched nothing.
            data.Mended(fmt::format("the equipped weapon {}", profile->equipWeapon));
            Table<PlayerData>().Update(&PlayerData::equipWeapon, starting::kWeapon);
        }
        if (lacksKnife) {
            data.Mended(fmt::format("the equipped knife {}", profile->equipKnife));
            // Storing 0 is enough, since Construct turns it into kDefaultKnife.
            Table<PlayerData>().Update(&PlayerData::equipKnife, 0);
        }
    });
}

// Look-ups

Ref<WeaponInfo> WeaponSystem::GetWeapon(int id) const {
    return weaponList.Find([id](const auto& weapon) { return weapon->weaponID == id; });
}

WeaponSystem::Weapons WeaponSystem::GetWeapon(WeaponType type) const {
    return weaponList.Where([type](const auto& weapon) { return weapon->type == type; });
}

WeaponSystem::Weapons WeaponSystem::GetWeaponListByType(WeaponType type) const {
    return GetWeapon(type).Where([](const auto& weapon) { return !weapon->isSpecialWeapon; });
}

WeaponSystem::Weapons WeaponSystem::OwnedWeapons() const {
    return weaponList.Where([](const auto& weapon) { return weapon->IsOwned(); });
}

Ref<WeaponInfo> WeaponSystem::GetLatestWeapon() const { return Highest(weaponList, ChapterOf); }

Ref<WeaponInfo> WeaponSystem::GetLatestWeapon(WeaponType type) const { return Highest(GetWeapon(type), ChapterOf); }

// With damages 10, 12 and 12 and no rule, the second weapon is kept. With PreferBows the third
// replaces it if it is a CompositeArch. The rule is asked only on equal damage, and an empty list
// gives null.
Ref<WeaponInfo> WeaponSystem::Strongest(const Weapons& weapons, TieRule replacesOnTie) {
    Ref<WeaponInfo> best;
    for (const auto& weapon : weapons) {
        const bool ties = best && weapon->GetDamage() == best->GetDamage();
        if (!best || weapon->GetDamage() > best->GetDamage() ||
            (ties && replacesOnTie && replacesOnTie(*weapon, *best)))
            best = weapon;
    }
    return best;
}

// The held weapon is not looked at, so among CompositeArch weapons of equal damage the last one
// wins.
bool WeaponSystem::PreferBows(const WeaponInfo& later, const WeaponInfo&) {
    return later.type == WeaponType::CompositeArch;
}

Ref<WeaponInfo> WeaponSystem::GetStrongestWeaponOwned() const { return Strongest(OwnedWeapons()); }

Ref<WeaponInfo> WeaponSystem::GetOwnWeaponDamageMax() const { return Strongest(OwnedWeapons(), WinsTie); }

Ref<WeaponInfo> WeaponSystem::GetOwnWeaponDamageMax(WeaponType type) const {
    return Strongest(OwnedWeapons().Where([type](const auto& weapon) { return weapon->type == type; }), PreferBows);
}

void WeaponSystem::RecordStrongestWeapon() const {
    // A player who owns no weapon has nothing to report.
    if (const Ref<WeaponInfo> strongest = GetOwnWeaponDamageMax())
        PayStatistics::UpdateMaxDamageWeapon(strongest->weaponID, strongest->GetDamage());
}

std::pair<int, int> WeaponSystem::GetMaxPart() const {
    const auto best = Highest(OwnedWeapons(), [](const auto& weapon) { return weapon->GetWeaponLevel(); });
    // A best weapon whose level sum is 0 is treated like owning none, and both give the pair 0, 0.
    if (!best || best->GetWeaponLevel() == 0) return {};
    return {best->weaponID, best->GetWeaponLevel()};
}

std::string WeaponSystem::GetWeaponTypeName(WeaponType type) {
    static const OrderedMap<WeaponType, std::string> keys{
        {WeaponType::CompositeArch, "Equip001"}, {WeaponType::HandArch, "Equip002"}, {WeaponType::Hidden, "Equip003"}};
    return keys.GetOr(type);
}

Ref<Attribute> WeaponSystem::GetAttibute(WeaponType type) {
    return Table<Attribute>().Where([type](const Attribute& row) { return row.weaponType == type; });
}

float WeaponSystem::GetKnifeTimeMax() { return GetAttibute(WeaponType::knife)->max_reactionTime; }

// Choosing

void WeaponSystem::SelectWeapon(Ref<WeaponInfo> weapon) {
    // std::exchange stores the new weapon before the listeners run, so they already find it in
    // currShowWeapon and get the old one as their first argument. Selecting the weapon on show
    // again raises nothing.
    if (weapon != currShowWeapon) onSelectWeapon(std::exchange(currShowWeapon, weapon), weapon);
}

void WeaponSystem::SelectWeaponPart(WeaponPartName partName) {
    // A part that the weapon lacks is ignored. Unlike SelectWeapon, choosing the same part again
    // does notify the listeners.
    if (const Ref<WeaponPartInfo> part = currShowWeapon->partInfo.GetOr(partName))
        onSelectWeaponPart(std::exchange(currShowWeapon->currentShowWeaponPart, part), part);
}

void WeaponSystem::EquipWeapon() {
    // Knives have a profile field of their own. The early return leaves currentWeapon alone and
    // skips both equip notifications and the sound.
    if (currShowWeapon->type == WeaponType::knife) {
        Table<PlayerData>().Update(&PlayerData::equipKnife, currShowWeapon->weaponID);
        currentEquipKnife = currShowWeapon;
        return;
    }
    // The profile and currentWeapon are both updated before anyone is notified, so that listeners
    // find the new weapon in either place.
    Table<PlayerData>().Update(&PlayerData::equipWeapon, currShowWeapon->weaponID);
    currentWeapon = currShowWeapon;
    onEquipWeapon(currentWeapon);
    Events::Event_OnEquipWeapon.Dispatch(currentWeapon);
    AudioController::Instance().PlayOneShot(AudioName::UI_EquipWeapon);
}

void WeaponSystem::EquipWeapon(const Ref<WeaponInfo>& weaponInfo) {
    // The call below equips whatever is on show, so a knife has to be selected before this method
    // is called.
    if (weaponInfo->type != WeaponType::knife) SelectWeapon(weaponInfo);
    EquipWeapon();
}

void WeaponSystem::TemporaryEquipWeapon(const Ref<WeaponInfo>& weaponInfo) {
    // Set before selecting, so that listeners of onSelectWeapon already see the lent weapon as
    // current. The profile keeps its own id, which is how RestoreEquipWeapon finds the way back.
    currentWeapon = weaponInfo;
    SelectWeapon(weaponInfo);
}

void WeaponSystem::RestoreEquipWeapon() { TemporaryEquipWeapon(GetWeapon(Table<PlayerData>().Where()->equipWeapon)); }

// Parts

void WeaponSystem::UpdateWeaponPartCallBack(Ref<WeaponInfo> weapon, Ref<WeaponPartInfo> part, bool isTimeEnd) {
    // This has to look at the shown part before SetPart, which may replace it. The 3D model is
    // told only when the level differs.
    if (weapon->currentShowWeaponPart->level != part->level) onUpdateWeapon3DPart(weapon, part);
    weapon->SetPart(part);
    onUpdateWeaponPart(weapon, part, isTimeEnd);
    // With the flag set the upgrade has only begun, so the level-up sound is held back.
    if (!isTimeEnd) AudioController::Instance().PlayOneShot(AudioName::UI_WeaponPartLevelUp);
}

Ref<WeaponPartInfo> WeaponSystem::NextLevelOnShow() const {
    // Null here makes the price checks answer that the player cannot pay and that 0 is missing.
    if (!currShowWeapon || !currShowWeapon->currentShowWeaponPart) return nullptr;
    return currShowWeapon->currentShowWeaponPart->nextLevel();
}

void WeaponSystem::WeaponLevelToMax(const Ref<WeaponInfo>& weaponInfo) {
    weaponInfo->RaiseParts(std::numeric_limits<int>::max());
    // The parts are read again after the raise, so the levels stored are the raised ones.
    for (const auto& [kind, part] : weaponInfo->partInfo) part->StoreAsReached();
}

List<Ref<WeaponPartInfo>> WeaponSystem::CollectableParts() const {
    // The map holds the level in use, while a finished upgrade waits on the level after it, so
    // that one is asked.
    return currentWeapon->partInfo.Values().Where(
        [](const auto& part) { return part->nextLevel() && part->nextLevel()->CanCollectWeaponPart(); });
}

Ref<WeaponPartInfo> WeaponSystem::GetWeaponPartInfoCanCollect() const {
    const List<Ref<WeaponPartInfo>> parts = CollectableParts();
    // The pick is random, so two calls in a row may name different parts.
    return parts.IsEmpty() ? nullptr : Random::Pick(parts);
}

void WeaponSystem::CollectWeaponPart(WeaponPartName weaponPart) const {
    const Ref<WeaponPartInfo> part = currentWeapon->partInfo.GetOr(weaponPart);
    if (part && part->nextLevel()) part->nextLevel()->CollectWeaponPart();
}

OrderedMap<WeaponPropertyType, float> WeaponSystem::GetNextLevelPartChangedValue(WeaponPartName part) const {
    const Ref<WeaponPartInfo> current = currShowWeapon->partInfo.GetOr(part);
    if (!current || !current->nextLevel()) return {};
    OrderedMap<WeaponPropertyType, float> gains;
    // Stats that do not change are entered as 0, so an empty map means only that there is no next
    // level. PartForShortfalls relies on this.
    for (WeaponPropertyType type : EnumValues<WeaponPropertyType>()) gains.Set(type, Gain(current, type));
    return gains;
}

// FullBowTime and ShotInterval have no entry here, unlike in the map by type. The names are lookup
// keys for callers and must keep their spelling.
WeaponSystem::NamedGains WeaponSystem::GetNextLevelPartChangedValue(const Ref<WeaponPartInfo>& part) {
    using enum WeaponPropertyType;
    return {{"damage", Gain(part, Damage)},       {"range", Gain(part, Range)},
            {"stability", Gain(part, Stability)}, {"arrowSpeed", Gain(part, ArrowSpeed)},
            {"maxArrow", Gain(part, MaxArrow)},   {"reloadTime", Gain(part, ReloadTime)}};
}

WeaponSystem::NamedGains WeaponSystem::GetNextLevelPartChangedValue() const {
    return GetNextLevelPartChangedValue(currentWeapon->currentShowWeaponPart);
}

// Stats

float WeaponSystem::GetWeaponPropertyValue(WeaponPropertyType type, float* max) const {
    // The maximum is that of the shown weapon itself, not the largest of all weapons, which
    // HighestMaximum gives.
    if (max) *max = WeaponPropertyExtension::GetWeaponPropertyMaxValue(*currShowWeapon, type);
    return currShowWeapon->GetWeaponProperty(type);
}

float WeaponSystem::GetWeaponPropertyBaseValue(WeaponPropertyType type) const {
    return WeaponPropertyExtension::GetWeaponPropertyBaseValue(*currShowWeapon, type);
}

float WeaponSystem::GetUiAmplifierStability(float* max) const {
    if (max) *max = currShowWeapon->max_amplifierStability;
    return currShowWeapon->GetUiAmplifierStability();
}

float WeaponSystem::HighestMaximum(WeaponPropertyType type) const {
    float highest = 0;
    // The whole list counts, unowned and special weapons included, and an empty list gives 0.
    for (const auto& weapon : weaponList)
        highest = Max(highest, WeaponPropertyExtension::GetWeaponPropertyMaxValue(*weapon, type));
    return highest;
}

// Prices

bool WeaponSystem::JudgeBuyWeapon(PurchaseType type) const {
    // These points are kept apart from the currencies: the price is the weapon's score, no
    // discount applies, and a player without a points record cannot pay.
    if (type == PurchaseType::ThankIntegral) {
        const Ref<ThanksGivingIntegral> points = Player::player->ThanksgivingDayIntegral;
        return points && points->JudgeEnough(currShowWeapon->score);
    }
    return IsCovered(WeaponShortfall(*currShowWeapon, type, currShowWeapon->isDicount));
}

int64_t WeaponSystem::NotEnoughNum(PurchaseType type) const {
    const bool discounted = currShowWeapon->isDicount && currShowWeapon->type != WeaponType::knife;
    // A type that is no price for this weapon also gives 0, so 0 does not prove that the player
    // can pay; JudgeBuyWeapon tells the two apart.
    return WeaponShortfall(*currShowWeapon, type, discounted).value_or(0);
}

bool WeaponSystem::JudgeUpdateWeaponPart(PurchaseType type) const {
    return IsCovered(LevelShortfall(NextLevelOnShow(), type));
}

int64_t WeaponSystem::NotEnoughPartNum(PurchaseType type) const {
    // More than enough shows as a negative number: owning 120 for a price of 100 gives -20.
    return LevelShortfall(NextLevelOnShow(), type).value_or(0);
}

bool WeaponSystem::JudgeBuyUpdateRemoveTimer() const { return IsCovered(SkipShortfall(NextLevelOnShow())); }

int64_t WeaponSystem::NotEnoughBuyUpdateRemoveTimerMoney() const {
    return SkipShortfall(NextLevelOnShow()).value_or(0);
}

}  // namespace game
