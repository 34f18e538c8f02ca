/*
 * Runs a window with two pages, the announcement of a level and then the reward, and pays an extra
 * reward after an ad. Refresh resets the pages and starts two independent timers, one for the
 * sound and one that turns the page by itself; a tap on ContinueButton turns it sooner.
 * RewardContentOpen tells the timer and the back key which page is up. The profile is credited
 * here in PlayAdsCallBack alone, while the rest is display. OnCloseComplete puts the icons back to
 * their start look, so that the next showing can animate them again.
 */
#include "game/progression/ui/PlayerLevelUpWindowUI.h"

#include "engine/ui/Graphic.h"
#include "game/battle/BattleController.h"
#include "game/campaign/Mission.h"
#include "game/core/util/Formatting.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/RoleTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/progression/PlayerLevels.h"
#include "game/sdk/GA.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/widgets/SmallWidgets.h"

namespace game {

REGISTER_CLASS(PlayerLevelUpWindowUI);

namespace {

// Longer than kRewardDelay, so when nobody taps, the sound comes 0.3 seconds after the page has
// turned.
constexpr float kSoundDelay = 0.8f;
constexpr float kRewardDelay = 0.5f;
constexpr float kIconSeconds = 0.3f;
constexpr float kIconStartScale = 4;
/// The ad is offered from this level on.
constexpr int kFirstAdLevel = 3;
constexpr int kDiamondsPerRate = 10;
constexpr int kStaminaShown = 5;
constexpr int kTalentPointsShown = 5;
constexpr int kTutorialMission = 100102;
const Color kIconStartColor{1, 1, 1, 0};

bool CanPlayAd() { return UIAdsController::Instance().CanPlay(RewardAdsType::PlayerLevelUpAds); }

}  // namespace

void PlayerLevelUpWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(vigorTextFlash, dimanodTextFlash, ConfirmButton, ContinueButton, adBtn, RewardContent, LevelUpContent,
           PreLevelText, DiamondText, GeniusText, Icon_tili, Icon_zuanshi, Icon_tilitext, Icon_zuanshitext);
}

void PlayerLevelUpWindowUI::OnChildStart() {
    ConfirmButton->AddListener({this, &PlayerLevelUpWindowUI::OnClickCloseButton});
    ContinueButton->AddListener({this, &PlayerLevelUpWindowUI::OnClickContinueButton});
    adBtn->AddListener({this, &PlayerLevelUpWindowUI::OnAdBtn});
    // Four times their size and transparent: the look from which OnClickContinueButton shrinks and
    // fades them in.
    for (const Ref<Entity>& icon : RewardIcons()) {
        icon->SetLocalScale(Vec3(kIconStartScale));
        icon->Get<Graphic>()->color = kIconStartColor;
    }
}

void PlayerLevelUpWindowUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    const int level = args[0].As<int>();
    // Reset before the continue timer is made; a true left from an earlier showing would keep that
    // timer from turning the page.
    RewardContentOpen = false;
    SetShown(ContinueButton, true);
    // A second Refresh within the delay would otherwise leave two sounds pending.
    soundTimer.Kill();
    soundTimer =
        Tween::Interval(this, kSoundDelay).SetUnscaled().OnComplete({this, [] {
                                                                         AudioController::Instance().PlayOneShot(
                                                                             AudioName::UI_PlayerLevelUp);
                                                                     }});
    LevelUpContent->SetActive(true);
    RewardContent->SetActive(false);
    PreLevelText->SetText(Tr("mp5", level));
    // The argument is the level reached, but the reward is read from the row of the level just
    // left: on reaching 5, row 4 is shown.
    RefreshReward(level - 1);
    continueTimer.Kill();
    // A tap does not kill this timer, so it checks the flag when it fires. Without the check it
    // would turn the page a second time and restart the icon animation.
    continueTimer = Tween::Interval(this, kRewardDelay).SetUnscaled().OnComplete({this, [this] {
                                                                                      if (!RewardContentOpen)
                                                                                          OnClickContinueButton();
                                                                                  }});
    SetShown(adBtn, level >= kFirstAdLevel && CanPlayAd());
}

