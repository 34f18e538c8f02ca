/*
 * Turns each request into a call on the UI. A window goes by one of three ways: `UIController`
 * pops it up directly, `PopWinCtrl` takes it immediately or queued under a host window, and
 * `CompleteMissionTipController` takes it as a tip window. Text tips, the busy sign, the loading
 * screen and the input hold are passed straight on and wait in none of these queues. Nothing is
 * stored here between calls, so the way that a method picks is what settles which queue, if any,
 * its window waits in.
 */
#include "game/ui/framework/WindowPrompts.h"

#include "game/gve/ui/DefenceWindowNames.h"
#include "game/gve/ui/GVEWindows.h"
#include "game/progression/ui/PlayerLevelUpWindowUI.h"
#include "game/progression/ui/SuitWindows.h"
#include "game/pvp/ui/MatchWindowNames.h"
#include "game/pvp/ui/PVPWindows.h"
#include "game/shop/OfferPopUps.h"
#include "game/shop/ui/CurrencyRecommendationPopUI.h"
#include "game/shop/ui/PremiumNotices.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"
#include "game/ui/framework/windows/GeneralTipWindowUI.h"
#include "game/ui/framework/windows/MessagePopUps.h"

namespace game {
namespace {

UIController& Windows() { return UIController::Instance(); }
PopWinCtrl& Queue() { return PopWinCtrl::Instance(); }

/// Now, or once the window that shows now is free.
template <WindowArgs T>
void ShowReward(const T& args, bool now) {
    if (now) return Queue().PopWinImmediately(args);
    // The host is looked up at this moment, so the reward is queued under the window that is
    // current when it is granted, not under the one that is current when its turn comes.
    Queue().PushPopWinRepeat(Windows().GetCurrentBGWin(), args);
}

}  // namespace

void WindowPrompts::OfferCurrency(PurchaseType currency, int64_t shortfall) {
    Windows().PopupWin(CurrencyRecommendationPopUIArgs{currency, shortfall});
}

void WindowPrompts::AnnounceLevel(int level) {
    CompleteMissionTipController::Instance().AddTipWinName(PlayerLevelUpWindowUIArgs{level});
}

void WindowPrompts::AnnounceArenaLevel(int level, AddMode lobby) {
    // The level window is queued under the result screen of the mode that was played, not under a
    // lobby. `PVP` alone selects the match result; every other mode falls to the defence result.
    const WinName result = lobby == AddMode::PVP ? matchui::PVPResultUI : defenceui::GVEResultUI;
    Queue().PushPopWin(result, PlayerPVPLevelUpWindowUIArgs{level, lobby});
}

void WindowPrompts::ArenaNotice(const std::string& title, const std::string& message, Completion<> onDismiss,
                                bool always) {
    // Without an action the notice has only its cancel button.
    const UniversalPopWinArgs notice{.title = title, .message = message, .cancel = onDismiss};
    // The notice is the same either way; `always` only picks the queue's repeat call over its
    // plain one.
    always ? Queue().PushPopWinRepeat(WinName::PVPmainUI, notice) : Queue().PushPopWin(WinName::PVPmainUI, notice);
}

void WindowPrompts::AnnounceNewSeason() { Queue().PushPopWin(WinName::PVPmainUI, WinName::NewSeasonPopWin); }

void WindowPrompts::AnnounceSeasonEndGift() { Queue().PushPopWin(WinName::PVPmainUI, WinName::SeasonEndGiftPopWin); }

void WindowPrompts::AnnounceDefenceSeasonGift() {
    Queue().PushPopWin(WinName::GVEmainUI, WinName::GVESeasonEndGiftPopWin);
}

void WindowPrompts::ShowSeals(const List<Ref<SealInfo>>& seals, const Ref<ChestData>& chest, bool now) {
    ShowReward(ShowGetSealsPopWinArgs{seals, chest}, now);
}

void WindowPrompts::ShowSealReceived(const Ref<SealInfo>& seal, int count, bool now) {
    ShowReward(ShowGoodsFormShopWindowUIArgs{.type = SpecialType::Seal, .seal = seal, .count = count}, now);
}

void WindowPrompts::ShowSuitReceived(int roleID, bool now) { ShowReward(BuyRoleShowUIArgs{roleID}, now); }

void WindowPrompts::ShowSealLevelledUp(const Ref<SealInfo>& seal, bool rare) {
    // A rare seal has a window for a single seal. The common window takes a list, so the inner
    // braces wrap the seal as a list of one, and the chest is left out because a level-up opens
    // none.
    rare ? Windows().PopupWin(ShowGetSealDazzlePopWinArgs{seal}) : Windows().PopupWin(ShowGetSealsPopWinArgs{{seal}});
}

void WindowPrompts::ShowSealBought(const Ref<SealInfo>& seal) {
    // Unlike a received seal, a bought one is queued under `CurrentWinName()` and not under
    // `GetCurrentBGWin()`. The count is left at the default of the arguments.
    Queue().PushPopWin(Windows().CurrentWinName(),
                       ShowGoodsFormShopWindowUIArgs{.type = SpecialType::Seal, .seal = seal});
}

void WindowPrompts::AnnounceArenaMap(const Ref<PVPLevelData>& map) {
    Queue().PushPopWinRepeat(WinName::PVPmainUI, NewMapPopWinArgs{map});
}

void WindowPrompts::AnnounceRankChange(bool promotion) {
    Queue().PushPopWin(WinName::PVPmainUI, ShowRankPopWinArgs{promotion});
}

void WindowPrompts::ConfirmMagickaLoss(Completion<> confirm) {
    // Nothing here calls `confirm`: it moves into the window's arguments, and whatever the caller
    // wants done after the player agrees has to be inside it, not after this call.
    Queue().PopWinImmediately(GVEMagickaUnEquipedTipsArgs{std::move(confirm)});
}

void WindowPrompts::TellMagickaEquipped() { Queue().PopWinImmediately(WinName::GVEMagickaEquipedTips); }

void WindowPrompts::ChooseMagickaToReplace(const Ref<PlayerMagicka>& magicka) {
    Queue().PopWinImmediately(ReplaceMagickaPopWinArgs{magicka});
}

void WindowPrompts::TellLocalSubscription(const std::string& period, SubscribeGoodsType kind) {
    Windows().PopupWin(GeneralTipWindowUIArgs{period, "modeType1", kind});
}

void WindowPrompts::ConfirmVipPlus(VipMode mode) { Windows().PopupWin(VIPPlusComfirmArgs{mode}); }

void WindowPrompts::TellVipEnded() {
    // Only `ended` is set; the mode stays at its default, as the message is about the end of a
    // subscription and not about a choice.
    CompleteMissionTipController::Instance().AddTipWinName(VIPComfirmArgs{.ended = true});
}

void WindowPrompts::TellVipPlusEnded() {
    CompleteMissionTipController::Instance().AddTipWinName(WinName::VIPPlusComfirm);
}

// The same window as in `TellVipPlusEnded`, but queued under the arena's main window instead of
// given to the tip controller.
void WindowPrompts::TellVipPlusEndedInArena() { Queue().PushPopWin(WinName::PVPmainUI, WinName::VIPPlusComfirm); }

void WindowPrompts::Tip(const std::string& text) { BlackFlyTipSpawner::SpawnBlackTip({}, text); }

void WindowPrompts::ShowBusy(bool busy) { WaitLoadingTools::SetActive(busy); }

void WindowPrompts::ShowLoading(bool shown) { shown ? Windows().OpenLoading() : Windows().CloseLoading(0); }

void WindowPrompts::HoldInput(const std::string& key, bool held) {
    // The key is passed on both ways, so a caller releases its hold with the key it froze with.
    held ? Windows().FreezeUI(key) : Windows().UnFreezeUI(key);
}

void WindowPrompts::ShowRewardsPaid(const List<RewardEntry>& rewards, const std::string& title) {
    Queue().PushPopWinRepeat(Windows().GetCurrentBGWin(), PVPRewardShowPopWinArgs{rewards, title});
}

void WindowPrompts::TellRankListsUnreachable() {
    // Dismissing this notice also leaves the page behind it. The notice is closed by name first,
    // so that `Back` starts from the page and not from the notice. The lambda captures nothing and
    // so can run long after this method has returned.
    const Completion<> close = [] {
        Windows().CloseWin(WinName::UniversalPopWin);
        Windows().Back();
    };
    Windows().PopupWin(UniversalPopWinArgs{
        .title = Tr("PVPwar01"), .message = Tr("PVPwar02"), .cancel = close, .cancelLabel = Tr("mp52")});
}

void WindowPrompts::TellSaveMended() {
    // No cancel action is given: this is news only, and dismissing it has nothing further to do.
    CompleteMissionTipController::Instance().AddTipWinName(
        UniversalPopWinArgs{.title = Tr("save_mended_title"), .message = Tr("save_mended"), .cancelLabel = Tr("mp52")});
}

void WindowPrompts::TellSaveLogDamaged() {
    CompleteMissionTipController::Instance().AddTipWinName(UniversalPopWinArgs{
        .title = Tr("save_log_damaged_title"), .message = Tr("save_log_damaged"), .cancelLabel = Tr("mp52")});
}

}  // namespace game
