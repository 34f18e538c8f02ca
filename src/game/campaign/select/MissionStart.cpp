/*
 * Checks and pays the stamina for the current mission, then leads into it. `CheckStamina` comes
 * first and may open the energy offer; `PayAndLeave` takes the cost, closes the calling window and
 * enters when the closing is done. Black-list and boss-govern missions pass through the exhibition
 * window, others go straight to battle.
 */
#include "game/campaign/select/MissionStart.h"

#include "game/campaign/modes/SideModes.h"
#include "game/campaign/select/BattleLink.h"
#include "game/campaign/select/CommandExhibitionUI.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/shop/ui/EnergyUI.h"
#include "game/ui/framework/UICommpont.h"

namespace game {

namespace {

constexpr char kHandOverKey[] = "SwitchToCommandExhibitionUI";
constexpr float kHandOverSeconds = 0.3f;

void SwitchToCommandExhibitionUI() {
    UIController::Instance().FreezeUI(std::string(kHandOverKey));
    UIController::Instance().OpenLoading();
    const Ref<UICommpont> root = UIController::commpont();
    // Bound to the UI root, because the window that started this has closed by now. Unscaled time
    // keeps the wait at 0.3 s even if game time is slowed or paused.
    Tween::Interval(root, kHandOverSeconds).SetUnscaled().OnComplete({root, [] {
                                                                          UIController& windows =
                                                                              UIController::Instance();
                                                                          windows.UnFreezeUI(std::string(kHandOverKey));
                                                                          windows.OpenWin(CommandExhibitionUIArgs{
                                                                              .mission = Campaign().CurrentMission()});
                                                                      }});
}

void Enter() {
    const Ref<PlayMode> mode = CurrentMode();
    if (mode->type == ModeType::BlackList || mode->type == ModeType::BossGovern) return SwitchToCommandExhibitionUI();
    // The daily mode takes over the choice between daily mission and weapon try-out made on the
    // selection screen, so this must precede EnterBattle.
    if (const auto daily = mode.As<DailyMissionMode>()) daily->isDaily = Campaign().isDaily;
    BattleLink::EnterBattle();
}

}  // namespace

bool MissionStart::CheckStamina(const Completion<>& retry) {
    if (Player::player->energyValue->energyValue >= Campaign().CurrentMission()->energyCost) return true;
    UIController::Instance().PopupWin(EnergyUIArgs{.retry = retry});
    return false;
}

void MissionStart::PayAndLeave(UIViewBase& window) {
    // A refused payment leaves the window open and starts nothing.
    if (!Player::player->energyValue->ChangeEnergy(-static_cast<float>(Campaign().CurrentMission()->energyCost)))
        return;
    UIController::commpont()->SetParentObjHide();
    window.CloseSelf()->OnCompleteCallBack(Completion<>{&window, [] { Enter(); }});
}

}  // namespace game
