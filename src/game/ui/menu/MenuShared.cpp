/*
 * Helpers shared by the menu screens: they connect buttons to windows, answer questions about
 * progress, connection and holidays, and prepare a mode before its lobby opens. They keep no state
 * of their own and ask the game's controllers on each call.
 */
#include "game/ui/menu/MenuShared.h"

#include "game/campaign/ChapterController.h"
#include "game/core/time/Clock.h"
#include "game/core/time/NetTimeService.h"
#include "game/data/enums/RewardEnums.h"
#include "game/data/enums/TalentEnums.h"
#include "game/data/profile/Player.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/pvp/ui/PVPWindows.h"
#include "game/resources/HUtils.h"
#include "game/resources/download/DownloadUI.h"
#include "game/resources/download/Downloader.h"
#include "game/shop/PurchaseSystem.h"

namespace game::Menu {

bool HasWon(int missionId) { return ChapterController::Instance().IsMissionComplete(missionId); }

// A network alone is not enough: on Wi-Fi but without server time this is still false.
bool IsOnline() { return (HUtils::IsMobileData() || HUtils::IsWifi()) && NetTimeService::Instance().IsServerTime; }

void Opens(const Weak<UIBtnBase>& button, WinName window, OpenFlag flag) {
    // The button itself is the listener's owner, so it must exist when this is called. Window and
    // flag are captured by value because the press comes after this function has returned.
    button->AddListener({button.Lock(), [=] { UIController::Instance().OpenWin(window, flag); }});
}

void PopsUp(const Weak<UIBtnBase>& button, WinName window, const Args& args) {
    // The capture copies args, which may be a temporary of the caller.
    button->AddListener({button.Lock(), [=] { UIController::Instance().PopupWin(window, args); }});
}

Ref<DownloadBase> ShowShowcaseDownload(DownloadUI& bar) {
    const Ref<DownloadBase> download = UI3DManager::Instance().CurrentDownload();
    // The bar is handed the result even when there is no download, and is then hidden.
    bar.SetDownloader(download);
    bar.entity->SetActive(static_cast<bool>(download));
    return download;
}

void NamePlayerIfNew() {
    // Only the exact name "Player" counts as not yet named.
    if (Player::player->data->nickName == "Player") Player::player->InitName();
}

void EnterLobby(WinName gate, WinName lobby) {
    EquipmentSystem::Instance().Init();
    // The gate window gets this as its action, so the lobby opens from there and not from this
    // function.
    const Completion<> enter = [lobby] { UIController::Instance().OpenWin(lobby, OpenFlag::CheckRepeat); };
    UIController::Instance().OpenWin(ModeDownloadArgs{gate, enter});
}

void RechargeEagleIfBought() {
    // There may be no such clock, and then nothing happens. Either one of the two purchases is
    // enough for the reset.
    const Ref<Clock> eagleEye = Clock::Get(SkillName::EagleEye);
    if (eagleEye && (PurchaseSystem::Instance().IsBuyIap(21300005) || PurchaseSystem::Instance().IsBuyIap(21300006)))
        eagleEye->Reset();
}

bool IsThanksgiving() {
    const HolidaySystem& holidays = HolidaySystem::Instance();
    // Each year's event is a type of its own, so a new one has to be added here to get the
    // Thanksgiving look.
    return holidays.IsRunning(HolidayType::ThanksgivingDay_2021) ||
           holidays.IsRunning(HolidayType::ThanksgivingDay_2022);
}

// This takes the first running holiday, so call it only while one is running, as MainUI does by
// checking isHoliday.
std::string HolidayClockName() { return HolidaySystem::EndClockName(HolidaySystem::Instance().runingDay.First()); }

}  // namespace game::Menu
