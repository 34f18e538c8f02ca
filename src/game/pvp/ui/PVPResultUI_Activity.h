#pragma once

#include "engine/scene/tween/Tween.h"
#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

class AddPVPActivityScoreInfo;
class MoveFadeAimItem;
class UIBtnBase;
struct PVPRewardData;

/// The result's page of a match that ran during a timed activity: the points it earned, the multiplier they were
/// raised by, and the activity's bar filling from where the match began to where it ends.
class PVPResultUI_Activity : public UIViewPartBase {
public:
    /// The bar's whole width.
    static constexpr float kBarWidth = 267, kBarHeight = 35;

    Weak<Label> activityNameText, baseScoreText, powerScoreText, powerText, totalScoreText, progressText;
    Weak<Image> activityIcon, progressImage;
    Weak<Entity> effect4, mComplete, mNotComplete;
    /// The next milestone's two rewards.
    Weak<Label> rewardNum1, rewardNum2;
    Weak<Image> rewardIcon1, rewardIcon2;
    Weak<UIBtnBase> quitButton, skilpBtn;
    bool isMax = false;
    /// The points after the match and before it, and the spans of the milestones that hold them.
    int mPlayerIntegral = 0, mLastScore = 0;
    int mCondition = 0, mNextCondition = 0, mLastScoreCondition = 0, mLastScoreNextCondition = 0;

    void Describe(Fields& fields) override;
    /// False, with nothing shown, when the match earned no activity points.
    bool Init(const Ref<AddPVPActivityScoreInfo>& points);
    /// Ends the animation at once, as a skip does.
    void ToEnd();

private:
    Routine Animation();
    Routine FillBar();
    float BarTo(int points, int from, int to) const;
    void SetBar(float width);
    void ShowReward(const Weak<Image>& icon, const Weak<Label>& num, const std::string& kind, int count);
    List<Ref<MoveFadeAimItem>> Movers() const;

    RoutineHandle animation, bar;
    Tween barTween;
};

}  // namespace game
