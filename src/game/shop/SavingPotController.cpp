/*
 * Fills a saving pot from mission results and pays its contents out as diamonds or gold once the
 * pot's product is bought. `Load` copies the saved row into fields, the methods work on those
 * fields, and `SaveData` writes them back, so a change that skips it is lost at the next load. A
 * purchase runs from `BuyIap` through `OnPaid`, while `ConsumeOrderSuccess` handles an order that
 * was left undelivered; both pay through `GrantPaid` inside `DeliveredOrders::Deliver`. The
 * controller owns the gold pig and feeds it.
 */
#include "game/shop/SavingPotController.h"

#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/time/Clock.h"
#include "game/core/time/TimerMgr.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/GameData.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/RewardTipController.h"
#include "game/shop/StoreCheckout.h"
#include "game/shop/ui/SavingPotWindows.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"

namespace game {
namespace {

using StoreCheckout::PricedGoods;

// One key for all pot types: the mark is kept neither per pot nor in the pot's saved row.
constexpr std::string_view kClickedKey = "GoldPigTip";
constexpr float kTipDelaySeconds = 1.5f;

// A missing box throws, but a missing product is passed on as null, which is why the readers of
// `product` test it first.
SavingPotChangedData ConfigurationOf(int boxID) {
    const Ref<MoneyBox> box = Table<MoneyBox>().WithID(boxID);
    if (!box) throw Error(Format("The saving pot has no configuration {}", boxID));
    const Ref<IapData> product = Table<IapData>().Where([&](const IapData& row) { return row.iapID == box->iapID; });
    return {box, product};
}

// Missions of other modes add nothing to the pot, and `GetCurrentModeSavingPot` returns null for
// them.
bool FillsPot(ModeType mode) {
    return mode == ModeType::Main || mode == ModeType::BlackList || mode == ModeType::BossGovern ||
           mode == ModeType::PlayerGovern;
}

}  // namespace

SavingPotInfo::SavingPotInfo(SavingPotType type) : type(type) {}

std::string SavingPotInfo::ClockName() const { return "SavingPot_" + ToString(type); }

void SavingPotInfo::Load() {
    const Ref<SavingPotData> row = Row();
    IsUnlock = row->isUnlock;
    haveBuy = row->haveBuy;
    currentValue = row->currentValue;
    id = row->ID;
    showFull = row->showFull;
    savingPotChangedData1 = ConfigurationOf(kFirstBox);
    savingPotChangedData2 = ConfigurationOf(kLaterBox);
    // The mission and the name come from the current configuration, so the row and both
    // configurations have to be read before this.
    unlockMission = ChapterController::Instance().FindMission(currentChangedData().box->unlockMission);
    clock = Clock::Get(ClockName());
    name = currentChangedData().product ? currentChangedData().product->prodName : "";
}

Ref<SavingPotData> SavingPotInfo::Row() const {
    const Ref<SavingPotData> row =
        Table<SavingPotData>().Where([this](const SavingPotData& pot) { return pot.type == type; });
    if (!row) throw Error(Format("The save has no saving pot of type {}", ToString(type)));
    return row;
}

// These getters fall back to 0 or an empty text when there is no box or product, and `GetPercent`
// relies on that 0 to avoid a division by zero.
int SavingPotInfo::max() const { return currentChangedData().box ? currentChangedData().box->max : 0; }
int SavingPotInfo::number() const { return currentChangedData().box ? currentChangedData().box->number : 0; }
int SavingPotInfo::time() const { return currentChangedData().box ? currentChangedData().box->time : 0; }
std::string SavingPotInfo::iapID() const { return currentChangedData().box ? currentChangedData().box->iapID : ""; }
std::string SavingPotInfo::sku() const {
    return currentChangedData().product ? currentChangedData().product->sku() : "";
}
std::string SavingPotInfo::usdPrice() const {
    return currentChangedData().product ? fmt::format("{}", currentChangedData().product->usd_price) : "";
}

float SavingPotInfo::GetPercent() const {
    return max() > 0 ? static_cast<float>(currentValue) / static_cast<float>(max()) : 0;
}

// A pot whose clock was never started also answers true.
bool SavingPotInfo::IsLastChance() const { return !clock || clock->IsTimeOut(); }

int64_t SavingPotInfo::SaveMoney() {
    if (!IsUnlock) return 0;
    // Tested before the deposit, so the tip is queued when an empty pot gets its first money, and
    // again after a payout or a surrender has emptied it.
    if (currentValue == 0) {
        const WinName window =
            type == SavingPotType::GoldPig ? WinName::GoldPigTipWindowUI : WinName::SafeBoxTipWindowUI;
        CompleteMissionTipController::Instance().AddTipWinName(SavingPotArgs{window, SavingPotTipType::GetOne});
    }
    // Returns what really fits, not the nominal step. With a maximum of 1000 and a step of 100, a
    // pot at 950 reports 50, stops at 1000 and raises the red dot; one at 900 reports 100 and
    // leaves the dot alone. The lower bound of 0 covers a pot that already holds more than the
    // current maximum.
    const int64_t added = currentValue + number() > max() ? std::max<int64_t>(max() - currentValue, 0) : number();
    currentValue += number();
    if (currentValue > max()) {
        currentValue = max();
        SavingPotController::isClickGodPigRedDot = true;
    }
    return added;
}

void SavingPotInfo::SaveData() const {
    // The row is looked up afresh for each write, so none is held across a replaced save. The
    // clock and the clicked mark are stored elsewhere and are not part of it.
    const Ref<SavingPotData> row = Row();
    row->haveBuy = haveBuy;
    row->isUnlock = IsUnlock;
    row->currentValue = currentValue;
    row->showFull = showFull;
    Table<SavingPotData>().Update(row);
}

void SavingPotInfo::ShowTipOnFull() {
    showFull = true;
    // A configured time of 0 means no countdown, and the clock is then left as it was.
    if (time() > 0) clock = Clock::AddOrUpdate(ClockName(), TimerMgr::GetNow(), time());
    SaveData();
    OnRefreshState();
}

void SavingPotInfo::ResetClock() const {
    if (!clock) return;
    clock->Reset();
    clock->RefreshTotalSeconds(0);
    // Written last, so that both the reset and the zero total are in what is stored.
    clock->Write();
}

// Empties the pot without paying. Unlike `CollectSavingPot` it leaves `haveBuy` alone, so giving
// up does not count as a purchase.
void SavingPotInfo::GiveUpSavingPot() {
    currentValue = 0;
    ResetClock();
    OnRefreshState();
    showFull = false;
    SetClicked(false);
    SaveData();
}

void SavingPotInfo::CollectSavingPot() {
    const DataMgr::SaveScope saving;
    using TipType = RewardTipController::RewardType;
    const Player& player = *Player::player;
    const bool isPig = type == SavingPotType::GoldPig;
    const Ref<Currency> currency = isPig ? Ref<Currency>(player.diamond) : Ref<Currency>(player.gold);
    // The payout and its tip both read `currentValue`, so they have to come before it is cleared:
    // a pot of 800 earns 800 and shows 800.
    currency->Earn(currentValue);
    RewardTipController::AddReward({isPig ? TipType::Diamond : TipType::Coin, currentValue, currency});

    currentValue = 0;
    haveBuy = true;
    ResetClock();
    OnRefreshState();
    showFull = false;
    SaveData();
    // Takes back the clicked mark, so that `ShowTip` can answer true again when the pot is next
    // full.
    SetClicked(false);
    // The second configuration has its own unlock mission and product.
    unlockMission = ChapterController::Instance().FindMission(currentChangedData().box->unlockMission);
    name = currentChangedData().product ? currentChangedData().product->prodName : "";

    if (isPig) AudioController::Instance().PlayOneShot(AudioName::piggy_add);
    // The tip has been in the queue since the payout; only its display waits. If something else
    // starts the queue sooner, the tip appears then.
    Delay::RealSeconds(kTipDelaySeconds, {this, [] { RewardTipController::ShowRewardTip(); }});
}

// The store's own price text comes first. Without it, a product at 4.99 shows as "US$4.99", and a
// pot without a product gives an empty text.
std::string SavingPotInfo::IapPrice() const {
    const GoodsInfo* goods = PricedGoods(sku());
    if (goods) return goods->price;
    return currentChangedData().product ? fmt::format("US${}", currentChangedData().product->usd_price) : "";
}

std::string SavingPotInfo::GetServicePriceWithoutSymbol() const {
    const GoodsInfo* goods = PricedGoods(sku());
    return goods ? goods->priceWithoutSymbol : usdPrice();
}

// Falls back under the same condition as `GetServicePriceWithoutSymbol`, so the amount and the
// currency always belong together.
std::string SavingPotInfo::GetServicePriceCurrency() const {
    const GoodsInfo* goods = PricedGoods(sku());
    return goods ? goods->currency : "USD";
}

// The first two arguments are ignored: what is bought follows from the pot's current
// configuration.
void SavingPotInfo::BuyIap(int, const std::string&, Completion<std::string> callBack, Completion<std::string> failed) {
    // The callback is kept with this purchase only, so that a failure leaves nothing behind for the next one.
    StoreCheckout::Buy("Piggy", usdPrice(), sku(), name, Util::ToFloat(usdPrice()),
                       {this,
                        [this, callBack](const std::string& result) {
                            OnPaid(result);
                            if (callBack) callBack(sku());
                        }},
                       {this, [this, failed](const std::string& error) { OnPayFailed(failed, error); }});
}

void SavingPotInfo::OnPaid(const std::string& result) {
    const DataMgr::SaveScope saving;
    PurchaseItem::GA(result, "Piggy");
    WaitLoadingTools::SetActive(false);
    // The product bought, before the payout switches the configuration to the next one.
    const std::string boughtSku = sku();
    // On false nobody is told of a purchase; the report and the end of the wait display above have
    // happened by then.
    if (!DeliveredOrders::Deliver(result, [&] { GrantPaid(boughtSku); })) return;
    // Subscribers serve one purchase. The list is emptied before they run, so one that subscribes
    // again during the call is kept for the next purchase.
    const Chain<std::string> subscribers = std::exchange(onBuySuccess, {});
    subscribers(boughtSku);
    Events::Event_BuySavingPig.Dispatch();
}

// The pot keeps its contents, so the player can try again.
void SavingPotInfo::OnPayFailed(const Completion<std::string>& failed, const std::string& error) {
    WaitLoadingTools::SetActive(false);
    if (failed) failed(error);
    SDKMgr::Instance().Log("The purchase failed: " + error);
}

void SavingPotInfo::ConsumeOrderSuccess(const std::string& text) {
    const DataMgr::SaveScope saving;
    // The product bought, before the payout switches the configuration to the next one.
    const std::string bought = sku();
    // Goes on only for an undelivered order of the pot's current product. This path pays without
    // running the subscribers or raising the purchase event.
    if (!DeliveredOrders::UndeliveredOrderOf(text, bought)) return;
    DeliveredOrders::Deliver(text, [&] { GrantPaid(bought); });
}

// Takes the product as an argument because `sku()` may name the next one once `CollectSavingPot`
// has run.
void SavingPotInfo::GrantPaid(const std::string& boughtSku) {
    CollectSavingPot();
    DeliveredOrders::CountSpending(boughtSku);
}

bool SavingPotInfo::GetClicked() { return LocalFileMgr::GetInt(kClickedKey, 0) == 1; }

void SavingPotInfo::SetClicked(bool clicked) { LocalFileMgr::SetInt(kClickedKey, clicked ? 1 : 0); }

// The controller

void SavingPotController::Init(const Ref<AsyncLoadProcess>& process) {
    goldPig->Load();
    // Without this the fields would keep the old save's values, and the next `SaveData` would
    // write them into the new save.
    DataMgr::Instance().onSaveReplaced += {goldPig, &SavingPotInfo::Load};
    process->SetComplete();
}

void SavingPotController::OnMissionResult(const Ref<Mission>& mission) {
    SavingPotInfo& pot = *goldPig;
    const bool isUnlockMission = pot.unlockMission && pot.unlockMission->missionID == mission->missionID;
    if (FillsPot(mission->modeType)) {
        // Unlocked before the deposit, because `SaveMoney` adds nothing to a locked pot; so the
        // unlocking mission already pays in.
        if (!pot.IsUnlock && isUnlockMission) pot.IsUnlock = true;
        lastAddMoeny = pot.SaveMoney();
        pot.SaveData();
    }
    // Reached with a locked pot when the unlock mission is of a mode that does not fill it: the
    // pot opens but gets no money, and `lastAddMoeny` keeps its earlier value.
    if (!pot.IsUnlock && isUnlockMission) {
        pot.IsUnlock = true;
        pot.SaveData();
    }
}

Ref<SavingPotInfo> SavingPotController::GetCurrentModeSavingPot(const Ref<Mission>& mission) const {
    return mission && FillsPot(mission->modeType) ? goldPig : nullptr;
}

bool SavingPotController::ShowTip() const { return goldPig->IsFull() && !SavingPotInfo::GetClicked(); }

// These hand out references to the controller's own flags, so a write through `GameData` changes
// the same variable.
bool& GameData::needPigPop() { return SavingPotController::needPigPop; }
bool& GameData::isPopPig() { return SavingPotController::isPopPig; }
bool& GameData::isPopPigIsNotNull() { return SavingPotController::isPopPigIsNotNull; }
bool& GameData::isPopPigisNull() { return SavingPotController::isPopPigisNull; }
bool& GameData::isClickGodPigRedDot() { return SavingPotController::isClickGodPigRedDot; }

}  // namespace game
