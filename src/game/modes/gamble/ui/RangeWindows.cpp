/*
 * Turns the range's requests into windows opened through the one UIController and hands the
 * caller's continuation on where there is one. It keeps no state of its own.
 */
#include "game/modes/gamble/ui/RangeWindows.h"

#include "game/modes/gamble/ui/GambleWindows.h"
#include "game/modes/gamble/ui/RangeWindowNames.h"
#include "game/progression/ui/StoreWindows.h"
#include "game/shop/RewardTipWindowUI.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

UIController& Windows() { return UIController::Instance(); }

}  // namespace

REGISTER_SCREENS(IRangeScreens, RangeWindows);

void RangeWindows::ShowRangeReady(bool end) {
    Windows().OpenWin(GambleReadyUIArgs{end ? GambleReadyUIArgs::kEndView : GambleReadyUIArgs::kStartView});
}

void RangeWindows::OfferRangeRevival() { Windows().PopupWin(rangeui::GambleDieUI); }

// Amounts of zero or less get no line: gold 50, pvpGold 0 and diamond 2 give two lines. With no
// line at all, `then` runs at once without a window, so whatever waits for the payout still goes
// on.
void RangeWindows::ShowRangePayout(int64_t gold, int64_t pvpGold, int64_t diamond, Completion<> then) {
    using Kind = RewardTipController::RewardType;
    List<RewardLine> lines;
    if (gold > 0) lines.Add({Kind::Coin, gold});
    if (pvpGold > 0) lines.Add({Kind::PVPGold, pvpGold});
    if (diamond > 0) lines.Add({Kind::Diamond, diamond});
    if (lines.IsEmpty()) return then();
    RewardTipWindowUI::Show(lines, false, std::move(then));
}

void RangeWindows::ShowRangeWeapon(const Ref<WeaponInfo>& weapon) { BuySuccessWindowUI::Present(weapon, true); }

void RangeWindows::Leave(const BattleExit&) {
    Windows().CloseAllShownWin(false);
    Windows().OpenSortStack(Windows().Get(WinName::SubpageUI), OpenFlag::CheckRepeat);
    // The HUD is unloaded from the subpage's completion callback, not straight after the call that
    // opens it.
    Windows().OpenWin(WinName::SubpageUI, OpenFlag::CheckRepeat)->OnCompleteCallBack(Completion<>([] {
        Windows().UnLoadUI(rangeui::GambleHudUI);
    }));
}

}  // namespace game
