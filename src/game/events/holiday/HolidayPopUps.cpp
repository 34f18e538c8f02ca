/*
 * Lets the player pick a quantity and hands it back through a callback; the window itself neither
 * charges nor delivers anything. Every change of the number goes through UpdateTexts, which
 * redraws the total and decides which of the two step buttons still work. Confirming closes the
 * window and then answers, while backing out just closes it.
 */
#include "engine/ui/Label.h"
#include "game/core/GameDebug.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/RewardTables.h"
#include "game/events/holiday/HolidayWindows.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

// The small windows of the holiday events.
namespace game {

/// Asks how many of a holiday shop's goods to buy. It takes the goods and what gets the number.
class BuyCurrencyGoodWindowUI : public UIViewBase {
public:
    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(CancelButton, ConfirmButton, OneButton, TenButton, addBtn, reduceBtn, Name, price, exchangeText,
               moreObj);
    }

    void OnChildStart() override {
        CancelButton->AddListener({this, &BuyCurrencyGoodWindowUI::OnPhysicalBack});
        ConfirmButton->AddListener({this, &BuyCurrencyGoodWindowUI::OnClickConfirmButton});
        OneButton->AddListener({this, &BuyCurrencyGoodWindowUI::OnClickConfirmButton});
        TenButton->AddListener({this, &BuyCurrencyGoodWindowUI::OnClickTenButton});
        addBtn->AddListener({this, &BuyCurrencyGoodWindowUI::OnClickAddBtn});
        reduceBtn->AddListener({this, &BuyCurrencyGoodWindowUI::OnClickReduceBtn});
    }

    void Refresh(const Args& args) override {
        UIViewBase::Refresh(args);
        // A refresh starts from one again, so a number picked for earlier goods does not carry
        // over.
        exchangeNum = 1;
        data = args[0].As<Ref<HolidayGoodsData>>();
        callback = args[1].As<Callback<int>>();
        Name->SetText(Tr(data->name));
        ConfirmButton->entity->SetActive(true);
        OneButton->entity->SetActive(false);
        TenButton->entity->SetActive(false);
        moreObj->SetActive(data->type == kChosenQuantity);
        UpdateTexts();
    }

    // Closes without running `callback`, so the opener gets no number.
    void OnPhysicalBack() override { CloseSelf(); }

    void OnClickConfirmButton() { Answer(exchangeNum); }
    void OnClickTenButton() { Answer(10); }
    void OnClickCancelButton() { Answer(1); }

    void OnClickAddBtn() {
        // The points are read from the profile at each click, so the limit holds even if they fell
        // after the button was last drawn.
        if (!Affords(exchangeNum + 1)) return GameDebug::Log("The points do not cover one more");
        ++exchangeNum;
        UpdateTexts();
    }

    void OnClickReduceBtn() {
        if (exchangeNum == 1) return GameDebug::Log("One is the least");
        --exchangeNum;
        UpdateTexts();
    }

private:
    static constexpr int kChosenQuantity = 1;

    // Widened before multiplying: a cost of 50,000 times 50,000 is 2,500,000,000, more than a
    // 32-bit int holds.
    bool Affords(int count) const {
        return Player::player->PlayerCurrencyIntegral() >= static_cast<int64_t>(data->costNum) * count;
    }

    // With 250 points and a cost of 100, a count of 2 shows 200 and disables adding, since 3 would
    // cost 300.
    void UpdateTexts() {
        exchangeText->SetText(ToText(exchangeNum));
        price->SetText(ToText(static_cast<int64_t>(data->costNum) * exchangeNum));
        reduceBtn->SetInteractable(exchangeNum != 1);
        addBtn->SetInteractable(Affords(exchangeNum + 1));
    }

    // Moves the callback into a local before closing, so that the call does not depend on what
    // closing does to the window's members.
    void Answer(int count) {
        // Closed first, so that a window that the purchase opens comes over the shop and not under this one.
        const Callback<int> answer = std::exchange(callback, {});
        CloseSelf();
        answer(count);
    }

    Weak<UIBtnBase> CancelButton, ConfirmButton, OneButton, TenButton, addBtn, reduceBtn;
    Weak<Label> Name, price, exchangeText;
    Weak<Entity> moreObj;
    Ref<HolidayGoodsData> data;
    Callback<int> callback;
    int exchangeNum = 1;
};
REGISTER_CLASS(BuyCurrencyGoodWindowUI);

}  // namespace game
