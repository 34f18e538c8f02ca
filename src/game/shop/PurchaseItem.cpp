/*
 * Builds a shop offer from its table row, prices it, sells it through the store and grants its
 * goods. The constructor reads the product and turns the row into lines; BuyIap sends the order
 * out, and OnPaid or OnPayFailed takes the answer. Paid orders, prompt or late, pass through
 * DeliveredOrders::Deliver, which records the order id ahead of the grant so that a repeated
 * answer pays nothing. GrantPaid then does the bookkeeping for the offer's type and calls
 * GetObjDirect for the goods. SpecialDisCount is shared state along that path: it must be set
 * before GrantLines runs, since that scales the line amounts by it.
 */
#include "game/shop/PurchaseItem.h"

#include <cmath>
#include <regex>
#include <unordered_set>

#include "game/activities/rank/WeekRankListSystem.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileGoods.h"
#include "game/data/profile/Rewards.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/events/PrivilegeCardSystem.h"
#include "game/fx/audio/AudioController.h"
#include "game/pass/CheckPassActivitySystem.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/pvp/ui/PVPWindows.h"
#include "game/sdk/GA.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/sdk/facades/AnalyticsBase.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/shop/GiftSpecialSystem.h"
#include "game/shop/RewardTipController.h"
#include "game/shop/RewardTipWindowUI.h"
#include "game/shop/ShopRandom.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/StoreCheckout.h"
#include "game/shop/ui/ShowCardPop.h"
#include "game/shop/ui/SpecialOfferKind.h"
#include "game/skills/SkillManager.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"

namespace game {
namespace {

using Tip = RewardTipController::RewardTipInfo;
using TipType = RewardTipController::RewardType;

constexpr std::string_view kOrderIdsKey = "PushGiftOrderIDs";
// This and kSkuField are positions, counted from 0, in a store result split at "|".
constexpr int kOrderIdField = 5;
constexpr int kSkuField = 1;
constexpr int kThanksSealChest = 110301;
// Stands in when there is no nearest chapter, which makes the gold multiplier 1.
constexpr int kFirstChapterIndex = 1;
constexpr std::string_view kTopLevelWeaponPack = "21300006";

using StoreCheckout::PricedGoods;

/// "US$4.99" from 4.99.
std::string DollarPrice(float usd) { return fmt::format("US${}", usd); }

int64_t Scaled(int64_t count, float factor) {
    // Rounds to the nearest whole number, with halves going to the even one in the default
    // rounding mode: 100 at 1.5 gives 150, and 5 at 0.5 gives 2, not 3.
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(factor * static_cast<float>(count))));
}

Ref<IapData> ProductOf(std::string_view iapID) {
    return Table<IapData>().Where([&](const IapData& row) { return row.iapID == iapID; });
}

/// What a line shows in its tip, or nothing for the goods that a paid offer does not show.
std::optional<TipType> TipTypeOf(const IGoodObject& good) {
    if (dynamic_cast<const Diamond*>(&good)) return TipType::Diamond;
    if (dynamic_cast<const Gold*>(&good)) return TipType::Coin;
    if (dynamic_cast<const PVPGold*>(&good)) return TipType::PVPGold;
    if (dynamic_cast<const CurrencyIntegral*>(&good)) return TipType::CurrencyIntegral;
    if (dynamic_cast<const ThanksGivingIntegral*>(&good)) return TipType::ThanksGiving;
    if (dynamic_cast<const HeadFrame*>(&good)) return TipType::HeadFrame;
    if (dynamic_cast<const RoleGold*>(&good)) return TipType::talent;
    if (dynamic_cast<const WeaponInfo*>(&good)) return TipType::Weapon;
    return std::nullopt;
}

bool KeepsNoBuyRecord(PurchaseItemType type) {
    using enum PurchaseItemType;
    // GrantPaid returns early for Vip and VIPPlus, so at its check only the PrivilegeCard case is
    // still met.
    return type == Vip || type == VIPPlus || type == PrivilegeCard;
}

bool IsThanksgivingOffer(PurchaseItemType type) {
    using enum PurchaseItemType;
    return type == ThanksGold || type == ThanksDiamond || type == ThanksPvPGold || type == ThanksSeal ||
           type == ThanksSpecialItem;
}

