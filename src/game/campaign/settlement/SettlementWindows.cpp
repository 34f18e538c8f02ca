/*
 * Shows the windows that stand over a player-versus-environment battle: the pause, the settlements
 * after a win and after a loss, and the question whether to leave the game. They read the running
 * battle's mission through Battle() and Played(), so they need a battle in progress; the exit
 * question does not. The pause hides the windows beneath it on opening and, on closing, brings
 * them back or closes them according to one flag. A settlement is filled in steps by separate
 * refresh calls. Its buttons then restart the mission, play an ad whose reward is saved in a
 * transaction, or leave through UIExitBattle.
 */
#include "game/campaign/settlement/SettlementWindows.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ai/actor/Battlefield.h"
#include "game/app/GamePlay.h"
#include "game/app/PlayerSetting.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/GameResult.h"
#include "game/battle/aspects/BattleValueCtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/battle/objectives/Objectives.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/modes/land/LandMode.h"
#include "game/campaign/story/PlotWindowUI.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/sdk/GA.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/DoubleComfirmRewardUI.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/RewardTipWindowUI.h"
#include "game/shop/ui/EnergyUI.h"
#include "game/skills/SkillManager.h"
#include "game/skills/rogue/SkillEvents.h"
#include "game/skills/talents/PlayerTalent.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/minigames/MissionMiniGamePop.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIModel.h"
#include "game/ui/menu/MenuShared.h"
#include "game/ui/menu/TopMenu.h"

namespace game {
namespace {

using Tasks = List<Ref<GameTaskItem>>;

constexpr Color kLit = Color::FromBytes(253, 163, 1);
constexpr Color kUnlit = Color::FromBytes(117, 117, 117);
constexpr int kHeadShotGoal = 10;
/// The beach-landing window stores the station of the mission that a run set out on.
constexpr char kCurLandMissionIsComplete[] = "CurLandMissionIsComplete";

// The qualified name is needed: a plain Battle inside this function would find the function itself
// and not the template in the outer namespace. The result is dereferenced unchecked, so call it
// only while such a battle runs.
BattlePVEController& Battle() { return *game::Battle<BattlePVEController>(); }
// Needs a battle with a mission set. The reference follows m_mission, so code that outlives the
// battle must hold the mission itself, as the ad skip does.
Mission& Played() { return *Battle().m_mission; }
UIAdsController& Ads() { return UIAdsController::Instance(); }
UIController& Windows() { return UIController::Instance(); }

bool IsModeAmong(std::initializer_list<ModeType> modes) { return std::ranges::count(modes, Played().modeType) > 0; }

// The modes that use the DoubleSideReward ad and may show the premium line. The landing counts as
// one of them, though much of its layout is handled apart.
bool IsSideMode() {
    using enum ModeType;
    return IsModeAmong({MultipleHits, Reward, BloodyBattle, SneakIn, PrecisionKill, Land});
}

// An unset isPreGovern counts as false, so the level's own title is used unless the battle says it
// is the unrest.
std::string MissionTitle() {
    // Before the governorship is taken the battle is the unrest, whatever the level is called.
    const bool isPreGovern = Played().modeType == ModeType::PlayerGovern && Battle().isPreGovern.value_or(false);
    return ToUpper(isPreGovern ? Tr("mp43") : Tr(Played().LevelData()->title));
}

Routine ChimeStars(int count) {
    // The count starts at 1, so the first lit star is silent: three stars give two chimes 0.2
    // seconds apart, and one star or none gives no chime.
    for (int star = 1; star < count; ++star) {
        AudioController::Instance().PlayOneShot(AudioName::Challenge_completed);
        co_await Seconds(0.2f);
    }
}

/// Pays the mission's stamina and restarts it. When the player is short, offers more and then runs `retry`.
bool PayAndRestart(const Completion<>& retry) {
    // Returns true only once the stamina has been taken and the restart asked for. When the player
    // is short, say 4 held against a cost of 6, nothing is taken. Callers pass their own click
    // handler as the retry, so a later attempt comes back here and is checked again from the
    // start.
    EnergyValue& stamina = *Player::player->energyValue;
    if (stamina.energyValue < Played().energyCost) {
        Windows().PopupWin(EnergyUIArgs{.retry = retry});
        return false;
    }
    // The payment comes before the restart, and a refused change of stamina leaves the battle as
    // it stands.
    if (!stamina.ChangeEnergy(static_cast<float>(-Played().energyCost))) return false;
    Battle().UIClickRestartGame();
    return true;
}

// The rate is read from the side placement and used for the main-mission reward as well, so the
// amount offered in the pop-up and the amount paid by GetDoubleReward come from the same number.
int AdRate() { return static_cast<int>(Ads().GetRewardResult(RewardAdsType::DoubleSideReward)); }

/// Hides the HUD, and offers to go on, restart or leave.
class GamePauseUI : public UIViewBase {
public:
    // Lets the function set isContinue, which is private, before it closes the window from
    // outside.
    friend bool game::WithdrawPauseWindow();

    /// The colours of a star that has been earned so far and of one that has not.
    Color Yellow = kLit;
    Color Gray = kUnlit;

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(Yellow, Gray, RestartButton, ResumeButton, QuitButton, MissionNameText, MissionDescribeText,
               StarsLineContent);
    }
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    // Back means resume here, so the covered windows return just as they do after the resume
    // button.
    void OnPhysicalBack() override { OnClickResumeButton(); }
    void OnCloseStart() override;

