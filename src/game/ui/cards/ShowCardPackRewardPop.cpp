/*
 * Fills a label from the window's first argument, and sends the close button down the same path as
 * the back key.
 */
#include "game/ui/cards/ShowCardPackRewardPop.h"

#include "game/ui/framework/CompleteMissionTipController.h"

namespace game {

void ShowCardPackRewardPop::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(countText, closeBtn);
}

void ShowCardPackRewardPop::OnChildStart() {
    UIViewBase::OnChildStart();
    closeBtn->AddListener({this, &ShowCardPackRewardPop::OnPhysicalBack});
}

void ShowCardPackRewardPop::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // A window opened without arguments shows 0.
    countText->SetText(fmt::format("{}", args.IsEmpty() ? 0 : args[0].As<int>()));
}

void ShowCardPackRewardPop::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // Comes after the base class has done its own closing work.
    CompleteMissionTipController::Instance().ShowNext();
}

REGISTER_CLASS(ShowCardPackRewardPop);

}  // namespace game
