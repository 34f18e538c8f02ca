/*
 * Draws the banner for the current chapter's governor and animates changes in power. RefreshGovern
 * sets the name, icon, main bar and tips at once, then CheckFillAmountAni compares the power with
 * the value last stored locally for that chapter and, if they differ, moves a second bar from the
 * old share to the new one. PlayFillAni replays the main bar from empty and takes its target from
 * the bar itself, so RefreshGovern has to have filled it first.
 */
#include "game/campaign/select/LevelSelectGovern.h"

#include "game/campaign/govern/GovernInfo.h"
#include "game/core/util/Entities.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/fx/audio/AudioController.h"
#include "game/fx/audio/AudioName.h"

namespace game {

REGISTER_CLASS(LevelSelectGovern);

namespace {

const Color kPlayerColor{43 / 255.f, 208 / 255.f, 160 / 255.f, 1};
const Color kBossColor{1, 2 / 255.f, 84 / 255.f, 1};
constexpr float kDropSeconds = 2;
constexpr float kStoreDelay = 0.5f;
constexpr float kTurnSeconds = 0.6f;
constexpr float kFillSeconds = 1;

// The divisor is at least 1, so a governor with a maximum of 0 causes no division by zero. A value
// of 30 out of 120 gives 0.25.
float ShareOfPower(const GovernInfo& govern, int value) {
    return static_cast<float>(value) / static_cast<float>(std::max(govern.GetGovernMaxValue(), 1));
}

}  // namespace

void LevelSelectGovern::Describe(Fields& fields) {
    FIELDS(governorIconImage, governPowerImage, AniGovernPowerImage, governorNameText);
    FIELDS(DownEffect, NextGovernTip, PreGovernTip);
}

void LevelSelectGovern::RefreshGovern() {
    const Ref<Chapter> chapter = CurrentChapter();
    const Ref<GovernInfo> govern = chapter->governInfo;
    if (!chapter->made || !govern) return;

    const bool byPlayer = govern->governType == GovernType::Player;
    governorNameText->SetText(Tr(govern->GetGovernorName()));
    governorNameText->color = byPlayer ? kPlayerColor : kUntinted;
    governPowerImage->SetFillAmount(ShareOfPower(*govern, govern->GetGovernValue()));
    governPowerImage->color = byPlayer ? kPlayerColor : kBossColor;
    Util::LoadSprite(governorIconImage, "UI/Govern/" + govern->GetGovernorIcon());
    SetShown(NextGovernTip, chapter->HaveNextRedTip());
    SetShown(PreGovernTip, chapter->HavePreRedTip());
    CheckFillAmountAni(*govern);
}

void LevelSelectGovern::CheckFillAmountAni(const GovernInfo& govern) {
    // Resets what an earlier drop may have left behind, so the early returns below end with the
    // effect hidden and the second bar empty.
    tween.Kill();
    SetShown(DownEffect, false);
    AniGovernPowerImage->SetFillAmount(0);

    const std::string key = Format("Dominance_{0}", govern.chapterID);
    const int shown = LocalFileMgr::GetInt(key);
    const int value = govern.GetGovernValue();
    if (value == shown) return;
    // Opening redraws several times, and each redraw must still see the old value.
    Tween::Interval(this, kStoreDelay).OnComplete({this, [key, value] { LocalFileMgr::SetInt(key, value); }});
    // Full power has no drop to show, yet the new value is still stored because the delay above is
    // already running.
    if (value == govern.GetGovernMaxValue()) return;

    SetShown(DownEffect, true);
    // With 80 stored, 60 now and a maximum of 100, this bar starts at 0.8 and shrinks to 0.6,
    // while the main bar already stands at 0.6.
    AniGovernPowerImage->SetFillAmount(ShareOfPower(govern, shown));
    tween = AniGovernPowerImage->TweenFillAmount(ShareOfPower(govern, value), kDropSeconds)
                .OnComplete({this, [this] { SetShown(DownEffect, false); }});
}

void LevelSelectGovern::PlayFillAni(Completion<> onComplete) {
    // Read before the bar is emptied, since this is the target of the fill at the end.
    const float power = governPowerImage->FillAmount();
    governPowerImage->SetFillAmount(0);
    governorIconImage->entity->SetLocalScale(Vec3(0));
    // OutBack carries the icon slightly past full size before it settles. The caller's callback
    // runs once the icon has grown, before the bar starts to fill.
    governorIconImage->entity->TweenScale(1.f, kTurnSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete({this, [this, power, onComplete] {
                         AudioController::Instance().PlayOneShot(AudioName::UI_TalentLevelUp);
                         onComplete();
                         governPowerImage->TweenFillAmount(power, kFillSeconds);
                     }});
}

}  // namespace game
