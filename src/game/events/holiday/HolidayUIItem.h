#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"

namespace game {

class Clock;
class UIBtnBase;

/// A menu's entry to the current holiday, with the time left and a dot while a reward waits.
class HolidayUIItem : public Component {
public:
    void Describe(Fields& fields) override;
    /// Takes the name of the holiday's end clock.
    void StartHoliday(const std::string& clockName, bool withEffect);
    void EndHoliday(const std::string& name) { entity->SetActive(false); }

private:
    void OnCreate() override;
    void OnDisable() override;
    void RefText(bool withEffect);
    void SetTime(double secondsLeft);
    bool IsRewardWaiting() const;
    void BtnPackagesGiftClick();

    Weak<UIBtnBase> GoHolidayShop_btn;
    Weak<Entity> GoHolidayShop_tip, thanksEffect;
    Weak<Label> TimeText, activeName;
    Weak<Image> bg;
    Ref<Sprite> halloweensp, Christmassp, thanksgibingsp, thanksgibingsp2;

    Weak<Clock> HolidayClock;
    float untilAdCheck = 0;
    bool haveAds = false;
    /// Which of the two Thanksgiving pictures is next.
    bool thanks = false;
};

}  // namespace game
