/*
 * Wires the panel's buttons and lists to DeveloperActions and turns what was typed into its
 * arguments. OnChildStart binds the listeners; operations without typed input go straight to the
 * shared functions, while the rest pass through small methods that read their fields at the moment
 * of the tap. Refresh stores the caller's callback and closes the panel again when the developer
 * tools are off. A picked language applies at once but is saved in OnCloseStart, and the callback
 * runs later, in OnCloseComplete.
 */
#include "game/devtools/GMPop.h"

#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "game/app/PlayerSetting.h"
#include "game/core/Developer.h"
#include "game/core/language/LanguageEnum.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/CampaignEnums.h"
#include "game/devtools/ConsoleUI.h"
#include "game/devtools/DeveloperActions.h"
#include "game/devtools/Dropdown.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UICommpont.h"

namespace game {

REGISTER_CLASS(GMPop);

namespace {

/// What the all-modes button completes, in this order.
constexpr std::array kAllModes{ModeType::Main,   ModeType::BlackList,  ModeType::MultipleHits, ModeType::DailyMission,
                               ModeType::Reward, ModeType::BossGovern, ModeType::BloodyBattle, ModeType::Land};

int NumberIn(const Weak<InputField>& field) { return Util::ToInt(field->GetText()); }

}  // namespace

void GMPop::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(chapterIDIf, finishEveryDayTaskBtn, entryRebellionPreparation, entryRebellion, finishRebellion,
           finishAllMode, finishBox, resetDailyMissionTimer, resetSigin, openStageSelectButton,
           resetRegionDominationModeButton, inputDebuff, changeDebuffBtn);
    FIELDS(addGold, clearCurrencyButton, inputGetWeapon, getWeaponBtn, weaponMaxLevel, maxLevelRoleBtn, Parent3DBtn);
    FIELDS(inputSealInfoID, inputSealInfoCount, addSealInfoBtn, skillField, skillCountField, yesBtn, AddCardPack,
           resetAllSkillLevel, addPvpCup, expBtn, addPvpLevel);
    FIELDS(playInterstitialAdButton, removeAdsButton, testNewbieGiftPurchaseButton, testAdPopupButton,
           refreshShopButton, adTagDp, closeTutorialButton, openLogButton, closeLogButton, openChaneseBtn,
           switchLanguage, inputLevel, toggle, entryLevelBtn, killAllAi, closeBtn);
    // The template may leave these out.
    OPTIONAL_FIELDS(addAllSealInfoBtn, consoleBtn);
}

void GMPop::OnChildStart() {
    UIViewBase::OnChildStart();
    using namespace DeveloperActions;
    // The mode is fixed here, but the chapter is not: CompleteMode reads the chapter field on
    // every tap, so a number typed later still counts.
    finishEveryDayTaskBtn->AddListener(this, &GMPop::CompleteMode, ModeType::DailyMission);
    entryRebellionPreparation->AddListener({this, [] { EnterGovernState(PlayerGovernState::PreRebellion); }});
    entryRebellion->AddListener({this, [] { EnterGovernState(PlayerGovernState::Rebellion); }});
    finishRebellion->AddListener(this, &GMPop::CompleteMode, ModeType::PlayerGovern);
    finishAllMode->AddListener({this, &GMPop::FinishAllModes});
    addGold->AddListener({this, &AddCurrencies});
    weaponMaxLevel->AddListener({this, &RaiseWeaponToTop});
    finishBox->AddListener({this, &FinishAllBoxes});
    resetDailyMissionTimer->AddListener({this, &DeveloperActions::ResetDailyMissionTimer});
    resetSigin->AddListener({this, &ResetSignIn});
    openStageSelectButton->AddListener({this, &ToggleStageSelect});
    resetRegionDominationModeButton->AddListener({this, &UnlockRegionDomination});
    // False leaves the PVP gold untouched; only gold and diamonds are spent.
    clearCurrencyButton->AddListener({this, [] { ClearCurrencies(false); }});
    playInterstitialAdButton->AddListener({this, [] { PlayInterstitialAd("GM interstitial ad finished"); }});
    removeAdsButton->AddListener({this, &RemoveAds});
    testNewbieGiftPurchaseButton->AddListener({this, &StartNewbieGiftCountdown});
    testAdPopupButton->AddListener({this, &OpenAdPopup});
    closeTutorialButton->AddListener({this, &CloseTutorial});
    openLogButton->AddListener({this, [] { SetLog(true); }});
    closeLogButton->AddListener({this, [] { SetLog(false); }});
    refreshShopButton->AddListener({this, &RefreshSpecialOffers});
    getWeaponBtn->AddListener({this, &GMPop::GrantWeapon});
    entryLevelBtn->AddListener({this, &GMPop::OnEntryLevel});
    closeBtn->AddListener({this, [this] { CloseSelf(); }});
    killAllAi->AddListener({this, &KillNodeEnemies});
    AddCardPack->AddListener({this, &AddCardPacks});
    yesBtn->AddListener({this, &GMPop::AddSkill});
    addPvpCup->AddListener({this, &AddCups});
    expBtn->AddListener({this, &AddPlayerLevel});
    addPvpLevel->AddListener({this, &AddArenaLevel});
    Parent3DBtn->AddListener({this, &GMPop::ToggleStage});
    resetAllSkillLevel->AddListener({this, &ResetSkillLevels});
    openChaneseBtn->AddListener({this, [] { SwitchLanguage(static_cast<int>(LanguageEnum::Chinese)); }});
    changeDebuffBtn->AddListener({this, &GMPop::ChangeDebuff});
    addSealInfoBtn->AddListener({this, &GMPop::AddSeal});
    // This button and consoleBtn are the optional ones, so they are tested before use; the others
    // are used unchecked and must be set in the template.
    if (addAllSealInfoBtn) addAllSealInfoBtn->AddListener({this, &AddAllSeals});
    maxLevelRoleBtn->AddListener({this, &RaiseRoleSuitToTop});
    if (consoleBtn) consoleBtn->AddListener({this, &GMPop::OpenConsole});
    switchLanguage->onValueChanged += {this, &GMPop::OnSwitchLanguage};
    // The entry's place is already the number that SetAdTag takes, so it is bound directly, unlike
    // the language list, whose places need shifting.
    adTagDp->onValueChanged += {this, &SetAdTag};
}