std::string GroupedThousands(int value) {
    std::string digits = std::to_string(std::abs(value));
    // Commas go in from the right, so the positions still to come are not shifted: 1234567 becomes
    // 1234,567 and then 1,234,567. The sign is set aside first, or it would count as a digit.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return value < 0 ? "-" + digits : digits;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty search text matches at every position, so the loop below would not end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text, such as "9" by "99", is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

// Delivered orders

namespace DeliveredOrders {
namespace {

/// The delivered ids, as the save holds them: a row each, and the lists that older saves kept in the profile and in
/// the preferences. Built again whenever the table was read again or changed behind it.
struct Index {
    // Serves only to notice that another table object is in use; it is compared, not read through.
    const void* table = nullptr;
    int rows = -1;
    size_t legacySize = 0;
    std::unordered_set<std::string> ids;
};

Index& Delivered() {
    static Index index;
    SqlService<PlayerDeliveredOrderData>& table = Table<PlayerDeliveredOrderData>();
    const std::string& legacy = Player::player->data->deliveredOrders;
    // The set is reused while the table object, its row count and the length of the profile's old
    // list are unchanged. A change that keeps all three the same is not noticed, so code that
    // alters delivered orders should go through Add.
    if (index.table == &table && index.rows == table.GetTableLength() && index.legacySize == legacy.size())
        return index;
    index = {.table = &table, .rows = table.GetTableLength(), .legacySize = legacy.size()};
    for (const Ref<PlayerDeliveredOrderData>& row : table.WhereList()) index.ids.insert(row->orderId);
    // Both old lists join their ids with "_"; the set absorbs ids that stand in more than one
    // place.
    for (const std::string& joined : {legacy, LocalFileMgr::GetString(kOrderIdsKey)}) {
        for (std::string& id : Split(joined, '_')) {
            if (!id.empty()) index.ids.insert(std::move(id));
        }
    }
    return index;
}

}  // namespace

// The save holds them with the goods, in the purchase's transaction: a run cut short before it commits neither grants
// the order nor counts it, so the store's next delivery pays it once.
bool Contains(std::string_view orderId) { return !orderId.empty() && Delivered().ids.contains(std::string(orderId)); }

void Add(std::string_view orderId) {
    Index& index = Delivered();
    const Ref<PlayerDeliveredOrderData> row = New<PlayerDeliveredOrderData>();
    row->orderId = orderId;
    Table<PlayerDeliveredOrderData>().Insert(row);
    index.ids.insert(row->orderId);
    // The index already holds the new id, so its row count is brought up to date too; otherwise
    // the next lookup would rebuild the whole set.
    index.rows = Table<PlayerDeliveredOrderData>().GetTableLength();
}

std::optional<std::string> OrderIdOf(std::string_view result) {
    const List<std::string> fields = Split(result, '|');
    // Six fields are needed at least: "a|b|c|d|e|42" gives "42", while a shorter result or an
    // empty sixth field gives nothing.
    if (fields.Count() <= kOrderIdField || fields[kOrderIdField].empty()) return std::nullopt;
    return fields[kOrderIdField];
}

std::optional<std::string> UndeliveredOrderOf(std::string_view result, std::string_view sku) {
    const List<std::string> fields = Split(result, '|');
    const std::optional<std::string> order = OrderIdOf(result);
    // The product must match as well as the id, so an offer does not take an order that was paid
    // for another product.
    if (fields.Count() <= kSkuField || fields[kSkuField] != sku || !order || Contains(*order)) return std::nullopt;
    return order;
}

bool Deliver(std::string_view result, const std::function<void()>& grant) {
    // Opened before the id is added and held until the grant is through, so that the record, the
    // dropped pending choice and the goods belong to one save.
    const DataMgr::SaveScope saving;
    const std::optional<std::string> order = OrderIdOf(result);
    // The one place that turns a repeat away. A result without an order id cannot be recognised,
    // so it is granted and leaves no record.
    if (order && Contains(*order)) return false;
    // Recorded ahead of the grant, so that a second delivery of this order arriving while grant()
    // runs is already refused.
    if (order) Add(*order);
    const List<std::string> fields = Split(result, '|');
    if (fields.Count() > kSkuField) PendingPurchases::Forget(fields[kSkuField]);
    grant();
    return true;
}

void CountSpending(std::string_view sku) {
    // For grants that skip UpDate, which counts spending itself. A sku without a product row adds
    // nothing.
    const Ref<IapData> product = Table<IapData>().Where([&](const IapData& row) { return row.sku() == sku; });
    if (product) Player::player->UpDataIapExpenditure(product->usd_price);
}

}  // namespace DeliveredOrders

namespace PendingPurchases {
namespace {

using Records = OrderedMap<std::string, PendingPurchase>;

Records Stored() {
    const Json stored = Json::TryParse(Player::player->data->pendingPurchases);
    // Text that does not parse, or holds something other than an object, is read as no records.
    return stored.IsObject() ? FromJson<Records>(stored) : Records();
}

void Store(const Records& records) {
    Player::player->Write(&PlayerData::pendingPurchases, records.IsEmpty() ? "" : ToJson(records).Dump());
}

}  // namespace

void Record(const std::string& sku, const PendingPurchase& purchase) {
    // Reads all records, changes one and writes them all back. The sku is the key, so a product
    // has one pending choice at a time.
    Records records = Stored();
    records.Set(sku, purchase);
    Store(records);
}

std::optional<PendingPurchase> Of(const std::string& sku) {
    const Records records = Stored();
    const PendingPurchase* found = records.Find(sku);
    return found ? std::optional(*found) : std::nullopt;
}

void Forget(const std::string& sku) {
    Records records = Stored();
    // The profile is written only when something was removed; OnPayFailed and Deliver call this
    // without knowing whether a record exists.
    if (records.Remove(sku)) Store(records);
}

}  // namespace PendingPurchases

// Lines

int64_t GoldPurchaseItemInfo::count() const {
    // The chapter is looked up on each call, so the same line is worth more as the player
    // advances. With an increase of 2, the chapter of index 1 pays the base amount and that of
    // index 4 pays 8 times as much. The factor is cut to a whole number before it multiplies.
    const Ref<Chapter> chapter = ChapterController::Instance().GetNearestChapter();
    const int index = chapter ? chapter->index : kFirstChapterIndex;
    return count_ * static_cast<int64_t>(std::pow(increase, index - 1));
}

// Creation

PurchaseItem::PurchaseItem(const Ref<PurchaseItemData>& data) : m_data(data) {
    // Must come first: ReadProduct finds the product by iapID, and BuildLines chooses by type.
    static_cast<PurchaseOfferValues&>(*this) = *data;
    ID = data->ID;
    isShow = data->isShow == 1;
    icon = data->iconPath;
    VIPType = static_cast<VipMode>(data->VIPType);
    ReadProduct();
    BuildLines();
}

void PurchaseItem::ReadProduct() {
    if (const Ref<IapData> product = ProductOf(iapID)) {
        usdPrice = fmt::format("{}", product->usd_price);
        iapPrice = DollarPrice(product->usd_price);
        describe = m_data->descriptionIndex;
        sku = product->sku();
        const List<float> discounts = Util::ToFloatArray(product->discount);
        // Drawn once per constructed offer, so two offers built from the same row can differ here.
        if (!discounts.IsEmpty()) dicount = ShopRandom::Pick(discounts);
        name = product->prodName;
    }
    // The store's own price and description replace those of the tables, once it has them for this
    // sku.
    if (const GoodsInfo* goods = PricedGoods(sku)) {
        iapPrice = goods->price;
        describe = goods->description;
    }
}

void PurchaseItem::AddIds(std::string_view ids, const std::function<void(int)>& add) const {
    // Both an empty text and "0" stand for no ids. Parts that are not numbers are skipped:
    // "12_x_15" adds 12 and 15.
    if (ids.empty() || ids == "0") return;
    for (const std::string& part : Split(ids, '_')) {
        if (const std::optional<int> id = TryParseInt(part)) add(*id);
    }
}

void PurchaseItem::BuildLines() {
    // The order of the lines matters to readers of the first line, such as
    // FreeTimerPurchaseItem::OnWatched, which chooses its bonus by it. An id that its system does
    // not know adds no line.
    const PurchaseItemData& data = *m_data;
    const Player& player = *Player::player;
    const auto add = [this](Ref<IGoodObject> good, int64_t count) {
        m_itemList.Add(New<PurchaseItemInfo>(std::move(good), count));
    };
    AddIds(data.weapon, [&](int id) {
        GameDebug::Log("Offer {} ({}) holds weapon {}", ID, iapID, id);
        if (const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(id)) {
            WeaponList.Add(weapon);
            add(weapon, 1);
        }
    });
    // The count of this line is the portrait's number, not a quantity; GrantLines passes it on to
    // the portrait as it stands.
    if (data.portrait != 0) add(New<HeadFrame>(data.portrait), data.portrait);
    if (data.diamond > 0) add(player.diamond, data.diamond);
    // Gold has a line type of its own because its amount depends on the chapter reached when it is
    // read.
    if (data.gold > 0) m_itemList.Add(New<GoldPurchaseItemInfo>(player.gold, data.gold));
    if (data.pvpGold > 0) add(player.pvpGold, data.pvpGold);
    if (data.score > 0) {
        add(player.CurrencyIntegral, data.score);
        if (IsThanksgivingOffer(type)) add(player.ThanksgivingDayIntegral, data.score);
    }
    if (data.vip != 0) {
        if (type == PurchaseItemType::VIPPlus) {
            add(New<VipPlus>(), data.vip);
        } else {
            add(player.vip, data.vip);
        }
    }
    AddIds(data.equipment, [&](int id) {
        if (const Ref<EquipmentInfo> piece = EquipmentSystem::Instance().GetEquipmentInfo(id)) {
            EquipmentList.Add(piece);
            add(piece, 1);
        }
    });
    AddIds(data.Seal, [&](int id) {
        if (const Ref<SealInfo> seal = SealSystem::Instance().GetSealInfo(id)) {
            SealList.Add(seal);
            add(seal, 1);
        }
    });
}

// Built anew from the row, so what was changed on this object since, such as its factor or its
// subscribers, is not carried over.
Ref<PurchaseItem> PurchaseItem::Clone() const { return New<PurchaseItem>(m_data); }

Ref<FreeTimerPurchaseItem> FreeTimerPurchaseItem::CloneSelf() const { return New<FreeTimerPurchaseItem>(m_data); }

// Prices

std::string PurchaseItem::GetServicePrice() {
    if (StoreCheckout::Store().goodsList.IsEmpty()) GameDebug::LogError("The store has listed no products");
    for (const GoodsInfo& goods : StoreCheckout::Store().goodsList) {
        if (goods.sku != sku) continue;
        // A listing without a price is passed over, so the price known before, at first the dollar
        // price of the table, stays in use.
        if (goods.price.empty()) {
            GameDebug::Log("The store has no price for {}", sku);
            continue;
        }
        iapPrice = goods.price;
        describe = goods.description;
    }
    return iapPrice;
}

std::optional<std::string> PurchaseItem::GetNumberStr(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string number;
    for (const char c : text) {
        // Keeps digits and points only: "US$4.99" gives "4.99" and "$1,299" gives "1299". A text
        // without digits, such as "Free", gives an empty string, which still matches the pattern,
        // so callers have to check for it.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') number += c;
    }
    static const std::regex kNumber(R"(^[+-]?\d*[.]?\d*$)");
    if (!std::regex_match(number, kNumber)) return std::nullopt;
    return number;
}

std::string PurchaseItem::GetOriginalPrice() {
    std::string price = GetServicePrice();
    const std::optional<std::string> number = GetNumberStr(price);
    // Without a number to work on, the price is returned as the store wrote it.
    if (!number || number->empty()) return price;
    std::string old = *number;
    // The result is rounded to a whole number: "$4.99" with a discount factor of 2 makes 9.98,
    // shown as "$10". Replacing only the number inside the price keeps the currency sign where the
    // store puts it.
    const int before = static_cast<int>(std::nearbyint(Util::ToFloat(old) * discount));
    std::string now = std::to_string(before);
    // GetNumberStr dropped the commas, so they are put back for the search: "1299" does not occur
    // in "$1,299", but "1,299" does.
    if (const int whole = Util::ToInt(old); whole > 999) old = GroupedThousands(whole);
    if (before > 999) now = GroupedThousands(before);
    ReplaceAll(price, old, now);
    return price;
}

std::string PurchaseItem::GetServiceVIPPrice() {
    const Ref<IapData> product = ProductOf(std::to_string(VIPIpa));
    // The price is remembered in vIPIpaPrice: a store price replaces it, and the table's dollar
    // price is used only while nothing is remembered.
    if (!product) return vIPIpaPrice;
    for (const GoodsInfo& goods : StoreCheckout::Store().goodsList) {
        if (goods.sku == product->sku() && !goods.price.empty()) vIPIpaPrice = goods.price;
    }
    if (vIPIpaPrice.empty()) vIPIpaPrice = DollarPrice(product->usd_price);
    return vIPIpaPrice;
}

std::string PurchaseItem::GetServicePriceCurrency() const {
    const GoodsInfo* goods = PricedGoods(sku);
    // The fallback has to agree with GetServicePriceWithoutSymbol, which falls back to the dollar
    // amount in the same case; the iap_real event reports the two together.
    return goods ? goods->currency : "USD";
}

std::string PurchaseItem::GetServicePriceWithoutSymbol() const {
    const GoodsInfo* goods = PricedGoods(sku);
    return goods ? goods->priceWithoutSymbol : usdPrice;
}

void PurchaseItem::SetPrice(std::string price, std::string text) {
    iapPrice = std::move(price);
    describe = std::move(text);
}

// Granting

void PurchaseItem::GetObjDirect(int64_t) {
    // The amount passed in is not used: an offer is granted whole, once per call. GrantLines
    // queues the tips, so ShowTips has to come after it.
    const DataMgr::SaveScope saving;
    GrantLines();
    // A card has no lines: what it pays comes with starting it. Only an order delivered late gets here.
    if (type == PurchaseItemType::PrivilegeCard) {
        if (const Ref<PrivilegeCardData> card = PrivilegeCardSystem::GetPrivilegeCardData(Util::ToInt(iapID)))
            PrivilegeCardSystem::Instance().OnBuyPrivilegeCard(card->type, 0);
    }
    if (unAdvertising) Player::player->SetUnAD(true);
    if (permit) Player::player->GetCheckPass();
    // The premium battle pass has no lines: the offer is the pass.
    if (ID == CheckPassActivitySystem::kPremiumOffer) CheckPassActivitySystem::SetCheckPassVip(true);
    GrantDaysOffer();
    ShowTips();
    if (type == PurchaseItemType::ThanksSeal) {
        const Ref<ChestData> chest = Table<ChestData>().WithID(kThanksSealChest);
        const SealSystem::Seals seals = SealSystem::Instance().GetChestSeals(PVPSeal);
        UIController::Instance().PopupWin(ShowGetSealsPopWinArgs{seals, chest});
    }
    Player::player->SetMaxPrice(usdPrice);
}

void PurchaseItem::GrantDaysOffer() {
    // A pushed gift is sold once it is granted, however the order reached the game.
    SqlService<GiftShopData>& pushed = Table<GiftShopData>();
    for (const Ref<GiftShopData>& gift :
         pushed.WhereList([this](const GiftShopData& row) { return row.PurchaseID == ID; })) {
        gift->IsBuy = true;
        pushed.Update(gift);
    }
    // A talent pack of the day pays the role that it was offered for.
    const Ref<GiftShopTalent> talent =
        Table<GiftShopTalent>().Where([this](const GiftShopTalent& row) { return row.PurchaseIapid == iapID; });
    // Offers that are not a talent pack of the day end here, with only their pushed gifts marked.
    if (!talent) return;
    GiftSpecialSystem::Instance().AddPackageTalent(iapID);
    const List<std::string> fields = Split(Talent, '_');
    // The points are the third field: with a Talent of "7_1_30" and a roleid of 5, the reward text
    // is "5_30". With fewer fields the points stay empty.
    const std::string points = fields.Count() > 2 ? fields[2] : "";
    Completion<> noWindow;
    Util::GetReward(CheakPassRewardType::talent, std::to_string(talent->roleid) + "_" + points, false, noWindow, true);
}

void PurchaseItem::GrantLines() {
    for (const Ref<PurchaseItemInfo>& line : m_itemList) {
        const Ref<WeaponInfo> weapon = line->item.As<WeaponInfo>();
        // A weapon already owned gives neither goods nor a tip. The check runs line by line, so it
        // also sees a weapon granted earlier in this loop.
        if (weapon && weapon->IsOwned()) continue;
        // A factor of 0 means that none applies, not that nothing is given. A factor of 1.5 turns
        // a line of 100 into 150.
        const int64_t count = SpecialDisCount != 0 ? Scaled(line->count(), SpecialDisCount) : line->count();
        const std::optional<TipType> tip = TipTypeOf(*line->item);
        // Portraits and holiday points give nothing through the counted grant, so they are given directly.
        int64_t granted = 0;
        if (tip == TipType::HeadFrame || tip == TipType::CurrencyIntegral || tip == TipType::ThanksGiving) {
            line->item->GetObjDirect(count);
            granted = count;
        } else {
            // The tip shows what this call returns, which need not be the count asked for.
            granted = line->item->GetObjDirectR(count);
        }
        if (tip) RewardTipController::AddReward({*tip, granted, line->item});
    }
}

void PurchaseItem::ShowTips() {
    // Offers without card packs just show the tips that GrantLines queued.
    if (type != PurchaseItemType::SkillCard || skillCardPage <= 0) return RewardTipController::ShowRewardTip();
    SkillManager::AddCardPack(skillCardPage);
    const Tip packs{TipType::skillCard, skillCardPage};
    if (cardRarity == CardRarity{}) {
        RewardTipController::AddReward(packs);
        return RewardTipController::ShowRewardTip();
    }
    // The cards are drawn once, before the tip opens, and kept by the callback, so the pop-up
    // shows exactly the cards that were drawn.
    const SkillManager::Cards cards = SkillManager::Instance().RandomCard(cardRarity);
    RewardTipWindowUI::Show({packs}, false,
                            {this, [cards] { UIController::Instance().PopupWin(ShowCardPopArgs{cards}); }});
}

void PurchaseItem::BuyCallBack(bool isSuccess) {
    if (!isSuccess) return;
    AudioController::Instance().PlayOneShot(AudioName::Successful_Purchase);
    GetObjDirect(1);
    // The list is emptied before it is called, so each subscriber hears of one purchase only, and
    // one that subscribes again during the call is kept for the next.
    const Chain<std::string> subscribers = std::exchange(onBuySuccess, {});
    subscribers(sku);
}

bool PurchaseItem::BuyCardPack(PurchaseType purchaseType, int64_t costCount, int rewardCount) {
    const DataMgr::SaveScope saving;
    // The packs depend on this result: when the diamonds cannot be spent nothing is added, and the
    // caller gets false.
    const bool paid = Player::player->diamond->Spend(costCount);
    if (paid) SkillManager::AddCardPack(rewardCount);
    GameDebug::Log("Card packs {}: {} {} for {} packs", paid ? "bought" : "not bought", costCount,
                   ToString(purchaseType), rewardCount);
    return paid;
}

// Buying from the store

void PurchaseItem::BuyIap(int, const std::string& cartType, Completion<std::string> callBack,
                          Completion<std::string> failed) {
    SDKMgr::Instance().MyAnalytics->OnEvent("pay_click", Json::Object({{"prod_id", sku}, {"prod_name", name}}),
                                            AnalyticsType::Tessmar);
    if (type == PurchaseItemType::ShopActivityItem)
        Player::player->SetPVPWeekRankPurchaseMode(WeekRankListSystem::Instance().PurchaseModeOf(iapID));
    // Choice() goes along with the order because the answer may come when this offer's state has
    // changed. The store's answer leads to OnPaid or to OnPayFailed.
    StoreCheckout::Buy(Choice(), cartType, usdPrice, sku, name, Util::ToFloat(usdPrice),
                       {this, [this, callBack](const std::string& result) { OnPaid(callBack, result); }},
                       {this, [this, failed](const std::string& error) { OnPayFailed(failed, error); }});
}

void PurchaseItem::OnPaid(const Completion<std::string>& callBack, const std::string& result) {
    const DataMgr::SaveScope saving;
    // Taken down before the delivery check, so that a repeated order, which returns early below,
    // does not leave the wait indicator up.
    WaitLoadingTools::SetActive(false);
    const bool delivered = DeliveredOrders::Deliver(result, [&] {
        AudioController::Instance().PlayOneShot(AudioName::Successful_Purchase);
        // The goods come first, so subscribers and the callback already find them in the profile.
        GrantPaid(Choice());
        const Chain<std::string> subscribers = std::exchange(onBuySuccess, {});
        subscribers(sku);
        if (callBack) callBack(sku);
    });
    // An order delivered before is not reported again, so the revenue events count it once.
    if (!delivered) return;
    SDKMgr::Instance().MyAnalytics->OnEvent(GA::IAPevent, AnalyticsType::Adjust);
    SDKMgr::Instance().MyAnalytics->OnEvent(
        "iap_real", Json::Object({{"value", GetServicePriceWithoutSymbol()}, {"currency", GetServicePriceCurrency()}}),
        AnalyticsType::FireBase);
}

void PurchaseItem::OnPayFailed(const Completion<std::string>& failed, const std::string& error) {
    // Nothing was paid, so the choice noted for this sku must not be applied to a later order of
    // the same product.
    PendingPurchases::Forget(sku);
    if (failed) failed(error);
    WaitLoadingTools::SetActive(false);
    // A player who cancelled knows why; any other failure is told, or the wait indicator just vanishes.
    if (ToLower(error).find("cancel") == std::string::npos) BlackFlyTipSpawner::Say("pay_failed");
    SDKMgr::Instance().Log("The purchase failed: " + error);
}

void PurchaseItem::UpDate() {
    const int id = Util::ToInt(iapID);
    // One row per product: the first purchase creates it, and later ones raise its count and move
    // its time. IsBuyIap asks only whether the row exists.
    Table<PlayerIapData>().Upsert([id](const PlayerIapData& row) { return row.iapId == id; },
                                  [id](PlayerIapData& row) {
                                      row.iapId = id;
                                      row.buyCount += 1;
                                      row.lastBuyTime = TimeUtil::GetUtcTimeNow();
                                  });
    if (const Ref<IapData> product = ProductOf(iapID)) Player::player->UpDataIapExpenditure(product->usd_price);
}

bool PurchaseItem::IsBuyIap(int) const {
    const int id = Util::ToInt(iapID);
    return static_cast<bool>(Table<PlayerIapData>().Where([id](const PlayerIapData& row) { return row.iapId == id; }));
}

void PurchaseItem::ConsumeOrderSuccess(const std::string& text) {
    // Uses the factor the offer has now, and names neither a VIP choice nor a sold special.
    DeliverLate(text, sku, {.offer = ID, .factor = SpecialDisCount});
}

void PurchaseItem::DeliverLate(const std::string& text, const std::string& paidSku, const PendingPurchase& how) {
    const DataMgr::SaveScope saving;
    // Checked ahead of Deliver because the activity branch below does not go through it.
    const std::optional<std::string> order = DeliveredOrders::UndeliveredOrderOf(text, paidSku);
    if (!order) return;
    // These orders are handed to the rank system together with their id; nothing is granted or
    // recorded as delivered here.
    if (type == PurchaseItemType::ShopActivityItem)
        return WeekRankListSystem::Instance().RequestPurchaseData(iapID, *order);
    // The goods and records are those of a prompt purchase, but no subscriber is called and no
    // revenue event is sent.
    DeliveredOrders::Deliver(text, [&] {
        GameDebug::Log("Delivered the dropped order of {}", paidSku);
        GrantPaid(how);
    });
}

PendingPurchase PurchaseItem::Choice() const {
    // A key of 0 stands for no special offer, and GrantPaid then marks nothing as sold.
    const int specialSold = SpecialType != 0 ? SpecialOfferKind::For(*this)->SoldKey(*this) : 0;
    return {.offer = ID, .factor = SpecialDisCount, .specialSold = specialSold};
}

void PurchaseItem::GrantPaid(const PendingPurchase& how) {
    const DataMgr::SaveScope saving;
    Player& player = *Player::player;
    // The factor chosen at the purchase replaces the one the offer has now, as GrantLines reads it
    // from this field.
    SpecialDisCount = how.factor;
    if (how.specialSold != 0) SpeacialSystem::Instance().SaveSingleData(true, how.specialSold, how.factor);
    switch (type) {
        case PurchaseItemType::Vip:
            // The offer's period; the free week is an order of a product of its own, which costs nothing.
            player.VIPChange(true, how.trial ? VipMode::Week : VIPType, how.trial);
            player.AddEnergyToMax();
            if (!how.trial) DeliveredOrders::CountSpending(sku);
            return;
        case PurchaseItemType::VIPPlus:
            player.getPVPPremiumFromNet = true;
            player.ChangeVIPPlus(VIPType);
            DeliveredOrders::CountSpending(sku);
            return;
        default: break;
    }
    // This path returns before RecordBought and CountSold, so the offer gets no buy record, and
    // the spending is counted for the VIP product instead of the offer's own.
    if (how.vip != VipMode::NoSelect) {
        // The first-purchase offer taken with VIP is an order of the VIP product.
        GrantWithVip(how.vip);
        if (const Ref<IapData> product = ProductOf(std::to_string(VIPIpa)))
            DeliveredOrders::CountSpending(product->sku());
        return;
    }
    // A card keeps no buy record of its own; it counts the spending.
    if (KeepsNoBuyRecord(type)) {
        DeliveredOrders::CountSpending(sku);
    } else {
        // RecordBought counts the spending through UpDate, so calling CountSpending here as well
        // would count it twice.
        RecordBought();
    }
    GetObjDirect(1);
    // This weapon pack's weapon comes at its top level.
    if (iapID == kTopLevelWeaponPack) {
        for (const Ref<WeaponInfo>& weapon : WeaponList) WeaponSystem::WeaponLevelToMax(weapon);
    }
    CountSold();
}

void PurchaseItem::RecordBought() {
    UpDate();
    // Sent after UpDate, so that listeners find the purchase already recorded.
    Events::Event_RechargeTask.Dispatch();
}

void PurchaseItem::GrantWithVip(VipMode mode) {
    const DataMgr::SaveScope saving;
    Player& player = *Player::player;
    player.VIPChange(true, mode, false);
    player.AddEnergyToMax();
    const float previous = SpecialDisCount;
    // The bonus holds for this one grant. With a value of 1.5 a line of 100 pays 150, and the
    // factor from before is put back afterwards, so later grants of this offer are not scaled by
    // it.
    SpecialDisCount = Util::ToFloat(Constant::Of(ConstantGroup::CurrencyOffers)->value5);
    GetObjDirect(1);
    SpecialDisCount = previous;
}

void PurchaseItem::CountSold() const {
    // The holiday name is tested before the type, so a holiday pack that is also a GiftPackage is
    // counted once. The first sale creates the record and later ones raise its number.
    if (!holidayName.empty()) {
        // A holiday's screens count each of its packs, and Thanksgiving's also time it and mark its task to buy one.
        const bool thanksgiving = IsThanksgivingOffer(type);
        Ref<PlayerGiftNumData> record = PlayerGiftSystem::Instance().GetData(ID);
        if (!record) record = New<PlayerGiftNumData>();
        record->buyNum += 1;
        record->giftID = ID;
        if (thanksgiving) record->countDownTime = DateTime::Now();
        PlayerGiftSystem::Instance().SaveData(ID, record);
        if (thanksgiving) Player::player->SetBuyChestGetState(true);
    } else if (type == PurchaseItemType::GiftPackage) {
        Ref<PlayerGiftNumData> record = PlayerGiftSystem::Instance().GetData(ID);
        if (!record) record = New<PlayerGiftNumData>();
        record->buyNum += 1;
        record->giftID = ID;
        PlayerGiftSystem::Instance().SaveData(ID, record);
    }
    // Stands apart from the counting above, so a super gift is marked sold out whichever branch
    // was taken.
    if (type == PurchaseItemType::SuperSpecialGift) Player::player->SetSuperSpecialSoldOut();
}

void PurchaseItem::GA(const std::string& data, const std::string& cartType) {
    const List<std::string> fields = Split(data, '|');
    const std::string product = fields.Count() > kSkuField ? fields[kSkuField] : "";
    const List<std::string> parts = Split(product, '.');
    // The last two parts of the sku are logged: "a.b.diamond.5" gives the kind "diamond" and the
    // number "5". Missing parts are left empty.
    const std::string number = parts.IsEmpty() ? "" : parts.Last();
    const std::string kind = parts.Count() > 1 ? parts[parts.Count() - 2] : "";
    GameDebug::Log("Purchase at {}: {} ({} {})", cartType, product, kind, number);
}

// The free offer

void FreeTimerPurchaseItem::BuyFree(int, Completion<std::string> callBack) {
    UIAdsController& ads = UIAdsController::Instance();
    // When no ad can be played the player gets a message, and the callback is not called.
    if (!ads.CanPlay(RewardAdsType::Shop)) return BlackFlyTipSpawner::SpawnBlackTip({}, Tr("New003"));
    ads.ShowAds(RewardAdsType::Shop, "shop_double", {this, [this, callBack] { OnWatched(callBack); }});
}

void FreeTimerPurchaseItem::OnWatched(const Completion<std::string>& callBack) {
    const DataMgr::SaveScope saving;
    const Ref<Constant> bonus = Constant::Of(ConstantGroup::FreeTimedItems);
    // The first line alone chooses the bonus: value1 for diamonds, value2 for gold or arena coins.
    // It then applies to every line, and any other first good leaves the factor as it was.
    if (!m_itemList.IsEmpty() && bonus) {
        const Ref<IGoodObject> first = m_itemList.First()->item;
        if (first.Is<Diamond>()) {
            SpecialDisCount = Util::ToFloat(bonus->value1);
        } else if (first.Is<Gold>() || first.Is<PVPGold>()) {
            SpecialDisCount = Util::ToFloat(bonus->value2);
        }
    }
    // Grants through BuyCallBack and not GrantPaid, as no order exists: no order id, buy record or
    // spending is noted. The factor has to be set by now, because this call reads it.
    BuyCallBack(true);
    Events::Newbie_ReceiveFreeDiamond.Dispatch();
    if (callBack) callBack("");
}

}  // namespace game
