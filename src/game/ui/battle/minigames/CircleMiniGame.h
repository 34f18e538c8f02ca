#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ui/battle/minigames/MiniGamePanel.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

namespace GameTask {
class RotatingPointerMiniGame;
}

/// Stop a turning pointer inside a marked arc: a hit fills the bar by a fifth, a hit in its golden core by two, a
/// miss takes a fifth away. A full bar solves it.
class CircleMiniGame : public MiniGamePanel {
public:
    /// Seconds for one turn of the pointer.
    float circleTime = 1.5f;
    /// Seconds that a hit's flash stays, and that the dial stays hidden between attempts.
    float showTime = 0.3f;
    float waittime = 0.3f;
    /// How many set-ups of an opening may still narrow the golden core.
    int reduceMaxCount = 3;
    /// Degrees of the golden core, and of the whole arc.
    float doubleAngleValue = kDoubleAngle;
    static constexpr float correntAngle = 50;

    Color norlFillPaceColor{1, 1, 1, 1};
    Color errorFillPaceColor{1, 0.3f, 0.3f, 1};
    Ref<Sprite> norlSp, redSp;

    Weak<Widget> pointer, correctRect, doubleRect, paceRect, paceBgRect;
    Weak<Image> correctImage, doubleImage, fillPaceImage, fillBlockImage;
    Weak<Entity> circleObj, whiteObj, goldObj;
    Weak<UIBtnBase> pointBtn, startBtn;
    Weak<Label> remainTimeText;

    // Where the current attempt's arcs lie, in degrees clockwise from the top.
    float correctCircleRegoinAngle = 0;
    float regoinAngle = 0, endRegoinAngle = 0;
    float doubleRegoinAngle = 0, doubleEndRegoinAngle = 0;
    /// Set-ups counted in this opening.
    int nowReduceCount = 0;
    /// The bar, from 0 to 1.
    float fillAmount = 0;
    Ref<GameTask::RotatingPointerMiniGame> rotatingPointerMiniGame;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Init(const Ref<GameTaskItem>& objective) override;
    void ResetPop() override;
    AudioName LoopSound() const override;

    /// Places the arcs of a new attempt; `isDouble` when the last hit was golden.
    void SetRightAreaAngle(bool isDouble);
    void DoRotation();
    void OnClickPointBtn();
    void RestartRotation();
    /// Where the pointer is, in [0, 360).
    float PointerAngle() const;
    bool IsTurning() const { return isTurning; }

private:
    static constexpr float kDoubleAngle = 19;

    void Update() override;
    void OnSelectSuccess(bool isDouble);
    void OnMiss();
    void OnAddPace(int step);
    void RotationNext(bool isDouble);
    /// The first time the bar is full in an opening.
    void ReportIfSolved();
    void OnEventGet(bool win, int levelId);
    void SetPointer(float degrees);
    void StopTimers();

    float pointerAngle = 0;
    bool isTurning = false;
    bool isReported = false;
    Tween paceTween;
    RoutineHandle missPause, attemptWait, restartDelay, flashTime;
};

}  // namespace game