    void OnClickResumeButton();
    void OnClickRestartButton();
    void OnClickQuitButton();
    void RefreshLevelInfo();
    void RefreshStarTaskInfo();
    void RefreshStarTaskItem(const Ref<Entity>& row, bool completed, const std::string& describe) const;

    // The windows that the pause covers: each is hidden while it shows, and afterwards shown again or closed.
    void HideUIHud();
    void HideMissionMiniGamde();
    void HidePlotWindowUI();
    void CloseOnSetPop();
    void ShowHudUIPanel();
    void ShowMissionMiniGamePop();
    void ShowPlotWindowUI();

private:
    /// The view of a window that is open under the pause, found afresh at every opening.
    static Ref<UIViewBase> OpenView(const Ref<UIModel>& model, bool isOpen);
    static bool Hide(const Ref<UIModel>& model, bool isOpen);
    /// Only a window that the pause hid and nobody has closed since.
    static Ref<UIViewBase> StillHidden(const Ref<UIModel>& model, bool isOpen);

    Weak<UIBtnBase> RestartButton, ResumeButton, QuitButton;
    Weak<Label> MissionNameText, MissionDescribeText;
    Weak<Entity> StarsLineContent;
    // Tells the closing code why the window closes. True brings the hidden windows back; false,
    // the state after each Refresh, closes them because the battle is being restarted or left.
    bool isContinue = false;
    // Looked up in Refresh and used again on closing, so both ends of a pause deal with the same
    // models.
    Ref<UIModel> huduiPanel, missionMiniGamePop, plotWindowUI;
};

void GamePauseUI::OnChildStart() {
    ResumeButton->AddListener({this, &GamePauseUI::OnClickResumeButton});
    RestartButton->AddListener({this, &GamePauseUI::OnClickRestartButton});
    QuitButton->AddListener({this, &GamePauseUI::OnClickQuitButton});
}

void GamePauseUI::Refresh(const Args&) {
    // Must be cleared at each opening: a true left from an earlier resume would make a restart or
    // quit bring the old windows back.
    isContinue = false;
    // The three lookups come before the hiding, which works on these fields and would otherwise
    // act on the models of the last opening.
    huduiPanel = Windows().Get(WinName::HudUI);
    missionMiniGamePop = Windows().Get(WinName::MissionMiniGamePop);
    plotWindowUI = Windows().Get(WinName::PlotWindowUI);
    HideUIHud();
    HideMissionMiniGamde();
    HidePlotWindowUI();
    RefreshLevelInfo();
    RefreshStarTaskInfo();
    TopMenu::Instance().Open(true, TopMenuRetureState::Setting, TopMenuInfoButtonState::None);
    AudioController::Instance().Pause(true);
}

void GamePauseUI::RefreshLevelInfo() {
    const Ref<LevelInfo> level = Played().LevelData();
    std::string title = Tr(level->title);
    std::string description = Tr(level->description);
    // During the unrest both texts are replaced, so that the title and the description speak of
    // the same battle.
    if (Played().modeType == ModeType::PlayerGovern && Battle().isPreGovern.value_or(false)) {
        title = Tr("mp43");
        description = Tr("mp48");
    }
    MissionNameText->SetText(ToUpper(title));
    MissionDescribeText->SetText(description);
}

void GamePauseUI::RefreshStarTaskInfo() {
    Entity& rows = *StarsLineContent;
    rows.SetActive(Played().mode->HaveStarTask() && Played().modeType != ModeType::Land);
    if (!Played().mode->HaveStarTask()) return;
    // The first star is a LevelComplete task made for this listing alone; the objectives of the
    // battle follow it. With two branch tasks the list holds three stars, and with the objectives
    // gone it holds one.
    Tasks stars{New<GameTask::LevelComplete>()};
    // A pause asked for as the battle is being left finds its objectives gone.
    if (const Ref<BattleTaskCtrl> objectives = Battle().TaskCtrl) stars.AddAll(objectives->BranchTasks);
    const List<Ref<Entity>> children = rows.Children();
    // Bounded by both lists, since the layout may have more children than there are stars, or
    // fewer.
    for (int index = 0; index < children.Count() && index < stars.Count(); ++index) {
        const Ref<Entity>& row = children[index];
        if (row->Name() == "Line" || row->Name() == "Line2") continue;
        // A star that has been earned stays earned, whatever its objective says now.
        GameTaskItem& task = *stars[index];
        RefreshStarTaskItem(row, task.HasSuccess || task.IsSuccess(), task.GetDescription());
    }
    // Rows without a star are hidden: with two stars the first two children show and the third
    // does not.
    constexpr int kRows = 3;
    for (int index = 0; index < kRows && index < children.Count(); ++index)
        children[index]->SetActive(index < stars.Count());
    // Only the task made above is disposed of. The others belong to the battle's objectives, which
    // go on using them after the pause.
    stars.First()->Dispose();
}

// Only the star icon tells whether the task is done; the text stays white either way, unlike in
// the victory window.
void GamePauseUI::RefreshStarTaskItem(const Ref<Entity>& row, bool completed, const std::string& describe) const {
    row->Find("Star")->Get<Image>()->color = completed ? Yellow : Gray;
    const Ref<Label> text = row->Find("Text")->Get<Label>();
    text->color = Color{1, 1, 1, 1};
    text->SetText(describe);
}

void GamePauseUI::OnClickResumeButton() {
    // Set first, for going on may close this window at once.
    isContinue = true;
    Battle().Continue();
}

void GamePauseUI::OnClickRestartButton() {
    // When the stamina is short this returns with the pause still open, and the stamina window is
    // given this same handler to run again. The retry event goes out only after a restart that was
    // paid for.
    if (!PayAndRestart({this, &GamePauseUI::OnClickRestartButton})) return;
    Events::Event_OnRetryGame.Dispatch();
    Menu::RechargeEagleIfBought();
}

void GamePauseUI::OnClickQuitButton() {
    // isContinue is still false on this path, so the windows under the pause are closed and not
    // shown again. The skills hear of the exit before the battle is told to end.
    SkillEvents::TriggerBattleExited();
    Battle().UIExitBattle(OutGameStation::Break, true);
    Menu::RechargeEagleIfBought();
}

// Undoes what Refresh did: the top menu is closed, the audio runs again, and the covered windows
// are dealt with according to isContinue.
void GamePauseUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // The listeners take the sound-effect setting again.
    if (PlayerSetting::openEffect()) PlayerSetting::SetOpenEffect(true);
    TopMenu::Instance().Close(true);
    AudioController::Instance().Pause(false);
    CloseOnSetPop();
}

