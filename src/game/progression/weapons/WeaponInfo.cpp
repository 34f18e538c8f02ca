/*
 * Holds one weapon's state: its stats, fitted parts, prices, discount and ownership, and the draw
 * of its bow in battle. The constructor copies the table row, then InitPlayerData fits the saved
 * parts or, for a weapon not owned, those of the first level. Stats are summed over the base and
 * the parts on demand, so replacing a part is enough to change them. Purchases run from BuyWeapon
 * through BuyGood to GetWeapon, which stores the ownership and tells the listeners. Prices use two
 * conventions: dicount is the share off, Special_discount the share to pay.
 */
#include "game/progression/weapons/WeaponInfo.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/util/Collections.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/WeaponTables.h"
#include "game/pass/CheckPassActivitySystem.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/BreakLevels.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/ResMgr.h"
#include "game/skills/cards/QuickShot.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

constexpr int kLastNormalLevel = WeaponPartInfo::kLastNormalLevel;
/// A muffler may be stored at levels above this one that the table does not list.
constexpr int kLastListedMufflerLevel = 2;

// A window without a model counts as hidden.
bool IsShowing(WinName window) {
    const Ref<UIModel> model = UIController::Instance().Get(window);
    return model && model->isVisiable();
}

// A try-out runs under the daily mission's rules without being the daily mission itself.
bool IsWeaponTryOut() { return !ChapterController::Instance().isDaily && RunningBattle().Rules().isDailyMission; }

}  // namespace

// Each stat group is copied through its base class. The three break fields are matched through the
// field lists of both objects, so their names must agree with those of WeaponData.
WeaponInfo::WeaponInfo(const Ref<WeaponData>& data)
    : weaponData(data), weaponID(data->weaponID), name(data->name), type(data->type) {
    CopyStats(*data);
    static_cast<IWeaponPropertyMax&>(*this) = *data;
    Fields fields;
    FIELDS(levelBreak, breakChapter, breakCost);
    CopyFields(Fields::Of(*data), fields);
    ReadPrices(*data);
    ReadStoreValues(*data);
    ReadBattleValues(*data);
}

// Builds a weapon from bare numbers, without a table row: weaponData, the prices and the store
// values are not filled in here.
WeaponInfo::WeaponInfo(float damage, float reloadTime, float shotInterval, int maxArrow, int weaponId, std::string name,
                       WeaponType type, float stability)
    : IWeaponProperty{.damage = damage,
                      .stability = stability,
                      .reloadTime = reloadTime,
                      .maxArrow = maxArrow,
                      .shotInterval = shotInterval},
      weaponID(weaponId),
      name(std::move(name)),
      type(type) {}

void WeaponInfo::ReadPrices(const WeaponData& data) {
    if (const Ref<GoodsData> goods = GoodsData::Of(data.goodsID)) {
        goodType = GoodType::GameMoney;
        goodsID = goods->goodsID;
        purchases = Purchase::GetPurchase(goods->cost_type, goods->cost);
        // Drawn at random from the listed values, so two objects made from the same row can carry
        // different discounts.
        dicount = Util::Random(Util::ToFloatArray(goods->discount));
    }
    // The product table keeps its ID as text, hence the conversion. An ID of 0 means that the
    // weapon is not sold as a product.
    const auto isProduct = [id = ToText(data.iapID)](const IapData& row) { return row.iapID == id; };
    if (const Ref<IapData> product = data.iapID != 0 ? Table<IapData>().Where(isProduct) : nullptr) {
        // Runs after the goods, so a weapon that has both ends up as RMB with the product's
        // discount, yet keeps the purchases read above.
        goodType = GoodType::RMB;
        iapID = product->iapID;
        dicount = Util::Random(Util::ToFloatArray(product->discount));
    }
    // A dicount of 1 stands for no discount. The flag matters because BuyGood charges 1 - dicount,
    // which would be 0 here.
    isDicount = dicount != 1;
}

void WeaponInfo::ReadStoreValues(const WeaponData& data) {
    static_cast<WeaponStoreValues&>(*this) = data;
    showTimeLine = data.timeLine == 1;
    holiday = Util::ToEnum<HolidayType>(data.holiday);
}

