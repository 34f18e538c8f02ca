/*
 * Draws the current holiday's menu entry and keeps it up to date from that holiday's end clock.
 * StartHoliday attaches to the clock, and each tick then renews the remaining time and the reward
 * dot. The holiday system is asked afresh at each redraw, tick and click, so the entry stores no
 * holiday of its own. Pictures and name change just on a start or a change of language.
 */
#include "game/events/holiday/HolidayUIItem.h"

#include "game/core/language/LanguageController.h"
#include "game/core/time/Clock.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/events/holiday/HolidayDays.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

constexpr float kAdCheckSeconds = 5;

bool IsCurrent(HolidayType holiday) { return HolidaySystem::Instance().IsInHoloday(holiday); }
bool IsThanksgiving() { return HolidaySystem::Instance().IsCurrentThanksgiving(); }
bool IsChristmas() { return HolidaySystem::Instance().IsCurrentChristmas(); }

}  // namespace

REGISTER_CLASS(HolidayUIItem);

void HolidayUIItem::Describe(Fields& fields) {
    FIELDS(GoHolidayShop_btn, GoHolidayShop_tip, thanksEffect, TimeText, activeName, bg);
    FIELDS(halloweensp, Christmassp, thanksgibingsp, thanksgibingsp2);
}

void HolidayUIItem::OnCreate() {
    GoHolidayShop_btn->AddListener({this, &HolidayUIItem::BtnPackagesGiftClick});
    // A change of language redraws without the Thanksgiving effect.
    LanguageController::Instance().onLanguageChanged += {this, [this](LanguageEnum) { RefText(false); }};
}

void HolidayUIItem::OnDisable() {
    if (HolidayClock) HolidayClock->OnClockRunning -= {this, &HolidayUIItem::SetTime};
}

void HolidayUIItem::StartHoliday(const std::string& clockName, bool withEffect) {
    entity->SetActive(true);
    // Drops the subscription to the previous clock first; otherwise a second start would make
    // SetTime run twice a tick.
    OnDisable();
    HolidayClock = Clock::Get(clockName);
    if (HolidayClock) HolidayClock->OnClockRunning += {this, &HolidayUIItem::SetTime};
    RefText(withEffect);
}

void HolidayUIItem::RefText(bool withEffect) {
    thanksEffect->SetActive(withEffect && IsThanksgiving());
    if (IsThanksgiving()) {
        // std::exchange returns the old value, so the first draw shows `thanksgibingsp2`, the
        // second `thanksgibingsp`, and so on in turn.
        bg->SetSprite(std::exchange(thanks, !thanks) ? thanksgibingsp : thanksgibingsp2);
        activeName->SetText(Tr("Thanksgiving"));
    } else {
        bg->SetSprite(IsChristmas() ? Christmassp : halloweensp);
        activeName->SetText(Tr(IsChristmas() ? "Christmas" : "Halloween"));
    }
}

// `untilAdCheck` starts at 0, so the first tick with a positive delta asks about ads. Until the
// counter is used up again, the dot works from the answer kept in `haveAds`.
void HolidayUIItem::SetTime(double secondsLeft) {
    untilAdCheck -= Time::Delta();
    if (untilAdCheck < 0) {
        untilAdCheck = kAdCheckSeconds;
        haveAds = UIAdsController::Instance().CanPlay(RewardAdsType::Holiday);
    }
    TimeText->SetText(Util::formatDateTimeToDay(secondsLeft));
    GoHolidayShop_tip->SetActive(IsRewardWaiting());
}

// IsClaimWaiting leaves the ad out, so it is added here: it counts while none has been watched and
// one was playable at the last check.
bool HolidayUIItem::IsRewardWaiting() const {
    return HolidayDays::IsClaimWaiting(IsThanksgiving()) || (Player::player->data->ChristmasAdsNum < 1 && haveAds);
}

void HolidayUIItem::BtnPackagesGiftClick() {
    UIController& windows = UIController::Instance();
    // Halloween 2022 has no event window here and opens the gift bag's special page. Christmas of
    // either year gets the currency window, and whatever remains, Thanksgiving included, the
    // autumn one.
    if (IsCurrent(HolidayType::Halloween_2022)) {
        windows.OpenWin(GiftBagUIArgs{NewGiftType::Special}, OpenFlag::Popup);
    } else {
        windows.OpenWin(IsChristmas() ? WinName::CurrencyHolidayShowUI : WinName::HalloweenShowUI);
    }
}

}  // namespace game
