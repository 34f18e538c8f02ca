/*
 * Carries out what a match asks of its screens by opening, closing and unloading windows through
 * the UI controller. The prepare window goes through PrepareWindow's helpers, while the HUD and
 * the result are opened by name. Leave brings back the menu and unloads the match's windows once
 * that has opened.
 */
#include "game/pvp/ui/MatchWindows.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/pvp/ui/MatchWindowNames.h"
#include "game/pvp/ui/PVPPrepareUI.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/framework/PrepareWindow.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

UIController& Windows() { return UIController::Instance(); }

}  // namespace

REGISTER_SCREENS(IMatchScreens, MatchWindows);

void MatchWindows::ShowPrepare() { PrepareWindow::Open<PVPPrepareUI>(this, matchui::PVPPrepareUI); }

void MatchWindows::StartCountdown(const Ref<Timer>& timer) {
    PrepareWindow::StartCountdown<PVPPrepareUI>(matchui::PVPPrepareUI, timer);
}

void MatchWindows::ClosePrepare() { PrepareWindow::Close(matchui::PVPPrepareUI); }

void MatchWindows::OpenHud() { Windows().OpenWin(WinName::HudUI); }

void MatchWindows::ShowSkillShield(bool active) {
    // The HUD may be closed, its view absent or the shield already gone; the request is then
    // dropped.
    if (!Windows().IsOpen(WinName::HudUI)) return;
    const Ref<UIHud> hud = Windows().ViewOf<UIHud>(WinName::HudUI);
    const Ref<Entity> shield = hud ? hud->SkillShield.Lock() : nullptr;
    if (!shield) return;
    shield->SetActive(active);
    // Each system is reached here, hidden ones too; the sparks of an earlier use are cleared, so that each use begins
    // with its own.
    for (const Ref<ParticleSystem>& sparks : shield->GetAllInChildren<ParticleSystem>(Hidden::Include)) {
        if (active) {
            // The loop visits nested systems itself, so each call skips the children; otherwise a
            // parent would clear and restart systems that have their own turn.
            sparks->Clear(Children::Skip);
            sparks->Play(Children::Skip);
        } else {
            sparks->Stop(Children::Skip);
            sparks->Clear(Children::Skip);
        }
    }
}

void MatchWindows::ShowResult(bool) { UIController::Instance().OpenWin(matchui::PVPResultUI); }

void MatchWindows::Leave(const BattleExit& exit) {
    UIController& ui = UIController::Instance();
    Ref<UIPlayCallBack> last = ui.OpenWin(WinName::PVPmainUI, OpenFlag::CheckRepeat);
    // With next at 0 the menu opens alone; 2 adds the weekly ranking, and another value the daily
    // one. The later window replaces the menu in `last`, so the callback below waits for the
    // window opened last.
    if (exit.next != 0)
        last = ui.OpenWin(exit.next == 2 ? WinName::PVPWeekRankingUI : WinName::PVPDayRankingUI, OpenFlag::CheckRepeat);
    // What only the match showed is let go once the menu is back; a won match may be followed by an advertisement.
    last->onCompleteOpenCallBack = {
        this, [won = exit.won] {
            // This runs after Leave may have returned, so `won` was copied into the callback and
            // nothing here touches `exit`.
            UIController& windows = UIController::Instance();
            for (const WinName name : {WinName::VictorySettlementUI, WinName::FailedSettlementUI, WinName::HudUI,
                                       matchui::PVPPrepareUI, matchui::PVPResultUI})
                windows.UnLoadUI(name);
            UIAdsController& ads = UIAdsController::Instance();
            if (won && ads.CanPlay(RewardAdsType::PVPWinInterstitial))
                ads.ShowAds(RewardAdsType::PVPWinInterstitial, "pvp_finish");
        }};
}

}  // namespace game
