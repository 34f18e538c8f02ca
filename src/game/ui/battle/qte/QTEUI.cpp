/*
 * Runs the quick-time window from the swipe to the closing. Refresh takes the event and binds one
 * swipe direction to ActionRight and the other three to ActionWrong; OnShowStart then starts the
 * looping arrow. Either answer writes its result on the event's timeline, recolours the arrow and
 * lets it grow while it fades. A right answer closes the window once that growth ends, while a
 * wrong one asks to close first and has ExitAnimator wait for the fade. The tweens are set
 * unscaled, so they keep moving when game time is slowed or stopped.
 */
#include "game/ui/battle/qte/QTEUI.h"

#include "engine/ui/Widget.h"
#include "game/ai/bosses/BossAXiuLuo.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/qte/QTE.h"
#include "game/level/scene/AnimatorObject.h"
#include "game/ui/battle/qte/GestureRecognition.h"
#include "game/ui/framework/LocalizedLabel.h"

namespace game {

namespace {

/// Where the arrow slides from and to, how it turns, and where the hand points from, for one way.
struct ArrowPose {
    Vec2 start;
    Vec2 end;
    float arrowTurn;
    Vec2 hand;
    float handTurn;
    const char* hint;
};

// The turns are degrees anticlockwise from the unrotated picture, which points up: Up has 0, Left
// has 90 and Right has 270. The slide must agree with the turn, so Right runs from x 0 to x 200 at
// a constant height of 100. The default pose starts and ends at one point and has a null hint.
constexpr ArrowPose PoseOf(Swipe swipe) {
    switch (swipe) {
        case Swipe::Right: return {{0, 100}, {200, 100}, 270, {359, -59}, 75, "QTE04"};
        case Swipe::Left: return {{0, 100}, {-200, 100}, 90, {-339, 126}, 255, "QTE03"};
        case Swipe::Down: return {{0, 100}, {0, -100}, 180, {-342, 134}, -195, "QTE02"};
        case Swipe::Up: return {{0, -100}, {0, 100}, 0, {337, -175.8f}, -15, "QTE01"};
        default: return {{0, 100}, {0, 100}, 0, {0, 0}, 0, nullptr};
    }
}

constexpr float kSlideSeconds = 1;
constexpr float kPulseSeconds = 1;
constexpr float kRightSeconds = 1;
constexpr float kWrongSeconds = 0.5f;
constexpr float kGrowth = 3;

// Gives null once the image is gone; callers here use the result unchecked, so they need the image
// alive.
Ref<Widget> WidgetOf(const Weak<Image>& image) { return image ? image->entity.As<Widget>() : nullptr; }

}  // namespace

REGISTER_CLASS(QTEUI);

bool QTEUI::IsOnTutorial() { return QTETutorial::IsOn(); }

void QTEUI::AddTutorialTime() { QTETutorial::AddTime(); }

void QTEUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Arguments without an event leave the earlier event and its bindings in place. A null event
    // is stored but binds nothing, and DoArrowMove then treats it as Swipe::None.
    if (args.IsEmpty() || !args[0].Is<Ref<QTEInfo>>()) return;
    qteInfo = args[0].As<Ref<QTEInfo>>();
    if (!qteInfo) return;
    animatorObject = qteInfo->playable;
    const Swipe asked = qteInfo->inputDirection;
    recognition->Bind(asked, {this, &QTEUI::ActionRight}, {this, &QTEUI::ActionWrong});
    // The hint is null for Swipe::None, and the label then keeps its former text.
    if (const char* hint = PoseOf(asked).hint) lable->SetKey(hint);
}

void QTEUI::OnShowStart() {
    UIViewBase::OnShowStart();
    isWrong = false;
    recognition->entity->SetActive(true);
    // Must be read before DoArrowMove puts the arrow at the pose's start, because OnCloseStart
    // restores this position for the next showing.
    startPos = WidgetOf(arrowImage)->AnchoredPosition();
    // An earlier answer leaves the arrow tinted and enlarged, so its alpha and scale are reset
    // before the new tweens start.
    arrowImage->color = arrowImage->color.WithAlpha(0);
    arrowImage->entity->SetLocalScale(Vec3(1));
    // The negative x scale mirrors the hand.
    handImage->entity->SetLocalScale({-1, 1, 1});
    DoArrowMove();
    const bool teaching = IsOnTutorial();
    tips->SetActive(teaching);
    handImage->entity->SetActive(teaching);
}

