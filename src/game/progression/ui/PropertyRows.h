#pragma once

#include "engine/base/TextKey.h"
#include "game/campaign/select/SelectCommon.h"

namespace game {

/// Where the two parts of a stat bar go: the current value, and the change next to it. In bar units.
struct BarParts {
    float current = 0;
    float change = 0;
    /// The change's place, from the bar's middle.
    float changeX = 0;
};

/// The bar of the upgrade screens, 400 units long, whose current part always keeps `minPercent` of it.
BarParts JoinedBar(float minPercent, float smallValue, float bigValue, float maxValue);
/// The equipment store's bar of a gain, 500 units long.
BarParts GainBar(float minPercent, float smallValue, float bigValue, float maxValue);
/// The equipment store's bar of a loss, 360 units long.
BarParts LossBar(float smallValue, float bigValue, float maxValue);
/// The weapon store's bar of a stat and what it could reach, 360 units long, whose current part always keeps
/// `minPercent` of it.
BarParts BuyingBar(float minPercent, float smallValue, float bigValue, float maxValue);

/// One stat of the equipment store: the suit's value now, and what the piece on show would add or take away. With
/// `RevertShow` a lower value is the better one.
class EquipmentPro : public Component {
public:
    TextKey FormatStr;
    /// The format of the change's number, which a gain shows after a plus.
    std::string UpFormatStr = "{0}";
    bool RevertShow = false;
    float minPercent = 0.1f;

    void Describe(Fields& fields) override;
    void SetValue(float current, float upValue, float maxValue, bool showCurrent);
    /// A burst of sparks, for an upgrade that has just been paid or finished.
    void showUPEffect();

    // The three bars, each of a current part and the part of the change after it.
    void setProgress(const Weak<Widget>& small, const Weak<Widget>& big, float smallValue, float bigValue,
                     float maxValue);
    void setProgressUp(const Weak<Widget>& small, const Weak<Widget>& big, float smallValue, float bigValue,
                       float maxValue);
    void setProgressDown(const Weak<Widget>& base, const Weak<Widget>& down, float smallValue, float bigValue,
                         float maxValue);
    void ShowUp(float value);
    void HideUp() { SetShown(UpObj, false); }
    void ShowDown(float value);
    void HideDown() { SetShown(DownObj, false); }

private:
    void OnDisable() override { effectTimer.Kill(); }
    void Draw(const BarParts& parts, const Weak<Widget>& current, const Weak<Widget>& change, float origin);

    Weak<Label> ValueText, UpValueText, DownValueText;
    Weak<Entity> UpObj, DownObj, UpEffect;
    Weak<Widget> CurrentRect, AfterRect, DownRect;
    Tween effectTimer;
};

}  // namespace game
