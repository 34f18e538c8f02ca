// The head-shot trial of VIP: what it asks, the free week once it is earned, and a second thought before giving up.

#include "game/app/account/AccountManager.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileEnums.h"
#include "game/fx/audio/AudioController.h"
#include "game/sdk/DroppedOrders.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/StoreCheckout.h"
#include "game/shop/ui/PremiumNotices.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"

namespace game {
namespace {

/// The offer whose name and price the free week is bought under.
constexpr int kTrialOffer = 400001;
constexpr float kStoreWaitSeconds = 30;

}  // namespace

/// Opened with an action to run once the trial is claimed or given up, and whether to show the claim.
class HeadShotRewardUI : public UIViewBase {
public:
    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(closeBtn, doubleExitBtn, doubleBackBtn, tryUseBtn, getBtn, vipChallengeOpenWindow, headShotWindow,
               doubleObj);
    }

    void OnChildStart() override {
        // May be null, which OnTryUseBtn checks before it starts a purchase. OnPaid relies on that
        // check.
        purchaseItem = PurchaseSystem::Instance().GetPurchaseItems(kTrialOffer);
        closeBtn->AddListener({this, &HeadShotRewardUI::ExitWindows});
        doubleExitBtn->AddListener({this, &HeadShotRewardUI::OnClickDoubleExitBtn});
        doubleBackBtn->AddListener({this, &HeadShotRewardUI::OnClickDoubleBackBtn});
        tryUseBtn->AddListener({this, &HeadShotRewardUI::OnTryUseBtn});
        // Leaves at once, without the second question and without running callBack.
        getBtn->AddListener({this, [this] { CloseSelf(); }});
    }

    void Refresh(const Args& args) override {
        UIViewBase::Refresh(args);
        AudioController::Instance().PlayOneShot(AudioName::ui_headshot_vipTrialPop);
        callBack = ActionAt(args, 0);
        // With no second argument this is false, and the head-shot window shows instead of the
        // claim.
        isVipChallengeOpen = args.HasIndex(1) && args[1].Or(false);
        SetWindowShow();
    }

    /// The back key asks nothing and closes nothing.
    void OnPhysicalBack() override {}

    void OnCloseComplete() override {
        UIViewBase::OnCloseComplete();
        // Clears the question, so that at the next opening the close button asks again instead of
        // closing straight away.
        ShowOrHideDoubleWindow(false);
    }

private:
    void SetWindowShow() {
        // Exactly one of the two windows is on after this.
        vipChallengeOpenWindow->SetActive(isVipChallengeOpen);
        headShotWindow->SetActive(!isVipChallengeOpen);
    }

    void ShowOrHideDoubleWindow(bool show) {
        // The flag and the object change together, because ExitWindows decides by the flag what a
        // press means.
        isShowDouble = show;
        doubleObj->SetActive(show);
    }

    // Works in two steps: the first call swaps the claim for the question, and a call while the
    // question is up closes the window.
    void ExitWindows() {
        if (isShowDouble) return static_cast<void>(CloseSelf());
        ShowOrHideDoubleWindow(true);
        vipChallengeOpenWindow->SetActive(false);
        AudioController::Instance().PlayOneShot(AudioName::ui_headshot_reconfirmPop);
    }

    void OnClickDoubleExitBtn() {
        // The question is up at this point, so isShowDouble is true and this call closes the
        // window rather than asking.
        ExitWindows();
        // callBack is emptied before it runs, so it cannot run twice. An action that opens this
        // window again can set a new callBack without having it wiped on return.
        std::exchange(callBack, {})();
        Player::player->SetOpenChallengeForVip(false);
    }

    void OnClickDoubleBackBtn() {
        ShowOrHideDoubleWindow(false);
        // Undoes what ExitWindows did when it put up the question.
        vipChallengeOpenWindow->SetActive(true);
        AudioController::Instance().PlayOneShot(AudioName::ui_headshot_vipTrialPop);
    }

    void OnTryUseBtn() {
        // Without the offer there is no ID, name or price to pass on, so nothing is bought and the
        // window stays open.
        if (!purchaseItem) return Log::Error("there is no offer {} to claim the free week under", kTrialOffer);
        // The product is the premium trial's, while ID, name and price come from the offer. The
        // same offer and trial flag are used again for the grant in OnPaid.
        StoreCheckout::Buy({.offer = purchaseItem->ID, .trial = true}, "Shop", purchaseItem->usdPrice,
                           DroppedOrders::PremiumTrialProduct(), purchaseItem->name,
                           Util::ToFloat(purchaseItem->usdPrice), {this, &HeadShotRewardUI::OnPaid},
                           {this, &HeadShotRewardUI::OnFailed}, kStoreWaitSeconds);
    }

    // Runs when the store reports payment. The loading cover goes first, whatever becomes of the
    // order.
    void OnPaid(std::string result) {
        WaitLoadingTools::SetActive(false);
        // The grant is handed to Deliver as an action, so reporting, granting and closing happen
        // under its control. On false the method ends with no upload.
        if (!DeliveredOrders::Deliver(result, [&] {
                PurchaseItem::GA(result, "Shop");
                // Must come before OnSuccess, which closes the window and runs callBack; that
                // action then finds the week already granted.
                purchaseItem->GrantPaid({.offer = purchaseItem->ID, .trial = true});
                OnSuccess(true);
            }))
            return;
        // Uploads after the grant, so that the account sent includes it.
        AccountManager::Instance().Upload(true, {});
    }

    void OnFailed(std::string error) {
        Log::Info("the free week was not bought: {}", error);
        // Drops the pending record of this product, since the purchase did not go through. The
        // window stays open and the player can try again.
        PendingPurchases::Forget(DroppedOrders::PremiumTrialProduct());
        WaitLoadingTools::SetActive(false);
    }

    void OnSuccess(bool freeVip) {
        Player::player->SetOpenChallengeForVip(false);
        UIController& windows = UIController::Instance();
        // The confirmation opens before the premium window and this one close, and callBack comes
        // last, once the screens have been dealt with.
        windows.PopupWin(VIPComfirmArgs{.mode = VipMode::Week, .free = freeVip});
        windows.CloseWinImmediately(WinName::PremiumPopUI);
        CloseSelf();
        std::exchange(callBack, {})();
    }

    Ref<PurchaseItem> purchaseItem;
    Weak<UIBtnBase> closeBtn, doubleExitBtn, doubleBackBtn, tryUseBtn, getBtn;
    Weak<Entity> vipChallengeOpenWindow, headShotWindow, doubleObj;
    bool isShowDouble = false;
    bool isVipChallengeOpen = false;
    // Set by each Refresh and emptied when it is run.
    Completion<> callBack;
};

REGISTER_CLASS(HeadShotRewardUI);

}  // namespace game
