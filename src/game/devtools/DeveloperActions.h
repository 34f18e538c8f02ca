#pragma once

#include "game/Prelude.h"

namespace game {

enum class ModeType : int;
enum class PlayerGovernState : int;

/// The operations that the GM panel and the console share. Each changes the game only through a public operation of
/// the area it concerns, and keeps nothing of its own.
namespace DeveloperActions {

// Missions and modes

/// Every mission of that mode in the chapter of that number; nothing when the chapter or the mode does not exist.
void CompleteMode(int chapterNumber, ModeType mode);
/// The current chapter's governing: the rebellion's preparation, or the rebellion itself.
void EnterGovernState(PlayerGovernState state);
/// Every story mission counts three stars until the game restarts.
void FinishAllBoxes();
void ResetDailyMissionTimer();
void ResetSignIn();
void ToggleStageSelect();
/// Unlocks every mission of the current chapter's region domination.
void UnlockRegionDomination();
/// The day's modifiers become those whose IDs the text lists, separated by "_".
void ChangeDailyModifiers(const std::string& ids);

// Currencies

void AddCurrencies();
/// Spends the whole gold and diamond balances, and with `pvpGoldToo` the PVP gold.
void ClearCurrencies(bool pvpGoldToo);

// Weapons and equipment

/// Every part of the current weapon at its top level.
void RaiseWeaponToTop();
/// False when no weapon has that ID.
bool GrantWeapon(int id);
/// Every piece of the current role suit at its maximum level.
void RaiseRoleSuitToTop();

// Seals

/// Writes its error to the log and grants nothing when the ID or count is below 1 or names no seal.
void AddSeal(int id, int count);
void AddAllSeals();

// Skills, cups and levels

void AddCardPacks();
/// Skill ID 0 adds nothing; an ID that no skill has is refused with a warning.
void AddSkill(int id, int level);
void ResetSkillLevels();
void AddCups();
void AddPlayerLevel();
void AddArenaLevel();

// Ads and offers

void PlayInterstitialAd(const std::string& logLine);
void RemoveAds();
/// Starts the newbie gift's countdown, unless that offer is hidden.
void StartNewbieGiftCountdown();
void OpenAdPopup();
void RefreshSpecialOffers();
/// Stores the attribution tag of that entry (0 to 5); other entries do nothing.
void SetAdTag(int entry);

// Tutorial, log, language

void CloseTutorial();
void SetLog(bool on);
/// Takes effect at once, and is not stored.
void SwitchLanguage(int languageNumber);

// Battles

/// The enemies of the current node that still live die, the last in the list first.
void KillNodeEnemies();
/// Whether a mission, a PVP level or a defence level answered to the ID. `selectMode` selects a mission's play mode
/// on its chapter first; `dailyChallenge` is a beach landing's flag.
bool EnterLevel(int id, const std::string& idText, bool selectMode, bool dailyChallenge);

/// The stored preference that remembers the last level ID typed.
inline constexpr std::string_view kLevelIdKey = "ConsoleUISelectMissionID";

}  // namespace DeveloperActions
}  // namespace game
