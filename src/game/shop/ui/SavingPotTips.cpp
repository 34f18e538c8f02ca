/*
 * Shows a saving pot's value, fill picture and countdown inside a host window, plays its counting
 * animation, and decides whether the pot's own window is opened or queued. RefreshTip does the
 * drawing: it runs from Refresh, from the pot's OnRefreshState and from the clock's end, then
 * makes the last chance, full and half way checks, which announce through the virtual
 * ShowTipWindow. The static flags needPigPop and isPopPig on SavingPotController steer that call.
 * Without a pot, RefreshTip and PlayAnim do nothing. OnCloseComplete takes the part off both the
 * pot and the clock.
 */
#include "game/shop/ui/SavingPotTips.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/base/Methods.h"
#include "engine/ui/layout/Layout.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/core/time/Clock.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/TimeFormatting.h"
#include "game/fx/audio/AudioController.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/ui/SavingPotWindows.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"

namespace game {

REGISTER_CLASS(GoldPigTipAnim);
REGISTER_CLASS(SavingPotTip);
REGISTER_CLASS(GoldPigTip);
REGISTER_CLASS(SafeBoxTip);

namespace {

constexpr float kHalf = 0.5f;
constexpr float kFull = 1;
constexpr Color kLightColor = Color::FromBytes(255, 149, 0);

// A pot whose maximum is 0 counts as empty, which avoids the division. The result is not capped:
// 1200 of 1000 gives 1.2, so callers compare with >= instead of testing for exactly 1.
float Ratio(const SavingPotInfo& pot) {
    return pot.max() == 0 ? 0 : static_cast<float>(pot.currentValue) / static_cast<float>(pot.max());
}

using UIParts::SetActive;

// The type travels with the queued window, whose Refresh prefers a given face to one it works out
// itself.
void QueuePigWindow(SavingPotTipType type) {
    CompleteMissionTipController::Instance().AddTipWinName(SavingPotArgs{WinName::GoldPigTipWindowUI, type});
}

}  // namespace

// GoldPigTipAnim

void GoldPigTipAnim::Describe(Fields& fields) {
    FIELDS(GoldPigImage, LightImage, animationCurve, Partical, ParticalBroken, ValueContent, CurrentValueText);
}

// After a pause of 0.9 s, the light, the pig and the number start together. The number takes 0.8 s
// and so arrives at 1.7 s, while the growth takes 1.5 s, and the particles go off at 2.4 s.
void GoldPigTipAnim::PlayAddAnim(int64_t from, int64_t to) {
    constexpr float kPause = 0.9f;
    constexpr float kGrow = 1.5f;
    constexpr float kCount = 0.8f;
    constexpr float kPigScale = 0.4f;
    // The old sum is written at once, because the count does not touch the label until the pause
    // is over.
    CurrentValueText->SetText(Util::SpiteDot(from));
    LightImage->entity->SetActive(true);
    LightImage->color = LightImage->color.WithAlpha(0);
    Partical->SetActive(true);
    // The setter holds a strong reference, so the label stays alive for as long as the tween may
    // write to it.
    const Ref<Label> value = CurrentValueText.Lock();
    const Tween count = Tween::Between<int64_t>(value, from, to, kCount,
                                                [value](int64_t shown) { value->SetText(Util::SpiteDot(shown)); });
    TweenSequence(this)
        .AppendInterval(kPause)
        .Append(LightImage->TweenColor(kLightColor, kGrow).SetEase(animationCurve))
        .Join(LightImage->entity->TweenScale(1, kGrow).SetEase(animationCurve))
        .Join(GoldPigImage->entity->TweenScale(kPigScale, kGrow).SetEase(animationCurve))
        .Join(count)
        .AppendCallback({this, [this] { Partical->SetActive(false); }})
        .SetUnscaled();
}

// Runs when the last mission added nothing. The broken particles stay on through the pause and the
// shrinking, 1.6 + 1.5 = 3.1 s.
void GoldPigTipAnim::PlayFullAnim() {
    constexpr float kPause = 1.6f;
    constexpr float kGrow = 1.5f;
    constexpr float kShrink = 0.4f;
    LightImage->color = LightImage->color.WithAlpha(0);
    LightImage->entity->SetActive(false);
    ParticalBroken->SetActive(true);
    // The full pot shows itself in its picture, which reddens and shrinks; the sum stays as large and as clear as
    // before, since a small red figure on the card could not be read.
    TweenSequence(this)
        .AppendInterval(kPause)
        .Append(GoldPigImage->TweenColor(Color::kRed, kGrow).SetEase(animationCurve))
        .Join(GoldPigImage->entity->TweenScale(kShrink, kGrow).SetEase(animationCurve))
        .AppendCallback({this, [this] { ParticalBroken->SetActive(false); }})
        .SetUnscaled();
}

// SavingPotTip

void SavingPotTip::Describe(Fields& fields) {
    FIELDS(animationObj, goldPigTipAnim, needPlayAnim, TimerText, Timer, CurrentValueText, BG1, BG2, BG3, BG, TipButton,
           animations, PiggOj, needShowHalf);
    OPTIONAL_FIELDS(playableDirector, fullEffectObj, fullEffectObj2, layoutRoot);
}

void SavingPotTip::DescribeMethods(Methods& methods) { METHOD(PlayAnim); }

void SavingPotTip::OnChildStart() { TipButton->AddListener({this, &SavingPotTip::OnClickTipButton}); }

// `None` leaves the choice of face to the window, and `true` marks a real press.
void SavingPotTip::OnClickTipButton() { ShowTipWindow(SavingPotTipType::None, true); }

void SavingPotTip::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    RefreshTip();
}

