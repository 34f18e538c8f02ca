#pragma once

#include "engine/base/Curve.h"
#include "engine/ui/Image.h"
#include "game/ui/battle/qte/GestureRecognition.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class AnimatorObject;
class QTEInfo;

/// The quick-time event whose swipe the window reads.
struct QTEUIArgs {
    static constexpr WinName window = WinName::QTEUI;
    Ref<QTEInfo> info;

    Args Pack() const { return {info}; }
};

/// The quick-time window: an arrow that points the way to swipe, with a hint, and until two events have been
/// answered right a pointing hand and tips. It tells the event's timeline whether the swipe was right.
class QTEUI : public UIViewBase {
public:
    Weak<Image> arrowImage;
    Weak<Image> handImage;
    Weak<Entity> tips;
    Color greenColor = Color::kGreen;
    Color redColor = Color::kRed;
    Weak<GestureRecognition> recognition;
    Curve curve;
    Weak<LocalizedLabel> lable;

    Weak<AnimatorObject> animatorObject;
    Ref<QTEInfo> qteInfo;
    Vec2 startPos{0};
    bool isWrong = false;

    Tween clearTweener;
    Tween handTweener;
    Tween moveTweener;
    Tween redTweener;
    Tween sizeTweener;

    static bool IsOnTutorial();
    static void AddTutorialTime();

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(arrowImage, handImage, tips, greenColor, redColor, recognition, curve, lable);
    }

    void Refresh(const Args& args) override;
    void OnShowStart() override;
    void OnCloseStart() override;
    Routine ExitAnimator() override;
    /// The back key does nothing while an event waits.
    void OnPhysicalBack() override {}

    void ActionRight();
    void ActionWrong();
    void HideTips();
    void DoArrowMove();
    void DescribeMethods(Methods& methods) override {
        UIViewBase::DescribeMethods(methods);
        METHOD(HideTips);
    }

private:
    void StopTweens();
};

}  // namespace game
