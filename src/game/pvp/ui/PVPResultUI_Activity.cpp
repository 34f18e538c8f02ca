/*
 * Fills the result page of a match that earned activity points and plays its reveal. Init copies
 * the points before and after the match, and the milestone spans around them, into members and
 * starts Animation. Animation plays the page's movers one after another and starts FillBar as a
 * second routine partway through. ToEnd stops both routines and the tween, then puts the movers
 * and the bar in their final places. FillBar and ToEnd read the members that Init sets, so Init
 * has to come first.
 */
#include "game/pvp/ui/PVPResultUI_Activity.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/kinds/pvp/ActivityBase.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/core/language/LanguageController.h"
#include "game/data/tables/PVPTables.h"
#include "game/pvp/activity/PVPActivityInfo.h"
#include "game/pvp/ui/MoveFadeAimItem.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIParts.h"

namespace game {

REGISTER_CLASS(PVPResultUI_Activity);

using UIParts::SetShown;

namespace {

constexpr float kStepSeconds = 0.4f;
/// A milestone passed holds the page a moment longer before its news.
constexpr float kMilestoneSeconds = 1;
// Zero-based places in the list that Movers returns, so the page's child order decides what
// appears at each step. With seven movers or fewer the bar would never start.
constexpr int kBarStep = 7, kMilestoneStep = 9, kLastStep = 11;
constexpr float kFullBarSeconds = 0.5f, kBarSeconds = 0.4f;

std::string Plus(int value) { return fmt::format("+{}", value); }

std::string RewardIcon(std::string_view kind) {
    if (kind == "diamond") return "icon/diamond";
    if (kind == "gold") return "icon/gold";
    return "icon/pvp-coin";
}

}  // namespace

void PVPResultUI_Activity::Describe(Fields& fields) {
    FIELDS(activityNameText, baseScoreText, powerScoreText, powerText, totalScoreText, progressText, activityIcon,
           progressImage, effect4, mComplete, mNotComplete, rewardNum1, rewardNum2, rewardIcon1, rewardIcon2,
           quitButton, skilpBtn);
}

bool PVPResultUI_Activity::Init(const Ref<AddPVPActivityScoreInfo>& points) {
    SetShown(effect4, false);
    isMax = false;
    // The resets above run even when this returns false.
    if (!points || !points->currentActivity) return false;
    const Ref<PVPActivityInfo>& info = points->currentActivity->pvpActivityInfo();
    const PVPActivityData& row = *info->data;
    activityNameText->SetText(Tr(row.describe4));
    if (const Ref<Sprite> picture = Assets::Find<Sprite>("UI/PVPIcon/" + row.icon)) activityIcon->SetSprite(picture);
    baseScoreText->SetText(Plus(points->AddScore));
    powerScoreText->SetText(Plus(points->AddExtraScore()));
    powerText->SetText(fmt::format("X{}", points->currentActivity->CurrentPowerMaxValue()));
    totalScoreText->SetText(Plus(points->TotalAdd()));

    mPlayerIntegral = info->PlayerIntegral();
    mLastScore = info->playerIntegralInActitvity;
    const Ref<PVPRewardData> current = info->GetCurrentReward();
    const Ref<PVPRewardData> last = info->GetLastReward();
    // Without a current milestone the span runs from 0 to the cap; without a last one it runs from
    // 0 to the current span's end.
    mCondition = current ? current->condition : 0;
    mNextCondition = current ? current->nextCondition : info->Cap();
    mLastScoreCondition = last ? last->condition : 0;
    mLastScoreNextCondition = last ? last->nextCondition : mNextCondition;
    // The activity counts as full once the current span ends beyond the table's maximum.
    isMax = static_cast<float>(mNextCondition) > row.max;
    SetShown(mComplete, isMax);
    SetShown(mNotComplete, !isMax);
    // A full activity has no further goal, so the points stand on both sides, as in 1200/1200.
    const int target = isMax ? mPlayerIntegral : mNextCondition;
    progressText->SetText(fmt::format("<color='#ff3939'>{}</color>/{}", mPlayerIntegral, target));
    SetBar(0);
    const Ref<PVPRewardData> next = info->GetNextReward();
    ShowReward(rewardIcon1, rewardNum1, next ? next->reward1 : "", next ? next->num1 : 0);
    ShowReward(rewardIcon2, rewardNum2, next ? next->reward2 : "", next ? next->num2 : 0);

    // Stays locked until Animation runs out or ToEnd is called.
    if (quitButton) quitButton->SetInteractable(false);
    animation.Stop();
    animation = StartRoutine(Animation());
    return true;
}

void PVPResultUI_Activity::ShowReward(const Weak<Image>& icon, const Weak<Label>& num, const std::string& kind,
                                      int count) {
    // A kind of "0" means no reward, just as an empty kind or a count of zero does.
    const bool shown = !kind.empty() && kind != "0" && count > 0;
    SetShown(icon, shown);
    SetShown(num, shown);
    if (!shown) return;
    if (const Ref<Sprite> picture = Assets::Find<Sprite>(RewardIcon(kind))) icon->SetSprite(picture);
    num->SetText(fmt::format("x{}", count));
}

List<Ref<MoveFadeAimItem>> PVPResultUI_Activity::Movers() const {
    return entity->GetAllInChildren<MoveFadeAimItem>(Hidden::Include);
}

float PVPResultUI_Activity::BarTo(int points, int from, int to) const {
    // An empty or reversed span counts as full, which also keeps the division below from a zero
    // divisor.
    if (to <= from) return kBarWidth;
    // With a span from 100 to 300, 200 points give 100 * 267 / 200 = 133.5.
    return std::clamp(static_cast<float>(points - from) * kBarWidth / static_cast<float>(to - from), 0.f, kBarWidth);
}

void PVPResultUI_Activity::SetBar(float width) {
    if (const Ref<Widget> bar = progressImage ? progressImage->GetWidget() : nullptr) bar->SetSize({width, kBarHeight});
}

Routine PVPResultUI_Activity::Animation() {
    const List<Ref<MoveFadeAimItem>> movers = Movers();
    // All movers take their starting pose before the first one plays, so later ones don't show
    // early.
    for (const Ref<MoveFadeAimItem>& mover : movers) mover->ToPrePlayAnim();
    SetShown(skilpBtn, true);
    const bool crossed = mLastScoreCondition != mCondition;
    for (int i = 0; i < movers.Count(); ++i) {
        // After a crossing this mover plays 1.8 s after the bar starts: two steps of 0.4 s and
        // this second. FillBar's two sweeps take 0.9 s, so they are over by then.
        if (i == kMilestoneStep && crossed) co_await RealSeconds(kMilestoneSeconds);
        movers[i]->PlayAnim();
        if (i == kBarStep) {
            bar.Stop();
            // The bar fills in its own routine, so its waits don't delay the movers.
            bar = StartRoutine(FillBar());
        }
        if (i == kLastStep) SetShown(skilpBtn, false);
        co_await RealSeconds(kStepSeconds);
    }
    if (quitButton) quitButton->SetInteractable(true);
    // Covers a page with too few movers to reach kLastStep.
    SetShown(skilpBtn, false);
}

Routine PVPResultUI_Activity::FillBar() {
    const Ref<Widget> widget = progressImage ? progressImage->GetWidget() : nullptr;
    if (!widget) co_return;
    const float now = BarTo(mPlayerIntegral, mCondition, mNextCondition);
    // A crossed milestone takes two sweeps: the old span fills to its end, then the new one fills
    // from empty.
    if (mLastScoreCondition != mCondition) {
        SetBar(BarTo(mLastScore, mLastScoreCondition, mLastScoreNextCondition));
        barTween = widget->TweenSizeDelta({kBarWidth, kBarHeight}, kFullBarSeconds).SetUnscaled();
        co_await RealSeconds(kFullBarSeconds);
        SetShown(effect4, true);
        // With no span left to fill, the bar stays full.
        if (isMax) co_return;
    }
    SetBar(0);
    barTween = widget->TweenSizeDelta({now, kBarHeight}, kBarSeconds).SetUnscaled();
}

void PVPResultUI_Activity::ToEnd() {
    // Both routines stop before anything is placed, or they could resume and move it again. The
    // tween runs apart from them and needs its own Kill.
    animation.Stop();
    bar.Stop();
    barTween.Kill();
    for (const Ref<MoveFadeAimItem>& mover : Movers()) mover->SetToEnd();
    // Matches where FillBar ends: full after crossing into a full activity, otherwise the share of
    // the current span.
    SetBar(isMax && mLastScoreCondition != mCondition ? kBarWidth : BarTo(mPlayerIntegral, mCondition, mNextCondition));
    if (quitButton) quitButton->SetInteractable(true);
    SetShown(skilpBtn, false);
}

}  // namespace game
