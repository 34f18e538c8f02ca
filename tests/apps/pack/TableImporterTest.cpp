/*
 * Checks how CSV files under tables/ become rows of the packed configuration database. One test
 * packs a source folder from disk and reads the typed rows back; the other feeds in faulty tables
 * and expects one problem each, naming the file and the cause.
 */
#include <gmock/gmock.h>

#include "apps/pack/Packer.h"
#include "engine/io/Database.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/Tables.h"
#include "game/data/tables/CampaignTables.h"
#include "support/Content.h"

namespace pack {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The phrase must match the one that the first test opens the packed database with.
constexpr const char* kSettings = R"({"database": {"passPhrase": "phrase"}})";

TEST(TableImporter, CellsBecomeTypedRowsInOrderOfKey) {
    Files::Write(Paths::Data("source/settings.json"), kSettings);
    // The rows are out of order on purpose. The row of empty cells still counts: it gets ID 10,
    // one past the highest ID, 9, not one past the 4 before it, and zero or empty values
    // elsewhere. An enum cell may hold a name or a number.
    Files::Write(Paths::Data("source/tables/MissionData.csv"),
                 "playMode,ID,k3,isDailyChallenge,plotId\n"
                 "Reward,9,0.5,1,\"a,b\"\n"
                 "2,4,,false,\n"
                 ",,,,\n");
    // Stops the test on any problem, since the rest reads what this wrote.
    ASSERT_THAT(Pack({Paths::Data("source"), Paths::Data("out"), Paths::Data("cache")}).problems, ElementsAre());

    Database database(Paths::Data(fmt::format("out/{}", game::DataMgr::m_configName)), "phrase",
                      Database::Mode::ReadOnly);
    List<std::string> rows;
    for (const auto& each : game::SqlTable(*game::Tables::Named("MissionData")).ReadAll(database)) {
        const auto row = each.As<game::MissionData>();
        rows.Add(Format("{0} {1} {2} {3} {4}", row->ID, static_cast<int>(row->playMode), row->k3, row->isDailyChallenge,
                        row->plotId));
    }
    EXPECT_THAT(rows, ElementsAre("4 2 0 False ", "9 5 0.5 True a,b", "10 0 0 False "));
}

TEST(TableImporter, RefusesWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"ID,Gold\n", "1: MissionData has no column \"Gold\""},
        {"gold,gold\n", "1: the column \"gold\" appears twice"},
        {"gold:Nowhere\n", "1: \"Nowhere\" is neither"},
        {"gold\n1\n1.5\n", "3: gold: \"1.5\" is not"},
        {"playMode\nSideways\n", "2: playMode: \"Sideways\" is not a member of ModeType"},
        {"ID,gold\n1\n", "2: 1 cells for 2 columns"},
        {"ID\n1\n1\n", "3: ID 1 is taken"},
        {"missionID,previousMission:MissionData.missionID[_]\n7,0\n8,7_9\n",
         "3: no row of MissionData has the missionID 9"},
        {"weaponType:text(No_{})\nsuch_key\n", "No_such_key"},
        {"weaponType:TextAsset(Config/{})\nTaskData\nAbsent\n", "Config/Absent"},
    };
    for (const auto& [csv, problem] : cases) {
        EXPECT_THAT(support::ContentProblems({{"settings.json", kSettings}, {"tables/MissionData.csv", csv}}),
                    ElementsAre(testing::AllOf(HasSubstr("tables/MissionData.csv:"), HasSubstr(problem))));
    }
    EXPECT_THAT(support::ContentProblems({{"settings.json", kSettings}, {"tables/PlayerData.csv", "ID\n"}}),
                ElementsAre(HasSubstr("no configuration table")));
}

}  // namespace
}  // namespace pack