Ref<UIViewBase> GamePauseUI::OpenView(const Ref<UIModel>& model, bool isOpen) {
    // The open flag is tested first, so a model that is still held for a closed window is not
    // asked for its view. A missing model gives null too.
    return isOpen && model ? model->viewBase() : nullptr;
}

// Returns true only when this call did the hiding. A window that is closed or already inactive is
// left alone and gives false, which lets the caller tie further steps to a real change.
bool GamePauseUI::Hide(const Ref<UIModel>& model, bool isOpen) {
    const Ref<UIViewBase> view = OpenView(model, isOpen);
    if (!view || !view->entity->IsActive()) return false;
    view->entity->SetActive(false);
    return true;
}

void GamePauseUI::HideUIHud() { Hide(huduiPanel, UIHud::isOpen); }

void GamePauseUI::HideMissionMiniGamde() { Hide(missionMiniGamePop, MissionMiniGamePop::isOpen); }

void GamePauseUI::HidePlotWindowUI() {
    const Ref<PlotWindowUI> plot = OpenView(plotWindowUI, PlotWindowUI::isOpen).As<PlotWindowUI>();
    // The skip timer is paused only if the story was hidden just now, so that it does not run out
    // behind the pause. A story without a timer is merely hidden.
    if (plot && Hide(plotWindowUI, true) && plot->skipTimer) plot->skipTimer->Pause();
}

// Looks the view up again instead of keeping it from the opening, because the window may have been
// closed during the pause; then the result is null and the callers do nothing.
Ref<UIViewBase> GamePauseUI::StillHidden(const Ref<UIModel>& model, bool isOpen) {
    const Ref<UIViewBase> view = OpenView(model, isOpen);
    return view && !view->entity->IsActiveSelf() ? view : nullptr;
}

void GamePauseUI::CloseOnSetPop() {
    ShowHudUIPanel();
    ShowMissionMiniGamePop();
    ShowPlotWindowUI();
}

void GamePauseUI::ShowHudUIPanel() {
    const Ref<UIViewBase> hud = StillHidden(huduiPanel, UIHud::isOpen);
    if (!hud) return;
    // On a restart or an exit the hidden HUD is closed through the controller, so that it does not
    // linger as an open window that nobody can see.
    if (!isContinue) return void(Windows().CloseWin(WinName::HudUI));
    hud->entity->SetActive(true);
}

void GamePauseUI::ShowMissionMiniGamePop() {
    const Ref<MissionMiniGamePop> puzzle =
        StillHidden(missionMiniGamePop, MissionMiniGamePop::isOpen).As<MissionMiniGamePop>();
    if (!puzzle) return;
    if (!isContinue) return void(Windows().CloseWin(WinName::MissionMiniGamePop));
    puzzle->entity->SetActive(true);
    // Showing the entity is not enough for the puzzle; it is also told that the pause has ended.
    puzzle->OnResumeFromPause();
}

void GamePauseUI::ShowPlotWindowUI() {
    const Ref<PlotWindowUI> plot = StillHidden(plotWindowUI, PlotWindowUI::isOpen).As<PlotWindowUI>();
    if (!plot) return;
    if (!isContinue) {
        // A mini-game queued to follow the story must not open once the story has gone.
        CompleteMissionTipController::Instance().RemoveTipWinName(WinName::MissionMiniGamePop);
        return void(Windows().CloseWin(WinName::PlotWindowUI));
    }
    plot->entity->SetActive(true);
    // The counterpart of the pause in HidePlotWindowUI: the countdown goes on only when the story
    // itself is back on screen.
    if (plot->skipTimer) plot->skipTimer->Resume();
}

