/*
 * Carries out the operations behind the developer tools as free functions that act on the game's
 * singletons. They look up the system or record concerned and typically return early when it is
 * missing or nothing is selected. Changes that touch several saved records are grouped in a
 * transaction, and an event sent afterwards lets open screens read the new state. `EnterLevel`
 * tries one ID against the campaign, the defence levels and the PVP maps in turn. The switches
 * kept in DeveloperSwitches are shared with the rest of the game through the references returned
 * at the end.
 */
#include "game/devtools/DeveloperActions.h"

#include "game/ai/actor/AIBase.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/campaign/govern/GovernInfo.h"
#include "game/campaign/modes/land/LandMode.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Clock.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/devtools/DeveloperSwitches.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/events/sign/SignSystem.h"
#include "game/guide/GuideSystem.h"
#include "game/gve/GVEController.h"
#include "game/gve/GameData.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/PlayerLevels.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponPartInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/RankSystem.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/AdSDKBase.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/ui/PlayAdsRewardWindowUI.h"
#include "game/skills/SkillManager.h"
#include "game/ui/framework/UIController.h"

namespace game::DeveloperActions {

namespace {

constexpr int64_t kGold = 10'000'000;
constexpr int64_t kDiamonds = 100'000;
constexpr int64_t kArenaGold = 100'000;
constexpr int64_t kRoleGold = 10'000;
constexpr int kCardPacks = 10;
constexpr int kCups = 10;
constexpr int kStarsOfABox = 3;
constexpr int kNewbieGift = 300001;
/// The ad kind that asks no placement's rules.
constexpr std::string_view kAnyAdKind = "None";
constexpr std::string_view kAdTagKey = "AdjustAdTage";
constexpr std::array kAdTags{"IAA", "IAP", "VAP", "PPE", "ADROAS", "Organic"};

void RefreshLevelSelect() { Events::Event_RefreshLevelSelect.Dispatch(); }

Ref<Chapter> CurrentChapter() { return ChapterController::Instance().currentChapter; }

/// The last level of that part, following its chain of next levels.
Ref<WeaponPartInfo> TopLevelOf(Ref<WeaponPartInfo> part) {
    // Starts from a part that must exist and stops when `nextLevel` is empty. From level 3 of a
    // chain ending at 5 it steps to 4, then 5; a part already at the end is returned as it is.
    for (Ref<WeaponPartInfo> next = part->nextLevel(); next; next = part->nextLevel()) part = next;
    return part;
}

}  // namespace

// Missions and modes

void CompleteMode(int chapterNumber, ModeType mode) {
    const List<Ref<Mission>> missions = ChapterController::Instance().GetMissionByChapterId(chapterNumber, mode);
    // A mode without missions in this chapter ends here, with neither a transaction nor a refresh.
    if (missions.empty()) return;
    // What waits on them opens, as it would had they been won, so that a developer can go on from there.
    DataMgr::Instance().Transaction([&] {
        // Two passes are needed. Missions lead to one another, so all are completed first; in a
        // single pass, a follower from the same list would not be complete yet and would be
        // unlocked just before its own turn.
        for (const Ref<Mission>& mission : missions) mission->ConsoleCompleteMission();
        for (const Ref<Mission>& mission : missions) {
            for (const Ref<Mission>& next : mission->SearchAllChapter()) {
                if (next && !next->IsComplete()) next->UnlockMission();
            }
        }
    });
    // Sent after the transaction, so that the level selection reads the finished state.
    RefreshLevelSelect();
}

void EnterGovernState(PlayerGovernState state) {
    const Ref<Chapter> chapter = CurrentChapter();
    if (!chapter || !chapter->governInfo) return;
    GovernInfo& govern = *chapter->governInfo;
    govern.playerGovernState = state;
    govern.ForceSetToNow();
    govern.currenSelectedMissionIndex = 0;
    // Only the rebellion itself starts again from the first mission; in the other states the
    // progress stays and just the selection is reset.
    if (state == PlayerGovernState::Rebellion) govern.currentMissionIndex = 0;
    // Saving comes after all the fields are set, so the stored record holds the new state together
    // with its indices.
    govern.SavePlayerData();
    RefreshLevelSelect();
}

void FinishAllBoxes() {
    for (const Ref<Chapter>& chapter : ChapterController::Instance().chapters) {
        const Ref<PlayMode> main = chapter->GetMode(ModeType::Main);
        if (!main) continue;
        for (const Ref<Mission>& mission : main->missionList) {
            // Cleared first, so that a mission with some stars already does not list them twice.
            // The IDs 1, 2 and 3 are then added to the list in memory; nothing in this function
            // saves them.
            mission->completeTaskIDs.Clear();
            for (int star = 1; star <= kStarsOfABox; ++star) mission->completeTaskIDs.Add(static_cast<TaskID>(star));
        }
    }
}

// Overwrites the timer with the minimum date and a zero instead of removing it.
void ResetDailyMissionTimer() { Clock::AddOrUpdate("DailyMissionCD", DateTime::Min(), 0); }

void ResetSignIn() { SignSystem::ConsoleSetSignInTime(); }

// The console's stage-select label reads the same switch, so it changes its wording on the next
// pass.
void ToggleStageSelect() { DeveloperSwitches::SelectLevel = !DeveloperSwitches::SelectLevel; }

void UnlockRegionDomination() {
    const Ref<Chapter> chapter = CurrentChapter();
    // A missing chapter and a chapter without this mode both end up as an empty `mode`, so one
    // test covers the two.
    const Ref<PlayMode> mode = chapter ? chapter->GetMode(ModeType::BossGovern) : nullptr;
    if (!mode) return;
    DataMgr::Instance().Transaction([&] {
        // Unlocks the missions without completing them, unlike `CompleteMode`.
        for (const Ref<Mission>& mission : mode->missionList) mission->ConsoleUnLockMission();
    });
    RefreshLevelSelect();
}

void ChangeDailyModifiers(const std::string& ids) { DailyChallenge::Instance().GetModifierBySt(ids); }

// Currencies

void AddCurrencies() {
    Player& player = *Player::player;
    DataMgr::Instance().Transaction([&] {
        player.gold->GetObjDirect(kGold);
        player.diamond->GetObjDirect(kDiamonds);
        player.pvpGold->GetObjDirect(kArenaGold);
        const Ref<EquipmentSystem> equipment = CultivateSystem::Instance().equipmentSystem;
        // Leaves only the lambda: the three grants above still stand when there is no equipment
        // system.
        if (!equipment) return;
        for (const auto& [id, suit] : equipment->roleInfoDic) {
            // Suits without a currency of their own are skipped.
            if (suit->roleGold) suit->roleGold->Earn(kRoleGold);
        }
    });
}

void ClearCurrencies(bool pvpGoldToo) {
    Player& player = *Player::player;
    // A zero balance is left alone, so that no shortage window opens.
    const auto spendAll = [](Currency& currency) {
        // Spends exactly what is owned, so a balance of 250 becomes 0.
        if (const int64_t balance = currency.OwnCount(); balance > 0) currency.Spend(balance);
    };
    DataMgr::Instance().Transaction([&] {
        spendAll(*player.gold);
        spendAll(*player.diamond);
        if (pvpGoldToo) spendAll(*player.pvpGold);
    });
}

// Weapons and equipment

void RaiseWeaponToTop() {
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().currentWeapon;
    if (!weapon) return;
    // Held in a variable of its own, because `SetPart` below changes the weapon whose parts are
    // being walked.
    const auto parts = weapon->partInfo;
    DataMgr::Instance().Transaction([&] {
        for (const auto& [name, current] : parts) {
            const Ref<WeaponPartInfo> top = TopLevelOf(current);
            const auto isPart = [&](const PlayerWeaponPartData& row) {
                // Weapon and part identify the saved row. The level is left out on purpose, since
                // the row still holds the old one.
                return row.weaponID == top->weaponID && row.partType == top->partID;
            };
            if (const Ref<PlayerWeaponPartData> row = Table<PlayerWeaponPartData>().Where(isPart)) {
                // The upgrade time is moved to the minimum date along with the level, so no
                // waiting time from an unfinished upgrade is left on the row.
                row->levelUpTime = DateTime::Min();
                row->level = top->level;
                Table<PlayerWeaponPartData>().Update(row);
            }
            // Runs even when the player has no saved row for the part. Where there is one, the row
            // and the weapon in memory end up at the same level.
            weapon->SetPart(top);
        }
    });
    Events::RefreshSubpageWeaponUI.Dispatch();
}

// Returns false for an ID that the weapon system does not know, which the console turns into a
// tip.
bool GrantWeapon(int id) {
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(id);
    if (!weapon) return false;
    weapon->GetObjDirect(1);
    return true;
}

void RaiseRoleSuitToTop() {
    const Ref<EquipmentSystem> equipment = CultivateSystem::Instance().equipmentSystem;
    if (!equipment || !equipment->currentRole) return;
    DataMgr::Instance().Transaction([&] {
        // Raises the pieces through `DebugLevelUpToMax`, while the console's own button settles
        // each piece at its `levelCap`; the two need not end at the same level.
        for (const Ref<EquipmentInfo>& piece : equipment->currentRole->equipList) piece->DebugLevelUpToMax();
    });
    // Both notifications wait until the transaction is over, so listeners do not meet a suit that
    // is only partly raised.
    equipment->refreshEquipmentLevelUp();
    Events::Event_PVPGetEquipment.Dispatch();
    GameDebug::Log("GM raised role suit {} to its maximum", equipment->currentRole->roleID);
}

// Seals

void AddSeal(int id, int count) {
    if (id < 1 || count < 1) {
        GameDebug::LogError("Add seal failed: seal id and count must be greater than 0");
        return;
    }
    const Ref<SealSystem> seals = CultivateSystem::Instance().sealSystem;
    // A missing seal system also gives an empty seal, so both cases end in the error message
    // below.
    const Ref<SealInfo> seal = seals ? seals->GetSealInfo(id) : nullptr;
    if (!seal) {
        GameDebug::LogError("Add seal failed: seal id not found, id={}", id);
        return;
    }
    DataMgr::Instance().Transaction([&] { seal->GrantMany(count); });
}

void AddAllSeals() {
    const Ref<SealSystem> seals = CultivateSystem::Instance().sealSystem;
    if (!seals) {
        GameDebug::LogError("Add all seals failed: seal system is not ready");
        return;
    }
    // Reported separately from a missing system, so that an empty list is not logged as a
    // successful grant of zero seals.
    if (seals->AllSeals.empty()) {
        GameDebug::LogError("Add all seals failed: seal config is empty");
        return;
    }
    const List<Ref<SealInfo>> all = seals->AllSeals;
    DataMgr::Instance().Transaction([&] {
        for (const Ref<SealInfo>& seal : all) seal->GrantOne(false, true);
    });
    GameDebug::Log("GM added all SealInfo to player, count={}", all.Count());
}

// Skills, cups and levels

void AddCardPacks() { SkillManager::AddCardPack(kCardPacks); }

void AddSkill(int id, int level) {
    // An ID of 0 is dropped without a word; other unknown IDs leave a warning in the log.
    if (id == 0) return;
    if (!SkillManager::IsKnownSkill(id)) {
        Log::Warning("Add skill failed: there is no skill {}", id);
        return;
    }
    SkillManager::Instance().AddSkillByGm(id, level);
}

void ResetSkillLevels() { SkillManager::Instance().ResetSkillLevel(); }

void AddCups() {
    Player::player->SetCupNum(Player::player->data->cup + kCups);
    // Comes after the new cup count is set, so that modes opened by the added cups are found at
    // once.
    RankSystem::CheckModeUnlock();
}

void AddPlayerLevel() { Player::player->level->AddLevel(1); }

void AddArenaLevel() { Player::player->PVPLevel->AddLevel(1, AddMode::PVP); }

// Ads and offers

void PlayInterstitialAd(const std::string& logLine) {
    // The line is captured by value, because the completion can run after this function has
    // returned and the caller's string is gone.
    const Completion<> logged{Player::player, [logLine] { Log::Info("{}", logLine); }};
    SDKMgr::Instance().MyAdSDK->PlayInterstitialAd(logged, std::string(kAnyAdKind));
}

void RemoveAds() { Player::player->SetUnAD(true); }

void StartNewbieGiftCountdown() {
    const Ref<PurchaseItem> gift = PurchaseSystem::Instance().GetPurchaseItems(kNewbieGift);
    // A gift marked as not shown gets no countdown.
    if (!gift || gift->type == PurchaseItemType::notShow) return;
    PlayerGiftSystem& counters = PlayerGiftSystem::Instance();
    Ref<PlayerGiftNumData> row = counters.GetData(kNewbieGift);
    // The first start has no saved row yet. A new one is made, which is why the gift ID is written
    // below even though an existing row was found by it.
    if (!row) row = New<PlayerGiftNumData>();
    row->giftID = kNewbieGift;
    // The end is stored as a moment, not as a remaining time: a `countDown` of 3600 ends one hour
    // from now. Calling this again starts the full span anew.
    row->countDownTime = DateTime::Now().AddSeconds(gift->countDown);
    counters.SaveData(kNewbieGift, row);
}

void OpenAdPopup() { UIController::Instance().PopupWin(PlayAdsRewardWindowUIArgs{PurchaseType::Diamond, 0}); }

void RefreshSpecialOffers() { SpeacialSystem::Instance().Flash(); }

void SetAdTag(int entry) {
    // Entries 0 to 5 pick a tag, 0 being "IAA" and 5 "Organic"; -1 or 6 leaves the stored tag as
    // it was. The size is cast to int so that the comparison stays signed.
    if (entry < 0 || entry >= static_cast<int>(kAdTags.size())) return;
    LocalFileMgr::SetString(kAdTagKey, kAdTags[entry]);
}

// Tutorial, log, language

void CloseTutorial() {
    GuideSystem::Instance().EndGameGuide();
    // Cleared last, so the trigger is off whatever ending the guide did to it.
    GuideSystem::guideTrigger = false;
}

void SetLog(bool on) { GameDebug::ActiveLog(on); }

void SwitchLanguage(int languageNumber) {
    LanguageController::Instance().ChangeLanguage(static_cast<LanguageEnum>(languageNumber));
}

// Battles

void KillNodeEnemies() {
    const Ref<BattleAICtrl> enemies = BattleCtrl<BattleAICtrl>();
    if (!enemies) return;
    const List<Ref<AIBase>> living = enemies->GetNowNodeAIList([](const Ref<AIBase>& ai) { return ai->hp != 0; });
    // With no living enemies the index starts at -1 and the loop does not run.
    for (int index = living.Count() - 1; index >= 0; --index) living[index]->BeDead();
}

// Returns true once a battle has been started. The campaign is searched first, so an ID that
// exists there never reaches the defence or PVP lookup. `selectMode` and `dailyChallenge` matter
// only for campaign missions.
bool EnterLevel(int id, const std::string& idText, bool selectMode, bool dailyChallenge) {
    ChapterController& campaign = ChapterController::Instance();
    if (const Ref<Mission> mission = campaign.FindMission(id)) {
        if (selectMode) {
            // Turns the mission's chapter ID into a position counted from 1: an ID equal to
            // `kFirstChapter` gives 1, and one that is two higher gives 3.
            const Ref<Chapter> chapter =
                campaign.GetChapterByIndex(mission->chapterID - ChapterController::kFirstChapter + 1);
            const Ref<PlayMode> mode = chapter ? chapter->SelectPlayMode(mission->modeType) : nullptr;
            if (mission->modeType == ModeType::Land) {
                if (const Ref<LandMode> land = mode.As<LandMode>()) land->hard = mission->battleHard;
                LandMode::isDailyChallenge = dailyChallenge;
                // The chapter currently open may be a different one from the mission's, so it is
                // switched to the Land mode as well.
                if (campaign.currentChapter) campaign.currentChapter->SelectPlayMode(ModeType::Land);
            }
        }
        // Only campaign levels are remembered here, and as the text that was typed; a defence or
        // PVP ID leaves the stored one unchanged.
        LocalFileMgr::SetString(kLevelIdKey, idText);
        Battle<BattlePVEController>()->EnterBattle(mission);
        return true;
    }
    // A defence level is looked for first; an id that is neither a defence level nor a PVP map enters nothing.
    if (const Ref<GVELevel> level = GVEController::Instance().FindLevel(id)) {
        // Has to be set before the battle is entered, because `EnterSelectBattle` is not given the
        // level.
        GVEController::Instance().consoleSelectLevel = level;
        Battle<BattleGVEController>()->EnterSelectBattle();
        return true;
    }
    return PVPController::Instance().SetLevel(id);
}

}  // namespace game::DeveloperActions

namespace game {

// Returned by reference, so code that goes through GameData reads and writes the very switch that
// the developer tools toggle.
bool& GameData::SelectLevel() { return DeveloperSwitches::SelectLevel; }
bool& GameData::GMTime() { return DeveloperSwitches::GMTime; }

}  // namespace game
