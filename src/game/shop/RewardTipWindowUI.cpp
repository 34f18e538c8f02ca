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

bool IsVisible(WinName name) {
    const Ref<UIViewBase> view = UIController::Instance().ViewOf<UIViewBase>(name);
    return view && view->entity->IsActive();
}

}  // namespace

REGISTER_CLASS(RewardTipWindowUI);

void RewardTipWindowUI::Show(List<RewardLine> tips, bool offerAdDouble, Completion<> onClosed) {
    UIController::Instance().PopupWin(RewardTipWindowUIArgs{std::move(tips), offerAdDouble, std::move(onClosed)});
}

bool RewardTipWindowUI::IsShown() { return IsVisible(WinName::RewardTipWindowUI); }

void RewardTipWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(Title, blockTemplate, blocks, adDoubleBtn);
}

void RewardTipWindowUI::OnChildStart() {
    pool = New<TemplatePool>(blockTemplate, blocks);
    const auto offerAd = [this] {
        UIAdsController::Instance().OfferAds(RewardAdsType::SignAds, "main_interface",
                                             {this, &RewardTipWindowUI::PayDouble});
    };
    adDoubleBtn->AddListener({this, offerAd});
}

void RewardTipWindowUI::Refresh(const Args& args) {
    rewardInfo = args[0].As<List<RewardLine>>();
    adDoubleBtn->entity->SetActive(args[1].As<bool>());
    callBack = ActionAt(args, 2);
    const std::string title = rewardInfo.IsEmpty() ? "" : rewardInfo.Last().speicalTitleText;
    Title->SetText(Tr(title.empty() ? "New004" : title));
    ShowTips();
}

void RewardTipWindowUI::ShowTips() {
    pool->RemoveAll();
    for (const RewardLine& tip : rewardInfo) pool->Spawn<RewardView>()->Show(tip);
}

void RewardTipWindowUI::PayDouble() {
    const int times = static_cast<int>(UIAdsController::Instance().GetRewardResult(RewardAdsType::SignAds));
    for (RewardLine& tip : rewardInfo) {
        if (tip.type != RewardType::Coin && tip.type != RewardType::Diamond && tip.type != RewardType::skillCard)
            continue;
        RewardLines::Grant(RewardLines::Amount(tip.type, times * tip.count));
        tip.count *= 2;
    }
    ShowTips();
    adDoubleBtn->entity->SetActive(false);
}

void RewardTipWindowUI::OnCloseStart() {
    Events::Event_PopFileOnRewardEnd.Dispatch();
    UIController& windows = UIController::Instance();
    if (IsVisible(WinName::SpecialPopWin)) {
        windows.CloseWin(WinName::SpecialPopWin);
        CompleteMissionTipController::Instance().ShowNext();
    } else if (Player::player->IsVip()) {
        if (IsVisible(WinName::NewSignWindowUI)) return;
        CompleteMissionTipController::Instance().ShowNext();
    }
    if (IsVisible(WinName::GoldPigTipWindowUI)) windows.CloseWin(WinName::GoldPigTipWindowUI);
}

void RewardTipWindowUI::OnCloseComplete() {
    if (const Completion<> action = std::exchange(callBack, {})) action();
}

}  // namespace game