/// The question that the back key asks on the menus: leave the game, or stay.
class ExitGamePopWindow : public UIViewBase {
    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(ExitButton, CancelButton);
    }
    void OnChildStart() override {
        ExitButton->AddListener({this, &ExitGamePopWindow::Exit});
        CancelButton->AddListener({this, &ExitGamePopWindow::OnClickCloseButton});
    }
    // The back key that raised the question also answers it with no, so pressing it twice does not
    // leave the game.
    void OnPhysicalBack() override { OnClickCloseButton(); }

    void Exit() { GamePlay::Instance()->ExitGame(); }
    void OnClickCloseButton() { CloseSelf(); }

    Weak<UIBtnBase> ExitButton, CancelButton;
};

}  // namespace

REGISTER_CLASS(GamePauseUI);

// Closes the pause from outside and reports whether there was one to close. A pause window that
// exists but is not visible gives false and is left untouched.
bool WithdrawPauseWindow() {
    const Ref<GamePauseUI> pause = Windows().ViewOf<GamePauseUI>(WinName::GamePauseUI);
    if (!pause || !Windows().Get(WinName::GamePauseUI)->isVisiable()) return false;
    // What it hid comes back, as after Continue.
    pause->isContinue = true;
    Windows().CloseWinImmediately(WinName::GamePauseUI);
    return true;
}
REGISTER_CLASS(ExitGamePopWindow);
REGISTER_CLASS(VictorySettlementUI);
REGISTER_CLASS(FailedSettlementUI);

// VictorySettlementUI

void VictorySettlementUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(Yellow, Gray, NextButton, PremiumButton, DoubleMainButton, DoubleSideButton, vipChallengBtn, closeBtn);
    FIELDS(HeatShotText, BaseValueText, beachlandRewardText, VipText, cardText, TotalText, totalcardText);
    FIELDS(MissionNameText, numText, progressArgs, DoubleEffect, cardDoubleEffect, HeadEffect);
    FIELDS(beachlandReward, cardRewardObj, totalcardObj, vipChalleng, StarContent, VipGroup, progressImage,
           progressMask);
}

void VictorySettlementUI::OnChildStart() {
    UIViewBase::OnChildStart();
    originalPosition = progressImage->AnchoredPosition();
    // The distance the bar travels from its resting place to the mask's width. With a resting x of
    // -200 and a mask 200 wide it is 400, so half progress puts the bar at 0 and full progress at
    // 200.
    maxProgressWidth = progressMask->Width() - originalPosition.x;
    NextButton->AddListener({this, &VictorySettlementUI::OnClickNextButton});
    PremiumButton->AddListener({this, &VictorySettlementUI::OnClickPremiumButton});
    DoubleMainButton->AddListener({this, &VictorySettlementUI::OnClickDoubleMainButton});
    DoubleSideButton->AddListener({this, &VictorySettlementUI::OnClickDoubleSideButton});
    closeBtn->AddListener({this, &VictorySettlementUI::OnCloseBtn});
    Menu::PopsUp(vipChallengBtn, HeadShotRewardUIArgs{});
}

void VictorySettlementUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Allows the double-reward question again for this settlement; it is raised once at most, and
    // not after the reward has been taken.
    isShowEndDoubleRewardPop = false;
    // Removing the listener before adding it keeps a single registration even when the window is
    // refreshed twice without closing.
    Events::Event_VIPChangeOver.Unregister({this, &VictorySettlementUI::CheckVIP});
    Events::Event_VIPChangeOver.Register({this, &VictorySettlementUI::CheckVIP});
    TopMenu::Instance().Open(true, TopMenuRetureState::None, TopMenuInfoButtonState::None);
    if (Windows().uiGameStation != GameStation::Battle) Windows().SwichUIGameStation(GameStation::Battle);
    // Without a result the reward lines are left as they are, since ShowGold dereferences it.
    if (Played().gameResult) ShowGold();
    MissionNameText->SetText(MissionTitle());
    AudioController::Instance().PlayOneShot(AudioName::Battle_Win);
    SetVipChallengeBtn();
    SetFillInfo();
    UIController::commpont()->SetParentObjShowOrHide(false);
}

// The packs are a first-win reward. The station is the one stored when the run set out, because by
// now the win itself may have changed the mission's own. GetDoubleReward asks here too, so a
// repeat win doubles no packs.
int VictorySettlementUI::LandingCardPacks() const {
    const bool wonBefore =
        LocalFileMgr::GetInt(kCurLandMissionIsComplete, 0) == static_cast<int>(MissionStation::Complete);
    return wonBefore ? 0 : Played().gameResult->SkillCardPacks;
}

void VictorySettlementUI::ShowGold() {
    const GameResult& result = *Played().gameResult;
    if (Played().modeType == ModeType::Land) {
        ShowLandingGold(result);
    } else {
        // The landing's extra lines are hidden, as the other modes have no packs and no separate
        // kill gold to show.
        for (const auto& line : {beachlandReward, cardRewardObj, totalcardObj}) SetShown(line, false);
        // The two arguments are the number to start from and the number to end on, so each line
        // counts up from zero.
        BaseValueText->SetValue(0, result.MissionReward);
        HeatShotText->SetValue(0, result.HeadShotReward);
        VipText->SetValue(0, result.VIPReward);
        TotalText->SetValue(0, result.TotalReward());
    }
    const PlayerTalent& talents = *Player::player->talent;
    const Ref<Role> role = Battlefield::PlayerRole();
    // The effect marks head-shot gold only when there is some, one of the two falcon talents is
    // held, and the player's role still exists with EagleHeadShot set.
    if ((talents.CheckTalent(TalentName::FalconHunting) || talents.CheckTalent(TalentName::FalconHunting2)) &&
        result.HeadShotReward != 0 && role && role->EagleHeadShot)
        SetEffect(HeadEffect);
    PremiumButton->entity->SetActive(!result.IsVIP);
    VipGroup->Get<CanvasGroup>()->alpha = result.IsVIP ? 1 : 0.5f;
    // Has to come after the VIP lines above, which it overrides: outside the side modes both the
    // button and the group stay out of sight whether or not the player is a VIP.
    if (!IsSideMode()) {
        PremiumButton->entity->SetActive(false);
        VipGroup->Get<CanvasGroup>()->alpha = 0;
    }
}

