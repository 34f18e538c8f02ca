/*
 * Presents the current mission before its battle and lets the battle begin on a click. Refresh
 * takes the mission and node from BattleLink, fills the texts and star lines, freezes the enemies
 * and opens the top bar without buttons. The start button closes the window and then hands over to
 * BattleLink::Begin. The helpers read `mission`, so Refresh has to set it before it calls them.
 * OnCloseStart takes down the top bar and the lent weapon's window that Refresh put up.
 */
#include "game/campaign/daily/DailyChallenge.h"
#include "game/campaign/govern/GovernInfo.h"
#include "game/campaign/modes/land/LandMode.h"
#include "game/campaign/select/BattleLink.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/campaign/select/StarLines.h"
#include "game/data/profile/Player.h"
#include "game/sdk/GA.h"
#include "game/sdk/ads/AdsEnums.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

namespace {

constexpr int kFirstMission = 100101;
constexpr float kTypingSeconds = 0.5f;
// Keyed by mission ID and sent when the start button is clicked. The first mission sends a further
// step when the briefing opens.
const std::map<int, std::string> kTutorialSteps{{100101, "tutorial_step_1_4"}, {100102, "tutorial_step_2_3"},
                                                {100103, "tutorial_step_2_6"}, {100104, "tutorial_step_3_9"},
                                                {200101, "tutorial_step_4_9"}, {500101, "tutorial_step_4_8"}};

/// A goal's text, with the number that the node's first objective asks for.
std::string GoalText(const std::string& key) {
    const List<Ref<TaskItem>> goals = BattleLink::CurrentNode()->taskInfo->taskSuccessList;
    // A node without objectives passes an empty text for the number, which keeps First() off an
    // empty list.
    return Tr(key, goals.IsEmpty() ? std::string() : goals.First()->param1);
}

}  // namespace

/// The briefing, over the battle that waits frozen behind it.
class StageTaskPageUI : public UIViewBase {
public:
    Weak<UIBtnBase> StartButton;
    Weak<Label> MissionNameText, TargetText, MissionDescribeText, TaskText;
    Weak<Entity> StarsLineContent;

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(StartButton, MissionNameText, TargetText, MissionDescribeText, TaskText, StarsLineContent);
    }
    void OnChildStart() override { StartButton->AddListener({this, &StageTaskPageUI::OnClickStartButton}); }

    void Refresh(const Args&) override {
        mission = BattleLink::CurrentMission();
        RefreshMissionInfo();
        SetShown(StarsLineContent, mission->mode->HaveStarTask());
        // Without progress the stars stay grey and the texts untinted, even for objectives earned
        // in an earlier run.
        StarLines::Show(StarsLineContent, mission, false);
        // Waits half a second and types for half a second, so the text is complete one second
        // after opening. It uses the node's title, whereas TargetText uses the level's target with
        // the same number.
        TypeOut(TaskText, ToUpper(Tr("File26") + " : " + GoalText(BattleLink::CurrentNode()->nodeTitle)),
                kTypingSeconds)
            .SetDelay(kTypingSeconds);
        BattleLink::FreezeEnemies();
        OpenTopBar(false);
        if (LendsWeapon()) UIController::Instance().PopupWin(WinName::DailyWeaponShowWindowUI);
        UIController::commpont()->SetParentObjShowOrHide(false);
        if (mission->missionID == kFirstMission) GA::TryGuideGA("tutorial_step_1_3");
        if (mission->modeType == ModeType::Land && LandMode::isDailyChallenge) ThickenFog();
    }

    void OnCloseStart() override {
        UIViewBase::OnCloseStart();
        CloseTopBar();
        UIController& windows = UIController::Instance();
        // The weapon window is opened for two mode types and may be gone by now, so it is closed
        // only if it is still open.
        if (windows.IsOpen(WinName::DailyWeaponShowWindowUI)) windows.CloseWin(WinName::DailyWeaponShowWindowUI);
    }

private:
    bool LendsWeapon() const {
        return mission->modeType == ModeType::DailyMission || mission->modeType == ModeType::Christmas;
    }

    static void ThickenFog() {
        for (const Ref<DailyModifier>& modifier : DailyChallenge::Instance().allDailyModifiers) {
            // The cast gives null for other kinds of modifier, which are passed over.
            if (const auto darkness = modifier.As<DarknessDescendsModifier>()) darkness->AddFogEffect();
        }
    }

    void RefreshMissionInfo() {
        const Ref<LevelInfo> level = mission->LevelData();
        // The try-out shares the daily mode type; what tells them apart is the campaign's isDaily
        // being false.
        const bool tryOut = mission->modeType == ModeType::DailyMission && !Campaign().isDaily;
        // The mode is tested first, so governInfo is read for PlayerGovern missions alone.
        const bool unrest = mission->modeType == ModeType::PlayerGovern &&
                            mission->chapter->governInfo->playerGovernState == PlayerGovernState::PreRebellion;
        // Unrest and try-out need different mode types and cannot both hold. Unrest replaces name
        // and description; a try-out replaces the name and keeps the level's description.
        MissionNameText->SetText(ToUpper(unrest ? Tr("mp43") : tryOut ? Tr("Weapon_trial001") : Tr(level->title)));
        MissionDescribeText->SetText(unrest ? Tr("mp48") : Tr(level->description));
        TargetText->SetText(ToUpper(Tr("File26") + ": " + GoalText(level->target)));
    }

    void OnClickStartButton() {
        Player::player->showSelf = true;
        CloseSelf();
        for (const RewardAdsType slot : {RewardAdsType::AdRefreshSkill, RewardAdsType::AdGetAllSkill}) {
            // A slot that has no ad item is skipped.
            if (const Ref<AdsItem> ad = UIAdsController::Instance().GetAdsItem(slot)) ad->Reset();
        }
        BattleLink::Begin(this);
        // The lookup is guarded because at() throws on a missing key: 100102 sends
        // "tutorial_step_2_3", while 100105 sends nothing.
        if (kTutorialSteps.contains(mission->missionID)) GA::TryGuideGA(kTutorialSteps.at(mission->missionID));
    }

    Ref<Mission> mission;
};
REGISTER_CLASS(StageTaskPageUI);

}  // namespace game
