/*
 * Pays one day of a repeating five-day sign-in and then closes. Refresh works out the day to pay
 * from the last claim, and getTime holds that day until Claim swaps it for kClaimed. The cell
 * buttons and the back key both lead to Claim, so either way of leaving pays the reward.
 * SignSystem is told the day and row that were paid, and its pop-up flag is lowered only when the
 * reward tips have ended.
 */
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/RewardTables.h"
#include "game/events/RewardView.h"
#include "game/events/sign/SignSystem.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {
namespace {

RewardLine LineOf(const SignInItem& row) {
    // For a weapon, num is the weapon's id; for the others it is an amount. A type other than
    // Weapon and Gold pays diamonds.
    if (row.type == SignInItemType::Weapon) return RewardLines::OfWeapon(row.num);
    return RewardLines::Amount(row.type == SignInItemType::Gold ? RewardType::Coin : RewardType::Diamond, row.num);
}

}  // namespace

/// One day of the five.
class SignInGoods : public RewardView {
public:
    Weak<UIBtnBase> getBtn;
    Weak<Entity> Geted;
    /// The claim button's text, and the picture beside the count, where the cell has them.
    Weak<Label> BuyButtonText;
    Weak<Entity> CountImage;
    /// The number of the chapter that the player plays now, the one after those passed, as the cell was shown. Kept,
    /// and read by nothing.
    int unLockchapter = 0;

    void Describe(Fields& fields) override {
        RewardView::Describe(fields);
        FIELDS(getBtn, Geted);
        OPTIONAL_FIELDS(BuyButtonText, CountImage);
    }

    void Show(const SignInItem& item) {
        const bool isWeapon = item.type == SignInItemType::Weapon;
        Count->SetText(RewardLines::CaptionOf(LineOf(item)));
        Util::LoadSprite(Icon, item.icon);
        if (BuyButtonText) BuyButtonText->SetText(Tr(isWeapon ? "领取武器" : "领取"));
        if (CountImage) CountImage->SetActive(!isWeapon);
        unLockchapter = ChapterController::Instance().GetPassChapterNum() + 1;
    }
};
REGISTER_CLASS(SignInGoods);

/// The five-day sign-in. It takes the day and the row that were claimed last.
class SignInPopUI : public UIViewBase {
public:
    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(signInGoods);
    }

    void OnChildStart() override {
        for (const Weak<SignInGoods>& cell : signInGoods) cell->getBtn->AddListener({this, &SignInPopUI::Claim});
    }

    void Refresh(const Args& args) override {
        const int lastDay = args.HasIndex(0) ? args[0].As<int>() : 0;
        const int lastRow = args.HasIndex(1) ? args[1].As<int>() : 0;
        // The day after the last claimed one is due, and the end of the cycle leads back to its
        // start: 0 gives 1, 3 gives 4 and 5 gives 1.
        getTime = lastDay % SignSystem::kCycleDays + 1;
        signInItem = SignSystem::Instance().GetItems(lastRow == 0 ? SignSystem::kFirstRow : lastRow);
        ShowCells();
    }

    void OnCloseStart() override { Events::Event_PopRewardEnd.Register({this, &SignInPopUI::OnTipsEnded}); }
    void OnPhysicalBack() override { Claim(); }

private:
    static constexpr int kClaimed = -1;

    void ShowCells() {
        for (int day = 1; day <= SignSystem::kCycleDays; ++day) {
            // Both signInGoods and signInItem need an entry for each day of the cycle, since day 1
            // reads index 0 of each.
            const Ref<SignInGoods> cell = signInGoods[day - 1];
            cell->Show(signInItem[day - 1]);
            cell->getBtn->entity->SetActive(day == getTime);
            cell->Geted->SetActive(day <= getTime);
        }
    }

    void Claim() {
        const DataMgr::SaveScope saving;
        // A second press, or the back key after the button, finds kClaimed here and pays nothing.
        if (getTime == kClaimed) return;
        const SignInItem row = signInItem[getTime - 1];
        RewardLines::GrantWithTip(LineOf(row));
        RewardTipController::ShowRewardTip();
        // The exchange hands the claimed day to SignSystem and marks the window as done in the
        // same step, so ShowCells below leaves no claim button up.
        SignSystem::SetSignInTimeAndID(row.ID, std::exchange(getTime, kClaimed));
        ShowCells();
        CloseSelf();
    }

    void OnTipsEnded() {
        // The handler removes itself, so it runs once for each closing.
        Events::Event_PopRewardEnd.Unregister({this, &SignInPopUI::OnTipsEnded});
        SignSystem::SignAndSpecialUIPop = false;
    }

    List<Weak<SignInGoods>> signInGoods;
    List<SignInItem> signInItem;
    int getTime = kClaimed;
};
REGISTER_CLASS(SignInPopUI);

}  // namespace game
