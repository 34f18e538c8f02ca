/*
 * Builds the one profile object at start-up and ties its stored row to the levels, stamina pools,
 * portraits and user id. Init creates the object, then starts the subscriptions and the pools.
 * Load has to come before whatever reads the row, and it runs again when a save is replaced, after
 * which the two stored pools are restored. Changes either go through Write or set fields of `row`
 * and call Save.
 */
#include "game/data/profile/Player.h"

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "game/app/GameHooks.h"
#include "game/core/ConstKey.h"
#include "game/core/Prompts.h"
#include "game/core/events/Events.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/RankTables.h"
#include "game/data/tables/RoleTables.h"
#include "game/net/PVPServer.h"
#include "game/net/season/SeasonSystem.h"
#include "game/progression/PlayerLevels.h"
#include "game/resources/HUtils.h"
#include "game/sdk/Platform.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/AnalyticsBase.h"
#include "game/sdk/subscriptions/SubscribeGoods.h"
#include "game/skills/PlayerSkill.h"
#include "game/skills/talents/PlayerTalent.h"

namespace game {
namespace {

constexpr int kLevelUpSkillPoints = 1;
constexpr int kDefaultNameDigits = 8;

/// A random (version 4) GUID. It does not come from the game's chance, which a seed would repeat.
std::string NewGuid() {
    std::string bytes = Crypto::RandomBytes(16);
    // These two lines set the version and variant bits and leave the others random: 0xab in byte 6
    // becomes 0x4b, and 0xff in byte 8 becomes 0xbf.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
    std::string text = Hex::Lower(bytes);
    // Goes from right to left, so that an insertion does not shift the places still to come. The
    // 32 digits end up grouped 8-4-4-4-12.
    for (const size_t place : {20, 16, 12, 8}) text.insert(place, "-");
    return text;
}

void ReportLogin(const std::string& uid) {
    const Ref<AnalyticsBase> analytics = SDKMgr::Instance().MyAnalytics;
    analytics->OnUserSet(Json::Object({{"last_login_time", DateTime::Now().Format()}}), AnalyticsType::Tessmar);
    analytics->OnUserSetOnce(Json::Object({{"player_id", uid}}), AnalyticsType::Tessmar);
}

}  // namespace

void Player::Init(const Ref<AsyncLoadProcess>& process) {
    process->Reset();
    // The static is assigned only after New returns, so code that runs inside it cannot yet reach
    // this profile through `player`. The calls below can.
    player = New<Player>();
    vipPlusGoods()->Init();
    vipGoods()->Init();
    player->energyValue->Init();
    player->pvpEnergyValue->Init();
    player->gveEnergyValue->Init();
    SeasonData::ExtendCalendar(Table<SeasonData>().WhereList());
    ReportLogin(player->data->UID);
    process->SetComplete();
}

void Player::Construct() {
    // Must come first: the pools below take their starting values from the row.
    Load();
    skill = New<PlayerSkill>();
    talent = New<PlayerTalent>();
    energyValue = New<EnergyValue>(data->energyValue, data->energyTime, energyType::pve);
    pvpEnergyValue = New<EnergyValue>(data->pvpEnergyValue, data->pvpEnergyTime, energyType::pvp);
    // The defence's pool has no columns: it starts full in each run, and the lobby's entry spends from it.
    gveEnergyValue = New<EnergyValue>(0, DateTime::Min(), energyType::gve);
    GameHooks::OnAllInitComplete += {this, &Player::JoinSeasons};
    // Added after the first Load and once the pools exist, because the handler restores into them.
    DataMgr::Instance().onSaveReplaced += {this, &Player::OnSaveReplaced};
}

void Player::Load() {
    // Both names refer to the same row: readers get the const view, and a change made through
    // `row` shows in `data` at once.
    data = row = Table<PlayerData>().Where();
    headKillCountForVip = data->headKillCountForVip;
    // A reload makes a new object here, while the Thanksgiving balance below keeps its object and
    // only takes new counts. Do not hold on to the pumpkins across a replaced save.
    pumpkin = New<Pumpkin>(data->pumpkinCount, data->pumpkinCostCount);
    ThanksgivingDayIntegral->count = data->ThanksgivingDayIntegral;
    ThanksgivingDayIntegral->costCount = data->ThanksgivingDayIntegralCost;
    LoadLevels();
    CheckGetSealNum();
    InitPlayerHead();
    InitUID();
    if (data->PlayerModelName.empty()) SetPVPModelName(UIplayerName::player_UI_PVP);
    // The reset also stamps today's date, so another load on the same day keeps the count.
    if (data->weaponEveryDayUpDateTime.Date() != DateTime::Today()) RecycleWeaponUpCount();
    // The minimum date marks a start time that was never set, so later loads leave the stamp
    // alone.
    if (data->taskStartTime == DateTime::Min()) row->taskStartTime = DateTime::Now();
    row->UserVersion = Util::VersionToInt();
    row->platform = HUtils::GetPlatform();
    Save();
}

void Player::OnSaveReplaced() {
    Load();
    // The pools stay the same objects, so references to them and their handlers survive the change
    // of save. The GVE pool has no columns and is left as it is.
    energyValue->Restore(data->energyValue, data->energyTime);
    pvpEnergyValue->Restore(data->pvpEnergyValue, data->pvpEnergyTime);
}

void Player::Save() const { Table<PlayerData>().Update(row); }

void Player::SavePumpkins() {
    // Spans both writes, since each one calls Save by itself.
    const DataMgr::SaveScope saving;
    Write(&PlayerData::pumpkinCount, pumpkin->count);
    Write(&PlayerData::pumpkinCostCount, pumpkin->costCount);
}

void Player::JoinSeasons() { SeasonSystem::Instance().AddISeason(this); }

// Identity

void Player::InitUID() {
    if (data->UID.empty()) UpdateUID();
    // Fills the key only when it is missing or empty. A stored value that differs from the row's
    // UID is kept, unlike in UpdateUID, which overwrites it.
    if (!LocalFileMgr::ContainKey(ConstKey::PlayerServerUID) ||
        LocalFileMgr::GetString(ConstKey::PlayerServerUID).empty()) {
        LocalFileMgr::SetString(ConstKey::PlayerServerUID, data->UID);
    }
    Platform::Instance().UserID = data->UID;
}

void Player::UpdateUID() {
    Write(&PlayerData::UID, NewGuid());
    LocalFileMgr::SetString(ConstKey::PlayerServerUID, data->UID);
}

void Player::InitName() {
    std::string name = "Valdu";
    for (int digit = 0; digit < kDefaultNameDigits; ++digit) name += std::to_string(Random::Range(0, 9));
    ChangeName(name, false);
}

void Player::ChangeName(const std::string& name, bool upload) {
    if (upload) PVPServer::Instance().ModifyNickName(name);
    // Runs before the write, so a handler that reads `nickName` still sees the old name. The event
    // below comes after it and sees the new one.
    changeNameCallback();
    Write(&PlayerData::nickName, name);
    Events::Event_ChangeName.Dispatch();
}

void Player::InitPlayerHead() {
    // Load can run more than once, so portraits of the former save have to go first.
    OwnHead.Clear();
    for (const Ref<PlayerHeadsData>& owned : Table<PlayerHeadsData>().WhereList()) {
        OwnHead.Set(owned->headID, CheckHeadImage(owned->headID));
    }
    const List<Ref<PortraitData>> freePortraits = Table<PortraitData>().WhereList(&PortraitData::isFree);
    // Comes after the owned rows are in the map, because GetHeadImage relies on the map to avoid
    // inserting a second row for the same portrait.
    for (const Ref<PortraitData>& portrait : freePortraits) GetHeadImage(portrait->ID);
    // A save may name a portrait that this content lacks: it gets the one that a new profile has.
    const std::string& shown = data->HeadImage;
    // An empty name counts as known, so a new profile is not reported as mended.
    const bool isKnown = shown.empty() || Table<PortraitData>().Where(
                                              [&](const PortraitData& portrait) { return portrait.icon == shown; });
    // `shown` refers into the row, so the old name must be reported before ReplaceHeadImage
    // overwrites it.
    if (!isKnown) DataMgr::Instance().Mended(fmt::format("the portrait {}", shown));
    // With no free portrait to fall back on, an unknown name is cleared below and an empty one
    // stays empty.
    if (!freePortraits.IsEmpty() && (shown.empty() || !isKnown)) {
        ReplaceHeadImage(freePortraits.First()->icon);
    } else if (!isKnown) {
        ReplaceHeadImage("");
    }
}

void Player::GetHeadImage(int id) {
    if (OwnHead.Contains(id)) return;
    const Ref<PlayerHeadsData> owned = New<PlayerHeadsData>();
    owned->headID = id;
    Table<PlayerHeadsData>().Insert(owned);
    OwnHead.Set(id, CheckHeadImage(id));
}

Ref<PortraitData> Player::CheckHeadImage(int id) { return Table<PortraitData>().WithID(id); }

void Player::ReplaceHeadImage(const std::string& headName) {
    // Written first, so both the callback and the event see the new portrait.
    Write(&PlayerData::HeadImage, headName);
    replaceHeadImageCallback();
    Events::Event_ChangeHead.Dispatch();
}

UIplayerName Player::PlayerModelName() const { return Util::ToEnum<UIplayerName>(data->PlayerModelName); }

// Currencies and stamina

Ref<Currency> Player::CurrencyOf(PurchaseType type) const {
    switch (type) {
        case PurchaseType::Gold: return gold;
        case PurchaseType::Diamond: return diamond;
        case PurchaseType::PVPGold: return pvpGold;
        default: return nullptr;
    }
}

Ref<EnergyValue> Player::EnergyOf(energyType type) const {
    if (type == energyType::pve) return energyValue;
    return type == energyType::pvp ? pvpEnergyValue : gveEnergyValue;
}

void Player::AddEnergyToMax() {
    if (!IsVip()) return;
    const int room = energyValue->MaxEnergy() - energyValue->energyValue;
    // The grant has no upper bound. With a maximum of 20, holding 17 gives 3, while holding 20
    // gives the bonus of 2 and ends at 22.
    energyValue->GetObjDirect(room > 0 ? room : kVipEnergyBonus);
}

// Adds the maximum on top of what is there, without a bound: 5 of 20 becomes 25.
void Player::AddPvpEnergyToMax() { pvpEnergyValue->GetObjDirect(pvpEnergyValue->MaxEnergy()); }

void Player::AddGVEEnergyToMax() {
    if (gveEnergyValue) gveEnergyValue->GetObjDirect(gveEnergyValue->MaxEnergy());
}

// Levels

void Player::LoadLevels() {
    // Each load makes new level objects, so the handlers below are attached once to each. Handlers
    // that other code added to the old objects are not carried over.
    level = New<Level>(data->level, data->Exp);
    level->OnLevelChanged += {this, &Player::AddLevelUpReward};
    PVPLevel = New<PVPExpLevel>(data->PVPLevel, data->PVPExp);
    PVPLevel->OnLevelChanged_energy += {this, &Player::AddPVPLevelUpReward};
}

void Player::AddLevelUpReward(int newLevel) {
    skillPoint->Earn(kLevelUpSkillPoints);
    diamond->Earn(kLevelUpDiamonds);
    energyValue->LevelUpAddEnergy();
    Prompts().AnnounceLevel(newLevel);
}

void Player::AddPVPLevelUpReward(int newLevel, AddMode addMode) {
    pvpGold->Earn(kLevelUpPVPGold, false);
    diamond->Earn(kLevelUpDiamonds, false);
    const bool isPVP = addMode == AddMode::PVP;
    // Any mode other than PVP refills the GVE pool; an empty reference skips the refill but not
    // the other rewards.
    if (const Ref<EnergyValue> pool = isPVP ? pvpEnergyValue : gveEnergyValue) {
        // Asks for just the missing points: 15 of 20 asks for 5.
        pool->ChangeEnergy(static_cast<float>(pool->MaxEnergy() - pool->energyValue));
    }
    Prompts().AnnounceArenaLevel(newLevel, addMode);
    Events::Event_PVP_UpLevel.Dispatch(newLevel);
}

}  // namespace game