void WeaponInfo::ReadBattleValues(const WeaponData& data) {
    static_cast<WeaponBattleValues&>(*this) = data;
    // A row that leaves the count at 0 still shoots one arrow.
    arrowCountOnce = data.arrowCountOnce != 0 ? data.arrowCountOnce : 1;
}

// Parts

void WeaponInfo::InitPlayerData(const Ref<PlayerWeaponData>& playerData,
                                const List<Ref<PlayerWeaponPartData>>& partData) {
    // A saved row is what makes the weapon owned; without one the part rows are not looked at.
    if (playerData) {
        owenState = OwnState::Owend;
        for (const auto& row : partData) RestorePart(*row);
    } else {
        AddFirstLevelParts();
    }
    currentShowWeaponPart = partInfo.GetOr(WeaponPartName::Rest);
}

void WeaponInfo::RestorePart(const PlayerWeaponPartData& row) {
    // If a part was stored twice, the first row wins.
    if (partInfo.Contains(row.partType)) return;
    Ref<WeaponPartData> data = WeaponPartData::Of(weaponID, row.partType, row.level);
    // Only levels above the last listed one are generated. A muffler of level 3 without a row is
    // generated, while another part of level 3 without a row is logged and left out.
    const int lastListed = row.partType == WeaponPartName::Muffler ? kLastListedMufflerLevel : kLastNormalLevel;
    if (!data && row.level > lastListed) data = BreakLevels::GetNewWeaponPartData(*this, row.partType, row.level);
    if (!data) return GameDebug::LogError("WeaponPartInfo为空");
    partInfo.Set(row.partType, MakePart(data));
}

// Fits the part kinds that the table lists for this weapon type. The first one without a row for
// level 1 marks the weapon as Error and ends the loop; parts fitted before it stay.
void WeaponInfo::AddFirstLevelParts() {
    for (const auto& kind : Table<WeaponPartTypeData>().WhereList()) {
        if (kind->weaponType != type) continue;
        const Ref<WeaponPartInfo> part = GetPartInfo(kind->partID, 1);
        if (!part) {
            owenState = OwnState::Error;
            return;
        }
        partInfo.Set(kind->partID, part);
    }
}

void WeaponInfo::InitPartData(int partLevel) { GenerateParts(WeaponPartName::String, partLevel); }

// Parts are compared by their enum value, so the order of WeaponPartName decides which ones are
// included. Fitted parts are kept, and a part without any rows is skipped.
void WeaponInfo::GenerateParts(WeaponPartName last, int partLevel) {
    for (WeaponPartName part : EnumValues<WeaponPartName>()) {
        if (part > last || partInfo.Contains(part)) continue;
        if (const auto made = MakePart(BreakLevels::GetNewWeaponPartData(*this, part, partLevel)))
            partInfo.Set(part, made);
    }
}

// Passes an empty row on as an empty part, so callers can test the result instead of the row.
Ref<WeaponPartInfo> WeaponInfo::MakePart(const Ref<WeaponPartData>& data) {
    return data ? New<WeaponPartInfo>(*data, this) : nullptr;
}

// Above level 6 the row is computed even if the table has one; up to level 6 a level that is not
// listed gives an empty part.
Ref<WeaponPartInfo> WeaponInfo::GetPartInfo(WeaponPartName part, int partLevel) {
    return MakePart(partLevel > kLastNormalLevel ? BreakLevels::GetNewWeaponPartData(*this, part, partLevel)
                                                 : WeaponPartData::Of(weaponID, part, partLevel));
}

// Looks in the table only, without generating a level, and needs the part to be fitted already.
Ref<WeaponPartInfo> WeaponInfo::GetNextLevelPart(WeaponPartName part) {
    return MakePart(WeaponPartData::Of(weaponID, part, partInfo[part]->level + 1));
}

// Also puts the part on show, so after RaiseParts the part on show is the last one raised.
void WeaponInfo::SetPart(const Ref<WeaponPartInfo>& part) {
    currentShowWeaponPart = part;
    partInfo.Set(part->partID, part);
}

