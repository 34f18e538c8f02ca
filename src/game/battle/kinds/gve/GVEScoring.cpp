/*
 * Turns monster deaths into scores and ranks, then pays the player once the battle is decided.
 * OnAIDie credits the killer's GVERoleScore, updates the HUD and the player's tallies, and moves
 * the record up the ranking; a fighter needs a record from RegisterRole before its kills count.
 * OnTaskResult sets settled, which stops further scoring, writes the payment in one transaction,
 * and then starts a routine that uploads the save and opens the result window. OnRestart and
 * OnExit bracket the subscription to deaths.
 */
#include "game/battle/kinds/gve/GVEScoring.h"

#include "game/ai/actor/view/AITransform.h"
#include "game/app/signin/GoogleCloudSave.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/DefenceScreens.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/battle/kinds/gve/fighters/GVEDefenderBattleRoleInfo.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/time/TimeUtil.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileEnums.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/GVETables.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/GVEController.h"
#include "game/gve/activity/GVEActivitySystem.h"
#include "game/player/Role.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/progression/PlayerLevels.h"

namespace game {
namespace {

// Without the leading null test, a null role would match a missing current player.
bool IsPlayer(const Ref<IRole>& role) { return role && role.Get() == static_cast<IRole*>(Role::Current().Get()); }

/// The reward set of the soul mileposts in force now; 0 when no activity runs.
int CurrentMilepostSet() {
    GVEActivitySystem& activity = GVEActivitySystem::Instance();
    activity.StartRun();
    return activity.IsActive() ? activity.m_timedata->reward : 0;
}

/// The milepost that a soul count stands on.
Ref<MagickaMilepostRewardData> MilepostOf(int souls) { return GVEActivitySystem::Instance().GetCurrentReward(souls); }

}  // namespace

// Kills

void BattleGVEValueController::OnRestart(const Ref<GVELevelInfo>&) {
    Events::Event_GVE_OnAIDie.Register({this, &BattleGVEValueController::OnAIDie});
    ResetStatistical();
}

Ref<GVERoleScore> BattleGVEValueController::RegisterRole(const Ref<IRole>& role) {
    // Registering the same fighter again returns its existing record, so its score is kept and it
    // is listed once.
    if (const Ref<GVERoleScore> known = ScoreOf(role)) return known;
    const auto record = New<GVERoleScore>(role);
    gveRoleScoreList.Add(record);
    // A record's rank is its list index plus 1, and Rerank relies on this for indexing. The field
    // is written directly here, so OnRankChanged is not raised.
    for (int index = 0; index < gveRoleScoreList.Count(); ++index) gveRoleScoreList[index]->rank = index + 1;
    return record;
}

Ref<GVERoleScore> BattleGVEValueController::ScoreOf(const Ref<IRole>& role) const {
    // A record whose role has expired locks to null, so a null argument would match it without
    // this test.
    if (!role) return nullptr;
    return gveRoleScoreList.Find([&](const Ref<GVERoleScore>& record) { return record->role.Lock() == role; });
}

Ref<GVERoleScore> BattleGVEValueController::GetMineScoreInfo() const {
    const Ref<Role> player = Role::Current();
    return player ? ScoreOf(player) : nullptr;
}

// Sums the kill scores alone; the victory reward and the magicka bonus are not part of it.
int BattleGVEValueController::GetTotalScore() const {
    int total = 0;
    for (const Ref<GVERoleScore>& record : gveRoleScoreList) total += record->Score();
    return total;
}

void BattleGVEValueController::OnAIDie(const Ref<IRole>& attacker, const Ref<IRole>& die, HitMaterial material,
                                       const Ref<IArrow>&) {
    // What was paid is what the records show: a frozen monster killed after the settlement scores nothing.
    const auto monster = die.As<GVEAIBase>();
    if (settled || !monster || monster->ignoreAddAICount()) return;
    const Ref<GVERoleScore> record = ScoreOf(attacker);
    const Ref<GVEAIInfo> info = monster->gveAIInfo;
    // A kill by an unregistered attacker, or of a monster without info, changes no count and
    // raises no event.
    if (!record || !info) return;
    record->AddScore(info->score);
    if (IsPlayer(attacker)) {
        if (monster->aiView) DefenceScreens().ShowGVEScore(monster, info->score, monster->aiView->HeadPoint.Lock());
        if (DefenceScreens().CanFlyGVESoul()) {
            soulFlight =
                Delay::Seconds(kSoulFlySeconds, {this, [] {
                                                     DefenceScreens().FlyGVESoul();
                                                     AudioController::Instance().PlayOneShot(AudioName::GetSoul);
                                                 }});
        }
        // These three tallies cover the player's kills only; UpdateStatistical adds them to the
        // profile at the settlement.
        ++killCount;
        if (info->monsterType == GVEMonsterType::Boss) ++killBoss;
        if (material == HitMaterial::Head) ++killHead;
    }
    record->AddKillCount(1);
    // Taken after AddScore, so the dispatched total includes this kill.
    const int total = GetTotalScore();
    GameDebug::Log("OnTotalScoreChanged {0}", total);
    Events::Event_GVE_SoulNumChangePercent.Dispatch(total);
    if (info->monsterType == GVEMonsterType::Boss) {
        record->AddBossKillCount(1);
        record->AddBossScore(info->score);
        const Ref<GVEDefenderBattleRoleInfo> killer = GVEDefenderBattleRoleInfo::Of(record->role.Lock());
        // Each boss kill adds one entry, an empty string when the killer has no battle role info,
        // so the list stays in step with the kills.
        killName.Add(killer ? killer->name : std::string());
    } else {
        record->AddLittleMonsterKillCount(1);
        record->AddLittleMonsterScore(info->score);
    }
    Rerank(record);
}

void BattleGVEValueController::Rerank(const Ref<GVERoleScore>& record) {
    // Equal scores keep their order: whoever got there first stays ahead.
    while (record->Rank() >= 2) {
        // Rank r sits at index r - 1, so the neighbour ahead is at r - 2. With scores 50, 40 and
        // 30, a third fighter rising to 55 passes 40, then 50, and ends at rank 1.
        const Ref<GVERoleScore> above = gveRoleScoreList[record->Rank() - 2];
        if (above->Score() >= record->Score()) break;
        // Saved first because SetRank changes Rank(). Rank listeners run before the two slots are
        // swapped, so they still find the old order in gveRoleScoreList.
        const int place = record->Rank();
        above->SetRank(place);
        record->SetRank(place - 1);
        gveRoleScoreList[place - 1] = above;
        gveRoleScoreList[place - 2] = record;
    }
}

float BattleGVEValueController::GetExtraSoulNumPercent(const Ref<IRole>& role) {
    const Ref<SpecialStateElement> states = role ? role->GetElement<SpecialStateElement>() : nullptr;
    const auto state = states ? states->GetState(SpecialStateID::SoulNum).As<ValueSpecialState>() : nullptr;
    return state ? state->value : 0;
}

// The settlement

void BattleGVEValueController::OnTaskResult(bool result) {
    // The flag is set before anything is paid, so a repeated result returns here and pays nothing.
    if (std::exchange(settled, true)) return;
    // The battle's end is one event: whatever it pays and counts is kept whole or not at all.
    DataMgr::Instance().Transaction([this, result] { Settle(result); });
    settlement = StartRoutine(ResultAwardCoroutine(result));
}

// Runs inside the transaction of OnTaskResult. A defeat skips the win count and the highest mode
// won; the kill tallies, ResultAward and the day's finish count are handled either way.
void BattleGVEValueController::Settle(bool result) {
    UpdateStatistical();
    if (result) {
        ++Player::player->gveWinCount;
        Player::player->SetMaxWinGVEMode(GVEController::CurrentSelectGVEMode());
    }
    ResultAward(result);
    Player::player->SetThisDayFinishNum(&PlayerData::GVECompleteInfo);
}

void BattleGVEValueController::UpdateStatistical() const {
    Player& player = *Player::player;
    player.gveKillCount += killCount;
    player.gveKillBossCount += killBoss;
    player.gveShotHeadCount += killHead;
}

void BattleGVEValueController::ResultAward(bool isWin) {
    const Ref<GVERoleScore> mine = GetMineScoreInfo();
    // Without a record for the player no souls, milestones or experience are paid, but the rest of
    // Settle still runs.
    if (!mine) return;
    const Ref<BattleGVEController> battle = Battle<BattleGVEController>();
    const Ref<MagickaLevelData> level = battle && battle->gveLevel ? battle->gveLevel->magickaLevelData : nullptr;
    // A period that has ended since the souls were last counted clears them first: the battle's milestones are
    // counted from what the new period holds.
    GVEActivitySystem::Instance().StartRun();
    const int beforeSoul = Player::player->GVE_Soul();
    if (isWin && level) mine->victoryReward = level->victoryReward;
    const float extra = GetExtraSoulNumPercent(mine->role.Lock());
    const int earned = mine->Score() + mine->victoryReward;
    // A score of 300 and a victory reward of 100 make 400 earned; an extra of 0.25 adds 100, so
    // ResultAllScore is 500. The fraction is cut off, and magicka score gathered earlier is kept
    // without being scaled.
    mine->magickaScore += static_cast<int>(extra * static_cast<float>(earned));
    mine->ResultAllScore = mine->magickaScore + earned;
    // Has to precede GetSoul: afterwards the player's count would already hold this battle's
    // souls, and adding them again would count them twice.
    showRewardList = GetStageReward(beforeSoul, Player::player->GVE_Soul() + mine->ResultAllScore);
    SaveRewardList(showRewardList);
    Player::player->GetSoul(mine->ResultAllScore);
    if (level && Player::player->PVPLevel) Player::player->PVPLevel->AddExp(level->exp, AddMode::GVE);
}

List<Ref<MagickaMilepostRewardData>> BattleGVEValueController::GetStageReward(int beforeSoul, int resultSoul) {
    List<Ref<MagickaMilepostRewardData>> crossed;
    const int set = CurrentMilepostSet();
    const Ref<MagickaMilepostRewardData> from = MilepostOf(beforeSoul);
    const Ref<MagickaMilepostRewardData> to = MilepostOf(resultSoul);
    if (!to) return crossed;
    // Moving from milepost 3 to 5 yields 4 and 5, and staying on 3 yields none. With no starting
    // milepost the range begins at 0. IDs stand in for soul counts here, so they have to rise with
    // the souls required.
    const int first = from ? from->ID + 1 : 0;
    for (const Ref<MagickaMilepostRewardData>& row : Table<MagickaMilepostRewardData>().WhereList()) {
        if (row->type == set && row->ID >= first && row->ID <= to->ID && (!from || row->ID != from->ID))
            crossed.Add(row);
    }
    crossed.SortBy([](const Ref<MagickaMilepostRewardData>& row) { return row->ID; });
    return crossed;
}

void BattleGVEValueController::SaveRewardList(const List<Ref<MagickaMilepostRewardData>>& list) {
    DataMgr::SaveScope scope;
    for (const Ref<MagickaMilepostRewardData>& milepost : list) {
        AddReward(milepost->reward1, milepost->num1);
        AddReward(milepost->reward2, milepost->num2);
        SaveData(milepost->ID);
    }
}

// Only these three names pay out; another name is passed over silently.
void BattleGVEValueController::AddReward(const std::string& rewarditem, int count) {
    Player& player = *Player::player;
    if (rewarditem == "diamond") {
        player.diamond->Earn(count, false);
    } else if (rewarditem == "pvpGold") {
        player.pvpGold->Earn(count, false);
    } else if (rewarditem == "gold") {
        player.gold->Earn(count);
    }
}

void BattleGVEValueController::SaveData(int rewardDataID) {
    const Ref<PlayerGVEActivitydata> row = Table<PlayerGVEActivitydata>().Where(
        [&](const PlayerGVEActivitydata& each) { return each.giftID == rewardDataID; });
    if (!row) return;
    // Both cells are marked together, as SaveRewardList has paid both rewards of the milepost by
    // then.
    row->cell_one = row->cell_two = true;
    Table<PlayerGVEActivitydata>().Update(row);
}

Routine BattleGVEValueController::ResultAwardCoroutine(bool result) {
    co_await NextFrame();
    co_await NextFrame();
    // The upload follows the finished transaction by two frames, so it comes after the
    // settlement's writes.
    GoogleCloudSave::UploadData2Cloud(true);
    GameDebug::Log("从神魔上传存档");
    Events::Newbie_CompleteGVE.Dispatch();
    // The wait begins after those two frames: 2 seconds for a win, 5 for a defeat.
    const float wait = result ? kWinResultSeconds : kLoseResultSeconds;
    // On real time, so that the window comes while the game's time stands still.
    disposable = Delay::RealSeconds(wait, {this, [result] { DefenceScreens().ShowResult(result); }});
}

void BattleGVEValueController::OnExit(OutGameStation) {
    Events::Event_GVE_OnAIDie.Unregister({this, &BattleGVEValueController::OnAIDie});
    // Cancels whatever is still waiting, so no result window or soul effect turns up after the
    // exit. The payment was already made in OnTaskResult and is not undone.
    settlement.Stop();
    disposable.Stop();
    soulFlight.Stop();
}

}  // namespace game
