#include "game/campaign/ChapterController.h"
#include "game/core/Prompts.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/ShopTables.h"
#include "game/progression/CultivateSystem.h"
#include "game/pvp/RankSystem.h"
#include "game/pvp/seals/SealSystem.h"

namespace game {
namespace {

constexpr int kPVPUnlockMission = 200102;
constexpr int kMaxCampStrength = 2;
constexpr int kBattlesForDayRankList = 2;
constexpr int kCupsForDayRankList = 151;
constexpr std::string_view kProtectionNoticeShown = "SetRankProtection";

/// Queues a notice for the PVP lobby, even when another is waiting.
void Announce(std::string_view titleKey, std::string_view messageKey) {
    Prompts().ArenaNotice(Tr(titleKey), Tr(messageKey), {}, true);
}

/// Draws and grants the first chest, whose seals the notice of the unlock shows once it is closed.
Completion<> OpenFirstSealChest() {
    const Ref<ChestData> chest =
        Table<ChestData>().Where([](const ChestData& row) { return row.type == ChestData::kVideoType; });
    if (!chest) return {};
    const auto seals = CultivateSystem::Instance().sealSystem->GetChestSeals(chest, true);
    return [seals, chest] { Prompts().ShowSeals(seals, chest, true); };
}

int CurrentRankID() { return RankSystem::Instance().CurrentRankInfo()->ID; }

}  // namespace

bool Player::PVPLock() const { return !ChapterController::Instance().IsMissionComplete(kPVPUnlockMission); }

float Player::GetPVPGoldAdd() const { return RankSystem::Instance().CurrentRankInfo()->addition; }

float Player::WinRate() const {
    return static_cast<float>(data->pvpWinCount) / static_cast<float>(data->pvpTotalCount);
}

void Player::SetCupNum(int num) {
    row->cup = Max(num, 0);
    row->maxcup = Max(data->maxcup, num);
    if (num > data->currentRankMaxcup) {
        row->currentRankMaxcup = num;
        row->currentMaxRank = CurrentRankID();
    }
    Save();
    Events::Newbie_PVPCup.Dispatch();
    Events::OnCupChanged.Dispatch();
    Events::OnCupChanged_Detail.Dispatch(data->cup);
}

void Player::OnNewSeasonStart() {
    SetPromotion(0, 0);
    row->cup = row->currentRankMaxcup = PassSeasonCup;
    Write(&PlayerData::currentMaxRank, CurrentRankID());
    Events::Event_CheckPass.Dispatch();
    ReSetCheckPass();
    Events::OnCupChanged.Dispatch();
}

void Player::SetPromotion(int count, int winCount) {
    row->PromotionCount = count;
    row->PromotionWinCount = winCount;
    Save();
}

void Player::UpdateRankPromotion(std::string text) {
    if (data->RankPromotion.empty()) std::erase(text, '_');
    Write(&PlayerData::RankPromotion, std::move(text));
}

void Player::SetRankProtection(bool value) {
    if (!value && !LocalFileMgr::ContainKey(kProtectionNoticeShown)) {
        Announce("scoreType_32", "scoreType_33");
        LocalFileMgr::SetString(kProtectionNoticeShown, "1");
    }
    Write(&PlayerData::RankProtection, value);
}

void Player::UpdateCampStrength(int offset) {
    const int strength = data->pvpCampStrength;
    const bool endsStreak = offset * strength < 0;
    Write(&PlayerData::pvpCampStrength, endsStreak ? 0 : Clamp(strength + offset, -kMaxCampStrength, kMaxCampStrength));
}

void Player::AddPVPNewBattleNum() {
    Increase(&PlayerData::PVPNewBattleNum);
    if (!data->UnlockPVPHourRankList) {
        Write(&PlayerData::UnlockPVPHourRankList, true);
        Announce("ActivityTask02", "ActivityTask03");
    } else if (!data->UnlockPVPDayRankList && data->PVPNewBattleNum >= kBattlesForDayRankList &&
               data->cup >= kCupsForDayRankList) {
        // The week's list opens with the day's, whose tasks it shares in kind.
        const DataMgr::SaveScope saving;
        Write(&PlayerData::UnlockPVPDayRankList, true);
        Write(&PlayerData::UnlockPVPWeekRankList, true);
        Announce("ActivityTask05", "ActivityTask06");
    }
}

void Player::UnlockPVPMutipleMode() {
    Write(&PlayerData::unlockPVPMutipleMode, true);
    Announce("TeamWar14", "TeamWar15");
}

void Player::UnlockEquipment() {
    Write(&PlayerData::EquipmentUnlock, true);
    Prompts().ArenaNotice(Tr("PVPequip21"), Tr("PVPequip22"), {}, false);
    Events::Event_CheckPass.Dispatch();
}

void Player::UnlockSeal() {
    // The chest is paid with the unlock, in its save: the notice is not kept, and a game that ends before it is
    // closed must not lose the chest, since the unlock comes only once.
    Completion<> showChest;
    {
        const DataMgr::SaveScope unlocking;
        Write(&PlayerData::SealUnlock, true);
        showChest = OpenFirstSealChest();
    }
    // Never dropped in favour of another notice, since it shows the chest.
    Prompts().ArenaNotice(Tr("Chest49"), Tr("Chest50"), showChest, true);
    Events::Event_CheckPass.Dispatch();
}

void Player::SetPlayerUnlockPVPgold() {
    Write(&PlayerData::PlayerUnlockPVPgold, true);
    Events::UnlockPVPGold.Dispatch();
}

void Player::CheckFirstPVP() const {
    if (LocalFileMgr::GetInt("FirstPVP", 0) == 0) {
        Prompts().AnnounceNewSeason();
    }
}

}  // namespace game
