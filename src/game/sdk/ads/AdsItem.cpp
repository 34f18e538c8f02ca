/*
 * Decides whether a placement may show an ad, and keeps its play count in Preferences and its
 * cool-down in a named clock, both under the name of its type. A play is counted, starts the
 * cool-down, uses up the conditions and then tells the listeners.
 */
#include "game/sdk/ads/AdsItem.h"

#include "engine/io/Preferences.h"
#include "game/campaign/ChapterController.h"
#include "game/core/time/Clock.h"
#include "game/core/time/TimerMgr.h"
#include "game/data/profile/Player.h"
#include "game/sdk/ads/AdsConditions.h"

namespace game {

// Starts with the mission count already met, so a new item is not held back by it: with 3 needed,
// it starts at 3.
AdsItem::AdsItem(const AdsRules& rules)
    : AdsRules(rules), battlePassCount(needPlayMissionCount), currentPlayTime(Preferences::GetInt(ToString(type))) {}

// Every rule must hold. With a limit of 3, counts 0 to 2 pass and 3 is refused; spending exactly
// `money` still passes.
bool AdsItem::CanPlay() const {
    if (battlePassCount < needPlayMissionCount) return false;
    if (static_cast<float>(Player::player->data->buyIapExpenditure) > static_cast<float>(money)) return false;
    if (limitMissionId != 0 && !ChapterController::Instance().IsMissionComplete(limitMissionId)) return false;
    if (currentPlayTime >= limitTime) return false;
    if (clock && !clock->IsTimeOut()) return false;
    return std::ranges::all_of(adsConditions, [](const Ref<IAdsCondition>& condition) { return condition->Passed(); });
}

void AdsItem::AddPlayTime() {
    // Stored first because `ResetTimer` compares the new count: with a limit of 3, the third play
    // starts no cool-down.
    StorePlayTime(currentPlayTime + 1);
    ResetTimer();
    Refresh();
}

void AdsItem::ResetTimer() {
    if (currentPlayTime < limitTime && totalTimer > 0) StartCoolDown();
    for (const Ref<IAdsCondition>& condition : adsConditions) condition->OnAfterPlay();
}

void AdsItem::SetPassedCondition() {
    for (const Ref<IAdsCondition>& condition : adsConditions) {
        if (condition.Is<PassedMissionCondition>()) condition->OnAfterPlay();
    }
}

void AdsItem::RestartStoredCoolDown() {
    if (Clock::CotentClock(ToString(type))) StartCoolDown();
}

void AdsItem::Reset() {
    ResetPlayTime();
    if (clock) clock->Reset();
}

void AdsItem::ResetPlayTime() { StorePlayTime(0); }

void AdsItem::ResetItem() {
    // The member is emptied before the clock stops, so nothing that runs during `Stop` finds it
    // here.
    if (clock) std::exchange(clock, nullptr)->Stop();
    onRefresh.Clear();
}

void AdsItem::RegistRefresh(const Callback<>& callback) {
    if (!onRefresh.Contains(callback)) onRefresh += callback;
}

void AdsItem::StartCoolDown() {
    clock = Clock::AddOrUpdate(ToString(type), TimerMgr::GetNow(), totalTimer);
    const Callback<> refresh{this, &AdsItem::Refresh};
    // The clock may be one that already has this listener; a second entry would refresh twice.
    if (!clock->OnClockEnd.Contains(refresh)) clock->OnClockEnd += refresh;
}

void AdsItem::StorePlayTime(int plays) {
    currentPlayTime = plays;
    const std::string key = ToString(type);
    if (Preferences::GetInt(key) != plays) Preferences::SetInt(key, plays);
}

}  // namespace game