void VictorySettlementUI::ShowLandingGold(const GameResult& result) {
    const int packs = LandingCardPacks();
    // A daily challenge shows its own fixed reward in place of the mission's gold.
    const int64_t gold = result.IsLandDailyChallenge() ? GameResult::DailyLandReward() : result.MissionReward;
    const int killGold = BattleCtrl<BattleValueCtrl>()->killAddGold;
    cardText->SetValue(0, packs);
    BaseValueText->SetValue(0, gold);
    beachlandRewardText->SetValue(0, killGold);
    HeatShotText->SetValue(0, result.HeadShotReward);
    VipText->SetValue(0, result.VIPReward);
    TotalText->SetValue(0, result.TotalReward());
    totalcardText->SetValue(0, packs);
    SetShown(cardRewardObj, packs > 0);
    SetShown(totalcardObj, packs > 0);
    SetShown(beachlandReward, killGold > 0);
    // This adds to a saved count and does not replace it, so the method does more than draw: with
    // 2 stored and 3 packs won, 5 are stored afterwards. It should run once for each win.
    LocalFileMgr::SetInt(Menu::kShowCardCount, LocalFileMgr::GetInt(Menu::kShowCardCount) + packs);
}

void VictorySettlementUI::Refresh(const Tasks& successedTasks) {
    // All effects and offers are hidden first, so that nothing from an earlier settlement remains
    // and the code below only has to show what applies.
    for (const auto& effect : {DoubleEffect, cardDoubleEffect}) SetShown(effect, false);
    for (const auto& button : {DoubleMainButton, DoubleSideButton, PremiumButton}) SetShown(button, false);
    // The placement's AddPlayTime is called when the button is put up, not when it is pressed, so
    // call this once for each offer made.
    const auto offer = [](RewardAdsType placement) {
        if (!Ads().CanPlay(placement)) return false;
        Ads().GetAdsItem(placement)->AddPlayTime();
        return true;
    };
    if (IsSideMode()) {
        const bool hasSideAd = offer(RewardAdsType::DoubleSideReward);
        SetShown(DoubleSideButton, hasSideAd);
        // Premium fills the place of a missing side ad: a player who is not a VIP is offered one
        // or the other here.
        if (!hasSideAd && !Player::player->IsVip()) SetShown(PremiumButton, true);
        if (Played().modeType == ModeType::Land && !LandMode::isDailyChallenge) LandMode::isPlayPassTween = true;
    }
    // Main is not among the side modes, so one settlement offers at most one of the two ad
    // buttons. The mode is tested first, so other modes do not count an offer.
    if (Played().modeType == ModeType::Main && offer(RewardAdsType::DoubleMainReward)) SetShown(DoubleMainButton, true);
    RefreshStarContent(successedTasks);
}

void VictorySettlementUI::RefreshStarContent(const Tasks& successedTasks) {
    if (!Played().mode->HaveStarTask()) return StarContent->SetActive(false);
    StarContent->SetActive(Played().modeType != ModeType::Land);
    const Ref<LevelInfo> level = Played().LevelData();
    // A level without nodes has no stars to list, and the rows are left unfilled.
    if (!level || level->nodeInfos.IsEmpty()) return;
    Tasks stars{New<GameTask::LevelComplete>()};
    // A pause asked for as the battle is being left finds its objectives gone.
    if (const Ref<BattleTaskCtrl> objectives = Battle().TaskCtrl) stars.AddAll(objectives->BranchTasks);
    int lit = 0;
    for (int index = 0; index < StarContent->Children().Count(); ++index) {
        const Ref<Entity> row = StarContent->Children()[index];
        row->SetActive(stars.HasIndex(index));
        if (!stars.HasIndex(index)) continue;
        const bool isLit =
            successedTasks.Any([&](const auto& task) { return task->taskName == stars[index]->taskName; });
        RefreshStarInfo(row, isLit, stars[index]->GetDescription());
        lit += isLit;
    }
    // Disposes of the one task created here and leaves the battle's own objectives alone. It waits
    // until the rows have taken their descriptions.
    stars.First()->Dispose();
    StartRoutine(ChimeStars(lit));
}

// A missed star dims its text as well as its icon, since here the outcome is final.
void VictorySettlementUI::RefreshStarInfo(const Ref<Entity>& row, bool completed, const std::string& description) {
    row->Find("Star")->Get<Image>()->color = completed ? Yellow : Gray;
    const Ref<Label> text = row->Find("Text")->Get<Label>();
    text->color = completed ? Color::kWhite : Gray;
    text->SetText(description);
}