// Climbs one level at a time, because a part may have no next level before the highest one is
// reached.
void WeaponInfo::RaiseParts(int highestLevel) {
    for (Ref<WeaponPartInfo> part : partInfo.Values()) {
        while (part->level < highestLevel && part->nextLevel()) part = part->nextLevel();
        SetPart(part);
    }
}

void WeaponInfo::UpdatePart(WeaponPartName part, PurchaseType currency) {
    const Ref<WeaponPartInfo> current = partInfo[part];
    const Ref<WeaponPartInfo> next = current->nextLevel();
    if (!next) return;

    // The upgrade is saved in one step with the tasks that count it.
    const DataMgr::SaveScope saving;
    // The callback runs this whole method again and looks the part up afresh, so a later retry
    // does not work with an outdated level.
    const bool paid = next->Update(currency, {this, [this, part, currency] { UpdatePart(part, currency); }});
    // The listeners are told whether or not it was paid, and they receive the part as it was
    // before the upgrade. Only a paid upgrade goes on to the tasks and the pass.
    onUpdatePart(current);
    Events::Event_OnUpdateWeaponPart.Dispatch(this, part, current->level);
    Events::Event_OnEquipWeapon.Dispatch(WeaponSystem::Instance().currentWeapon);
    if (!paid) return;
    Events::Event_UpWeaponTask.Dispatch();
    CheckPassActivitySystem::Instance().RefTaskInfo();
}

// The kind of part comes from the one on show, the price from this weapon's own next level of it.
// It is 0 when nothing is on show, the part is not fitted or it has no next level.
int64_t WeaponInfo::UpdatePartPrice() const {
    const Ref<WeaponPartInfo> shown = WeaponSystem::Instance().NextLevelOnShow();
    const Ref<WeaponPartInfo> own = shown ? partInfo.GetOr(shown->partID) : nullptr;
    return own && own->nextLevel() ? own->nextLevel()->UpdateCost(PurchaseType::Gold) : 0;
}

// Stats

float WeaponInfo::GetWeaponProperty(WeaponPropertyType property) const {
    // A base of 50 with parts that add 5 and 3 gives 58.
    float sum = WeaponPropertyExtension::GetWeaponPropertyBaseValue(*this, property);
    for (const auto& [kind, part] : partInfo)
        sum += WeaponPropertyExtension::GetWeaponPropertyBaseValue(*part, property);
    return sum;
}

float WeaponInfo::GetUiAmplifierStability() const {
    float sum = amplifierStability;
    for (const auto& [kind, part] : partInfo) sum += part->amplifierStability;
    return sum;
}

int WeaponInfo::GetMaxArrow() const {
    // In a try-out the limit is the highest that the weapon on show can reach, whatever its parts
    // add.
    if (IsWeaponTryOut()) return WeaponSystem::Instance().currShowWeapon->max_maxArrow;
    return RoundToInt(GetWeaponProperty(WeaponPropertyType::MaxArrow));
}

int WeaponInfo::GetWeaponLevel() const {
    int sum = 0;
    for (const auto& [kind, part] : partInfo) sum += part->level;
    return sum;
}

// Counts the levels gained since level 1 and ignores those above 6: levels 1, 4 and 8 give 0 + 3 +
// 5 = 8.
float WeaponInfo::GetPartInfoNormallevelAdd() const {
    int gained = 0;
    for (const auto& [kind, part] : partInfo) gained += Min(part->level, kLastNormalLevel) - 1;
    return static_cast<float>(gained);
}

// The share of break levels reached over all parts. Levels 8 and 5 with 4 break levels each give 2
// / 8 = 0.25.
float WeaponInfo::GetPartInfoBreaklevelProgress() const {
    int reached = 0;
    int available = 0;
    for (const auto& [kind, part] : partInfo) {
        reached += Max(part->level - kLastNormalLevel, 0);
        available += part->GetBreakMaxLevel();
    }
    // Without any break levels the progress counts as complete, which also avoids a division by
    // zero.
    return available == 0 ? 1 : static_cast<float>(reached) / static_cast<float>(available);
}

bool WeaponInfo::WeaponIsMaxLevel() const {
    return partInfo.Values().All([](const auto& part) { return part->IsMaxLevel(); });
}

// Buying

