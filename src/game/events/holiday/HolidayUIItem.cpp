#include "game/events/holiday/HolidayUIItem.h"

#include "game/core/language/LanguageController.h"
#include "game/core/time/Clock.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/TaskTables.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

constexpr float kAdCheckSeconds = 5;
// Rows of ActivityTaskData
constexpr int kThanksgivingPVPTask = 2;
constexpr int kThanksgivingGVETask = 3;
constexpr int kPVPTask = 6;
constexpr int kGVETask = 7;
constexpr int kWinsTask = 8;

bool IsCurrent(HolidayType holiday) { return HolidaySystem::Instance().IsInHoloday(holiday); }
bool IsThanksgiving() { return HolidaySystem::Instance().IsCurrentThanksgiving(); }
bool IsChristmas() { return HolidaySystem::Instance().IsCurrentChristmas(); }

bool Reaches(int count, int taskRow) {
    const Ref<ActivityTaskData> task = Table<ActivityTaskData>().WithID(taskRow);
    return task && count >= task->infoNum;
}

}  // namespace

REGISTER_CLASS(HolidayUIItem);

void HolidayUIItem::Describe(Fields& fields) {
    FIELDS(GoHolidayShop_btn, GoHolidayShop_tip, thanksEffect, TimeText, activeName, bg);
    FIELDS(halloweensp, Christmassp, thanksgibingsp, thanksgibingsp2);
}

void HolidayUIItem::OnCreate() {
    GoHolidayShop_btn->AddListener({this, &HolidayUIItem::BtnPackagesGiftClick});
    LanguageController::Instance().onLanguageChanged += {this, [this](LanguageEnum) { RefText(false); }};
}

void HolidayUIItem::OnDisable() {
    if (HolidayClock) HolidayClock->OnClockRunning -= {this, &HolidayUIItem::SetTime};
}

void HolidayUIItem::StartHoliday(const std::string& clockName, bool withEffect) {
    entity->SetActive(true);
    OnDisable();
    HolidayClock = Clock::Get(clockName);
    if (HolidayClock) HolidayClock->OnClockRunning += {this, &HolidayUIItem::SetTime};
    RefText(withEffect);
}

void HolidayUIItem::RefText(bool withEffect) {
    thanksEffect->SetActive(withEffect && IsThanksgiving());
    if (IsThanksgiving()) {
        bg->SetSprite(std::exchange(thanks, !thanks) ? thanksgibingsp : thanksgibingsp2);
        activeName->SetText(Tr("Thanksgiving"));
    } else {
        bg->SetSprite(IsChristmas() ? Christmassp : halloweensp);
        activeName->SetText(Tr(IsChristmas() ? "Christmas" : "Halloween"));
    }
}

void HolidayUIItem::SetTime(double secondsLeft) {
    untilAdCheck -= Time::Delta();
    if (untilAdCheck < 0) {
        untilAdCheck = kAdCheckSeconds;
        haveAds = UIAdsController::Instance().CanPlay(RewardAdsType::Holiday);
    }
    TimeText->SetText(Util::formatDateTimeToDay(secondsLeft));
    GoHolidayShop_tip->SetActive(IsRewardWaiting());
}

bool HolidayUIItem::IsRewardWaiting() const {
    const Player& player = *Player::player;
    const bool isThanksgiving = IsThanksgiving();
    const PlayerData& data = *player.data;
    const bool main = isThanksgiving ? data.IsBuyChest && !data.BuyChestGetReward
                                     : Reaches(data.ChristmasBattleWinNum, kWinsTask) && !data.GetChristmasReward;
    const bool pvp = Reaches(data.PVPFirstNum, isThanksgiving ? kThanksgivingPVPTask : kPVPTask) && !data.PVPGetReward;
    const bool gve =
        Reaches(player.GveOneDayCount, isThanksgiving ? kThanksgivingGVETask : kGVETask) && !data.GetHalloweenGVEReward;
    return main || pvp || gve || (data.ChristmasAdsNum < 1 && haveAds);
}

void HolidayUIItem::BtnPackagesGiftClick() {
    UIController& windows = UIController::Instance();
    if (IsCurrent(HolidayType::Halloween_2022)) {
        windows.OpenWin(GiftBagUIArgs{NewGiftType::Special}, OpenFlag::Popup);
    } else {
        windows.OpenWin(IsChristmas() ? WinName::CurrencyHolidayShowUI : WinName::HalloweenShowUI);
    }
}

}  // namespace game