void GMPop::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Stored before the check below, so that the callback is already in place if the panel closes
    // itself at once.
    action = ActionAt(args, 0);
    // Whoever asks for the panel, it has nothing to offer in normal play.
    if (!Developer::Enabled()) {
        CloseSelf();
        return;
    }
    switchLanguage->SetCaption(PlayerSetting::language());
}

void GMPop::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // The exchange clears the flag as it reads it, so one pick leads to one save, and closing
    // without a pick saves nothing.
    if (std::exchange(isSwitchLanguage, false)) PlayerSetting::UpdatePlayerSetting();
}

void GMPop::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // The member is emptied before the call, so the callback runs once at most, and one that it
    // stores by opening the panel again is not wiped afterwards.
    if (const Completion<> closed = std::exchange(action, {})) closed();
}

int GMPop::ChapterNumber() const {
    // Only 0 is replaced: 0 gives chapter 1, 3 stays 3, and a negative number passes through to
    // CompleteMode, which does nothing for a chapter that does not exist.
    const int number = NumberIn(chapterIDIf);
    return number == 0 ? 1 : number;
}

void GMPop::CompleteMode(ModeType modeType) { DeveloperActions::CompleteMode(ChapterNumber(), modeType); }

void GMPop::FinishAllModes() {
    // PlayerGovern is not in the list; finishRebellion completes that mode on its own.
    for (const ModeType mode : kAllModes) CompleteMode(mode);
}

void GMPop::OnEntryLevel() {
    const std::string& text = inputLevel->GetText();
    // The typed text goes along with its number, and true selects the mission's play mode on its
    // chapter first.
    DeveloperActions::EnterLevel(Util::ToInt(text), text, true, toggle->IsOn());
}

// The namespace must be written out here and in the methods below, because inside the class the
// plain name finds the member, which takes no arguments.
void GMPop::GrantWeapon() { DeveloperActions::GrantWeapon(NumberIn(inputGetWeapon)); }

void GMPop::AddSeal() { DeveloperActions::AddSeal(NumberIn(inputSealInfoID), NumberIn(inputSealInfoCount)); }

void GMPop::AddSkill() { DeveloperActions::AddSkill(NumberIn(skillField), NumberIn(skillCountField)); }

void GMPop::ChangeDebuff() { DeveloperActions::ChangeDailyModifiers(inputDebuff->GetText()); }

void GMPop::ToggleStage() {
    const Ref<UICommpont> root = UICommpont::Instance();
    if (!root) return;
    // isOpen is the panel's own record of the stage and starts true, so the first tap hides it.
    // Without a root the method returns before the flip, which keeps the flag in step with what
    // was really done.
    if (isOpen) {
        root->SetParentObjHide();
    } else {
        root->SetParentObjShowOrHide(true);
    }
    isOpen = !isOpen;
}

void GMPop::OpenConsole() { ConsoleUI::Open(); }

void GMPop::OnSwitchLanguage(int entry) {
    // List places count from 0 and the language values used here from 1, so entry 0 becomes
    // language 1 and entry 2 becomes language 3. The list's order must therefore follow
    // LanguageEnum.
    const auto language = static_cast<LanguageEnum>(entry + 1);
    DeveloperActions::SwitchLanguage(static_cast<int>(language));
    // SwitchLanguage stores nothing, so the choice is also put into the settings here, and the
    // flag below has them saved on closing.
    PlayerSetting::SetLanguage(ToString(language));
    switchLanguage->SetCaption(ToString(language));
    isSwitchLanguage = true;
}

}  // namespace game