void SavingPotTip::RefreshTip() {
    if (!savingPot) return;
    SavingPotInfo& pot = *savingPot;
    // Removing the handler before adding it keeps a single subscription, however often the tip is
    // refreshed.
    pot.OnRefreshState -= {this, &SavingPotTip::RefreshTip};
    pot.OnRefreshState += {this, &SavingPotTip::RefreshTip};
    // A pot that the campaign has not opened yet is not shown at all.
    entity->SetActive(pot.IsUnlock);
    // An empty pot still shows its picture over its "0", so that the card says what it is.
    PiggOj->SetActive(true);
    ListenToClock();
    CurrentValueText->SetText(Util::SpiteDot(pot.currentValue));

    // With a maximum of 0 the picture and the full effects stay as they were. With a maximum of
    // 1000, a value of 499 shows BG1, 500 shows BG2 and 1000 shows BG3.
    if (pot.max() != 0) {
        const float ratio = Ratio(pot);
        BG->SetSprite(ratio < kHalf ? BG1 : ratio < kFull ? BG2 : BG3);
        if (ratio >= kHalf) {
            for (const Weak<TweenComponent>& tween : animations) {
                if (tween) tween->Restart();
            }
        }
        SetActive(fullEffectObj, ratio >= kFull);
        SetActive(fullEffectObj2, ratio >= kFull);
    }
    ShowLastChanceTip();
    ShowFullTip();
    ShowHalfWay();
    // Comes last, since the texts and the objects switched above can change the size of the
    // layout.
    if (layoutRoot) Layout::RebuildNow(layoutRoot.Lock());
}

// Lets go of the previous clock first, so a refresh neither subscribes twice nor stays tied to a
// clock the pot has since replaced. A missing or finished clock just hides the timer.
void SavingPotTip::ListenToClock() {
    DetachClock();
    const Ref<Clock> clock = savingPot->clock;
    if (!clock || clock->IsTimeOut()) return Timer->SetActive(false);
    Timer->SetActive(true);
    timerClock = clock;
    timerClock->OnClockRunning += {this, &SavingPotTip::OnClockRunning};
    timerClock->OnClockEnd += {this, &SavingPotTip::RefreshTip};
}

void SavingPotTip::OnClockRunning(double seconds) { TimerText->SetText(Util::formatDateTime(seconds)); }

void SavingPotTip::DetachClock() {
    if (!timerClock) return;
    timerClock->OnClockRunning -= {this, &SavingPotTip::OnClockRunning};
    timerClock->OnClockEnd -= {this, &SavingPotTip::RefreshTip};
    timerClock = nullptr;
}

// Needs a pot that is full, whose full notice has been given, and whose clock exists and has run
// out. A pot without a clock therefore never gets this notice.
void SavingPotTip::ShowLastChanceTip() {
    const SavingPotInfo& pot = *savingPot;
    const bool ranOut = pot.clock && pot.clock->IsTimeOut();
    if (pot.IsFull() && pot.showFull && pot.currentValue > 0 && pot.time() > 0 && ranOut)
        ShowTipWindow(SavingPotTipType::LastChance, false);
}

