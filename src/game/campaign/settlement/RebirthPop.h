#pragma once

#include "engine/ui/Forward.h"
#include "game/core/BattleStatic.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/WindowArgs.h"

namespace game {

class AIBase;
class AnimatorObject;
class RebirthResult;
class Timer;
class UIBtnBase;

/// Offers the fallen player a revive; the window answers through `result`.
struct RebirthPopArgs {
    static constexpr WinName window = WinName::RebirthPop;
    Ref<RebirthResult> result;
    bool melee;
    int revivesLeft;
    Ref<Entity> player;
    Ref<AIBase> killer;
    Ref<Entity> killerView;

    Args Pack() const { return {result, melee, revivesLeft, player, killer, killerView}; }
};

/// The landing's offer of a revive, within a countdown that runs while the battle is paused: for diamonds, for a
/// rewarded ad, or not at all. A revive that has been paid for plays its revive cut-scene under the player and then
/// closes the window; the revive flow reads the answer from the shared result.
class RebirthPop : public UIViewBase {
public:
    Weak<UIBtnBase> closeBtn, cancelBtn, rebirthBtn, adbtn, skipBtn;
    Weak<Entity> skipBtnTween, popObj, timeLineRoot;
    Weak<Label> remainText, remainCountText, diamondCountText;
    Ref<Timer> remainTimer;
    engine::Tween tween;
    /// The revive cut-scenes loaded so far, kept under the player and played again by name.
    List<Weak<AnimatorObject>> timeLines;
    bool isMeleeAttacker = false;
    /// A revive was bought. It outlives the window and the battle: the landing's screens offer a card pack after it,
    /// and clear it.
    static inline RunStatic<bool> isRevive{false};
    bool isCloseDieTimeLine = false;
    int reviveCount = 0;
    Ref<RebirthResult> rebirthResult;
    Weak<Entity> root;
    Weak<AIBase> monsterObj;
    Weak<AnimatorObject> timeLine;
    Ref<Timer> skipShowTimer;
    int lastSeconds = 0;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    /// The back key does nothing while the offer stands.
    void OnPhysicalBack() override {}

    static int costCount();
    static int time();
    std::string rebirthTimeName() const;
    static std::string dieTimeLineName();

    void RestBoolenValue();
    static void SetHudUIShowOrHide(bool isShow);
    /// Goes on with a countdown that a shortage of diamonds or an ad paused.
    void ResumeCountdown();
    /// The open pop-up, if any.
    static Ref<RebirthPop> Open();

private:
    void SetRemainTime();
    void SetRemainTimeText();
    void OnRemainTimeOut();
    void OnClickRebirthBtn();
    void OnClickAdBtn();
    void OnPlayAdFail() { ResumeCountdown(); }
    void OnClickCancelBtn();
    void PlayReBirthPop();
    void OnRevived();
    void OnLoadedPlayTimeLine(const std::string& assetName, const Completion<>& callBack);
    void SkipTimeLine();
};

}  // namespace game
