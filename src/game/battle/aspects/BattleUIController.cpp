/*
 * Connects the battle's events to the screens: marks, pause, HUD, result and the way out. It also
 * does the bookkeeping of a finished battle, counting it, feeding the saving pot and saving the
 * plot. RecordResult is called from OnTaskResult for a loss only, so a win has to be recorded by
 * its caller beforehand. Leaving the battle clears the marks, the pause and the drag callbacks.
 */
#include "game/battle/aspects/BattleUIController.h"

#include "game/ai/actor/AIBase.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/CampaignScreens.h"
#include "game/battle/GameStation.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/aspects/BattleValueCtrl.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/campaign/modes/StoryModes.h"
#include "game/campaign/story/PlotSystem.h"
#include "game/core/time/Clock.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/enums/TalentEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/CampaignTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/props/Tips.h"
#include "game/player/PlayerRoleFunc.h"
#include "game/player/Role.h"
#include "game/progression/weapons/RecommandWeaponController.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/SavingPotController.h"
#include "game/skills/PlayerSkill.h"
#include "game/skills/eagle/EagleEye.h"

namespace game {

namespace {

/// Either purchase has the eagle ready for every battle.
const List<int> kEaglePurchases = {21300005, 21300006};

IBattleScreens& Screens() { return BattleScreens(); }

Ref<EagleEye> EagleEyeSkill() { return Player::player->skill->GetSkill(SkillName::EagleEye).As<EagleEye>(); }

bool IsBossHunt() { return Battle<BattlePVEController>()->Rules().isBossHunt; }

// A key that has not been stored yet counts as 0, so the first call writes 1.
void CountUp(std::string_view key) { LocalFileMgr::SetInt(key, LocalFileMgr::GetInt(key, 0) + 1); }

// Runs for wins and losses alike, through RecordResult. An ad placement without an item is passed
// over.
void CountBattle() {
    UIAdsController& ads = UIAdsController::Instance();
    for (const RewardAdsType placement : {RewardAdsType::AdRefreshSkill, RewardAdsType::AdGetAllSkill}) {
        if (const Ref<AdsItem> item = ads.GetAdsItem(placement)) item->Reset();
    }
    CountUp("PlayMissionCount");
    ads.OnBattlePass();
}

// The fog is reset only in a daily challenge that has the darkness modifier among its rules. The
// eagle's clock is reset separately, in any kind of mission, if at least one of the listed
// purchases is owned.
void ResetBattleAids() {
    const auto isDarkness = [](const Ref<DailyModifier>& rule) { return rule.Is<DarknessDescendsModifier>(); };
    if (Battle<BattlePVEController>()->IsDailyChallenge() &&
        DailyChallenge::Instance().allDailyModifiers.Any(isDarkness))
        DarknessDescendsModifier::ResetFogEffect();

    const Ref<Clock> eagleClock = Clock::Get(SkillName::EagleEye);
    if (eagleClock && kEaglePurchases.Any([](int id) { return PurchaseSystem::Instance().IsBuyIap(id); }))
        eagleClock->Reset();
}

/// A mission whose mode does not feed the saving pot may feed it through its row.
bool FeedsSavingPot(const Ref<Mission>& mission) {
    // missionData may be empty, in which case the mission does not feed the pot through its row.
    return mission->missionData && mission->missionData->feedsSavingPot;
}

// One of three conditions is enough for the saving pot: a main mission, a boss hunt, or the
// mission's own row. The plot is saved after every win, whatever the mode.
void RecordWin(const Ref<Mission>& mission) {
    if (mission->modeType == ModeType::Main || IsBossHunt() || FeedsSavingPot(mission))
        SavingPotController::Instance().OnMissionResult(mission);
    // Despite its key, this number goes up with every win in the Land mode, not just the first.
    if (mission->modeType == ModeType::Land) CountUp("FirstPlayLandMode");
    PlotSystem::SavePlotData(mission->missionID);
}

Routine RecommendWeapon(bool result) {
    // Waiting for the end of the frame lets OnTaskResult finish showing the result before the
    // recommendation is worked out.
    co_await EndOfFrame();
    RecommandWeaponController::Instance().OnBattleResult(result);
}

}  // namespace

void BattleUIController::ShowIcon(const Ref<EagleTipProp>& eagleTipProp) { Screens().MarkProp(eagleTipProp); }

void BattleUIController::ShowIcon(const Ref<AIInfo>& ai, bool showTarget) { Screens().MarkEnemy(ai->ai, showTarget); }

void BattleUIController::CloseTopMenuAndVictoryPanel() { CampaignScreens().ClearForKnockOut(); }

void BattleUIController::BattlePrepare() { Screens().SwitchStation(GameStation::Battle); }

void BattleUIController::OnRestart(const Level&) {
    Screens().SetPaused(false);
    Screens().ClearMarks();
    // The skill is disposed at every restart, but stopped only if useEagleEye says it was in use.
    // The flag is cleared afterwards, because the test depends on it.
    if (const Ref<EagleEye> eagleEye = EagleEyeSkill()) {
        eagleEye->Dispose();
        if (useEagleEye) eagleEye->Stop();
    }
    useEagleEye = false;
    Screens().WithdrawSkip();
    Screens().CloseAllWindows();
}

// Binds the drags to the player controller anew at each node, replacing whatever callbacks were
// set during the last one.
void BattleUIController::OnNextEvent(const Node&, const Node&) {
    const Ref<BattlePlayerCtrl> player = BattleCtrl<BattlePlayerCtrl>();
    scrollDragEvent = {player, &BattlePlayerCtrl::RotateRole};
    scrollDragUpEvent = {player, &BattlePlayerCtrl::OnScrollDragUp};
}

void BattleUIController::OnPause() {
    // Only a pause with handPause set shows the pause screen; otherwise the battle pauses without
    // any change to the screens here.
    if (!handPause) return;
    Screens().SetPaused(true);
    Screens().ShowPause();
}

void BattleUIController::OnContinue() {
    const Ref<Role> role = Role::Current();
    // The HUD stays closed when there is no role, or while its IsLastAi holds.
    if (role && !role->playerRoleFunc->IsLastAi()) Screens().OpenHud(nullptr);
}

void BattleUIController::OnTaskResult(bool result, const Ref<BattleTaskInfo>& battleTaskInfo,
                                      const Tasks& successedTasks) {
    AudioController::Instance().StopAudio(AudioType::Effect);
    // A win was recorded with its rewards, two frames before it is shown.
    if (!result) RecordResult(false);
    ResetBattleAids();
    // The enemies are not frozen at once but in the completion handed to the screens along with
    // the result.
    Screens().ShowResult(result, battleTaskInfo, successedTasks,
                         Completion<>([] { BattleCtrl<BattleAICtrl>()->FreezeAllAI(); }));
    Screens().ShowMenus(false);
    StartRoutine(RecommendWeapon(result));
}

void BattleUIController::RecordResult(bool won) {
    CountBattle();
    // A loss is counted as a battle too, but it reaches neither the saving pot nor the plot data.
    if (won) RecordWin(Battle<BattlePVEController>()->m_mission);
}

void BattleUIController::OnExit(OutGameStation station) {
    if (const Ref<EagleEye> eagleEye = EagleEyeSkill()) eagleEye->Dispose();
    // Three stations lead to a particular screen instead of the hub. For them the beaten boss is
    // not reported and exitAction is kept unrun.
    const bool toHub =
        station != OutGameStation::Premium && station != OutGameStation::Levelup && station != OutGameStation::GotoShop;
    const Ref<Mission> mission = Battle<BattlePVEController>()->m_mission;
    CampaignScreens().LeaveBattle(station, mission, toHub && HasBeatenBoss());
    // The action is taken out of the member before it runs, so it runs once, and one that it sets
    // itself is not lost.
    if (toHub) std::exchange(exitAction, {})();
    Screens().SetPaused(false);
    Screens().ClearMarks();
    scrollDragEvent = {};
    scrollDragUpEvent = {};
}

// True only for the first completion of a boss hunt. The result may be empty, as when the player
// leaves before there is one, and that counts as not beaten.
bool BattleUIController::HasBeatenBoss() const {
    const Ref<GameResult> result = BattleCtrl<BattleValueCtrl>()->Result;
    return result && result->FirstCompleteMission && IsBossHunt();
}

}  // namespace game
