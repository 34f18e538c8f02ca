/*
 * Runs a rank task from its set-up to its stored progress, and leaves what counts as progress to
 * the row of its kind. `Setdata` must come before `StartTask`, since it sets the arguments and the
 * window and loads the saved counters. Starting registers one callback for the event that the kind
 * hears. A delivery goes through the matching `CheckTask` to the kind's handler, which changes the
 * counters and may store them. Storing also tells the daily or the weekly list that a score is
 * waiting to be posted.
 */
#include "game/activities/rank/RankTask.h"

#include "game/activities/rank/RankTaskKinds.h"
#include "game/activities/rank/RankedActivity.h"
#include "game/activities/rank/WeekRankListSystem.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Parsing.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/TaskTables.h"

namespace game {

// `kind` refers into the shared table of kinds rather than holding a copy, so every task of a kind
// uses the same handlers.
TaskBase::TaskBase(std::string_view kindName) : kind(RankTaskKinds::Named(kindName)) { selfEnum = kind.id; }

TaskBase::~TaskBase() = default;

bool TaskBase::IsKind(std::string_view name) { return RankTaskKinds::Find(name) != nullptr; }

void TaskBase::SetCompleteArg(int64_t value) {
    if (CheckTime()) completeArg = value;
}

void TaskBase::SetCompleteNum(int value) {
    if (!CheckTime()) return;
    GameDebug::Log("rank task {}: {} -> {}", ToString(selfEnum), completeNum, value);
    completeNum = value;
}

void TaskBase::Setdata(List<std::string> taskArgs, int points, int most, RankListEnum list, DateTime start,
                       DateTime end, std::string property, std::string des) {
    args = std::move(taskArgs);
    power = points;
    canCompleteNum = most;
    rankListEnum = list;
    startTime = start;
    endTime = end;
    taskDes_property = std::move(property);
    taskDes = std::move(des);
    const std::string name = ToString(selfEnum);
    if (const Ref<ChampionShipsMissionData> row = Table<ChampionShipsMissionData>().Where(
            [&](const ChampionShipsMissionData& row) { return row.element == name; })) {
        tips = row->tips;
        describe = row->text;
    }
    // Must stay last: the stored row is found by the arguments and the list set above, and its
    // window replaces the one just given.
    GetSqlData();
}

bool TaskBase::CheckTime() const {
    const DateTime now = TimeUtil::GetServerTimeNow(true, false);
    return startTime <= now && now <= endTime;
}

int TaskBase::Arg(int index) const { return index < args.Count() ? Util::ToInt(args[index]) : 0; }

std::string TaskBase::GetTaskName() const { return LanguageController::Instance().GetContent(tips); }

int TaskBase::GetScore() const {
    // Multiplied in 64 bits so that the clamp sees the true product: 100000 points times 50000
    // completions is 5000000000, which becomes 2147483647 instead of wrapping.
    const int64_t points = static_cast<int64_t>(power) * CompleteNum();
    return static_cast<int>(
        std::clamp<int64_t>(points, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A row is identified by kind, joined arguments and list together, so the same kind with other
// arguments, or in the other list, keeps its own progress.
Ref<PVPRankListTaskData> TaskBase::Row() const {
    const std::string name = ToString(selfEnum);
    const std::string argText = GetArgString();
    return Table<PVPRankListTaskData>().Where([&](const PVPRankListTaskData& row) {
        return row.taskEnum == name && row.taskArgs == argText && row.rankListEnum == rankListEnum;
    });
}

void TaskBase::GetSqlData() {
    const Ref<PVPRankListTaskData> row = Row();
    if (!row) return;
    // Copies just the progress base; the arguments, power and texts from `Setdata` stay as they
    // are.
    static_cast<RankTaskProgress&>(*this) = *row;
}

void TaskBase::SetSqlData() {
    if (!CheckTime()) return;
    if (rankListEnum == RankListEnum::DayRankList) {
        DayRankListSystem::Instance().WaitPostScore();
    } else {
        WeekRankListSystem::Instance().WaitPostScore();
    }
    GameDebug::Log("rank task {} saved: {} ({} to {}), {}", ToString(selfEnum), CompleteNum(),
                   startTime.Format(DateTime::kGeneralPattern), endTime.Format(DateTime::kGeneralPattern), completeArg);
    if (const Ref<PVPRankListTaskData> row = Row()) {
        // An existing row gets new counters alone; the window is written when the row is first
        // inserted.
        row->completeNum = completeNum;
        row->completeArg = completeArg;
        Table<PVPRankListTaskData>().Update(row);
        return;
    }
    const std::string name = ToString(selfEnum);
    const auto row = New<PVPRankListTaskData>();
    static_cast<RankTaskProgress&>(*row) = *this;
    row->rankListEnum = rankListEnum;
    row->taskEnum = name;
    row->taskArgs = GetArgString();
    if (const Ref<ChampionShipsMissionData> kindRow = Table<ChampionShipsMissionData>().Where(
            [&](const ChampionShipsMissionData& r) { return r.element == name; }))
        row->taskID = kindRow->ID;
    Table<PVPRankListTaskData>().Insert(row);
}

void TaskBase::StartTask() {
    // A start handler that returns false has settled the task already or found nothing to wait
    // for, so no callback is registered.
    if (kind.start && !kind.start(*this)) return;
    Listen(true);
}

void TaskBase::CloseTask() {
    // The close handler runs before the callback is removed and may still change and store the
    // progress, as long as the window is open.
    if (kind.close) kind.close(*this);
    Listen(false);
}

void TaskBase::Listen(bool on) {
    listening = on;
    // One switch serves both directions, so the event and callback that are removed match those
    // that were registered.
    const auto hook = [on](const auto& event, auto callback) {
        on ? event.Register(callback) : event.Unregister(callback);
    };
    using Hears = RankTaskKinds::Hears;
    switch (kind.hears) {
        case Hears::BattleEnd:
            return hook(Events::Event_PVP_BattleEndForDayRankList,
                        Callback<Ref<PVPBattleInfoConfig>, bool>{this, &TaskBase::OnBattleEnd});
        case Hears::OpenChest: return hook(Events::Event_OpenChest, Callback<int>{this, &TaskBase::OnValue});
        case Hears::GetSeal: return hook(Events::Event_GetSeal, Callback<Ref<SealInfo>, int>{this, &TaskBase::OnSeal});
        case Hears::LevelUpEquipment:
            return hook(Events::Event_PVPLevelUpEquipment, Callback<int>{this, &TaskBase::OnValue});
        case Hears::UpLevelSeal: return hook(Events::Event_UpLevelSeal, Callback<int>{this, &TaskBase::OnValue});
        case Hears::Cup: return hook(Events::OnCupChanged_Detail, Callback<int>{this, &TaskBase::OnValue});
        case Hears::HourEnd:
            return hook(Events::Event_ChallengeRankListEnd, Callback<int, int64_t>{this, &TaskBase::OnHourEnd});
        case Hears::SpendDiamond: return hook(Events::Event_SpendDiamond, Callback<int64_t>{this, &TaskBase::OnSpend});
        case Hears::Rebirth: return hook(Events::Event_PVP_PlayerRebirthWithPay, Callback<>{this, &TaskBase::OnPlain});
        case Hears::BuyRole: return hook(Events::Event_PVP_BuyRoleSuccess, Callback<int>{this, &TaskBase::OnValue});
        case Hears::TalentUp: return hook(Events::Event_PVPTalentUpLevel, Callback<int>{this, &TaskBase::OnValue});
        case Hears::EquipmentDone: return hook(Events::Event_PVPGetEquipment, Callback<>{this, &TaskBase::OnPlain});
        case Hears::Ads: return hook(Events::Event_PlayAds, Callback<>{this, &TaskBase::OnPlain});
        case Hears::Stamina: return RankTaskKinds::HearStamina(*this, on, {this, &TaskBase::OnValue});
    }
}

// A kind that listens to another event can still have a battle handler, as the paid rebirth kinds
// do. That handler runs when this method is called directly, not through the task's own
// registration.
void TaskBase::CheckTask(const Ref<PVPBattleInfoConfig>& config, bool save) {
    if (config && kind.battle) kind.battle(*this, *config, save);
}

// A kind fills in the handlers it needs; a delivery without a matching handler changes nothing.
void TaskBase::CheckTask(int value) {
    if (kind.value) kind.value(*this, value);
}

void TaskBase::CheckTask(int value, int64_t time) {
    if (kind.valueTime) kind.valueTime(*this, value, time);
}

void TaskBase::CheckTask() {
    if (kind.plain) kind.plain(*this);
}

void TaskBase::CheckTask(const Ref<SealInfo>& info, int num) {
    if (info && kind.seal) kind.seal(*this, *info, num);
}

}  // namespace game