void SavingPotTip::ShowFullTip() {
    if (!savingPot->IsFull() || savingPot->showFull) return;
    // Set before the pot changes state, because that change refreshes the tip again. The base
    // ShowTipWindow then queues the next window it is asked for, whatever isPopPig says, and
    // clears the flag.
    SavingPotController::needPigPop = true;
    // This raises the pot's change of state, which refreshes the tip again, now with the notice given.
    savingPot->ShowTipOnFull();
    ShowTipWindow(SavingPotTipType::Full, false);
}

// Compares the pot objects themselves, so a tip for another mode's pot stays quiet. Outside a PVE
// battle, or before it has a mission, the answer is false.
bool SavingPotTip::IsThisMissionsPot() const {
    const Ref<BattlePVEController> battle = BattleController::Instance().battlePVEController;
    return battle && battle->m_mission &&
           SavingPotController::Instance().GetCurrentModeSavingPot(battle->m_mission) == savingPot;
}

void SavingPotTip::ShowHalfWay() {
    const SavingPotInfo& pot = *savingPot;
    if (!needShowHalf || UIController::Instance().uiGameStation != GameStation::Battle || !IsThisMissionsPot() ||
        !pot.IsUnlock || pot.currentValue <= 0)
        return;
    const int64_t added = SavingPotController::Instance().lastAddMoeny;
    // Nothing was added, so the timeline is halted and its object hidden.
    if (added < 1) {
        if (playableDirector) playableDirector->Pause();
        animationObj->SetActive(false);
        return;
    }
    if (playableDirector) {
        // Rewinding first makes every refresh play the timeline from its beginning.
        playableDirector->Seek(0);
        playableDirector->Play();
    }
    animationObj->SetActive(true);
    // Works back to the share before the mission, so that only crossing the half announces it.
    // With a maximum of 1000 and 150 added, a value of 600 goes from 0.45 to 0.6 and is announced;
    // 700 goes from 0.55 to 0.7 and is not.
    const float before = static_cast<float>(pot.currentValue - added) / static_cast<float>(pot.max());
    if (Ratio(pot) >= kHalf && before < kHalf) ShowTipWindow(SavingPotTipType::Progress, false);
}

void SavingPotTip::ShowTipWindow(SavingPotTipType type, bool isClickDown) {
    // This flag is tested first and used up by one call, so even a press is queued while it is
    // set.
    if (SavingPotController::needPigPop) {
        SavingPotController::needPigPop = false;
        return QueuePigWindow(type);
    }
    // Notices wait in the queue while isPopPig is off. Past this test only a press opens the
    // window, and it does so without arguments.
    if (type != SavingPotTipType::None && !SavingPotController::isPopPig) return QueuePigWindow(type);
    if (isClickDown) UIController::Instance().PopupWin(WinName::GoldPigTipWindowUI);
}

void SavingPotTip::PlayAnim() {
    if (!needPlayAnim || !savingPot || !IsThisMissionsPot() || !savingPot->IsUnlock || savingPot->currentValue <= 0)
        return;
    const int64_t added = SavingPotController::Instance().lastAddMoeny;
    if (added < 1) return goldPigTipAnim->PlayFullAnim();
    AudioController::Instance().PlayOneShot(AudioName::piggy_add);
    // The value already includes the gain, so the start is found by subtracting it: 600 with 150
    // added counts from 450 to 600.
    goldPigTipAnim->PlayAddAnim(savingPot->currentValue - added, savingPot->currentValue);
}

// Without this, the pot or the clock could still call a part that has closed.
void SavingPotTip::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    DetachClock();
    if (savingPot) savingPot->OnRefreshState -= {this, &SavingPotTip::RefreshTip};
}

// GoldPigTip and SafeBoxTip

void GoldPigTip::OnChildStart() {
    SavingPotTip::OnChildStart();
    // Must be in place before the first Refresh, which otherwise returns without subscribing to
    // anything.
    savingPot = SavingPotController::Instance().goldPig;
}

// Ignores both the type and the press, and neither reads nor clears the flags that the base
// version uses.
void SafeBoxTip::ShowTipWindow(SavingPotTipType, bool) {
    UIController::Instance().PopupWin(WinName::SafeBoxTipWindowUI);
}

}  // namespace game