void QTEUI::DoArrowMove() {
    const Swipe asked = qteInfo ? qteInfo->inputDirection : Swipe::None;
    const ArrowPose pose = PoseOf(asked);
    const Ref<Widget> arrow = WidgetOf(arrowImage);
    arrow->SetAnchoredPosition(pose.start);
    // The loops run for ever, so each old tween is killed before its handle is overwritten;
    // otherwise two would drive the same image.
    moveTweener.Kill();
    if (asked != Swipe::None) {
        arrow->SetLocalEuler({0, 0, pose.arrowTurn});
        moveTweener = arrow->TweenAnchoredPosition(pose.end, kSlideSeconds)
                          .SetEase(Ease::Linear)
                          .SetLoops(Tween::kForever)
                          .SetUnscaled();
        const Ref<Widget> hand = WidgetOf(handImage);
        hand->SetAnchoredPosition(pose.hand);
        hand->SetLocalEuler({0, 0, pose.handTurn});
    }
    clearTweener.Kill();
    clearTweener =
        arrowImage->TweenColor(Color::kWhite, kPulseSeconds).SetEase(curve).SetLoops(Tween::kForever).SetUnscaled();
    handTweener.Kill();
    handTweener =
        handImage->TweenColor(Color::kWhite, kPulseSeconds).SetEase(curve).SetLoops(Tween::kForever).SetUnscaled();
}

void QTEUI::ActionRight() {
    // Cleared first, so that a second swipe during the second of fading cannot answer the event
    // again.
    recognition->ClearCallbacks();
    moveTweener.Kill();
    clearTweener.Kill();
    handTweener.Kill();
    if (const Ref<AnimatorObject> timeline = animatorObject.Lock()) {
        // The timeline is held weakly and may be gone by now; the window still plays its green
        // fade and closes.
        timeline->Resume();
        timeline->actionRight = true;
        if (const Ref<QTECtrl> ctrl = timeline->entity->GetInChildren<QTECtrl>()) ctrl->OnActionRight();
        if (timeline->animatorKey == BossAXiuLuo::kFinishTimeline) {
            AudioController::Instance().PlayOneShot(AudioName::BOSS_AXiLuo_ActionRight);
            AudioController::Instance().PlayOneShot(AudioName::BOSS_chujue_AXiLuo_Success);
        }
    }
    tips->SetActive(false);
    arrowImage->color = greenColor;
    handImage->color = handImage->color.WithAlpha(0);
    arrowImage->TweenAlpha(0, kRightSeconds).SetUnscaled();
    sizeTweener.Kill();
    // Growth and fade both last kRightSeconds, so the window closes when the arrow has reached
    // three times its size and full transparency.
    sizeTweener = arrowImage->entity->TweenScale(kGrowth, kRightSeconds).SetUnscaled().OnComplete({this, [this] {
                                                                                                       CloseSelf();
                                                                                                   }});
}

void QTEUI::ActionWrong() {
    if (!qteInfo || qteInfo->isLimitFailed) return;
    // Set before CloseSelf because ExitAnimator reads it to decide whether to wait for the red
    // fade.
    isWrong = true;
    CloseSelf();
    redTweener.Kill();
    arrowImage->color = redColor;
    // Started after CloseSelf, since OnCloseStart kills these tweens and would cut short a fade
    // begun earlier.
    redTweener = arrowImage->TweenAlpha(0, kWrongSeconds).SetEase(Ease::Linear).SetUnscaled();
    sizeTweener.Kill();
    sizeTweener = arrowImage->entity->TweenScale(kGrowth, kWrongSeconds).SetEase(Ease::Linear).SetUnscaled();
    if (const Ref<AnimatorObject> timeline = animatorObject.Lock()) {
        timeline->actionWrong = true;
        if (const Ref<QTECtrl> ctrl = timeline->entity->GetInChildren<QTECtrl>()) ctrl->OnActionWrong();
    }
    // With a failFrame of -1 the swipes stay bound here, and ExitAnimator unbinds them after the
    // fade.
    if (qteInfo->failFrame != -1) recognition->ClearCallbacks();
}

void QTEUI::HideTips() { tips->SetActive(false); }

void QTEUI::StopTweens() {
    for (Tween* tween : {&clearTweener, &handTweener, &moveTweener, &redTweener, &sizeTweener}) tween->Kill();
}

void QTEUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // The tweens stop before the arrow goes back, or the endless slide would move it away again.
    StopTweens();
    WidgetOf(arrowImage)->SetAnchoredPosition(startPos);
}

/// A wrong answer's red fade is the closing; nothing of the window outlives it.
Routine QTEUI::ExitAnimator() {
    // Real seconds match the unscaled fade. A right answer needs no wait, as its fade has already
    // run before CloseSelf.
    if (isWrong) co_await RealSeconds(kWrongSeconds);
    StopTweens();
    recognition->ClearCallbacks();
    co_await UIViewBase::ExitAnimator();
}

}  // namespace game