void VictorySettlementUI::SetVipChallengeBtn() {
    Player& player = *Player::player;
    CompleteMissionTipController& queue = CompleteMissionTipController::Instance();
    // The introduction is queued at the first landing win after the challenge has opened. The flag
    // written at the end is part of the test, so it is not queued a second time.
    if (Played().missionID == Menu::kLandingMission && player.data->isOpenVipChallenge &&
        !player.data->isSelfOpenVipChange) {
        queue.AddTipWinName(HeadShotRewardUIArgs{});
        SetShown(vipChalleng, true);
        numText->SetText(Format("{0}/{1}", 0, kHeadShotGoal));
        player.Write(&PlayerData::isSelfOpenVipChange, true);
    }
    // The block shows while the challenge is open and the player is not yet a VIP; becoming one
    // hides it at the next refresh.
    const bool isOnTrial = player.data->isOpenVipChallenge && !player.IsVip();
    SetShown(vipChalleng, isOnTrial);
    numText->SetText(Format("{0}/{1}", std::min(player.headKillCountForVip, kHeadShotGoal), kHeadShotGoal));
    // Below the goal there is nothing to hand out. From 10 heads on the reward window is queued,
    // and its completion hides the block without waiting for another refresh.
    if (!isOnTrial || player.headKillCountForVip < kHeadShotGoal) return;
    queue.AddTipWinName(HeadShotRewardUIArgs{Completion<>(this, [this] { SetShown(vipChalleng, false); }), true});
}

void VictorySettlementUI::SetFillInfo() {
    const int heads = std::min(Player::player->headKillCountForVip, kHeadShotGoal);
    progressArgs->SetText(Format("{0}/{1}", heads, kHeadShotGoal));
    // The cast keeps the division from being one of integers, which would leave the bar empty
    // until the goal: 4 / 10 would give 0 and not 0.4.
    SetProgress(std::min(static_cast<float>(heads) / kHeadShotGoal, 1.0f));
}

void VictorySettlementUI::SetProgress(float fraction) {
    progressImage->SetAnchoredX(originalPosition.x + maxProgressWidth * fraction);
}

// Accepts an effect that is absent. The entity is activated before its particle systems are
// played, as those of an inactive one would not show.
void VictorySettlementUI::SetEffect(const Weak<Entity>& effect) {
    if (!effect) return;
    effect->SetActive(true);
    for (const auto& particles : effect->GetAllInChildren<ParticleSystem>()) particles->Play();
}

void VictorySettlementUI::OnOpenComplete() {
    UIViewBase::OnOpenComplete();
    // The windows queued during the refresh wait until now, so they do not open over a settlement
    // that is still arriving.
    CompleteMissionTipController::Instance().ShowTip();
}

void VictorySettlementUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // Pairs with the registration in Refresh, so that a VIP change after the closing does not
    // reach this window.
    Events::Event_VIPChangeOver.Unregister({this, &VictorySettlementUI::CheckVIP});
    TopMenu::Instance().Close(true);
}

void VictorySettlementUI::CheckVIP() {
    // The button is held weakly and may be gone by the time the event arrives.
    if (PremiumButton) PremiumButton->entity->SetActive(!Player::player->IsVip());
}

void VictorySettlementUI::OnClickPremiumButton() { Windows().PopupWin(WinName::PremiumPopUI); }

void VictorySettlementUI::OnClickDoubleMainButton() {
    // Asked again at the click, because the ad that was ready when the button appeared may no
    // longer be.
    if (!Ads().CanPlay(RewardAdsType::DoubleMainReward)) return;
    Ads().ShowAdsNotSave(RewardAdsType::DoubleMainReward, "doublereward",
                         {this, &VictorySettlementUI::GetDoubleReward});
}

void VictorySettlementUI::OnClickDoubleSideButton() {
    Ads().ShowAdsNotSave(RewardAdsType::DoubleSideReward, "doublereward",
                         {this, &VictorySettlementUI::GetDoubleReward});
}

// Reached from either ad button and from the pop-up raised by the next button. Both buttons go
// first, so the reward cannot be asked for again through them.
void VictorySettlementUI::GetDoubleReward() {
    DoubleMainButton->entity->SetActive(false);
    DoubleSideButton->entity->SetActive(false);
    const int rate = AdRate();
    const GameResult& result = *Played().gameResult;
    const bool isLanding = Played().modeType == ModeType::Land;
    const int packs = isLanding ? LandingCardPacks() : 0;
    // The extra gold and the extra packs are one reward: both are saved, or neither.
    DataMgr::Instance().Transaction([&] {
        // Starts at 1 because the first share has been paid with the win: a rate of 3 pays two
        // more.
        for (int share = 1; share < rate; ++share) result.EarnGoldReward();
        // Adds only the difference: at a rate of 2 with 3 packs, 6 - 3 = 3 more.
        if (packs != 0) SkillManager::AddCardPack(rate * packs - packs);
    });
    SetEffect(DoubleEffect);
    if (packs != 0) {
        totalcardText->SetValue(packs, static_cast<int64_t>(rate) * packs);
        LocalFileMgr::SetInt(Menu::kShowCardCount, LocalFileMgr::GetInt(Menu::kShowCardCount) + packs);
        SetEffect(cardDoubleEffect);
    }
    // A landing may have paid no gold at all; its total then stays as it is instead of counting
    // from zero to zero.
    if (!isLanding || result.TotalReward() != 0) {
        TotalText->SetValue(result.TotalReward(), result.TotalReward() * rate);
        if (isLanding) SetEffect(DoubleEffect);
    }
    // Stops the next button from offering a reward that has now been taken.
    isShowEndDoubleRewardPop = true;
}

