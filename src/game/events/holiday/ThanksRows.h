#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/events/holiday/CurrencyItems.h"

namespace game {

class PurchaseItem;

/// A daily task of the Thanksgiving event, which pays Thanksgiving points. Its go button claims the reward or leads
/// to where the task is done.
class ThanksTask : public Component {
public:
    HolidayTaskState thanksTask = HolidayTaskState::Running;

    void Describe(Fields& fields) override;
    virtual void Refresh();

protected:
    /// The row of ActivityTaskData.
    virtual int TaskID() const = 0;
    virtual void ResetDay() = 0;
    virtual void ShowState() = 0;
    virtual std::string Progress() const = 0;
    virtual bool Formatted() const { return true; }
    virtual void Click() = 0;
    /// Pays the points, and sets what `claimed` sets, in one transaction.
    void Claim(void (*claimed)());
    /// The common states of the counted tasks.
    void ShowCounted(bool taken, bool reached, bool locked);

    Weak<Label> raskDesc, completeProgress, integral, goBtnText;
    Weak<UIBtnBase> goBtn;
    Weak<Entity> goBtnObj, completeObj, redPoint;
    Ref<ActivityTaskData> task;

private:
    void OnCreate() override;
};

/// The day's holiday ad.
class ThanksAdsTask : public ThanksTask {
private:
    int TaskID() const override { return 1; }
    void ResetDay() override;
    void ShowState() override;
    std::string Progress() const override;
    bool Formatted() const override { return false; }
    void Click() override;
};

class ThanksPVPTask : public ThanksTask {
private:
    int TaskID() const override { return 2; }
    void ResetDay() override;
    void ShowState() override;
    std::string Progress() const override;
    void Click() override;
};

class ThanksGveTask : public ThanksTask {
private:
    int TaskID() const override { return 3; }
    void ResetDay() override;
    void ShowState() override;
    std::string Progress() const override;
    void Click() override;
};

/// Buying anything of the Thanksgiving event.
class ThanksBuyChestTask : public ThanksTask {
public:
    void Refresh() override;

private:
    int TaskID() const override { return 4; }
    void ResetDay() override;
    void ShowState() override;
    std::string Progress() const override;
    bool Formatted() const override { return false; }
    void Click() override;
};

/// An offer of the Thanksgiving point shops.
class TanksShopItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Refresh(const Ref<PurchaseItem>& item);
    void Click();

private:
    void OnCreate() override;
    void ShowSeals();
    void OnBought(std::string sku);

    Weak<Label> title, price, originalPrice, discount, moneyText, sealText, integralText;
    Weak<Entity> disObj, sellShort, moneyObj, sealObj, effect, showImageContent;
    Weak<UIBtnBase> buyBtn;
    Weak<Image> moneyIamge, bg;
    Ref<Sprite> normalsp, sealsp, sealsp2, goldsp, diamondsp, pvpGoldsp;
    Ref<PurchaseItem> purchaseItem;
};

}  // namespace game
