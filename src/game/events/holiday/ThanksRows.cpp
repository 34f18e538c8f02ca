/*
 * Fills the rows of the Thanksgiving page: daily tasks that pay points, and shop offers. The base
 * task drives a fixed sequence in which the subclass resets its day, shows its state and gives its
 * progress text. The state stored by ShowCounted decides what a later click does: claim, lead to
 * the place where the task is done, or nothing. Claims add the points themselves and announce them
 * by event, while a shop row announces its offer's score once the purchase reports back.
 */
#include "game/events/holiday/ThanksRows.h"

#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/core/util/Qualities.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/TaskTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/events/holiday/HalloweenShowUI.h"
#include "game/events/holiday/HolidayDays.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/RewardTipController.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/menu/MenuShared.h"

namespace game {
namespace {

using TipType = RewardTipController::RewardType;

constexpr int kGoldShopTab = 1;
constexpr int kSealsShown = 3;

Player& Profile() { return *Player::player; }

// A fraction such as 0.25 gives "25%" followed by the translated suffix; a value outside 0 to 1,
// such as 2, gives a bare "200%".
std::string Discounted(float d) {
    if (d > 0 && d < 1) return ToText(static_cast<double>(d * 100)) + "%" + Tr("Equip031");
    return ToText(static_cast<double>(d * 100)) + "%";
}

}  // namespace

// ThanksTask

REGISTER_CLASS(ThanksAdsTask);
REGISTER_CLASS(ThanksPVPTask);
REGISTER_CLASS(ThanksGveTask);
REGISTER_CLASS(ThanksBuyChestTask);

void ThanksTask::Describe(Fields& fields) {
    FIELDS(raskDesc, completeProgress, integral, goBtn, goBtnObj, completeObj, redPoint);
    // The ad row never touches this label, but ShowCounted writes it without a check, so the rows
    // that use ShowCounted must have it.
    OPTIONAL_FIELDS(goBtnText);
}

void ThanksTask::OnCreate() { goBtn->AddListener({this, &ThanksTask::Click}); }

// ResetDay has to come first, because the state and the progress text both read the day's counters
// and would otherwise show yesterday's. If the table lacks the task, the row stays as it was.
void ThanksTask::Refresh() {
    task = Table<ActivityTaskData>().WithID(TaskID());
    if (!task) return;
    ResetDay();
    ShowState();
    raskDesc->SetText(Formatted() ? Tr(task->describe, task->describeNum) : Tr(task->describe));
    integral->SetText(ToText(task->rewardNum));
    completeProgress->SetText(Progress());
}

// The order of the tests sets the priority: `taken` beats `reached`, and `reached` beats `locked`.
// So a reached task can be claimed even while its mode is locked; the lock just greys the button
// of a task still running.
void ThanksTask::ShowCounted(bool taken, bool reached, bool locked) {
    goBtnObj->SetActive(false);
    completeObj->SetActive(false);
    redPoint->SetActive(false);
    if (taken) {
        completeObj->SetActive(true);
        thanksTask = HolidayTaskState::Completed;
        return;
    }
    goBtnObj->SetActive(true);
    if (reached) {
        goBtn->SetInteractable(true);
        goBtnText->SetText(Tr("Weapon008"));
        redPoint->SetActive(true);
        thanksTask = HolidayTaskState::GetReward;
        return;
    }
    thanksTask = HolidayTaskState::Running;
    goBtn->SetInteractable(!locked);
    goBtnText->SetText(Tr(locked ? "Chest24" : "Equip036"));
}

// `claimed` marks the task as taken within the same save scope as the points, so the two changes
// belong together. Being a plain function pointer, it accepts only lambdas that capture nothing,
// which is why callers go through Profile(). The tip is shown after the scope has ended.
void ThanksTask::Claim(void (*claimed)()) {
    const int points = task->rewardNum;
    {
        const DataMgr::SaveScope saving;
        Profile().ThanksgivingDayIntegral->GetObjDirect(points);
        claimed();
        RewardTipController::AddReward({TipType::ThanksGiving, points, Profile().ThanksgivingDayIntegral});
    }
    RewardTipController::ShowRewardTip();
}

// ThanksAdsTask

void ThanksAdsTask::ResetDay() { HolidayDays::ResetAds(); }

// This row has no separate claim step, since the ad pays out when it ends. The button therefore
// stays until one ad has been counted, and the dot also needs an ad that can play now.
void ThanksAdsTask::ShowState() {
    const bool open = Profile().data->ChristmasAdsNum < 1;
    goBtnObj->SetActive(open);
    completeObj->SetActive(!open);
    redPoint->SetActive(open && HolidayDays::AdCanPlay());
}

// An `infoNum` of 0 is shown as 1, so the text reads "0/1" and not "0/0".
std::string ThanksAdsTask::Progress() const {
    return Format("{0}/{1}", Profile().data->ChristmasAdsNum, task->infoNum == 0 ? 1 : task->infoNum);
}

void ThanksAdsTask::Click() {
    if (Profile().data->ChristmasAdsNum >= 1) return;
    if (!HolidayDays::AdCanPlay()) return BlackFlyTipSpawner::SpawnBlackTip({}, Tr("New003"));
    // The reward runs only after the ad has been seen to the end. It raises the count from 0 to 1,
    // and the Refresh that follows then hides the button.
    HolidayDays::ShowAd({this, [this] {
                             Claim([] { Profile().SetChristmasNum(Profile().data->ChristmasAdsNum + 1); });
                             Events::Event_RefThanksIntegral.Dispatch(task->rewardNum);
                             Refresh();
                         }});
}

// ThanksPVPTask

void ThanksPVPTask::ResetDay() { HolidayDays::ResetPVP(); }

// Reached at `infoNum` duels: with 3 needed, 2 leaves the task running and 3 turns the button into
// a claim, until PVPGetReward is set.
void ThanksPVPTask::ShowState() {
    const PlayerData& data = *Profile().data;
    ShowCounted(data.PVPGetReward, data.PVPFirstNum >= task->infoNum, Profile().PVPLock());
}

std::string ThanksPVPTask::Progress() const {
    // Capped at the goal, so 7 duels of 5 read "5/5".
    return Format("{0}/{1}", std::min(Profile().data->PVPFirstNum, task->infoNum), task->infoNum);
}

void ThanksPVPTask::Click() {
    if (thanksTask == HolidayTaskState::GetReward) {
        Claim([] { Profile().SetPVPGetReward(true); });
        Events::Event_RefThanksIntegral.Dispatch(task->rewardNum);
        Refresh();
    } else if (thanksTask == HolidayTaskState::Running) {
        Menu::EnterLobby(WinName::PVPDownloadUI, WinName::PVPmainUI);
    }
}

// ThanksGveTask

void ThanksGveTask::ResetDay() { HolidayDays::ResetGVE(); }

void ThanksGveTask::ShowState() {
    // GVEUnLock() tells the opposite of PVPLock(), hence the negation for the `locked` argument.
    ShowCounted(Profile().data->GetHalloweenGVEReward, Profile().CheckGVEOneDay(task->infoNum), !Profile().GVEUnLock());
}

std::string ThanksGveTask::Progress() const {
    return Format("{0}/{1}", std::min(Profile().GveOneDayCount, task->infoNum), task->infoNum);
}

void ThanksGveTask::Click() {
    if (thanksTask == HolidayTaskState::GetReward) {
        Claim([] { Profile().SetGetHalloweenGVEReward(true); });
        Events::Event_RefThanksIntegral.Dispatch(task->rewardNum);
        Refresh();
    } else if (thanksTask == HolidayTaskState::Running) {
        Menu::EnterLobby(WinName::GVEDownloadUI, WinName::GVEmainUI);
    }
}

// ThanksBuyChestTask

void ThanksBuyChestTask::Refresh() { ThanksTask::Refresh(); }

// There is no date stamp here; the day is worked out from the shop. If nothing has been bought
// today, both flags must stem from an earlier day and are cleared. After a purchase today this
// returns early and keeps them.
void ThanksBuyChestTask::ResetDay() {
    if (!HolidaySystem::ThanskShopAllCanBuy()) return;
    const DataMgr::SaveScope saving;
    Profile().SetBuyChestGetReward(false);
    Profile().SetBuyChestGetState(false);
}

void ThanksBuyChestTask::ShowState() {
    ShowCounted(Profile().data->BuyChestGetReward, Profile().data->IsBuyChest, false);
}

std::string ThanksBuyChestTask::Progress() const { return Profile().data->IsBuyChest ? "1/1" : "0/1"; }

void ThanksBuyChestTask::Click() {
    if (thanksTask == HolidayTaskState::GetReward) {
        Claim([] { Profile().SetBuyChestGetReward(true); });
        Refresh();
        Events::Event_RefThanksIntegral.Dispatch(task->rewardNum);
    } else if (thanksTask == HolidayTaskState::Running) {
        // The task is done by buying, so a running row switches the event window to its gold shop
        // tab; if no such view is found, the click does nothing.
        if (const Ref<HalloweenShowUI> window =
                UIController::Instance().ViewOf<HalloweenShowUI>(WinName::HalloweenShowUI))
            window->OnTabClick(kGoldShopTab);
    }
}

// TanksShopItem

REGISTER_CLASS(TanksShopItem);

void TanksShopItem::Describe(Fields& fields) {
    FIELDS(title, price, originalPrice, discount, moneyText, sealText, integralText, disObj, sellShort, moneyObj,
           sealObj, effect, showImageContent, buyBtn, moneyIamge, bg, normalsp, sealsp, sealsp2, goldsp, diamondsp,
           pvpGoldsp);
}

void TanksShopItem::OnCreate() { buyBtn->AddListener({this, &TanksShopItem::Click}); }

// A row can be given another offer, so everything that depends on the kind is set again here. Seal
// offers leave the background to ShowSeals, which picks it by quality.
void TanksShopItem::Refresh(const Ref<PurchaseItem>& item) {
    purchaseItem = item;
    title->SetText(Tr(item->nameIndex));
    price->SetText(item->IapPrice());
    originalPrice->SetText(item->OriginalPrice());
    discount->SetText("");
    const bool seals = item->type == PurchaseItemType::ThanksSeal;
    moneyObj->SetActive(!seals);
    sealObj->SetActive(seals);
    effect->SetActive(!seals);
    if (!seals) bg->SetSprite(normalsp);

    int64_t amount = 0;
    // Takes the amount from the offer's first line of the given kind; without one it stays 0.
    // `Good` appears in no parameter and cannot be deduced, so the calls below have to name it
    // through operator().
    const auto firstOf = [&]<class Good>(const Ref<Sprite>& icon) {
        const Ref<PurchaseItemInfo> line =
            item->itemInfo().Find([](const Ref<PurchaseItemInfo>& each) { return each->item.Is<Good>(); });
        if (line) amount = line->count();
        moneyIamge->SetSprite(icon);
    };
    if (item->type == PurchaseItemType::ThanksGold) firstOf.operator()<Gold>(goldsp);
    if (item->type == PurchaseItemType::ThanksDiamond) firstOf.operator()<Diamond>(diamondsp);
    if (item->type == PurchaseItemType::ThanksPvPGold) firstOf.operator()<PVPGold>(pvpGoldsp);
    moneyText->SetText(Util::SpiteDot(amount));

    sealText->SetText(item->description.empty() ? "" : Tr(item->description));
    integralText->SetText(ToText(item->score));
    buyBtn->entity->SetActive(true);
    sellShort->SetActive(false);
    disObj->SetActive(item->discount > 0);
    if (item->discount > 0 && item->discount != 1) discount->SetText(Discounted(item->discount));
    // The children are matched by name, so an offer's picture must be called exactly like its
    // `icon`. ShowSeals looks its picture up the same way.
    for (const Ref<Entity>& picture : showImageContent->Children()) picture->SetActive(picture->Name() == item->icon);
    if (seals) ShowSeals();
}

// Fills up to three frames from a list of ids split at '|'. With "5|6|7|8" and all ids known, 8 is
// not drawn; if 6 is unknown, it takes no frame and 8 gets the third.
void TanksShopItem::ShowSeals() {
    const Ref<Entity> picture = showImageContent->Find(purchaseItem->icon);
    if (!picture) return;
    // These must match the names of the picture's children, where the second frame is "Image (2)".
    static const char* const kFrames[kSealsShown] = {"Image", "Image (2)", "Image (3)"};
    int shown = 0;
    for (const std::string& part : Split(purchaseItem->PVPSeal, '|')) {
        if (shown == kSealsShown) break;
        const Ref<SealInfo> seal = SealSystem::Instance().GetSealInfo(Util::ToInt(part));
        if (!seal) continue;
        const Ref<Entity> frame = picture->Find(kFrames[shown]);
        // Counted before the frame is checked, so a missing frame uses up its place and the next
        // seal does not move into it.
        ++shown;
        if (!frame) continue;
        if (const Ref<Entity> icon = frame->Find("icon")) {
            const Ref<Image> image = icon->Get<Image>();
            Util::LoadSprite(image, "UI/Seal/" + seal->Icon());
            image->color = Color::kBlack;
        }
        const Ref<Image> frameImage = frame->Get<Image>();
        Util::LoadSprite(frameImage, "UI/Seal/KY_icon_" + ToString(seal->shapeType));
        frameImage->color = Util::GetColorNew(seal->quality);
        // Set again for each seal drawn, so in a mixed offer the last one decides the background.
        bg->SetSprite(seal->quality == SealQuality::purple ? sealsp2 : sealsp);
    }
}

void TanksShopItem::Click() {
    if (!purchaseItem) return;
    purchaseItem->BuyIap(1, "Shop", {this, &TanksShopItem::OnBought});
}

void TanksShopItem::OnBought(std::string sku) {
    // The row may show another offer by the time the purchase reports back; the sku tells whether
    // the answer still belongs to it.
    if (sku != purchaseItem->sku) return;
    GameDebug::Log("Thanksgiving offer bought: {}", purchaseItem->ID);
    buyBtn->entity->SetActive(true);
    // Passes the score on to listeners; the points are not added to the profile here.
    Events::Event_RefThanksIntegral.Dispatch(purchaseItem->score);
}

}  // namespace game