bool VictorySettlementUI::IsCanShowPop() const {
    constexpr float kRepeatChance = 0.4f;
    // The first offer is certain, as the flag is still unset; later ones come up about four times
    // in ten. The chance is drawn anew at each call, so one answer does not hold for the next.
    return !Player::player->data->isUnlockEndDoubleReward || Random::Value() < kRepeatChance;
}

bool VictorySettlementUI::IsPassLevel(int level) { return Menu::HasWon(level); }

bool VictorySettlementUI::IsShowByModeType() const {
    return IsSideMode() || IsModeAmong({ModeType::Main, ModeType::GVE});
}

bool VictorySettlementUI::isCanPlayerDoubleAd() const {
    return Ads().CanPlay(RewardAdsType::DoubleSideReward) || Ads().CanPlay(RewardAdsType::DoubleMainReward);
}

// May take two clicks: the first can raise the double-reward question and return, and the next
// one, finding the flag set, leaves the battle.
void VictorySettlementUI::OnClickNextButton() {
    const Mission& mission = Played();
    if (RunningBattle().WonMission()) {
        if (mission.missionID == 200101) GA::TryGuideGA("tutorial_step_4_10");
        if (mission.missionID == 100103) GA::TryGuideGA("tutorial_step_3_2");
    }
    // The question needs the chance, the sign-in mission won, a mode that takes part and at least
    // one ad ready.
    const bool isDue =
        IsCanShowPop() && IsPassLevel(Menu::kSignInMission) && IsShowByModeType() && isCanPlayerDoubleAd();
    if (isDue && !isShowEndDoubleRewardPop) {
        // A mission keeps the result of its last win; the battle's own result stands in when it has none.
        const Ref<GameResult> paid = mission.gameResult ? mission.gameResult : BattleCtrl<BattleValueCtrl>()->Result;
        const int rate = AdRate();
        // What the ad would add on top of the gold already paid: a total of 500 at a rate of 3
        // offers 1000.
        const auto extra = static_cast<float>(paid->TotalReward() * (rate - 1));
        Windows().PopupWin(
            DoubleComfirmRewardUIArgs{Completion<>(this, &VictorySettlementUI::GetDoubleReward), extra, rate});
        // Set as soon as the question is raised and not when it is answered, so a player who
        // declines can leave with the next click.
        isShowEndDoubleRewardPop = true;
        Player::player->Write(&PlayerData::isUnlockEndDoubleReward, true);
        return;
    }
    // Records the chapter's governorship before the battle is left, while the mission can still be
    // read from it.
    if (mission.modeType == ModeType::BossGovern) Player::player->SetPassGovenMode(mission.chapterID);
    BattleCtrl<BattleValueCtrl>()->killWayList.Clear();
    Battle().UIExitBattle(OutGameStation::Break, false);
}

// FailedSettlementUI

void FailedSettlementUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(UpgradeButton, QuitButton, RetryButton, SkipButton, Tip, ReasonText, TipText, SkipPrice);
}

void FailedSettlementUI::OnChildStart() {
    UpgradeButton->AddListener({this, &FailedSettlementUI::OnClickUpgradeButton});
    QuitButton->AddListener({this, &FailedSettlementUI::OnClickQuitButton});
    RetryButton->AddListener({this, &FailedSettlementUI::OnClickRetryButton});
    SkipButton->AddListener({this, &FailedSettlementUI::OnClickSkipButton});
}

// Sets neither the reason nor the tip. The overload that takes the failed task, or RefreshToQTE,
// has to follow and fill them in.
void FailedSettlementUI::Refresh(const Args&) {
    AudioController::Instance().PlayOneShot(AudioName::Battle_Fail);
    UIController::commpont()->SetParentObjShowOrHide(false);
}

// Needs a failed task, which is read unchecked. Trimming makes a tip of nothing but blanks count
// as no tip, so no empty panel is shown.
void FailedSettlementUI::Refresh(const Ref<BattleTaskInfo>& battleTaskInfo) {
    const GameTaskItem& failed = *battleTaskInfo->faildTaskItem;
    ReasonText->SetText(ToUpper(failed.GetDescription()));
    ShowTip(CheckMissionDontShowFailTips() ? "" : Trim(failed.taskTips));
    RefreshUpgradeButton();
    RefreshSkipButton();
    TopMenu::Instance().Open(true, TopMenuRetureState::None, TopMenuInfoButtonState::None);
    SetBeachLandFaliBool();
}

// The counterpart for a failed QTE, where no task supplies the words: the reason and the tip come
// from fixed text keys.
void FailedSettlementUI::RefreshToQTE() {
    ReasonText->SetText(Tr("File25"));
    ShowTip("QTE_Fail");
    RefreshUpgradeButton();
    RefreshSkipButton();
    TopMenu::Instance().Open(true, TopMenuRetureState::None, TopMenuInfoButtonState::None);
}

