/*
 * Draws one mode entry of the chapter map and selects that mode when tapped. `Refresh` binds the
 * entry to a mode and its layout record, then derives highlight, progress, corners and govern
 * state from them. Timer text comes by two routes: a govern entry listens to its chapter's
 * `GovernInfo`, while a daily entry is polled in `Update`. The daily mission and the weapon
 * try-out share a mode type and are told apart by `isTryOut`.
 */
#include "game/campaign/select/PlayModeSelectItem.h"

#include "game/campaign/govern/GovernController.h"
#include "game/campaign/modes/SideModes.h"
#include "game/core/events/Events.h"
#include "game/core/time/Clock.h"
#include "game/core/util/Entities.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PlayerData.h"

namespace game {

REGISTER_CLASS(PlayModeSelectItem);

constexpr float kSelectedScale = 1.2f;
constexpr float kScaleSeconds = 0.3f;
constexpr double kTryOutSeconds = 24 * 60 * 60;

void PlayModeSelectItem::Describe(Fields& fields) {
    FIELDS(SelectButton, ModeImage, ProgressFill, NameText, TimerText, ProgressText);
    FIELDS(SelectTX, Progress, Pips, SpecialModeCorners, Red, CurrentColor, BGColor);
}

void PlayModeSelectItem::OnCreate() { SelectButton->AddListener({this, &PlayModeSelectItem::OnClickSelectButton}); }

void PlayModeSelectItem::Refresh(const Ref<PlayMode>& playMode, const MissionInfo& record) {
    mode = playMode;
    isTryOut = record.nameKey == MissionInfo::kTryOut;
    entity->SetName(isTryOut ? record.nameKey : std::string(ToString(mode->type)));
    // The tutorial lifts an entry into its own layer while it points at it.
    if (entity->Parent()->Name() != "GuideUIController") GetWidget()->SetAnchoredPosition(record.position);
    Util::LoadSprite(ModeImage, Format("UI/Mode/{0}", ToString(mode->type)));
    NameText->SetText(Tr(isTryOut ? "Weapon_trial001" : record.nameKey));
    TimerText->SetText("");
    RefreshState();
    RefreshProgress(record.bar);
    RefreshSpecialCorners();
    RefreshGovernState();
}

void PlayModeSelectItem::OnClickSelectButton() {
    // An entry that is already highlighted ignores the tap, so the mode isn't selected twice.
    if (SelectTX->IsActiveSelf()) return;
    if (mode->type == ModeType::Land) {
        UIController::Instance().OpenWin(WinName::BeachLandingUI, OpenFlag::CheckRepeat);
        return;
    }
    Campaign().isDaily = !isTryOut;
    Campaign().SelectMode(mode->type);
}

void PlayModeSelectItem::RefreshState() {
    // The mode type alone can't separate daily mission from try-out. With isDaily false, the
    // try-out entry gives true != false and is selected, while the daily entry gives false !=
    // false and is not.
    const bool selected = CurrentMode()->type == mode->type && isTryOut != Campaign().isDaily;
    SetShown(SelectTX, selected);
    tweener.Kill();
    tweener = entity->TweenScale(selected ? kSelectedScale : 1.f, kScaleSeconds).SetEase(Ease::OutQuad);
}

void PlayModeSelectItem::RefreshProgress(int bar) {
    const int done = mode->GetCompleteMissionCount();
    const int total = mode->missionList.Count();
    SetShown(Progress, bar == MissionInfo::kSingleBar);
    // The divisor is at least 1, so an empty mode shows an empty bar instead of dividing by zero;
    // 3 of 4 fills 0.75.
    ProgressFill->SetFillAmount(std::min(1.f, static_cast<float>(done) / static_cast<float>(std::max(total, 1))));
    ProgressText->SetText(fmt::format("{}/{}", done, total));
    SetShown(Pips, bar == MissionInfo::kPips);
    if (bar != MissionInfo::kPips) return;
    ShowChildren(Pips, total);
    for (int i = 0; i < total; ++i) Pips->Children()[i]->Get<Image>()->color = i < done ? CurrentColor : BGColor;
}

void PlayModeSelectItem::RefreshSpecialCorners() {
    const Ref<PlayMode> blackList = CurrentChapter()->GetMode(ModeType::BlackList);
    const bool guarded = mode->type == ModeType::BossGovern && blackList;
    // One corner for each black-list mission still to beat: 5 missions with 2 complete leave 3.
    // Other modes, or a chapter without a black list, show none.
    ShowChildren(SpecialModeCorners,
                 guarded ? blackList->missionList.Count() - blackList->GetCompleteMissionCount() : 0);
}

void PlayModeSelectItem::RefreshGovernState() {
    // Dropped before a new subscription, so repeated refreshes don't stack handlers and the timer
    // of an earlier chapter can't write into this label.
    if (registGovernInfo) registGovernInfo->onTimerChanged -= {this, &PlayModeSelectItem::RefreshWaitTimer};
    registGovernInfo = nullptr;
    const bool governs = mode->type == ModeType::PlayerGovern;
    SetShown(Red, governs && CurrentChapter()->HaveRedTip());
    if (!governs) return;

    const Ref<GovernInfo> govern = CurrentChapter()->governInfo;
    const bool rebellion = govern->playerGovernState == PlayerGovernState::Rebellion;
    const bool unrest = govern->playerGovernState == PlayerGovernState::PreRebellion;
    NameText->SetText(Tr(rebellion ? "mp44" : unrest ? "mp43" : "mp42"));
    // Replaces the bar drawn from the record: a govern entry shows pips during a rebellion and
    // otherwise passes 0.
    RefreshProgress(rebellion ? MissionInfo::kPips : 0);
    // Without a subscription the label keeps the blank text set in Refresh.
    if (rebellion || !GovernController::Instance().PassedFirstGovern()) return;
    registGovernInfo = govern;
    govern->onTimerChanged += {this, &PlayModeSelectItem::RefreshWaitTimer};
    // Called after subscribing, so a change it reports reaches the label.
    govern->UpdateTimer();
}

void PlayModeSelectItem::RefreshWaitTimer(TimeSpan left) {
    TimerText->SetText(Util::formatDateTime(left.TotalSeconds()));
}

void PlayModeSelectItem::Update() {
    if (mode && mode->type == ModeType::DailyMission) RefreshDailyTimer();
}

void PlayModeSelectItem::RefreshDailyTimer() {
    const auto daily = mode.As<DailyMissionMode>();
    const DateTime offered = Player::player->data->unlockWeaponTryUse;
    // Min means no try-out has been offered, so there is no start time to count from; the mode
    // sets its own timer and the steps below are skipped.
    if (isTryOut && offered == DateTime::Min()) return daily->SetRemainTimer();

    // A try-out lasts 86400 s from its offer: six hours in, 21600 s have passed and 64800 s
    // remain.
    const double left =
        isTryOut ? kTryOutSeconds - (DateTime::Now() - offered).TotalSeconds() : daily->clock->GetCDTime();
    const bool counting = left > 0;
    TimerText->SetText(counting ? Util::formatDateTimeWithoutSec(left) : "");
    // Stores the new state and tests the old one, so the code below runs on the one frame where
    // counting stops. Without this it would repeat on every later frame.
    if (!std::exchange(wasCounting, counting) || counting) return;
    if (isTryOut) {
        CurrentChapter()->SelectPlayMode(ModeType::Main);
        Campaign().SelectChapter(Campaign().GetNearestChapter()->chapterID);
    } else {
        Events::Event_RefreshLevelSelect.Dispatch();
    }
}

}  // namespace game
