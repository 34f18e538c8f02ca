/*
 * Runs the sign-in calendar on server time. Init makes sure that the table holds a row for each
 * day of the current month, copies those rows with their rewards into newSignList, raises the
 * pop-up flags if today is open, and starts the countdown. DoSign then claims today in both the
 * table and the list. The list's flags for today and for reached days are set in Init only, while
 * DoSign looks up the date afresh.
 */
#include "game/events/sign/NewSignSystem.h"

#include "game/core/time/NetTimeService.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/time/Timer.h"
#include "game/data/profile/Rewards.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/gve/GameData.h"
#include "game/shop/SavingPotController.h"

namespace game {
namespace {

DateTime Today() { return TimeUtil::GetServerTimeNow().Date(); }

}  // namespace

int NewSign::Gold() const { return data->goldReward > 0 ? static_cast<int>(Util::GetGoldNum(data->goldReward)) : 0; }

List<RewardLine> NewSign::Lines() const {
    const List<RewardLine> lines = {RewardLines::Amount(RewardType::Coin, Gold()),
                                    RewardLines::Amount(RewardType::Diamond, data->diamondReward),
                                    RewardLines::Amount(RewardType::Vigor, data->vigorReward),
                                    RewardLines::Amount(RewardType::skillCard, data->cardPackReward)};
    return lines.Where([](const RewardLine& line) { return line.count > 0; });
}

void NewSignSystem::Init(const Ref<AsyncLoadProcess>& process) {
    CheckData();
    InitList();
    CheckPop();
    SetTimer();
    process->SetComplete();
}

Ref<NewSignData> NewSignSystem::GetNewSignData(int day) {
    // Days count from 1, so they are shifted to 0 for the remainder and back. With 28 rows, day 28
    // gives slot 28 and day 29 gives slot 1. The max avoids a remainder by zero on an empty table;
    // the lookup then finds no row and throws.
    const int slot = (day - 1) % std::max(Table<NewSignData>().GetTableLength(), 1) + 1;
    const Ref<NewSignData> row =
        Table<NewSignData>().Where([slot](const NewSignData& each) { return each.index == slot; });
    if (!row) throw Error(fmt::format("NewSignData has no row with index = {}", slot));
    return row;
}

Ref<PlayerNewSignData> NewSignSystem::TodaysRow() {
    return Table<PlayerNewSignData>().Where([today = Today()](const PlayerNewSignData& row) {
        return row.year == today.Year() && row.month == today.Month() && row.day == today.Day();
    });
}

void NewSignSystem::CheckData() {
    const DateTime today = Today();
    auto& table = Table<PlayerNewSignData>();
    // One row speaks for the whole table, as the code below replaces the rows a month at a time.
    const Ref<PlayerNewSignData> first = table.Where();
    if (first && first->year == today.Year() && first->month == today.Month()) return;

    List<Ref<PlayerNewSignData>> month;
    for (int day = 1; day <= DateTime::DaysInMonth(today.Year(), today.Month()); ++day) {
        const Ref<PlayerNewSignData> row = New<PlayerNewSignData>();
        row->year = today.Year();
        row->month = today.Month();
        row->day = day;
        month.Add(row);
    }
    table.DeleteAll();
    table.InsertAll(month);
}

void NewSignSystem::InitList() {
    const int today = Today().Day();
    newSignList.Clear();
    for (const Ref<PlayerNewSignData>& row : Table<PlayerNewSignData>().WhereList())
        newSignList.Add({GetNewSignData(row->day), row->day, row->isSign, today >= row->day, today == row->day});
}

void NewSignSystem::CheckPop() {
    const Ref<PlayerNewSignData> row = TodaysRow();
    if (!row || row->isSign || !NetTimeService::Instance().IsServerTime) return;
    isPopNewSign = SavingPotController::isPopPig = SavingPotController::isPopPigIsNotNull =
        SavingPotController::isPopPigisNull = true;
    SavingPotController::isClickGodPigRedDot = true;
}

void NewSignSystem::SetTimer() {
    if (remainTimer) remainTimer->Dispose();
    // At 22:30 server time this gives 5400 seconds.
    remainTimer = New<Timer>(static_cast<float>((Today().AddDays(1) - TimeUtil::GetServerTimeNow()).TotalSeconds()));
    remainTimer->SetUpdate(false);
    remainTimer->Start();
}

List<RewardLine> NewSignSystem::DoSign() {
    const DataMgr::SaveScope saving;
    const Ref<PlayerNewSignData> row = TodaysRow();
    // No row matches once the month has changed since CheckData ran, and then nothing is paid.
    if (!row || row->isSign) return {};
    row->isSign = true;
    Table<PlayerNewSignData>().Update(row);

    // The list has to keep the days in order for this: day 17 sits at index 16.
    NewSign& day = newSignList[row->day - 1];
    day.isSign = true;
    const List<RewardLine> lines = day.Lines();
    for (const RewardLine& line : lines) RewardLines::Grant(line);
    // Listeners get all four amounts, zeros included, while the returned lines leave the zeros
    // out.
    onSign(day.Gold(), day.data->diamondReward, day.data->vigorReward, day.data->cardPackReward);
    return lines;
}

bool& GameData::isPopNewSign() { return NewSignSystem::isPopNewSign; }

}  // namespace game
