#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class Dropdown;
class UIBtnBase;
enum class ModeType : int;

/// The developer's panel: buttons, fields and two drop-down lists that change the game's state directly. It exists
/// only in a run with the developer tools, and holds no game data: each button calls the area it concerns.
class GMPop : public UIViewBase {
public:
    // Missions and modes
    Weak<InputField> chapterIDIf;
    Weak<UIBtnBase> finishEveryDayTaskBtn, entryRebellionPreparation, entryRebellion, finishRebellion, finishAllMode,
        finishBox, resetDailyMissionTimer, resetSigin, openStageSelectButton, resetRegionDominationModeButton;
    Weak<InputField> inputDebuff;
    Weak<UIBtnBase> changeDebuffBtn;
    // Currencies
    Weak<UIBtnBase> addGold, clearCurrencyButton;
    // Weapons and equipment
    Weak<InputField> inputGetWeapon;
    Weak<UIBtnBase> getWeaponBtn, weaponMaxLevel, maxLevelRoleBtn, Parent3DBtn;
    // Seals
    Weak<InputField> inputSealInfoID, inputSealInfoCount;
    Weak<UIBtnBase> addSealInfoBtn, addAllSealInfoBtn;
    // Skills, cups and levels
    Weak<InputField> skillField, skillCountField;
    Weak<UIBtnBase> yesBtn, AddCardPack, resetAllSkillLevel, addPvpCup, expBtn, addPvpLevel;
    // Ads and offers
    Weak<UIBtnBase> playInterstitialAdButton, removeAdsButton, testNewbieGiftPurchaseButton, testAdPopupButton,
        refreshShopButton;
    Weak<Dropdown> adTagDp;
    // Tutorial, log, language
    Weak<UIBtnBase> closeTutorialButton, openLogButton, closeLogButton, openChaneseBtn;
    Weak<Dropdown> switchLanguage;
    // Level entry
    Weak<InputField> inputLevel;
    Weak<Toggle> toggle;
    Weak<UIBtnBase> entryLevelBtn, killAllAi, consoleBtn;
    Weak<UIBtnBase> closeBtn;

    /// Whether the 3D stage behind the menus is shown.
    bool isOpen = true;
    /// A language was picked, and is saved as the panel closes.
    bool isSwitchLanguage = false;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    /// Takes the callback to run once the panel has closed.
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void OnCloseStart() override;
    void OnCloseComplete() override;

    /// The chapter number of the field, or 1 when it names none.
    int ChapterNumber() const;
    void CompleteMode(ModeType modeType);
    void OnEntryLevel();

private:
    void FinishAllModes();
    void GrantWeapon();
    void AddSeal();
    void AddSkill();
    void ChangeDebuff();
    void ToggleStage();
    void OpenConsole();
    void OnSwitchLanguage(int entry);

    Completion<> action;
};

}  // namespace game
