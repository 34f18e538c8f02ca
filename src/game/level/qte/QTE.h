#pragma once

#include "engine/input/Gestures.h"
#include "game/Prelude.h"

namespace game {

class AnimatorObject;

/// The swipe that a quick-time event asks for. The numbers are those that timelines store.
using InputDirection = Swipe;

/// What a quick-time event asks of the player: its timeline's component holds it, and the window is handed a copy.
struct QTEQuestion {
    Weak<AnimatorObject> playable;
    /// Not read by the window.
    bool isTeaching = false;
    /// Wrong swipes are ignored.
    bool isLimitFailed = false;
    InputDirection inputDirection = InputDirection::None;
    /// Seconds of the timeline to go on from after a right swipe; -1 for none.
    double succeedJump = -1;
    /// Seconds to go on from without a right swipe; -1 for none.
    double failFrame = -1;
};

/// What the quick-time window shows for one event, built by the timeline that asks for it.
class QTEInfo : public Object, public QTEQuestion {
public:
    explicit QTEInfo(const QTEQuestion& question) : QTEQuestion(question) {}
};

/// The count of events answered right while the hints showed, which this device keeps.
namespace QTETutorial {
/// The hints show, and time stands still without limit, until two events have been answered right.
bool IsOn();
void AddTime();
}  // namespace QTETutorial

/// Opens and closes the quick-time window for its timeline's signals.
class OpenQTEUI : public Component, public QTEQuestion {
public:
    Ref<QTEInfo> qteInfo;

    void ChangeInputDir(InputDirection dir) { inputDirection = dir; }
    void ShowQTEUI();
    void CloseQTEUI();
    /// Without a right swipe to `failFrame`; after one to `succeedJump`, if set.
    void JumpQTE();

    void Describe(Fields& fields) override {
        FIELDS(playable, isTeaching, isLimitFailed, inputDirection, succeedJump, failFrame);
    }
    void DescribeMethods(Methods& methods) override {
        METHOD(ChangeInputDir);
        METHOD(ShowQTEUI);
        METHOD(CloseQTEUI);
        METHOD(JumpQTE);
    }

protected:
    void OnCreate() override;
};

/// Holds its timeline at the question, slows time for the reaction and reports how the event went.
class QTECtrl : public Component {
public:
    Weak<AnimatorObject> playable;
    /// A right swipe here does not count towards the end of the hints.
    bool ignoreTeachingTime = false;
    /// The pending end of the reaction time.
    RoutineHandle disposable;

    /// The order under which a quick-time event holds the speed of the world.
    static constexpr int kTimeOrder = 0;
    /// The speed of the world while a reaction time runs is this over its seconds.
    static constexpr float kSlowMotion = 0.01f;

    void PauseTimeline();
    /// Unless the right swipe has been given.
    void PauseWaitReactionTime();
    /// Freezes the world while the hints show; otherwise slows it for the knife's reaction time.
    void WaitReactionTime();
    void QTESucceed();
    void QTEFail();
    void OpenSucceedUI();
    void OpenFailUI();
    void StopTimeline();
    void JumpToEnd();
    void Destroy();

    // The window's answers.
    void OnActionRight();
    void OnActionWrong();

    /// The seconds of a reaction: the knife's, and the talent's on top.
    static float ReactionSeconds();

    void Describe(Fields& fields) override { FIELDS(playable, ignoreTeachingTime); }
    void DescribeMethods(Methods& methods) override {
        METHOD(PauseTimeline);
        METHOD(PauseWaitReactionTime);
        METHOD(WaitReactionTime);
        METHOD(QTESucceed);
        METHOD(QTEFail);
        METHOD(OpenSucceedUI);
        METHOD(OpenFailUI);
        METHOD(StopTimeline);
        METHOD(JumpToEnd);
        METHOD(Destroy);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void TimeOver();
    void Report(bool success);
};

/// The cue sounds of quick-time timelines, one signal each.
class QTEAudioPlay : public Component {
public:
    void DescribeMethods(Methods& methods) override;
};

/// Where a quick-time step places the enemy and the knife.
class QTETransform : public Component {
public:
    Weak<Entity> playerRightHand;
    Weak<Entity> TaiDao;
    Weak<Entity> WeiZhi;

    void Describe(Fields& fields) override { FIELDS(playerRightHand, TaiDao, WeiZhi); }
};

/// Leaves its entity to the battle, which removes it with the props of the node.
class QTERecycle : public Component {
protected:
    void Start() override;
};

}  // namespace game