void PlayerLevelUpWindowUI::RefreshReward(int level) {
    const Ref<RoleLevelData> row = Level::GetRoleLevelData(level);
    // A level without a row shows x0.
    DiamondText->SetText(Format("x{0}", Util::SpiteDot(row ? row->reward : 0)));
    GeniusText->SetText(Format("x{0}", Util::SpiteDot(kTalentPointsShown)));
}

void PlayerLevelUpWindowUI::OnClickContinueButton() {
    RewardContent->SetActive(true);
    LevelUpContent->SetActive(false);
    SetShown(ContinueButton, false);
    RewardContentOpen = true;
    // Stops an earlier run, so that two sequences never drive the same icons at once.
    iconSequence.Kill();
    TweenSequence sequence(this);
    for (const Ref<Entity>& icon : RewardIcons()) {
        sequence.Join(icon->TweenScale(1, kIconSeconds));
        sequence.Join(icon->Get<Graphic>()->TweenColor(Color(1, 1, 1, 1), kIconSeconds));
    }
    iconSequence = sequence.SetUnscaled();
}

void PlayerLevelUpWindowUI::OnAdBtn() {
    // Asked again because the answer may have changed since Refresh decided to show the button.
    if (!CanPlayAd()) return ShowFlyTip(Tr("New003"));
    UIAdsController::Instance().ShowAds(RewardAdsType::PlayerLevelUpAds, "doublelevelup",
                                        {this, &PlayerLevelUpWindowUI::PlayAdsCallBack});
}

void PlayerLevelUpWindowUI::PlayAdsCallBack() {
    // Lives until the function returns, so the diamonds and the energy refills fall within one
    // scope.
    const DataMgr::SaveScope saving;
    // A rate of 3 earns 30 diamonds and three energy refills. A rate of 0 earns nothing, yet the
    // button still goes.
    const int rate = static_cast<int>(UIAdsController::Instance().GetRewardResult(RewardAdsType::PlayerLevelUpAds));
    Player::player->diamond->Earn(rate * kDiamondsPerRate);
    for (int refill = 0; refill < rate; ++refill) Player::player->energyValue->LevelUpAddEnergy();
    PlayTextFlashAnimation(rate);
}

void PlayerLevelUpWindowUI::PlayTextFlashAnimation(int rate) {
    // Hidden once the ad has paid, so this showing does not offer it again.
    SetShown(adBtn, false);
    // With a rate of 3 the texts are given 5 and 15 for stamina, 10 and 30 for diamonds. The
    // stamina figures are for display; LevelUpAddEnergy decides what is really added.
    vigorTextFlash->SetValue(kStaminaShown, kStaminaShown * rate, "x");
    dimanodTextFlash->SetValue(kDiamondsPerRate, kDiamondsPerRate * rate, "x");
}

void PlayerLevelUpWindowUI::OnClickCloseButton() {
    ClosePopWin();
    const IBattle& battle = RunningBattle();
    const Ref<Mission> mission = battle.CurrentMission();
    // CurrentMission can be empty, so it is tested before its ID is read.
    if (mission && battle.WonMission() && mission->missionID == kTutorialMission) {
        GA::TryGuideGA("tutorial_step_2_4");
    }
}

void PlayerLevelUpWindowUI::ClosePopWin() {
    RewardContent->SetActive(false);
    CloseSelf();
}

void PlayerLevelUpWindowUI::OnPhysicalBack() {
    // On the first page the back key does nothing, so the reward page cannot be skipped.
    if (RewardContentOpen) OnClickCloseButton();
}

void PlayerLevelUpWindowUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    CompleteMissionTipController::Instance().ShowTip();
    // Killed before the reset, or a sequence still running would overwrite the start values set
    // below.
    iconSequence.Kill();
    for (const Ref<Entity>& icon : RewardIcons()) {
        icon->SetLocalScale(Vec3(kIconStartScale));
        icon->Get<Graphic>()->color = kIconStartColor;
    }
}

List<Ref<Entity>> PlayerLevelUpWindowUI::RewardIcons() const {
    return {Icon_tili.Lock(), Icon_tilitext.Lock(), Icon_zuanshi.Lock(), Icon_zuanshitext.Lock()};
}

}  // namespace game
