/*
 * Shows a list of reward lines in a pop-up with one of two looks, and can pay some of them again
 * after an ad. `Show` packs its arguments for the window controller, and `Refresh` reads them back
 * by position, so the order in `Pack` and the indexes there must agree. The window keeps its own
 * list in `rewardInfo`, which `PayDouble` changes and `ShowTips` redraws. The caller's callback
 * waits until closing is complete.
 */
#include "game/shop/RewardTipWindowUI.h"

#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

// A view that exists but is inactive counts as not visible, and so does one that was never
// created.
bool IsVisible(WinName name) {
    const Ref<UIViewBase> view = UIController::Instance().ViewOf<UIViewBase>(name);
    return view && view->entity->IsActive();
}

}  // namespace

REGISTER_CLASS(RewardTipWindowUI);

void RewardTipWindowUI::Show(List<RewardLine> tips, bool isHaveAdDoubleBtn, Completion<> onClosed, bool isGVE) {
    UIController::Instance().PopupWin(
        RewardTipWindowUIArgs{std::move(tips), isHaveAdDoubleBtn, std::move(onClosed), isGVE});
}

bool RewardTipWindowUI::IsShown() { return IsVisible(WinName::RewardTipWindowUI); }

void RewardTipWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(Title, blockTemplate, blocks, adDoubleBtn, hudImage, confirmImage, bgImage, pveHudSprite, gveHudSprite,
           pveConfirmSprite, gveConfirmSprite, pveBgSprite, gveBgSprite, pveFrameColor, gveFrameColor, btnHighlight);
}

void RewardTipWindowUI::OnChildStart() {
    // `ShowTips` draws through this pool, so it has to exist before the first `Refresh`.
    pool = New<TemplatePool>(blockTemplate, blocks);
    const auto offerAd = [this] {
        UIAdsController::Instance().OfferAds(RewardAdsType::SignAds, "main_interface",
                                             {this, &RewardTipWindowUI::PayDouble});
    };
    adDoubleBtn->AddListener({this, offerAd});
}

void RewardTipWindowUI::Refresh(const Args& args) {
    // Opened again from the window stack it has no arguments: it shows what it showed, without the ad's double.
    if (args.HasIndex(0)) rewardInfo = args[0].As<List<RewardLine>>();
    isHaveAdDoubleBtn = args.HasIndex(1) && args[1].Or<bool>(false);
    callBack = ActionAt(args, 2);
    isGVE = args.HasIndex(3) && args[3].Or<bool>(false);
    Dress();
    // Only the last line decides the title; a special title on an earlier line has no effect.
    const std::string title = rewardInfo.IsEmpty() ? "" : rewardInfo.Last().speicalTitleText;
    Title->SetText(Tr(title.empty() ? "New004" : title));
    ShowTips();
}

// Sets each part for both looks, so that nothing of the other look remains when the window is
// shown again.
void RewardTipWindowUI::Dress() {
    hudImage->SetSprite(isGVE ? gveHudSprite : pveHudSprite);
    confirmImage->SetSprite(isGVE ? gveConfirmSprite : pveConfirmSprite);
    bgImage->SetSprite(isGVE ? gveBgSprite : pveBgSprite);
    bgImage->color = isGVE ? gveFrameColor : pveFrameColor;
    btnHighlight->SetActive(isGVE);
    adDoubleBtn->entity->SetActive(isHaveAdDoubleBtn);
}

void RewardTipWindowUI::ShowTips() {
    // The old views go first, because `PayDouble` draws the same list a second time.
    pool->RemoveAll();
    for (const RewardLine& tip : rewardInfo) pool->Spawn<RewardView>()->Show(tip);
}

void RewardTipWindowUI::PayDouble() {
    const int times = static_cast<int>(UIAdsController::Instance().GetRewardResult(RewardAdsType::SignAds));
    for (RewardLine& tip : rewardInfo) {
        // Other kinds, such as weapons and portraits, are neither paid again nor changed in the
        // list.
        if (tip.type != RewardType::Coin && tip.type != RewardType::Diamond && tip.type != RewardType::skillCard)
            continue;
        // Granted from the count as first shown, so this has to come before the doubling: a line
        // of 100 is paid from 100 and then shows 200.
        RewardLines::Grant(RewardLines::Amount(tip.type, times * tip.count));
        tip.count *= 2;
    }
    ShowTips();
    // Hidden once paid, so that the same lines cannot be doubled again from this button.
    adDoubleBtn->entity->SetActive(false);
}

void RewardTipWindowUI::OnCloseStart() {
    Events::Event_PopFileOnRewardEnd.Dispatch();
    UIController& windows = UIController::Instance();
    if (IsVisible(WinName::SpecialPopWin)) {
        windows.CloseWin(WinName::SpecialPopWin);
        CompleteMissionTipController::Instance().ShowNext();
    } else if (Player::player->IsVip()) {
        // With the sign-in window up, this return also skips the closing of the gold pig window
        // below.
        if (IsVisible(WinName::NewSignWindowUI)) return;
        CompleteMissionTipController::Instance().ShowNext();
    }
    if (IsVisible(WinName::GoldPigTipWindowUI)) windows.CloseWin(WinName::GoldPigTipWindowUI);
}

void RewardTipWindowUI::OnCloseComplete() {
    // The member is emptied before the call, so the callback runs once, and one that opens this
    // window again does not lose the new callback.
    if (const Completion<> action = std::exchange(callBack, {})) action();
}

}  // namespace game
