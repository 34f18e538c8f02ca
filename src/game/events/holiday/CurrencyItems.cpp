/*
 * Runs the rows of the holiday event: tasks that earn points and goods that cost them. A task row
 * is either the ad task or one of the counted kinds in kCounted, whose function pointers supply
 * the progress, the claim and the way into battle, so that one set of methods serves them all.
 * Refresh brings the counters up to date and derives the button's state; a claim pays inside a
 * save scope, then signals the window and refreshes the row. A shop row is drawn by RefreshUI, and
 * Click opens a window whose answer reaches BuyCallback, where the points are taken and the goods
 * granted.
 */
#include "game/events/holiday/CurrencyItems.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/modes/PlayMode.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/MagickaTables.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/TaskTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/events/holiday/HolidayDays.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/events/holiday/HolidayWindows.h"
#include "game/gve/magicka/MagickaSystem.h"
#include "game/gve/ui/magicka/MagickaChests.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/pvp/ui/PVPWindows.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/RewardTipController.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/menu/MenuShared.h"

namespace game {
namespace {

using TipType = RewardTipController::RewardType;

// These are matched against the info column of the task rows, so they have to agree with the
// table.
constexpr int kAdTask = 1;
constexpr int kPVPTask = 2;
constexpr int kGVETask = 3;
constexpr int kChristmasTask = 5;
constexpr int kChristmasChapter = 101;
constexpr float kAdCheckSeconds = 60;

Player& Profile() { return *Player::player; }

/// What the counted tasks differ in.
struct CountedKind {
    // Matches the task row's info; CountedOf finds the entry by it.
    int info;
    // Run before the other functions are asked, as they read the counters that it may reset.
    void (*reset)();
    // Progress so far. It may exceed the row's target, so the display caps it.
    int (*count)();
    // Whether the current reward has been taken. This and claims are separate limits, and either
    // one completes the task.
    bool (*claimed)();
    // Claims over the whole event, held against HolidayDays::kLifetimeClaims.
    int (*claims)();
    // Records the claim, in both the flag and the running total. It pays nothing;
    // CurrencyTask::Claim adds the points.
    void (*claim)();
    // Matters only while the target is unmet: a reward already earned can be claimed regardless.
    bool (*locked)();
    void (*go)();
};

// Does nothing if the chapter, its Christmas mode or the mode's missions are absent. The empty
// check also keeps the index below from becoming -1.
void PlayChristmasMission() {
    const Ref<Chapter> chapter = ChapterController::Instance().GetChapter(kChristmasChapter);
    const Ref<PlayMode> mode = chapter ? chapter->GetMode(ModeType::Christmas) : nullptr;
    if (!mode || mode->missionList.IsEmpty()) return;
    // Past the last mission the player repeats it: with 5 missions, level 2 gives index 2 and
    // level 7 gives index 4.
    const int index = std::min(Profile().data->ChristmasLevel, mode->missionList.Count() - 1);
    const Ref<Mission> mission = mode->missionList[index];
    GameDebug::Log("Into the Christmas mission {}", mission->missionID);
    Battle<BattlePVEController>()->EnterBattle(mission);
}

// Entries follow the field order of CountedKind, and their lambdas capture nothing, as plain
// function pointers require. A new counted task needs an entry here and a number above;
// CurrencyTask itself stays as it is.
const CountedKind kCounted[] = {
    {kPVPTask, &HolidayDays::ResetPVP, [] { return Profile().data->PVPFirstNum; },
     [] { return Profile().data->PVPGetReward; }, [] { return Profile().data->Christmas_2022pvp; },
     [] {
         Profile().SetPVPGetReward(true);
         Profile().Add2022pvp();
     },
     [] { return Profile().PVPLock(); }, [] { Menu::EnterLobby(WinName::PVPDownloadUI, WinName::PVPmainUI); }},
    {kGVETask, &HolidayDays::ResetGVE, [] { return Profile().GveOneDayCount; },
     [] { return Profile().data->GetHalloweenGVEReward; }, [] { return Profile().data->Christmas_2022gve; },
     [] {
         Profile().SetGetHalloweenGVEReward(true);
         Profile().Add2022gve();
     },
     [] { return !Profile().GVEUnLock(); }, [] { Menu::EnterLobby(WinName::GVEDownloadUI, WinName::GVEmainUI); }},
    {kChristmasTask, &HolidayDays::ResetChristmasWins, [] { return Profile().data->ChristmasBattleWinNum; },
     [] { return Profile().data->GetChristmasReward; }, [] { return Profile().data->Christmas_2022battle; },
     [] {
         Profile().SetGetChristmasReward(true);
         Profile().Add2022battle();
     },
     [] { return false; }, &PlayChristmasMission},
};

// Null for the ad task and for kinds not in the table. RefreshCounted and CheckCounted dereference
// the result untested, relying on Refresh to have asked first.
const CountedKind* CountedOf(int info) {
    for (const CountedKind& kind : kCounted) {
        if (kind.info == info) return &kind;
    }
    return nullptr;
}

}  // namespace

// CurrencyTask

REGISTER_CLASS(CurrencyTask);

void CurrencyTask::Describe(Fields& fields) {
    FIELDS(ADSButton, goBtn, ADSCantPlay, max, redPoint, goBtnObj, completeObj, goBtnText, integral, completeProgress,
           title);
}

void CurrencyTask::OnCreate() {
    ADSButton->AddListener({this, &CurrencyTask::ClickADS});
    goBtn->AddListener({this, &CurrencyTask::ClickGoBtn});
}

// The entry point for a row, also used after a claim. The ad task has no entry in kCounted, so it
// is picked out before the lookup.
void CurrencyTask::Refresh(const Ref<ActivityTaskData>& row) {
    task = row;
    if (task->info == kAdTask) return RefreshAds();
    if (CountedOf(task->info)) return RefreshCounted();
    // A kind that the game does not know shows only its title.
    title->SetText(Tr(task->describe));
}

// Whether an ad can play may change while the page is open, so an ad row looks again about once a
// minute. The timer stands still during a battle, and uses unscaled time so that a changed game
// speed does not alter the interval.
void CurrencyTask::Update() {
    if (BattleController::Instance().CurrentController() || !task || task->info != kAdTask) return;
    timer += Time::UnscaledDelta();
    if (timer <= kAdCheckSeconds) return;
    timer = 0;
    CheckAds();
}

void CurrencyTask::RefreshAds() {
    // The component may have shown a counted task before, so the marks of both kinds are cleared,
    // not just those of the ad task.
    for (const Weak<Entity>& mark : {ADSCantPlay, max, redPoint, goBtnObj, completeObj}) mark->SetActive(false);
    ADSButton->entity->SetActive(false);
    title->SetText(Tr(task->describe));
    // Has to come before CheckAds and the progress text, which both read the ad count that this
    // may reset.
    HolidayDays::ResetAds();
    CheckAds();
    integral->SetText(ToText(task->rewardNum));
    completeProgress->SetText(Format("{0}/{1}", Profile().data->ChristmasAdsNum, task->infoNum));
}

// Settles on one of three looks: open with an ad ready, open but waiting for one, or finished.
// With a target of 3, a count of 3 closes the row and shows max; so does reaching the lifetime
// cap, even at 0 of 3.
void CurrencyTask::CheckAds() {
    const PlayerData& data = *Profile().data;
    const bool open = data.ChristmasAdsNum < task->infoNum && data.Christmas_2022Ads < HolidayDays::kLifetimeClaims;
    // The ad check is skipped once the row is closed, as its answer could no longer change
    // anything.
    const bool ready = open && HolidayDays::AdCanPlay();
    ADSButton->entity->SetActive(open);
    ADSButton->SetInteractable(ready);
    ADSCantPlay->SetActive(open && !ready);
    max->SetActive(!open);
    redPoint->SetActive(ready);
}

void CurrencyTask::RefreshCounted() {
    const CountedKind& kind = *CountedOf(task->info);
    // Runs first, so that the state and the progress are taken from the same, current counters.
    kind.reset();
    CheckCounted();
    title->SetText(Tr(task->describe, task->describeNum));
    // Capped at the target: 12 wins against a target of 10 read 10/10.
    completeProgress->SetText(Format("{0}/{1}", std::min(kind.count(), task->infoNum), task->infoNum));
    integral->SetText(ToText(task->rewardNum));
}

// Sets both the widgets and holidayTaskState, which ClickGoBtn acts on, so the button's text and
// its effect cannot part. The tests run in order: completed, ready to claim, still running.
void CurrencyTask::CheckCounted() {
    const CountedKind& kind = *CountedOf(task->info);
    for (const Weak<Entity>& mark : {ADSCantPlay, max, redPoint, goBtnObj, completeObj}) mark->SetActive(false);
    ADSButton->entity->SetActive(false);
    // Tested before the count, because the count can still meet the target after the claim and
    // would offer the reward again.
    if (kind.claimed() || kind.claims() >= HolidayDays::kLifetimeClaims) {
        completeObj->SetActive(true);
        holidayTaskState = HolidayTaskState::Completed;
        return;
    }
    goBtnObj->SetActive(true);
    // Enabled here for the claim; the running case below overrides it according to the lock.
    goBtn->SetInteractable(true);
    if (kind.count() >= task->infoNum) {
        goBtnText->SetText(Tr("Weapon008"));
        redPoint->SetActive(true);
        holidayTaskState = HolidayTaskState::GetReward;
        return;
    }
    const bool locked = kind.locked();
    goBtnText->SetText(Tr(locked ? "Chest24" : "Equip036"));
    goBtn->SetInteractable(!locked);
    holidayTaskState = HolidayTaskState::Running;
}

// One button, two jobs, chosen by the state that CheckCounted last set: claim the reward or go and
// play. In the completed state it does nothing.
void CurrencyTask::ClickGoBtn() {
    const CountedKind* kind = task ? CountedOf(task->info) : nullptr;
    if (!kind) return;
    if (holidayTaskState == HolidayTaskState::GetReward) {
        {
            // The claim marks and the points change within one scope, so that they belong to the
            // same save; the inner braces end it before any tip is shown.
            const DataMgr::SaveScope saving;
            kind->claim();
            Claim();
        }
        RewardTipController::ShowRewardTip();
        Callback();
    } else if (holidayTaskState == HolidayTaskState::Running) {
        kind->go();
    }
}

void CurrencyTask::ClickADS() {
    // The day's target and the lifetime cap hold here too, not only through the button.
    const PlayerData& data = *Profile().data;
    const bool open = data.ChristmasAdsNum < task->infoNum && data.Christmas_2022Ads < HolidayDays::kLifetimeClaims;
    if (!HolidaySystem::Instance().isHoliday || !HolidayDays::AdCanPlay() || !open) return;
    // The row is held by the callback, because this component may be given another row while the
    // ad runs. Setting task back from it makes Claim pay for the ad that was watched.
    const Ref<ActivityTaskData> watched = task;
    HolidayDays::ShowAd({this, [this, watched] {
                             {
                                 const DataMgr::SaveScope saving;
                                 // The count and the lifetime total go up before Callback
                                 // refreshes the row, so the redraw already counts this ad.
                                 Profile().SetChristmasNum(Profile().data->ChristmasAdsNum + 1);
                                 Profile().Add2022Ads();
                                 task = watched;
                                 Claim();
                             }
                             RewardTipController::ShowRewardTip();
                             Callback();
                         }});
}

// Queues the tip and adds the points, but shows nothing: the callers call ShowRewardTip once their
// save scope has closed.
void CurrencyTask::Claim() {
    RewardTipController::AddReward({TipType::CurrencyIntegral, task->rewardNum, Profile().CurrencyIntegral});
    Profile().AddCurrencyIntegral(task->rewardNum);
}

// The event lets the window update its red dot; the row then redraws itself from the changed
// counters.
void CurrencyTask::Callback() {
    Events::Event_RefTask.Dispatch();
    Refresh(task);
}

// CurrencyShopItem

REGISTER_CLASS(CurrencyShopItem);

void CurrencyShopItem::Describe(Fields& fields) {
    FIELDS(title, price, diamondText, goldText, pvpGoldText, LockText, itemImage, buyImage, diamondObj, goldObj,
           pvpGoldObj, LockObj, CantBuy, Buy, CanBuy_sprite, CantBuy_sprite);
}

void CurrencyShopItem::OnCreate() { Buy->AddListener({this, &CurrencyShopItem::Click}); }

// Compares whole names without regard to case, so "PVPGOLD" finds pvpGold and "GVEchest" is not
// taken for chest. Text that fits no kind is treated as headFrame.
GoodsType CurrencyShopItem::Kind() const {
    for (const GoodsType kind : EnumValues<GoodsType>()) {
        if (ToLower(ToString(kind)) == ToLower(_data->goodsType)) return kind;
    }
    return GoodsType::headFrame;
}

// Gold is not given as the table states it: the base passes through GoldPurchaseItemInfo, which
// works out the count. Label and purchase both come here, so they use the same conversion.
int64_t CurrencyShopItem::GoldAmount(int64_t base) const {
    return GoldPurchaseItemInfo(Player::player->gold, base).count();
}

void CurrencyShopItem::Reset() {
    for (const Weak<Entity>& part : {diamondObj, goldObj, pvpGoldObj, LockObj, CantBuy}) part->SetActive(false);
}

// Fills the row from scratch, as it may have shown other goods. Reset hides the parts that belong
// to one kind before the switch shows the one that applies.
void CurrencyShopItem::RefreshUI(const Ref<HolidayGoodsData>& row) {
    Reset();
    _data = row;
    price->SetText(ToText(row->costNum));
    CheckLock();
    CheckBuy();
    // Diamonds, gold and pvpGold set no title below, so an earlier one would otherwise remain.
    title->SetText("");
    switch (Kind()) {
        case GoodsType::headFrame:
            if (const Ref<PortraitData> head = Player::CheckHeadImage(row->goodsNum))
                Util::LoadSprite(itemImage, "UI/Jibie/" + head->icon);
            title->SetText(Tr(row->name));
            break;
        case GoodsType::chest:
            title->SetText(Tr(row->name));
            if (const Ref<ChestData> chest = Table<ChestData>().WithID(row->goodsNum))
                Util::LoadSprite(itemImage, "UI/ChestIcon/" + chest->icon);
            break;
        case GoodsType::GVEchest:
            title->SetText(Tr(row->name));
            if (const Ref<MagickaChestData> chest = Table<MagickaChestData>().WithID(row->goodsNum))
                Util::LoadSprite(itemImage, "UI/ChestIcon/" + chest->icon);
            break;
        case GoodsType::diamond:
            diamondObj->SetActive(true);
            diamondText->SetText(Util::SpiteDot(row->goodsNum));
            SetGoldDiamondImage(PurchaseItemType::Diamond, row->goodsNum);
            break;
        case GoodsType::gold: {
            const int64_t amount = GoldAmount(row->goodsNum);
            goldObj->SetActive(true);
            goldText->SetText(Util::SpiteDot(amount));
            SetGoldDiamondImage(PurchaseItemType::Gold, amount);
            break;
        }
        case GoodsType::pvpGold:
            pvpGoldObj->SetActive(true);
            pvpGoldText->SetText(Util::SpiteDot(row->goodsNum));
            SetGoldDiamondImage(PurchaseItemType::pvpGold, row->goodsNum);
            break;
    }
    // Merely a look: the button still answers when points are short, and Click then explains with
    // a tip.
    buyImage->SetSprite(Profile().PlayerCurrencyIntegral() < row->costNum ? CantBuy_sprite : CanBuy_sprite);
}

// A lockNeed of 1 asks for PVP and 2 for GVE; other values never lock the row.
void CurrencyShopItem::CheckLock() {
    const bool locked =
        (_data->lockNeed == 1 && Profile().PVPLock()) || (_data->lockNeed == 2 && !Profile().GVEUnLock());
    LockObj->SetActive(locked);
    if (locked) LockText->SetText(Tr("Chest24"));
}

// Goods of type 2 sell once and are marked after the first purchase. Other types are never marked,
// whatever their counter says.
void CurrencyShopItem::CheckBuy() {
    const Ref<PlayerGiftNumData> counter = PlayerGiftSystem::Instance().GetData(_data->ID);
    CantBuy->SetActive(counter && _data->type == 2 && counter->buyNum > 0);
}

// Finds the shop offer nearest in amount, expecting offers in ascending order. With offers of 100,
// 500 and 1200, a count of 700 takes the icon of 500, being 200 away against 500; 850 is a tie and
// takes 1200; 2000 takes the last. For 50 no offer is small enough, and the result is empty.
std::string CurrencyShopItem::TierIcon(PurchaseItemType type, int64_t count) {
    const List<Ref<PurchaseItem>> offers = PurchaseSystem::Instance().GetPurchaseItems(type);
    const auto amount = [](const Ref<PurchaseItem>& offer) {
        // An offer's size is that of its first item; one without items counts as 0.
        return offer->m_itemList.IsEmpty() ? int64_t{0} : offer->m_itemList.First()->count();
    };
    for (int i = 0; i < offers.Count(); ++i) {
        const int64_t here = amount(offers[i]);
        if (here > count) continue;
        if (i == offers.Count() - 1) return offers[i]->icon;
        const int64_t next = amount(offers[i + 1]);
        // The next offer is still below the count, so this pair does not enclose it; move up.
        if (next < count) continue;
        // Equally near goes to the larger.
        return count - here < next - count ? offers[i]->icon : offers[i + 1]->icon;
    }
    return {};
}

// Unlike the gift slots, a shop row falls back to the smallest offer's icon when the amount lies
// below every tier. With no offers at all the image is left alone.
void CurrencyShopItem::SetGoldDiamondImage(PurchaseItemType type, int64_t count) {
    std::string icon = TierIcon(type, count);
    if (icon.empty()) {
        const List<Ref<PurchaseItem>> offers = PurchaseSystem::Instance().GetPurchaseItems(type);
        if (offers.IsEmpty()) return;
        icon = offers.First()->icon;
    }
    Util::LoadSprite(itemImage, "UI/Gift/" + icon);
}

// Checks the price of a single unit, enough to decide whether the window is worth opening. The
// quantity is chosen there, so BuyCallback checks the full cost.
void CurrencyShopItem::Click() {
    if (Profile().PlayerCurrencyIntegral() < _data->costNum) {
        BlackFlyTipSpawner::SpawnBlackTip({}, Tr("Christmas18"));
        return;
    }
    PopWinCtrl::Instance().PopWinImmediately(
        BuyCurrencyGoodWindowUIArgs{_data, {this, &CurrencyShopItem::BuyCallback}});
}

void CurrencyShopItem::BuyCallback(int num) {
    // Held locally so that the cost, the goods and the counter refer to the same row throughout.
    const Ref<HolidayGoodsData> row = _data;
    // Widened before multiplying, since a large quantity times the price could overflow an int.
    // Three units at 50 points cost 150.
    const int64_t cost = static_cast<int64_t>(num) * row->costNum;
    if (Profile().PlayerCurrencyIntegral() < cost) {
        BlackFlyTipSpawner::SpawnBlackTip({}, Tr("Christmas18"));
        return;
    }
    // Declared outside the save scope, because the windows that show the chest contents open after
    // it has closed.
    Ref<ChestData> sealChest;
    SealSystem::Seals seals;
    Ref<MagickaChestData> magickaChest;
    MagickaSystem::Magickas magickas;
    {
        // Payment, goods and purchase counter change within this one scope, so that they are saved
        // as one step.
        const DataMgr::SaveScope saving;
        Profile().AddCurrencyIntegral(static_cast<int>(-cost));
        const int64_t units = static_cast<int64_t>(num) * row->goodsNum;
        switch (Kind()) {
            case GoodsType::headFrame: {
                const Ref<HeadFrame> head = New<HeadFrame>(row->goodsNum);
                head->GetObjDirect(1);
                RewardTipController::AddReward({TipType::HeadFrame, 1, head});
                break;
            }
            case GoodsType::chest:
                sealChest = Table<ChestData>().WithID(row->goodsNum);
                if (sealChest) seals = SealSystem::Instance().GetChestSeals(sealChest, true);
                break;
            case GoodsType::GVEchest:
                magickaChest = Table<MagickaChestData>().WithID(row->goodsNum);
                if (magickaChest) magickas = MagickaSystem::Instance().GetChest(magickaChest);
                break;
            case GoodsType::diamond:
                // The tip shows the amount that GetObjDirectR returns, not the amount asked for;
                // gold and pvpGold do the same.
                RewardTipController::AddReward(
                    {TipType::Diamond, Profile().diamond->GetObjDirectR(units), Profile().diamond});
                break;
            case GoodsType::gold:
                // The quantity is multiplied in before the conversion, so GoldAmount sees the
                // whole base amount at once.
                RewardTipController::AddReward(
                    {TipType::Coin, Profile().gold->GetObjDirectR(GoldAmount(units)), Profile().gold});
                break;
            case GoodsType::pvpGold:
                RewardTipController::AddReward(
                    {TipType::PVPGold, Profile().pvpGold->GetObjDirectR(units), Profile().pvpGold});
                break;
        }
        GameDebug::Log("Holiday goods bought: {}", row->ID);
        Ref<PlayerGiftNumData> counter = PlayerGiftSystem::Instance().GetData(row->ID);
        // The first purchase of these goods has no record yet; SaveData stores the new one under
        // the row's ID.
        if (!counter) counter = New<PlayerGiftNumData>();
        // Counts purchases, not units: buying three at once adds 1. CheckBuy just asks whether it
        // is above 0.
        counter->buyNum += 1;
        PlayerGiftSystem::Instance().SaveData(row->ID, counter);
    }
    if (sealChest) UIController::Instance().PopupWin(ShowGetSealsPopWinArgs{seals, sealChest});
    if (magickaChest) {
        UIController::Instance().PopupWin(ShowGetMagickaPopWinArgs{magickas, true, magickaChest});
        Util::LoadSprite(itemImage, "UI/ChestIcon/" + magickaChest->icon);
    }
    RewardTipController::ShowRewardTip();
    // Sent last, since CurrencyHolidayShowUI answers by clearing the shop pool and spawning the
    // rows anew, this one among them.
    Events::Event_BuyCurrencyShopItem.Dispatch();
}

}  // namespace game
