/*
 * Fills the mission panel of the level select screen for the current mission. RefreshMission
 * clears the panel, lets ShowMission draw it for the current mode, then fits the description to
 * the lines left empty. Several modes first draw the common view through RefreshToMain and then
 * override parts of it, so the order of those calls matters. The panel also listens to two outside
 * sources, the governor's timer and the Eagle Eye clock, and drops both when it closes.
 */
#include "game/campaign/select/LevelSelectLevelInfo.h"

#include "game/campaign/govern/GovernController.h"
#include "game/campaign/modes/SideModes.h"
#include "game/campaign/select/StarLines.h"
#include "game/campaign/select/WeaponPropertyItem.h"
#include "game/core/time/Clock.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/enums/TalentEnums.h"
#include "game/data/tables/CampaignTables.h"
#include "game/devtools/DeveloperSwitches.h"
#include "game/progression/weapons/RecommandWeaponController.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/resources/download/DownloadUI.h"
#include "game/sdk/ads/AdsEnums.h"
#include "game/sdk/ads/UIAdsController.h"

namespace game {

REGISTER_CLASS(LevelSelectLevelInfo);

void LevelSelectLevelInfo::Describe(Fields& fields) {
    FIELDS(MissonIndexText, MissonNameText, DescribeText, XPText, GoldText, EnergyCostText, cardCountText);
    FIELDS(RecommendText, WaitTimerText, EagleEyeText);
    FIELDS(CompleteObj, StarsContent, RecommendedContent, PropItemsContent, LevelRewardContent, cardObj);
    FIELDS(GoldImage, DiamonImage, EnergyCost, DailyComplete, weaponTryUseItem, GovernTimerContent);
    FIELDS(StartNormalMissionButtonObj, CollectRewardButtonObj, CollectedRewardButtonObj, AdsSkipButtonObj);
    FIELDS(PreMissionButton, NextMissionButton, RightBG, weaponImage, MissionDownloadUI);
}

void LevelSelectLevelInfo::OnCloseComplete() {
    StopEagleEye();
    StopWaitTimer();
}

// Without a current mission the result is reset to an empty one, so no entries of an earlier
// mission linger. Negating the type reverses the order in which SortBy would place the entries.
void LevelSelectLevelInfo::RefreshEnterModeResult() {
    enterModeResult = Campaign().CurrentMission() ? CurrentMode()->CanEnterGame() : EnterModeResult{};
    enterModeResult.result.SortBy([](const ModeResult& entry) { return -static_cast<int>(entry.type); });
}

// The fitting has to come second, because it reads which texts and rows ShowMission left empty.
void LevelSelectLevelInfo::RefreshMission() {
    ShowMission();
    FitDescription();
}

// A governor is named on the index line, which leaves the name line empty: the description, long for a boss, takes that
// line's room too rather than shrinking to an unreadable size. A mission without stars, a wanted captain's, leaves the
// stars' row empty below it, which the description takes as well.
void LevelSelectLevelInfo::FitDescription() {
    const Ref<Widget> text = DescribeText->GetWidget();
    // The offsets are captured once, before the first stretch. Reading them again on later calls
    // would take an already stretched box as the normal one.
    if (!describeOffsets) describeOffsets = std::pair{text->OffsetMin(), text->OffsetMax()};
    const auto [low, high] = *describeOffsets;
    const bool nameless = MissonNameText->GetText().empty();
    // The stars, the completion mark and the weapon try-out item share this row, so one of them
    // being active is enough to keep the description out of it.
    const bool rowEmpty =
        !StarsContent->IsActiveSelf() && !CompleteObj->IsActiveSelf() && !weaponTryUseItem->IsActiveSelf();
    // If the box normally spans y -200 to -100 and the top of the name line is at -60, an empty
    // name stretches it to -200 to -60. The lower edge moves in the same way to the bottom of the
    // stars' row.
    text->SetOffsets({low.x, rowEmpty ? StarsContent->Get<Widget>()->OffsetMin().y : low.y},
                     {high.x, nameless ? MissonNameText->GetWidget()->OffsetMax().y : high.y});
}

void LevelSelectLevelInfo::ShowMission() {
    Clear();
    const Ref<Mission> mission = Campaign().CurrentMission();
    // With no mission, or a chapter still to be downloaded, the cleared panel shows just the
    // download text in the name line.
    if (!mission || IsCurrentChapterNeedDownload()) return RefreshDownloadPending();
    RefreshEnterModeResult();
    RefreshStarsContent(mission);
    // Stars require isDaily and this item requires its opposite, so the two don't compete for the
    // row they share.
    SetShown(weaponTryUseItem, !Campaign().isDaily);

    const ModeType type = CurrentMode()->type;
    if (type == ModeType::DailyMission) return RefreshToDailyMode(mission);
    if (type == ModeType::PlayerGovern) return RefreshToPlayerGovern(mission);
    // The remaining modes start from the common view. The adjustments below must follow it, since
    // HideMissionButton empties the name line and replaces the index line that RefreshToMain has
    // just written.
    RefreshToMain(mission);

    const UIAdsController& ads = UIAdsController::Instance();
    if (type == ModeType::Main) {
        const bool open = mission->LevelData() && mission->station == MissionStation::Running;
        SetShown(AdsSkipButtonObj, open && ads.CanPlay(RewardAdsType::EndSkipLevel));
    } else if (type == ModeType::BossGovern) {
        HideMissionButton(mission, false);
    } else if (SideMode::Serves(type)) {
        HideMissionButton(mission, true);
        SetShown(AdsSkipButtonObj, ads.CanPlay(RewardAdsType::SkipLevel));
    }
}

// Brings the panel to a known blank state, so that each mode just has to turn on what it needs.
// The timer subscription goes too, otherwise the previous governor would keep writing into the
// label.
void LevelSelectLevelInfo::Clear() {
    StopWaitTimer();
    for (const Weak<Entity>& area :
         {CompleteObj, StarsContent, RecommendedContent, LevelRewardContent, cardObj, DiamonImage, EnergyCost,
          DailyComplete, weaponTryUseItem, GovernTimerContent, StartNormalMissionButtonObj, CollectRewardButtonObj,
          CollectedRewardButtonObj, AdsSkipButtonObj}) {
        SetShown(area, false);
    }
    // Gold is the default reward icon; RefreshToPlayerGovern swaps it for the diamond.
    SetShown(GoldImage, true);
    SetShown(MissionDownloadUI, false);
    SetShown(PreMissionButton, false);
    SetShown(NextMissionButton, false);
    for (const Weak<Label>& text : {MissonIndexText, MissonNameText, DescribeText, XPText}) text->SetText("");
}

void LevelSelectLevelInfo::RefreshDownloadPending() { MissonNameText->SetText(Tr("download23")); }

// Without level data the title gives way to the download text and the description stays blank, but
// the rewards, energy cost and start button are still drawn.
void LevelSelectLevelInfo::RefreshToMain(const Ref<Mission>& mission) {
    const Ref<LevelInfo> level = mission->LevelData();
    RefreshSelector(mission);
    MissonNameText->SetText(level ? Tr(level->title) : Tr("download23"));
    if (level) DescribeText->SetText(Tr(level->description));
    RefreshRewardView(mission);
    SetShown(CompleteObj, mission->IsComplete());
    SetShown(StartNormalMissionButtonObj, true);
    SetShown(EnergyCost, mission->energyCost > 0);
    EnergyCostText->SetText(Format("-{0}", mission->energyCost));

    // The property list below uses enterModeResult, which ShowMission has refreshed and sorted
    // before coming here.
    if (!CurrentMode()->HavePropertyLimit()) return;
    SetShown(RecommendedContent, true);
    RecommendText->SetText(Tr(CurrentMode()->IsRecommendProperty() ? "mp13" : "mp39"));
    WeaponPropertyItem::ShowAll(PropItemsContent, enterModeResult.result);
}

// Covers three cases. A daily mission whose clock is still running is resting and shows the
// completion mark instead of the common view. A daily mission whose clock has run out shows the
// common view. With isDaily off the clock is ignored and the common view is shown along with the
// weapon's picture.
void LevelSelectLevelInfo::RefreshToDailyMode(const Ref<Mission>& mission) {
    const auto daily = CurrentMode().As<DailyMissionMode>();
    const bool isDaily = Campaign().isDaily;
    const bool resting = isDaily && !daily->clock->IsTimeOut();
    if (!resting) RefreshToMain(mission);
    // Also needed while resting: RefreshToMain was skipped then, so this is what writes the title.
    HideMissionButton(mission, true);
    SetShown(DailyComplete, resting);
    if (!isDaily && daily->randomWeaponInfo)
        Util::LoadSprite(weaponImage, "UI/Gift/weapon/" + daily->randomWeaponInfo->name);
    if (resting || !isDaily) return;

    // From here on the mission is a daily one that is ready to play. If the lent weapon still has
    // to be downloaded, the download control takes the place of the start button.
    const Ref<WeaponInfo> lent = RecommandWeaponController::Instance().RecommandDailyMissionWeapon(true);
    if (!lent || !DownloadMgr::WeaponNeedDownload(lent)) return;
    SetShown(StartNormalMissionButtonObj, false);
    SetShown(MissionDownloadUI, true);
    MissionDownloadUI->SetDownloader(DownloadMgr::RequireWeapon(lent),
                                     {this, &LevelSelectLevelInfo::OnMissionDownloadComplete});
}

// The player may have moved to another mode while the download ran, so the panel is redrawn just
// when the daily mode is current.
void LevelSelectLevelInfo::OnMissionDownloadComplete() {
    if (CurrentMode()->type == ModeType::DailyMission) RefreshMission();
}

// The two rebellion states build on the common view, while the other states show a reward to
// collect or one already collected. With state None the panel stays nearly as Clear left it.
void LevelSelectLevelInfo::RefreshToPlayerGovern(const Ref<Mission>& mission) {
    const Ref<GovernInfo> govern = CurrentChapter()->governInfo;
    const PlayerGovernState state = govern->playerGovernState;
    if (state == PlayerGovernState::None) return;

    if (state == PlayerGovernState::PreRebellion || state == PlayerGovernState::Rebellion) {
        RefreshToMain(mission);
        if (!DeveloperSwitches::SelectLevel) {
            SetShown(PreMissionButton, false);
            SetShown(NextMissionButton, false);
        }
        // A running rebellion ends here, without a timer. PreRebellion goes on to replace the
        // texts RefreshToMain wrote and to show the countdown.
        if (state == PlayerGovernState::Rebellion) return;
        MissonIndexText->SetText("1 / 1");
        MissonNameText->SetText(Tr("mp43"));
        DescribeText->SetText(Tr("mp48"));
    } else {
        const bool taxDue = state == PlayerGovernState::Govern;
        MissonIndexText->SetText(Tr("mp42"));
        DescribeText->SetText(Tr("mp45"));
        GoldText->SetText(taxDue ? Util::SpiteDot(govern->award) : Tr("mp46"));
        SetShown(LevelRewardContent, true);
        SetShown(GoldImage, false);
        SetShown(DiamonImage, true);
        SetShown(taxDue ? CollectRewardButtonObj : CollectedRewardButtonObj, true);
    }
    // The timer area stays hidden in one case: the state is Govern and the first govern has not
    // been passed yet.
    SetShown(GovernTimerContent,
             state != PlayerGovernState::Govern || GovernController::Instance().PassedFirstGovern());
    // Remembered so that StopWaitTimer unsubscribes from this same object even if another chapter
    // has become current by then.
    registGovernInfo = govern;
    govern->onTimerChanged += {this, &LevelSelectLevelInfo::RefreshWaitTimer};
    // Called after subscribing, so that a change it raises reaches the label.
    govern->UpdateTimer();
}

void LevelSelectLevelInfo::RefreshStarsContent(const Ref<Mission>& mission) {
    const List<Ref<TaskItem>> tasks = StarLines::Of(mission);
    SetShown(StarsContent, !tasks.IsEmpty() && CurrentMode()->HaveStarTask() && Campaign().isDaily);
    // The loop runs over the star images, not the tasks. With three images and two tasks,
    // HasIndex(2) fails before tasks[2] is read, and the third star gets the open colour.
    for (int i = 0; i < StarsContent->Children().Count(); ++i) {
        const bool earned = tasks.HasIndex(i) && mission->completeTaskIDs.Contains(tasks[i]->taskName);
        StarsContent->Children()[i]->Get<Image>()->color = earned ? kStarEarned : kStarOpen;
    }
}

// The next arrow has two separate states: hidden on the latest mission, and visible but greyed and
// inert when a further mission exists that can't be selected yet. Mission 3 of 12 reads "3 / 12".
void LevelSelectLevelInfo::RefreshSelector(const Ref<Mission>& mission) {
    const Ref<PlayMode> mode = CurrentMode();
    const bool canGoOn = DeveloperSwitches::SelectLevel || mode->CanSelectNextMission();
    MissonIndexText->SetText(Format("{0} / {1}", mission->index, mode->missionList.Count()));
    SetShown(PreMissionButton, !mode->IsFirstMission());
    SetShown(NextMissionButton, !mode->IsLatestMission());
    NextMissionButton->SetInteractable(canGoOn);
    RightBG->color = canGoOn ? kArrowEnabled : kArrowDisabled;
}

// Turns the selector into a plain title for modes without a mission list to browse: the title
// moves to the index line and the name line is emptied, which FitDescription then uses as extra
// room. With the developer switch on, the arrows show and the index line keeps its text.
void LevelSelectLevelInfo::HideMissionButton(const Ref<Mission>& mission, bool showPassedTime) {
    const bool choosing = DeveloperSwitches::SelectLevel;
    SetShown(PreMissionButton, choosing);
    SetShown(NextMissionButton, choosing);
    MissonNameText->SetText("");
    if (choosing || !mission->LevelData()) return;
    const bool tryOut = mission->modeType == ModeType::DailyMission && !Campaign().isDaily;
    std::string title = tryOut ? Tr("Weapon_trial001") : Tr(mission->LevelData()->title);
    // The count of passed times is raised by one to number the current attempt, so 0 passed gives
    // "#1" and 2 passed give "#3".
    if (showPassedTime) title += Format("#{0}", CurrentMode()->GetModeMissionPassedTime() + 1);
    MissonIndexText->SetText(title);
}

// With no experience to gain, XPText keeps the blank text from Clear. Card packs are offered just
// while the mission's station is Running, and GoldFor receives true as long as the mission is not
// complete.
void LevelSelectLevelInfo::RefreshRewardView(const Ref<Mission>& mission) {
    SetShown(LevelRewardContent, true);
    if (mission->exp > 0) XPText->SetText(Tr("mp12", mission->exp));
    SetShown(cardObj, mission->skillCardPacks > 0 && mission->station == MissionStation::Running);
    cardCountText->SetText(ToText(mission->skillCardPacks));
    GoldText->SetText(Util::SpiteDot(mission->GoldFor(!mission->IsComplete())));
}

void LevelSelectLevelInfo::RefreshWaitTimer(TimeSpan left) {
    WaitTimerText->SetText(Util::formatDateTime(left.TotalSeconds()));
}

// Can be called repeatedly: once the stored governor is null, there is nothing left to
// unsubscribe.
void LevelSelectLevelInfo::StopWaitTimer() {
    if (registGovernInfo) registGovernInfo->onTimerChanged -= {this, &LevelSelectLevelInfo::RefreshWaitTimer};
    registGovernInfo = nullptr;
}

// Unsubscribes first, so repeated calls don't stack handlers. It is also its own handler for the
// clock's end: it then runs again and, finding the clock timed out, writes the final text without
// subscribing anew.
void LevelSelectLevelInfo::RefreshEagleEye() {
    StopEagleEye();
    const Ref<Clock> clock = Clock::Get(SkillName::EagleEye);
    if (!clock) return;
    if (clock->IsTimeOut()) return EagleEyeText->SetText(Tr("mp57"));
    clock->OnClockRunning += {this, &LevelSelectLevelInfo::OnEagleEyeClockRunning};
    clock->OnClockEnd += {this, &LevelSelectLevelInfo::RefreshEagleEye};
}

void LevelSelectLevelInfo::StopEagleEye() {
    const Ref<Clock> clock = Clock::Get(SkillName::EagleEye);
    if (!clock) return;
    clock->OnClockRunning -= {this, &LevelSelectLevelInfo::OnEagleEyeClockRunning};
    clock->OnClockEnd -= {this, &LevelSelectLevelInfo::RefreshEagleEye};
}

void LevelSelectLevelInfo::OnEagleEyeClockRunning(double seconds) {
    // At zero or below the label keeps its text; the handler for the clock's end is the one that
    // replaces it.
    if (seconds > 0) EagleEyeText->SetText(Tr("mp56") + " " + Util::formatDateTime(seconds));
}

}  // namespace game