bool WeaponInfo::ContainPurchase(PurchaseType currency) const {
    if (purchases.IsEmpty()) GameDebug::LogError("当前武器{}购买有问题检查配置", weaponID);
    return Purchase::FindPrice(purchases, currency).has_value();
}

// Takes the share off, so 0.3 makes BuyGood charge 70%. It lasts until RefreshWeaponDiscount puts
// the stored discount back.
void WeaponInfo::SetTemporaryDiscount(float value) {
    isDicount = true;
    dicount = value;
}

void WeaponInfo::RefreshWeaponDiscount() {
    const std::optional<float> offer = WeaponSystem::StoredDiscount(*this);
    isDicount = offer.has_value();
    dicount = offer.value_or(1);
}

// The factor is the share to pay: 999 at 0.7 is 699.3 and becomes 699.
int64_t WeaponInfo::ScalePrice(int64_t price, float factor) {
    return static_cast<int64_t>(Round(factor * static_cast<float>(price)));
}

namespace {

/// The Thanksgiving exchange: a weapon's score is its price in Thanksgiving points, and both are saved together.
bool BuyForThanksgivingPoints(WeaponInfo& weapon) {
    const Ref<ThanksGivingIntegral> points = Player::player->ThanksgivingDayIntegral;
    // Checked up front, so the transaction starts only for a purchase that the points cover.
    if (weapon.IsOwned() || !points->JudgeEnough(weapon.score)) return false;
    DataMgr::Instance().Transaction([&] {
        points->Spend(weapon.score);
        weapon.GetWeapon();
    });
    return true;
}

}  // namespace

bool WeaponInfo::BuyGood(PurchaseType currency, int64_t count) {
    if (currency == PurchaseType::ThankIntegral) return BuyForThanksgivingPoints(*this);
    // An owned weapon is refused before anything is spent, so a repeated call cannot charge twice.
    if (IsOwned() || (currency != PurchaseType::Gold && currency != PurchaseType::Diamond)) return false;
    const std::optional<int64_t> price = Purchase::FindPrice(purchases, currency);
    if (!price) return false;

    const float offerFactor = isDicount ? 1 - dicount : 1;
    // The two discounts do not add up: a Special_discount other than 1 replaces the offer. For a
    // price of 1000, a dicount of 0.3 charges 700, and with a Special_discount of 0.5 it is 500.
    const int64_t amount = ScalePrice(count * *price, Special_discount != 1 ? Special_discount : offerFactor);
    // The price and the weapon are saved together: a run cut short keeps both or neither.
    bool bought = false;
    DataMgr::Instance().Transaction([&] {
        bought = Player::player->CurrencyOf(currency)->Spend(amount);
        if (bought) GetWeapon();
    });
    return bought;
}

// The discount is the share to pay, with 1 for none. It has to be stored first because BuyGood
// reads it from the field.
bool WeaponInfo::BuyWeapon(PurchaseType currency, int64_t count, float discount) {
    Special_discount = discount;
    return BuyGood(currency, count);
}

void WeaponInfo::BuyCallBack(bool isSuccess) {
    if (isSuccess) GetWeapon();
}

// Ownership is set before the events go out, so listeners already see the weapon as owned. It is
// also stored before the windows are told, and the strongest weapon is recorded last, when the new
// one can count.
void WeaponInfo::GetWeapon() {
    const DataMgr::SaveScope saving;
    owenState = OwnState::Owend;
    Events::Newbie_OwnTypeWeapon.Dispatch();
    Events::Newbie_OwnWeapon.Dispatch();
    // StoreOwnership writes the fitted parts, so a weapon without any has to get them before that
    // call.
    if (type != WeaponType::knife && partInfo.IsEmpty()) GenerateParts(WeaponPartName::None, 1);
    StoreOwnership();

    using enum WinName;
    WeaponSystem& weapons = WeaponSystem::Instance();
    if (IsShowing(BuyingWeaponsUI) && !IsShowing(NewWeaponGiftUI) && !IsShowing(PremiumPopUI))
        weapons.onBuysuccess(this);
    if (IsShowing(DailyRecommandWeaponWindowUI) || IsShowing(WinRecommandWeaponWindowUI) ||
        IsShowing(NewbieTaskWindowUI))
        weapons.onBuysuccess(this);
    weapons.RecordStrongestWeapon();
}

