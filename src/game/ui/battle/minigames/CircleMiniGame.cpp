/*
 * Runs a timing game in rounds. Init places the arcs and starts the pointer, Update turns it, and
 * a click freezes it and compares its angle with the arcs. A hit flashes, then RotationNext sets
 * up new arcs and restarts; a miss pauses and carries on with the same arcs. fillAmount holds the
 * progress at once while a tween moves the bar after it, and either the tween's end or
 * RotationNext may report the solved game. ResetPop must run before another opening, since the
 * narrowed core and the counters persist.
 */
#include "game/ui/battle/minigames/CircleMiniGame.h"

#include <cmath>

#include "game/battle/objectives/MiniGames.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"

namespace game {

REGISTER_CLASS(CircleMiniGame);

namespace {

/// The arc starts somewhere in the lower left of the dial.
constexpr float kArcFrom = 180;
// With a width of 50 the arc ends at 274 at the latest, so it never crosses 360 and plain
// comparisons of angles are enough.
constexpr float kArcTo = 224;
/// Each set-up that may narrow it takes this share of the golden core away.
constexpr float kNarrowing = 0.3f;
constexpr int kHitStep = 1;
constexpr int kDoubleStep = 2;
constexpr int kMissStep = -1;
constexpr float kMissPause = 0.3f;
constexpr float kRestartDelay = 0.5f;
/// The points that a solved circle reports.
constexpr int kSolvedPoints = 5;

}  // namespace

void CircleMiniGame::Describe(Fields& fields) {
    MiniGamePanel::Describe(fields);
    FIELDS(circleTime, showTime, waittime, reduceMaxCount, norlFillPaceColor, errorFillPaceColor, norlSp, redSp);
    FIELDS(pointer, correctRect, doubleRect, paceRect, paceBgRect, correctImage, doubleImage, fillPaceImage,
           fillBlockImage, circleObj, whiteObj, goldObj, pointBtn, startBtn, remainTimeText);
}

void CircleMiniGame::OnChildStart() {
    pointBtn->AddListener({this, &CircleMiniGame::OnClickPointBtn});
    startBtn->AddListener({this, &CircleMiniGame::RestartRotation});
}

AudioName CircleMiniGame::LoopSound() const { return AudioName::ui_miniGame_circle_loop; }

void CircleMiniGame::Init(const Ref<GameTaskItem>& objective) {
    // Unregistering first keeps a second Init from registering the handler twice.
    Events::Event_BattleResult.Unregister({this, &CircleMiniGame::OnEventGet});
    Events::Event_BattleResult.Register({this, &CircleMiniGame::OnEventGet});
    rotatingPointerMiniGame = objective.As<GameTask::RotatingPointerMiniGame>();
    circleObj->SetActive(true);
    SetRightAreaAngle(false);
    DoRotation();
    RefreshDailyMissionTimer(remainTimeText, false);
}

void CircleMiniGame::SetRightAreaAngle(bool isDouble) {
    correctCircleRegoinAngle = Random::Range(kArcFrom, kArcTo);
    regoinAngle = correctCircleRegoinAngle;
    endRegoinAngle = regoinAngle + correntAngle;
    correctImage->SetFillMethod(FillMethod::Clockwise, regoinAngle);
    correctImage->SetFillAmount(correntAngle / 360);
    // Only the first set-ups of an opening narrow the core; the first of all is the opening's own.
    if (nowReduceCount < reduceMaxCount) {
        ++nowReduceCount;
        // Starting at 19 degrees, two golden hits leave 13.3 and then 9.31. The opening's set-up
        // passes false, so with a limit of 3 no more than two can narrow. A white hit uses up a
        // count as well.
        if (isDouble) doubleAngleValue -= kNarrowing * doubleAngleValue;
    }
    // The upper limit leaves room for the whole core: with an arc from 190 to 240 and a core of
    // 19, the core starts between 190 and 221.
    doubleRegoinAngle = Random::Range(regoinAngle, endRegoinAngle - doubleAngleValue);
    doubleEndRegoinAngle = doubleRegoinAngle + doubleAngleValue;
    doubleImage->SetFillMethod(FillMethod::Clockwise, doubleRegoinAngle);
    doubleImage->SetFillAmount(doubleAngleValue / 360);
}

void CircleMiniGame::DoRotation() {
    SetPointer(0);
    Audio().Stop(AudioType::Guide);
    Audio().Play(AudioName::ui_miniGame_circle_loop, AudioType::Guide, true);
    isTurning = true;
}

void CircleMiniGame::Update() {
    if (isTurning) SetPointer(pointerAngle + 360 / circleTime * Time::Delta());
}

void CircleMiniGame::SetPointer(float degrees) {
    // Wrapping keeps the angle comparable with the arcs; the sign is flipped below because these
    // angles grow clockwise.
    pointerAngle = std::fmod(degrees, 360.f);
    pointer->SetLocalEuler({0, 0, -pointerAngle});
}

float CircleMiniGame::PointerAngle() const { return pointerAngle; }

void CircleMiniGame::OnClickPointBtn() {
    isTurning = false;
    // Off until the miss pause, the next attempt or ResetPop turns it on again, so one stop is
    // judged once.
    pointBtn->SetInteractable(false);
    const float angle = PointerAngle();
    // Both ends count as hits. With an arc from 190 to 240 and a core from 200 to 219, 210 is
    // golden, 230 plain and 250 a miss.
    if (angle < regoinAngle || angle > endRegoinAngle) return OnMiss();
    OnSelectSuccess(angle >= doubleRegoinAngle && angle <= doubleEndRegoinAngle);
}

void CircleMiniGame::OnSelectSuccess(bool isDouble) {
    (isDouble ? goldObj : whiteObj)->SetActive(true);
    OnAddPace(isDouble ? kDoubleStep : kHitStep);
    Audio().PlayOneShot(isDouble ? AudioName::ui_miniGame_circle_x2 : AudioName::ui_miniGame_circle_x1);
    flashTime.Stop();
    flashTime = Delay::Seconds(showTime, {this, [this, isDouble] { RotationNext(isDouble); }});
}

void CircleMiniGame::OnMiss() {
    OnAddPace(kMissStep);
    correctImage->SetSprite(redSp);
    Audio().PlayOneShot(AudioName::ui_miniGame_circle_fail);
    missPause.Stop();
    missPause = Delay::RealSeconds(kMissPause, {this, [this] {
                                                    pointBtn->SetInteractable(true);
                                                    correctImage->SetSprite(norlSp);
                                                    isTurning = true;
                                                }});
}

void CircleMiniGame::OnAddPace(int step) {
    fillAmount = StepFill(fillAmount, step);
    // Only one tween may drive the bar; the new one starts wherever the old one left it.
    paceTween.Kill();
    if (step < 0) fillPaceImage->color = errorFillPaceColor;
    if (fillAmount > 0) fillBlockImage->entity->SetActive(true);
    paceTween = paceRect->TweenAnchoredX(FillEnd(fillAmount, paceBgRect->Width()), kFillSeconds)
                    .OnComplete({this, [this] {
                                     fillPaceImage->color = norlFillPaceColor;
                                     if (fillAmount <= 0) fillBlockImage->entity->SetActive(false);
                                     ReportIfSolved();
                                 }});
}

void CircleMiniGame::RotationNext(bool isDouble) {
    whiteObj->SetActive(false);
    goldObj->SetActive(false);
    // The hit was counted before the flash, so this already sees the new value. With a full bar
    // the button stays off.
    if (fillAmount >= 1) {
        Audio().PlayOneShot(AudioName::ui_miniGame_circle_unlock);
        return ReportIfSolved();
    }
    circleObj->SetActive(false);
    SetRightAreaAngle(isDouble);
    Audio().Stop(AudioType::Guide);
    attemptWait.Stop();
    attemptWait = Delay::Seconds(waittime, {this, [this] {
                                                pointBtn->SetInteractable(true);
                                                circleObj->SetActive(true);
                                                RestartRotation();
                                            }});
}

void CircleMiniGame::RestartRotation() {
    isTurning = false;
    SetPointer(0);
    restartDelay.Stop();
    // After a hit the dial is back by now, with the pointer standing at 0 for half a second before
    // it turns.
    restartDelay = Delay::RealSeconds(kRestartDelay, {this, &CircleMiniGame::DoRotation});
}

void CircleMiniGame::ReportIfSolved() {
    if (isReported || fillAmount < 1) return;
    // The bar's tween and RotationNext can both come here for the same full bar; the flag lets one
    // through.
    isReported = true;
    closePopAction(true);
    Events::RotatingPointerMiniGame.Dispatch(kSolvedPoints);
}

void CircleMiniGame::OnEventGet(bool, int) {
    isTurning = false;
    Audio().Stop(AudioType::Effect);
    Events::Event_BattleResult.Unregister({this, &CircleMiniGame::OnEventGet});
    closePopAction(false);
}

void CircleMiniGame::StopTimers() {
    for (const RoutineHandle& timer : {missPause, attemptWait, restartDelay, flashTime}) timer.Stop();
}

void CircleMiniGame::ResetPop() {
    StopRemainingTime();
    Events::Event_BattleResult.Unregister({this, &CircleMiniGame::OnEventGet});
    isTurning = false;
    isReported = false;
    nowReduceCount = 0;
    fillAmount = 0;
    doubleAngleValue = kDoubleAngle;
    pointBtn->SetInteractable(true);
    fillBlockImage->entity->SetActive(false);
    fillPaceImage->color = norlFillPaceColor;
    correctImage->SetSprite(norlSp);
    whiteObj->SetActive(false);
    goldObj->SetActive(false);
    StopTimers();
    // The timers and the tween are stopped first, or they could still move the bar and the pointer
    // after both are put back.
    paceTween.Kill();
    paceRect->SetAnchoredX(0);
    SetPointer(0);
}

}  // namespace game
