#pragma once

#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/scene/tween/TweenComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewPartBase.h"

// The saving pot as other windows show it, and the moments at which its own window pops up.
namespace game {

class Clock;
class SavingPotInfo;
enum class SavingPotTipType : int;

/// Counts the pot's value up after a mission, or shows that it was already full.
class GoldPigTipAnim : public Component {
public:
    Weak<Image> GoldPigImage, LightImage;
    Curve animationCurve;
    Weak<Entity> Partical, ParticalBroken, ValueContent;
    Weak<Label> CurrentValueText;

    void Describe(Fields& fields) override;
    void PlayAddAnim(int64_t from, int64_t to);
    void PlayAddAnim() { PlayAddAnim(100, 1000); }
    void PlayFullAnim();
    void PlayOpenAnim() {}
};

/// The pot in another window: its value, its countdown, and at a mission's end the notices of half full and full.
class SavingPotTip : public UIViewPartBase {
public:
    Weak<TimelineDirector> playableDirector;
    Weak<Entity> animationObj;
    Weak<GoldPigTipAnim> goldPigTipAnim;
    /// Counts the value up when the host shows the pot.
    bool needPlayAnim = false;
    Weak<Label> TimerText, CurrentValueText;
    Weak<Entity> Timer;
    Ref<Sprite> BG1, BG2, BG3;
    Weak<Image> BG;
    Weak<UIBtnBase> TipButton;
    List<Weak<TweenComponent>> animations;
    Weak<Entity> fullEffectObj, fullEffectObj2, PiggOj;
    /// May announce that the last mission filled the pot past half.
    bool needShowHalf = false;
    Weak<Widget> layoutRoot;

    void Describe(Fields& fields) override;
    void DescribeMethods(Methods& methods) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    /// The pot comes into view with its host.
    void OnShowStart() override { PlayAnim(); }
    void OnCloseComplete() override;

    virtual void ShowTipWindow(SavingPotTipType type, bool isClickDown);
    virtual void ShowFullTip();
    virtual void ShowLastChanceTip();
    virtual void OnClickTipButton();
    void PlayAnim();

protected:
    void RefreshTip();
    bool IsThisMissionsPot() const;

    Ref<SavingPotInfo> savingPot;

private:
    void ListenToClock();
    void OnClockRunning(double seconds);
    void DetachClock();
    void ShowHalfWay();

    Ref<Clock> timerClock;
};

/// The gold pig's tip.
class GoldPigTip : public SavingPotTip {
public:
    void OnChildStart() override;
};

/// The safe box's tip, which opens its window at once.
class SafeBoxTip : public SavingPotTip {
public:
    void ShowTipWindow(SavingPotTipType type, bool isClickDown) override;
};

}  // namespace game
