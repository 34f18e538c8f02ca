#pragma once

#include "engine/ui/Label.h"
#include "game/Prelude.h"
#include "game/data/enums/RewardEnums.h"

namespace game {

class UIBtnBase;

/// One holiday ad a day for a fixed number of diamonds. It looks for an ad every second until `exit`.
class ChristmasDiamond : public Component {
public:
    int price = 0;

    void Describe(Fields& fields) override;
    void Refresh();
    void CheckAds();
    void Click();
    void exit();

private:
    void OnCreate() override;
    void Callback();
    Routine CheckAgain();

    Weak<UIBtnBase> Buy;
    Weak<Entity> ADSCantBuy, max;
    Weak<Label> price_text, getNum;
    RoutineHandle pendingCheck;
};

/// Ten GVE battles in a day earn a fixed number of diamonds, once that day; until then it leads to the GVE lobby.
class GVEOneDayNumDiamond : public Component {
public:
    /// The holiday during which the diamonds can be claimed.
    HolidayType type = HolidayType::Halloween;
    int price = 0;

    void Describe(Fields& fields) override;
    void Refresh();
    void Check();
    void Reset();
    void Click();
    void OnClickSelectButton();
    void OnClickTips();
    void exit() {}

private:
    void OnCreate() override;

    Weak<UIBtnBase> GetDim, JumpGVE, tips;
    Weak<Label> JumpGVE_text, price_text, getNum;
    Weak<Entity> CantGet;
};

}  // namespace game
