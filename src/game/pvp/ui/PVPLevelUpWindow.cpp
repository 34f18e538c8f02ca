/*
 * Shows an arena level-up in two pages: the old and new level first, then the rewards. Refresh
 * sets up the first page and starts two timers, one for the sound and one that turns the page if
 * the player has not. Continue, reached from its button or that timer, opens the rewards, and
 * Close leaves from there. RewardContentOpen records which page is up and ties the timer, the
 * button and the back key together.
 */
#include "game/pvp/ui/PVPLevelUpWindow.h"

#include "engine/scene/tween/TweenComponent.h"
#include "game/core/GameDebug.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Timer.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileEnums.h"
#include "game/fx/audio/AudioController.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

REGISTER_CLASS(PlayerPVPLevelUpWindowUI);

namespace {

// Both delays count from Refresh.
constexpr float kSoundAfter = 0.8f;
constexpr float kRewardsAfter = 3;

Ref<Timer> Unscaled(float seconds, Completion<> then) {
    const Ref<Timer> timer = New<Timer>(seconds);
    timer->SetUpdate(false);
    // Attached before Start, so that the timer cannot finish with nobody listening.
    timer->OnComplete += std::move(then);
    timer->Start();
    return timer;
}

}  // namespace

void PlayerPVPLevelUpWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(LevelUpContent, RewardContent, PreLevelText, CurrentLevelText, DiamondText, PVPGoldText, energyImage,
           PVPSprite, GVESprite, ContinueButton, ConfirmButton);
}

void PlayerPVPLevelUpWindowUI::OnChildStart() {
    UIViewBase::OnChildStart();
    ConfirmButton->AddListener({this, &PlayerPVPLevelUpWindowUI::Close});
    ContinueButton->AddListener({this, &PlayerPVPLevelUpWindowUI::Continue});
}

void PlayerPVPLevelUpWindowUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // The arguments are the level reached and then the mode; a missing mode counts as PVP.
    const int level = args.HasIndex(0) ? args[0].As<int>() : 0;
    const AddMode mode = args.HasIndex(1) ? args[1].As<AddMode>() : AddMode::PVP;
    RewardContentOpen = false;
    GameDebug::Log("arena level up: {}", level);
    // Continue switched this button off when the window was last used, so it is switched on again.
    ContinueButton->entity->SetActive(true);
    sound = Unscaled(kSoundAfter, {this, [] { AudioController::Instance().PlayOneShot(AudioName::UI_PlayerLevelUp); }});
    LevelUpContent->SetActive(true);
    RewardContent->SetActive(false);
    CurrentLevelText->SetText(Tr("NR", level));
    // The page shows the step just made: for level 7, 6 and 7.
    PreLevelText->SetText(Tr("NR", level - 1));
    // The amounts that the profile has just granted.
    DiamondText->SetText(Format("x{0}", Player::kLevelUpDiamonds));
    PVPGoldText->SetText(Format("x{0}", Player::kLevelUpPVPGold));
    energyImage->SetSprite(mode == AddMode::GVE ? GVESprite : PVPSprite);
    moveOn = Unscaled(kRewardsAfter, {this, [this] {
                                          // If the player has already moved on, a second Continue
                                          // would replay the rewards' tweens. Close leaves the
                                          // flag set, so a timer that ends after it does nothing
                                          // either.
                                          if (!RewardContentOpen) Continue();
                                      }});
}

void PlayerPVPLevelUpWindowUI::Continue() {
    RewardContent->SetActive(true);
    LevelUpContent->SetActive(false);
    ContinueButton->entity->SetActive(false);
    RewardContentOpen = true;
    // Restarted so that the page's tweens play from their beginning now that it is visible, also
    // when the window is used again.
    for (const Ref<TweenComponent>& tween : RewardContent->GetAllInChildren<TweenComponent>()) tween->Restart();
}

void PlayerPVPLevelUpWindowUI::Close() {
    // Only the sound and the closing happen here; no reward is granted by the button.
    AudioController::Instance().PlayOneShot(AudioName::Diamond_Add);
    RewardContent->SetActive(false);
    CloseSelf();
}

void PlayerPVPLevelUpWindowUI::OnPhysicalBack() {
    // The back key is ignored on the first page, so the rewards are seen before the window can be
    // left this way.
    if (RewardContentOpen) Close();
}

}  // namespace game