void FailedSettlementUI::ShowTip(std::string_view tipKey) {
    // An empty key hides the panel and leaves the old text in it, which is not seen until another
    // key replaces it.
    Tip->SetActive(!tipKey.empty());
    if (!tipKey.empty()) TipText->SetText(Tr(tipKey));
}

// True for the modes that show no tip, so the list names those that do.
bool FailedSettlementUI::CheckMissionDontShowFailTips() const {
    using enum ModeType;
    return !IsModeAmong({Main, BlackList, DailyMission, BossGovern, Christmas});
}

void FailedSettlementUI::SetBeachLandFaliBool() { isBeachLandFali = Played().modeType == ModeType::Land; }

void FailedSettlementUI::RefreshUpgradeButton() {
    const Mission& mission = Played();
    // This mode offers neither button. The early return also avoids looking at the weapon.
    if (mission.modeType == ModeType::Christmas) {
        SkipButton->entity->SetActive(false);
        UpgradeButton->entity->SetActive(false);
        return;
    }
    // The upgrades are offered while the weapon falls short of the mode and can still rise.
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().currentWeapon;
    // Both conditions count: a weapon good enough for the mode needs no upgrade, and one at its
    // highest level cannot have any.
    UpgradeButton->entity->SetActive(!mission.mode->CanEnterGame(weapon) && !weapon->WeaponIsMaxLevel());
    // A side mission not won, or a main one, might be skipped; but the skip stays only where the end of the opening
    // keeps it, so it is decided by that rule from the first frame, and the row of buttons is laid out once with none
    // moving under a finger.
    SkipButton->entity->SetActive(OffersSkip());
}

// Writes the label only; whether the button is seen is decided by OffersSkip.
void FailedSettlementUI::RefreshSkipButton() { SkipPrice->SetText(std::to_string(Played().SkipGold())); }

bool FailedSettlementUI::OffersSkip() {
    Mission& mission = Played();
    // The cheap tests come first, and the chapter is searched only for a main mission with an ad
    // ready.
    if (!Ads().CanPlay(RewardAdsType::EndSkipLevel) || mission.modeType != ModeType::Main) return false;
    const Ref<LevelInfo> level = mission.LevelData();
    const Ref<Mission> found = level ? ChapterController::Instance().FindMission(level->ID) : nullptr;
    // The station is read from the chapter's record of the mission, found by the level's ID. A
    // missing level or record means no skip, and so does a mission that is not running, such as
    // one already won.
    return found && found->station == MissionStation::Running;
}

void FailedSettlementUI::OnOpenComplete() {
    UIViewBase::OnOpenComplete();
    CompleteMissionTipController::Instance().ShowTip();
    // Asked again by the same rule, since the ad may have come or gone during the opening. In
    // Christmas the button stays hidden here too, because the rule admits the main mode alone.
    SkipButton->entity->SetActive(OffersSkip());
}

void FailedSettlementUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    TopMenu::Instance().Close(true);
}

void FailedSettlementUI::OnClickRetryButton() {
    // The event goes out only when the restart was paid for. When stamina is short, the stamina
    // window receives this handler and may run it again.
    if (PayAndRestart({this, &FailedSettlementUI::OnClickRetryButton})) Events::Event_OnRetryBtn.Dispatch();
}

void FailedSettlementUI::OnClickQuitButton() { Battle().UIExitBattle(OutGameStation::Break, true); }

// Differs from quitting only in the station passed on, which names Levelup as the destination
// after the battle.
void FailedSettlementUI::OnClickUpgradeButton() { Battle().UIExitBattle(OutGameStation::Levelup, true); }

void FailedSettlementUI::OnClickSkipButton() {
    // The mission is noted before the ad starts, because the callback comes later and must
    // complete the mission that was lost, whatever the battle holds by then. The reference is weak
    // and does not keep the mission alive.
    adsSkipMission = Battle().m_mission;
    if (!Ads().CanPlay(RewardAdsType::EndSkipLevel)) return BlackFlyTipSpawner::Say("New003");
    Ads().ShowAds(RewardAdsType::EndSkipLevel, "failskiplevel", {this, &FailedSettlementUI::PlaySkipAdsCallBack});
}

void FailedSettlementUI::PlaySkipAdsCallBack() {
    const Ref<Mission> skipped = adsSkipMission.Lock();
    // If the mission has gone while the ad played, nothing is paid, saved or shown.
    if (!skipped) return;
    // The skip is one event. Its gold and the mission's completion are saved with the day's counts in one commit,
    // before the reward window shows the gold: a game ended while it shows keeps what it showed, and the next start
    // finds the mission won, with nothing left to pay again. The window's closing only leaves the battle.
    DataMgr::Instance().Transaction([&] {
        skipped->AdsSkipMission();
        Player::player->SetThisDayFinishNum(&PlayerData::PVECompleteInfo);
        Player::player->SetPassChapterTask(false);
    });
    RewardTipWindowUI::Show({RewardLines::Amount(RewardType::Coin, skipped->gold)}, false,
                            {this, &FailedSettlementUI::CompleteAdsSkip});
}

void FailedSettlementUI::CompleteAdsSkip() {
    // Dropped before leaving, so that no finished skip stays noted in the window.
    adsSkipMission = nullptr;
    Battle().UIExitBattle(OutGameStation::Break, true);
}

}  // namespace game
