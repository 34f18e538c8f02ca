/*
 * Carries out the battle's requests to the defence windows, so that the battle code needs only the
 * IDefenceScreens interface. Most calls look up a window or a shared controller and pass the
 * request on, and do nothing if it is not there. Leave takes the windows down and brings the lobby
 * back.
 */
#include "game/gve/ui/DefenceWindows.h"

#include "engine/ui/Image.h"
#include "game/gve/ui/DefenceWindowNames.h"
#include "game/gve/ui/GVEChangeHPUI.h"
#include "game/gve/ui/GVEHudUI.h"
#include "game/gve/ui/GVEPrepareUI.h"
#include "game/gve/ui/GVESoulFly.h"
#include "game/gve/ui/GVEWindows.h"
#include "game/ui/framework/PrepareWindow.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

UIController& Windows() { return UIController::Instance(); }

}  // namespace

// Binds this class to the interface.
REGISTER_SCREENS(IDefenceScreens, DefenceWindows);

void DefenceWindows::ShowPrepare() { PrepareWindow::Open<GVEPrepareUI>(this, defenceui::GVEPrepareUI); }

void DefenceWindows::StartCountdown(const Ref<Timer>& timer) {
    PrepareWindow::StartCountdown<GVEPrepareUI>(defenceui::GVEPrepareUI, timer);
}

void DefenceWindows::ClosePrepare() { PrepareWindow::Close(defenceui::GVEPrepareUI); }

void DefenceWindows::OpenHud() { Windows().OpenWin(defenceui::GVEHUDUI); }

void DefenceWindows::ShowResult(bool won) { Windows().OpenWin(GVEResultUIArgs{.won = won}); }

void DefenceWindows::ShowGVEObstacleBar(const Ref<GVEObstacle>& obstacle, bool standing) {
    const Ref<GVEHudUI> hud = UIController::Instance().ViewOf<GVEHudUI>(defenceui::GVEHUDUI);
    // An obstacle may change while the HUD is not open; the request is then dropped, not kept for
    // later.
    if (!hud) return;
    standing ? hud->ShowIcon(obstacle) : hud->RemoveIcon(obstacle);
}

bool DefenceWindows::CanFlyGVESoul() {
    const Ref<GVESoulFly> fly = GVESoulFly::instance.Lock();
    // False also when no soul effect exists, so a caller can ask first and skip FlyGVESoul.
    return fly && fly->CanPlayEffect();
}

void DefenceWindows::FlyGVESoul() {
    if (const Ref<GVESoulFly> fly = GVESoulFly::instance.Lock()) fly->SoulFly();
}

void DefenceWindows::ShowGVEMonsterBar(const Ref<GVEAIBase>& monster, float change, const Ref<Entity>& anchor,
                                       bool timeLimited) {
    // Bars, damage numbers and scores are three controllers with the same ChangeHp call; only the
    // bars pass on a time limit.
    if (const auto& bars = GVEChangeHPUI::sliderController) bars->ChangeHp(monster, change, anchor, timeLimited);
}

void DefenceWindows::ShowGVEDamage(const Ref<GVEAIBase>& monster, float change, const Ref<Entity>& anchor) {
    if (const auto& numbers = GVEChangeHPUI::hpChangeController) numbers->ChangeHp(monster, change, anchor, false);
}

void DefenceWindows::ShowGVEScore(const Ref<GVEAIBase>& monster, int score, const Ref<Entity>& anchor) {
    if (const auto& scores = GVEChangeHPUI::scoreChangeController)
        scores->ChangeHp(monster, static_cast<float>(score), anchor, false);
}

void DefenceWindows::Leave(const BattleExit&) {
    for (const WinName window : {defenceui::GVEHUDUI, defenceui::GVEResultUI, defenceui::GVEPrepareUI}) {
        // Closes only those windows that exist, since a battle can be left at any stage.
        if (Windows().Get(window)) Windows().CloseWin(window);
    }
    // Back to the lobby, with the hub below it as the way back, however the battle was entered.
    Windows().CloseAllShownWin(false);
    // The hub goes onto the stack before the lobby opens, so that it lies below it.
    Windows().OpenSortStack(Windows().Get(WinName::SubpageUI), OpenFlag::CheckRepeat);
    // The defence windows are unloaded only once the lobby has finished opening. The prepare
    // window is first taken off the sort stack, so the stack does not keep an unloaded window.
    Windows().OpenWin(WinName::GVEmainUI, OpenFlag::CheckRepeat)->onCompleteOpenCallBack = {
        this, [] {
            UIController& windows = UIController::Instance();
            if (const Ref<UIModel> prepare = windows.Get(defenceui::GVEPrepareUI)) windows.CloseSortStack(prepare);
            for (const WinName name : {defenceui::GVEHUDUI, defenceui::GVEPrepareUI, defenceui::GVEResultUI})
                windows.UnLoadUI(name);
        }};
}

}  // namespace game
