/*
 * Registers the configuration tables for ranks, seasons and the season pass, and lists their
 * columns. It also prolongs the season calendar past its configured rows and turns a rank into a
 * translated name.
 */
#include "game/data/tables/RankTables.h"

#include "game/core/language/LanguageController.h"
#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(RankData);
CONFIG_TABLE(RankListData);
CONFIG_TABLE(SeasonData);
CONFIG_TABLE(CheckPassRewardData);
CONFIG_TABLE(CheckPassMissionData);

SQL_COLUMNS(RankData, name, rank, level, mode, cup, icon, addition, headFrame, nextCup, baseReward, maxCup, rankLevel);
SQL_COLUMNS(RankListData, rank, rankType, reward1, num1, reward2, num2, reward3, num3, name, season, headFrame);
SQL_COLUMNS(SeasonData, seasonName, seasonStart, seasonEnd);
SQL_COLUMNS(CheckPassRewardData, CheckPassScore, basalReward, basalNum, baseIcon, extraReward, extraNum, extraIcon,
            extra2Reward, extra2Num, extra2Icon, rewardType, SpecialReward);
SQL_COLUMNS(CheckPassMissionData, day, describe, describeNum, info, infoNum, reward, rewardNum, missionMode);

// Needs at least one season, since the last row by position is the template. If its ID is 12, step
// 1 adds season 13, 30 days later, and step 99 adds season 111, 2970 days later.
void SeasonData::ExtendCalendar(List<Ref<SeasonData>>& seasons) {
    constexpr int kGeneratedSeasons = 99;
    constexpr int kSeasonDays = 30;

    // Taken once before the loop: the list grows, and a fresh Last() would make the offsets pile
    // up.
    const Ref<SeasonData> last = seasons.Last();
    for (int step = 1; step <= kGeneratedSeasons; ++step) {
        const int id = last->ID + step;
        // A taken id is skipped together with its time slot, so later seasons keep their dates.
        if (seasons.Any([id](const auto& season) { return season->ID == id; })) continue;
        auto season = New<SeasonData>();
        season->ID = id;
        season->seasonName = ToText(id);
        season->seasonStart = last->seasonStart.AddDays(kSeasonDays * step);
        season->seasonEnd = last->seasonEnd.AddDays(kSeasonDays * step);
        seasons.Add(season);
    }
}
// The rank's text form is the translation key; the name column is not used.
std::string RankData::GetRankName() const { return Tr(ToString(rank)); }

}  // namespace game