int64_t WeaponInfo::GetObjDirectR(int64_t) {
    GetWeapon();
    return 0;
}

// Grants the weapon quietly: unlike GetWeapon it sends no events, tells no window and generates no
// parts.
void WeaponInfo::GetObjDirect() {
    const DataMgr::SaveScope saving;
    owenState = OwnState::Owend;
    StoreOwnership();
}

void WeaponInfo::StoreOwnership() const {
    // The parts go first: a weapon that is stored without them would never get any.
    List<Ref<PlayerWeaponPartData>> rows;
    for (const auto& [kind, part] : partInfo)
        rows.Add(PlayerWeaponPartData::ConvertToData(weaponID, kind, part->level));
    // Knives have no part rows; for them only the weapon's own row is stored.
    if (type != WeaponType::knife) Table<PlayerWeaponPartData>().InsertAll(rows);

    const Ref<PlayerWeaponData> row = New<PlayerWeaponData>();
    row->weaponID = weaponID;
    Table<PlayerWeaponData>().Insert(row);
}

// Battle

void WeaponInfo::LoadWeapon(const Ref<IRole>& role, Completion<Ref<Weapon>> callBack) {
    const auto onLoaded = [this, role, callBack](const Ref<Entity>& loaded) {
        // The battle may have ended while it loaded.
        if (!role) return;
        // A failed load still calls back, with an empty weapon, so the caller is not left waiting.
        // Only a weapon that is not owned is marked NoPrefab, since the mark would overwrite
        // Owend.
        if (!loaded) {
            if (!IsOwned()) owenState = OwnState::NoPrefab;
            return callBack(nullptr);
        }
        prefab = loaded;
        // Each load makes its own instance of the prefab, and Init runs before the caller gets it.
        const Ref<Weapon> weapon = Instantiate(prefab)->Get<Weapon>();
        weapon->Init(role, this);
        callBack(weapon);
    };
    ResMgr::Instance().LoadWeapon(name, "Prefab/Prefab", {this, onLoaded});
}

float WeaponInfo::GetDrawSpeed() const {
    const bool hastened = type == WeaponType::CompositeArch && QuickShot::isActiveQuickShot;
    return hastened ? drawSpeed_V * QuickShot::drawSpeedFactor : drawSpeed_V;
}

// Turns the time since the draw began into arrow weight, stage and length. At speed 2 from a
// length of 0.2 towards a maximum of 1, a time of 0.2 gives 0.4 + 0.2 = 0.6, a partial draw unless
// CancelTime is later than that.
ArrowDraw WeaponInfo::GetArrowWeight(float time) const {
    const float speed = GetDrawSpeed();
    const float length = speed * time + drawLength_D0;
    if (length < drawMaxLength)
        return {WeightAt(length / drawMaxLength), CancelTime() > time ? DrawStage::TooShort : DrawStage::Partial,
                length};

    // The seconds since the string reached full length: in the same example, a time of 1.4 gives
    // (3 - 1) / 2 = 1.
    const float held = (length - drawMaxLength) / speed;
    // With an abortArcheryTime of 5 and an accumulatingTime of 2, the arrow is weightless for the
    // first 3 seconds at full draw, strained until 5 and exhausted from then on.
    if (held < abortArcheryTime - accumulatingTime) return {0, DrawStage::Full, drawMaxLength};
    return {GetMaxWeight(), held < abortArcheryTime ? DrawStage::Strained : DrawStage::Exhausted, drawMaxLength};
}

// The weight grows with the inverse square of the share drawn. With a speed of 10, a height of 1
// and a distance of 10, a full draw gives 2 and half a draw gives 8.
float WeaponInfo::WeightAt(float drawnShare) const {
    return arrowRealSpeed * (2 * max_height * arrowRealSpeed) /
           (drawnShare * (drawnShare * (max_distance * max_distance)));
}

float WeaponInfo::GetBullteTime() const {
    float factor = 1;
    for (const auto& [buff, slowdown] : bulletTimerBuff) factor *= 1 - slowdown;
    return factor;
}

}  // namespace game
