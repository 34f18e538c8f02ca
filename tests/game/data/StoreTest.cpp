/*
 * Exercises the store against real files: rows are written through Table<T> and DataMgr, then the
 * files are read again. A second OpenStore plays the part of a restart, since it reads the save
 * afresh, so what a test expects after it must have reached the file and not just the cached rows.
 * The configuration refuses writes while the save takes them. DataMgr is one shared instance, so a
 * hook set on it stays in force until it is cleared.
 */
#include <cstdlib>

#include <sys/mount.h>

#include "engine/io/Database.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "game/core/language/LangInfo.h"
#include "game/data/store/Tables.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/ShopTables.h"
#include "support/Store.h"
#include "support/Throws.h"

namespace game {
namespace {

using support::OpenStore;
using testing::ElementsAre;
using testing::Pair;

// The key is left as New made it, because the table gives out keys itself on insert.
Ref<PlayerPlotData> Plot(int plotID) {
    const auto row = New<PlayerPlotData>();
    row->plotID = plotID;
    return row;
}

/// Key and plot of each row.
List<std::pair<int, int>> Contents(const List<Ref<PlayerPlotData>>& rows) {
    List<std::pair<int, int>> contents;
    for (const auto& row : rows) contents.Add({row->ID, row->plotID});
    return contents;
}

auto PlotIs(int plotID) {
    return [=](const PlayerPlotData& row) { return row.plotID == plotID; };
}

// For SQL that goes past Table<T> and its cached rows. It dereferences the connection, so the
// store has to be open.
Database& Save() { return *DataMgr::Instance().GetSqlConnection(DataMgr::m_playerName); }

TEST(Store, ANewProfileIsSeededChangedAndReadBack) {
    OpenStore();
    // Both counts move when a table joins or leaves its store, and have to be changed along with
    // it.
    EXPECT_EQ(Tables::In(Store::Config).Count(), 83);
    EXPECT_EQ(Tables::In(Store::Player).Count(), 51);
    EXPECT_EQ(Table<Constant>().Where()->ID, 1);
    EXPECT_FALSE(DataMgr::Instance().TaskDescritionDic.IsEmpty());
    // The flag decides here: with true the language rows come back, without it the same call
    // throws.
    EXPECT_FALSE(DataMgr::Instance().GetDataArray<LangInfo>(true)->IsEmpty());
    EXPECT_THROW(DataMgr::Instance().GetDataArray<LangInfo>(), Error);

    const Ref<PlayerData> profile = Table<PlayerData>().Where();
    Table<PlayerData>().Update(&PlayerData::gold, 123'456'789'012);
    // The quote and the comment marks would break a statement pasted together from text, and the
    // first character takes several bytes in UTF-8.
    Table<PlayerData>().Update("nickName", "弓'; --");
    EXPECT_EQ(profile->gold, 123'456'789'012) << "callers hold the cached row itself";
    const auto part = Table<PlayerWeaponPartData>().Where();
    part->partType = WeaponPartName::Sight;
    part->levelUpTime = DateTime(2025, 3, 1, 13, 4, 5);
    Table<PlayerWeaponPartData>().Update(part);

    // The old row objects outlive the reopening, so they can be compared with what the file gives
    // back. A length of 1 shows that the profile was not seeded a second time.
    OpenStore();
    EXPECT_EQ(ToJson(*Table<PlayerData>().Where()), ToJson(*profile));
    EXPECT_EQ(ToJson(*Table<PlayerWeaponPartData>().Where()), ToJson(*part));
    EXPECT_EQ(Table<PlayerData>().GetTableLength(), 1);
}

TEST(Store, TheShellOpensTheSaveWithThePassPhraseOnly) {
    OpenStore();
    Table<PlayerWeaponPartData>().Update(&PlayerWeaponPartData::levelUpTime, DateTime(2025, 3, 1, 13, 4, 5));
    DataMgr::Instance().CopyPlayerFile(Paths::Data("copy.db"));
    // Runs the sqlcipher shell on the copy and catches both output streams in one file, so a stray
    // message would spoil the expected answer. A nonzero exit becomes "refused".
    const auto ask = [](const std::string& prelude) {
        const std::string command =
            fmt::format("sqlcipher {} \"{} SELECT max(levelUpTime) FROM PlayerWeaponPartData\" >{} 2>&1",
                        Paths::Data("copy.db"), prelude, Paths::Data("answer"));
        return std::system(command.c_str()) == 0 ? Files::Read(Paths::Data("answer")) : "refused";
    };
    EXPECT_EQ(ask(fmt::format("PRAGMA key = '{}';", Settings::GetString("database.passPhrase"))),
              "2025-03-01 13:04:05\n");
    EXPECT_EQ(ask(""), "refused");
}

TEST(Store, WritesReachCacheAndFileAndKeysAreNeverReused) {
    OpenStore();
    auto& plots = Table<PlayerPlotData>();
    plots.InsertAll({Plot(10), Plot(20), Plot(20), Plot(30), Plot(40)});
    // With a count, the match marks where a run of rows starts and does not filter them: from plot
    // 30 up to three rows are taken, and two are left, keys 4 and 5.
    EXPECT_THAT(Contents(plots.WhereList(PlotIs(30), 3)), ElementsAre(Pair(4, 30), Pair(5, 40)));
    EXPECT_TRUE(plots.WhereList(PlotIs(99), 3).IsEmpty());

    plots.Delete(PlotIs(40));
    plots.Delete(PlotIs(99));
    const auto late = Plot(50);
    // A key set by the caller is overruled. Key 5 was freed by the delete above, yet the row gets
    // 6.
    late->ID = 1;
    plots.Insert(late);
    plots.UpdateAll(PlotIs(20), {{"plotID", 21}});
    plots.Update(PlotIs(30), &PlayerPlotData::plotID, 31);
    plots.Update(PlotIs(99), &PlayerPlotData::plotID, 0);
    const auto expected = ElementsAre(Pair(1, 10), Pair(2, 21), Pair(3, 21), Pair(4, 31), Pair(6, 50));
    EXPECT_THAT(Contents(plots.WhereList()), expected);

    // WhereList() hands out the cached list itself. The row added here counts as a sixth, but no
    // insert stands behind it, so the reopening drops it.
    plots.WhereList().Add(Plot(60));
    EXPECT_EQ(plots.GetTableLength(), 6);
    OpenStore();
    EXPECT_THAT(Contents(plots.WhereList()), expected);

    // The argument is the table's own list, so the rows to delete come from the very list that the
    // deletion empties.
    plots.DeleteList(plots.WhereList());
    OpenStore();
    EXPECT_FALSE(plots.Where());
}

TEST(Store, AnUpdateLeavesTheWholeRowInTheFileHoweverFewOfItsColumnsChanged) {
    struct Case {
        std::string_view name;
        std::function<void(PlayerData&)> change;
    };
    const Case cases[] = {
        {"one column", [](PlayerData& row) { row.gold += 1; }},
        {"nothing else", [](PlayerData&) {}},
        {"a text, a long, a truth, a date and a real",
         [](PlayerData& row) {
             row.nickName = "弓'; --";
             row.diamond = int64_t{1} << 40;
             row.IsVip = true;
             row.energyTime = DateTime(2025, 3, 1, 13, 4, 5);
             row.rankPercent = 0.25;
         }},
        {"more columns than are written apart",
         [](PlayerData& row) {
             // Eleven columns, and Exp below makes twelve in one update. Shortening the list could
             // take the case back under the limit that its name speaks of.
             for (int* column : {&row.Eyes, &row.Face, &row.Head, &row.Neck, &row.Body, &row.Elbow, &row.Hand,
                                 &row.Waist, &row.Legs, &row.Knee, &row.Foot}) {
                 *column += 3;
             }
         }},
    };
    for (const Case& each : cases) {
        OpenStore();
        const Ref<PlayerData> profile = Table<PlayerData>().Where();
        // An update ahead of the real change, so that the second one starts from a row already
        // written in this session.
        profile->level += 1;
        Table<PlayerData>().Update(profile);
        each.change(*profile);
        profile->Exp += 1;  // changed in memory alone, and written with the next change of its row
        Table<PlayerData>().Update(profile);
        // Taken from the live row and not from constants, because the cases build on one save and
        // level rises with each pass.
        const Json expected = ToJson(*profile);
        OpenStore();
        EXPECT_EQ(ToJson(*Table<PlayerData>().Where()), expected) << each.name;
    }

    OpenStore();
    const auto part = Table<PlayerWeaponPartData>().Where();
    // Writes the row unchanged first. The change of partType after it must still be noticed and
    // written.
    Table<PlayerWeaponPartData>().Update(part);
    part->partType = WeaponPartName::Sight;
    Table<PlayerWeaponPartData>().Update(part);
    OpenStore();
    EXPECT_EQ(Table<PlayerWeaponPartData>().Where()->partType, WeaponPartName::Sight);
}

TEST(Store, AWriteAfterARolledBackEventOrAChangeAroundTheTableStillLeavesTheWholeRow) {
    OpenStore();
    Table<PlayerData>().Update(&PlayerData::gold, int64_t{1});
    int writes = 0;
    // Lets the gold through and throws on the nickname, so the transaction has a finished write to
    // roll back. The cached row keeps both new values all the same. The error goes no further than
    // Transaction, as nothing here catches it.
    DataMgr::Instance().beforeWrite = [&] {
        if (++writes == 2) throw Error("refused");
    };
    DataMgr::Instance().Transaction([] {
        Table<PlayerData>().Update(&PlayerData::gold, int64_t{2});
        Table<PlayerData>().Update(&PlayerData::nickName, "refused with the gold");
    });
    // The hook refers to the local counter, so it has to go before the test returns.
    DataMgr::Instance().beforeWrite = nullptr;
    Table<PlayerData>().Update(&PlayerData::diamond, int64_t{3});
    OpenStore();
    const Ref<PlayerData> profile = Table<PlayerData>().Where();
    EXPECT_EQ(profile->gold, 2) << "the rolled-back write went in with the next";
    EXPECT_EQ(profile->nickName, "refused with the gold");
    EXPECT_EQ(profile->diamond, 3);

    // A write around the table, which the next start reads back.
    Save().Prepare("UPDATE PlayerData SET gold = 7").Run();
    OpenStore();
    // The file holds 7 here, while 2 was the last gold written through the table. The update must
    // compare with what was read at this start, or it would take 2 for already written.
    Table<PlayerData>().Update(&PlayerData::gold, int64_t{2});
    OpenStore();
    EXPECT_EQ(Table<PlayerData>().Where()->gold, 2);
}

TEST(Store, AColumnByNameMustExistAndMatchItsType) {
    OpenStore();
    // A marker in memory alone: an update that wrote the row would carry the 9 into the file.
    Table<PlayerData>().Where()->level = 9;
    // Names are matched with their case, and an unknown one is passed over without an error.
    Table<PlayerData>().Update("Gold", int64_t{5});
    // A plain 5 is an int while the column holds an int64_t. The form that takes a member pointer
    // accepts such a literal, the form that takes a name does not.
    EXPECT_THROWS(Table<PlayerData>().Update("gold", 5), "PlayerData.gold holds");
    OpenStore();
    EXPECT_EQ(Table<PlayerData>().Where()->level, 1) << "nothing was written";
}

TEST(Store, TheConfigurationIsReadOnlyAndItsCopyFollowsTheInstalledOne) {
    // Two leftovers: a copy under another version's name, which must be deleted, and one under the
    // current name with the wrong content, which must be replaced before Constant can be read.
    Files::Write(Paths::Data("Config_lock227.db"), "older version");
    Files::Write(Paths::Data(DataMgr::m_configName), "older content");
    OpenStore();
    EXPECT_FALSE(Files::Exists(Paths::Data("Config_lock227.db")));
    EXPECT_THROWS(Table<Constant>().Update(Table<Constant>().Where()), "readonly");

    // The handle shares ownership of the table, so its rows stay readable after the manager has
    // let go of them.
    const auto held = DataMgr::Instance().GetSqlService<Constant>();
    DataMgr::Instance().ClearData<Constant>();
    EXPECT_THROWS(Table<Constant>(), "not loaded");
    EXPECT_TRUE(held->Where());
}

TEST(Store, TheConfigurationsTablesAreReadOnFirstUseAndStayReadableOnceClosed) {
    OpenStore();
    const auto constants = DataMgr::Instance().GetSqlService<Constant>();
    EXPECT_GT(constants->GetTableLength(), 0);
    DataMgr::Instance().DisposeDB();
    EXPECT_EQ(Table<Constant>().GetTableLength(), constants->GetTableLength());
    EXPECT_GT(Table<PurchaseItemData>().GetTableLength(), 0) << "a table first asked for after the file has closed";
}

TEST(Store, TheSavesKeyCanBeDerivedAheadOfTheOpening) {
    // Has to come before the first OpenStore, which creates the save. Without a save the future
    // has no state, and waiting on it would be undefined, hence the ASSERT further down.
    EXPECT_FALSE(DataMgr::BeginDerivingPlayerKey().valid()) << "there is no save yet";
    OpenStore();
    Table<PlayerData>().Update(&PlayerData::gold, 4321);
    DataMgr::Instance().DisposeDB();
    std::future<void> key = DataMgr::BeginDerivingPlayerKey();
    ASSERT_TRUE(key.valid());
    key.wait();
    OpenStore();
    EXPECT_EQ(Table<PlayerData>().Where()->gold, 4321);
}

TEST(Store, ASaveKeyedOnlyByThePassPhraseOpensAndTheConfigurationsKeyDoesNot) {
    OpenStore();
    Table<PlayerData>().Update(&PlayerData::gold, int64_t{4321});
    DataMgr::Instance().CopyPlayerFile(Paths::Data("copy.db"));
    DataMgr::Instance().DisposeDB();
    // Written by the shell, as an older version wrote it: a salt of its own and a key derived from the phrase.
    const std::string phrase = Settings::GetString("database.passPhrase");
    // The copy was taken beforehand and the store closed, so the original can go. The export then
    // writes into a new file and meets no tables of the same name.
    Database::Remove(DataMgr::PlayerFile());
    const std::string command = fmt::format(
        "sqlcipher {} \"PRAGMA key = '{}'; ATTACH '{}' AS older KEY '{}'; SELECT sqlcipher_export('older');\" "
        ">/dev/null 2>&1",
        Paths::Data("copy.db"), phrase, DataMgr::PlayerFile(), phrase);
    ASSERT_EQ(std::system(command.c_str()), 0);

    OpenStore();
    EXPECT_EQ(Table<PlayerData>().Where()->gold, 4321);
    const RawKey configKey{Files::Read(Paths::Install(DataMgr::configKeyName))};
    // The same key is tried on both files: refused by the save, accepted by the configuration. The
    // second half shows that the key itself was read correctly.
    EXPECT_THROWS(Database(DataMgr::PlayerFile(), configKey, Database::Mode::ReadOnly), "the pass phrase is wrong");
    EXPECT_NO_THROW(Database(Paths::Data(DataMgr::m_configName), configKey, Database::Mode::ReadOnly));
}

TEST(Store, AnOlderSaveGainsMissingTablesAndColumns) {
    OpenStore();
    // The progress row marks a player who has already begun, which is why the emptied weapon parts
    // stay empty. The dropped PlayerData still gets its one row back.
    Table<PlayerProgressData>().Insert(New<PlayerProgressData>());
    Table<PlayerWeaponPartData>().DeleteAll();
    Save().Execute(
        "DROP TABLE PlayerData; DROP TABLE PlayerPlotData; CREATE TABLE PlayerPlotData (ID INTEGER PRIMARY KEY);"
        "INSERT INTO PlayerPlotData VALUES (7)");
    OpenStore();
    EXPECT_EQ(Table<PlayerData>().GetTableLength(), 1);
    EXPECT_EQ(Table<PlayerWeaponPartData>().GetTableLength(), 0) << "a player with progress is not seeded again";
    Table<PlayerPlotData>().Update(&PlayerPlotData::plotID, 3);
    OpenStore();
    EXPECT_THAT(Contents(Table<PlayerPlotData>().WhereList()), ElementsAre(Pair(7, 3)));
}

TEST(Store, ADamagedSaveIsKeptAndTheErrorSaysSo) {
    OpenStore();
    DataMgr::Instance().DisposeDB();
    const std::string sound = Files::Read(DataMgr::PlayerFile());
    std::string flipped = sound;
    // Flips one bit in every 512 bytes of the second half. Length and first half stay as they
    // were, so the damage shows up in the content alone.
    for (size_t index = sound.size() / 2; index < sound.size(); index += 512) flipped[index] ^= 1;

    // The empty file belongs here too: it must be reported as damaged and not be taken for a save
    // yet to be created.
    for (const std::string& damaged :
         {flipped, sound.substr(0, sound.size() / 2), std::string(4096, 'x'), std::string()}) {
        Files::Write(DataMgr::PlayerFile(), damaged);
        EXPECT_THROWS(OpenStore(), "was kept as it is") << damaged.size();
        // Compared inside EXPECT_TRUE so that a failure does not print the whole binary file.
        EXPECT_TRUE(Files::Read(DataMgr::PlayerFile()) == damaged) << damaged.size();
    }
}

TEST(Store, ASaveOnAFullDiskIsKeptAndTheErrorSaysTheDiskIsFull) {
    const std::string disk = Paths::Data("small-disk");
    Files::CreateFolder(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=4m") != 0) GTEST_SKIP() << "a small disk needs leave to mount";
    const auto unmount = [&] { umount2(disk.c_str(), MNT_DETACH); };
    Paths::SetData(disk);
    OpenStore();
    Table<PlayerPlotData>().Insert(Plot(4));
    DataMgr::Instance().DisposeDB();
    const std::string save = Files::Read(DataMgr::PlayerFile());
    // Each size is appended until it no longer fits, then a smaller one fills the gap: 64 KiB, 4
    // KiB, and single bytes at last, which leaves no room for the opening to write in.
    for (const size_t piece : {size_t{64} << 10, size_t{4} << 10, size_t{1}}) {
        try {
            while (true) Files::Append(Paths::Data("filler"), std::string(piece, 'x'));
        } catch (const Error&) {
        }
    }

    EXPECT_THROWS(OpenStore(), "The disk that holds " + DataMgr::PlayerFile() + " is full");
    EXPECT_TRUE(Files::Read(DataMgr::PlayerFile()) == save);
    // The checks above are EXPECT and not ASSERT, so a failed one still lets the test get here and
    // release the disk.
    unmount();
}

TEST(Store, DeletingAllDataSparesTheSubscriptionTokens) {
    OpenStore();
    Table<SubsToken>().Insert(New<SubsToken>());
    Table<PlayerPlotData>().Insert(Plot(1));
    DataMgr::Instance().DeleteAllData();
    EXPECT_FALSE(Table<PlayerData>().Where());
    for (const TableInfo* table : Tables::In(Store::Player)) {
        // Reads through the connection and not the cache, so the rows must be gone from the file
        // itself.
        EXPECT_EQ(SqlTable(*table).ReadAll(Save()).Count(), table->name == "SubsToken" ? 1 : 0) << table->name;
    }
    OpenStore();
    EXPECT_TRUE(Table<PlayerData>().Where()) << "the next start begins a new profile";
}

}  // namespace
}  // namespace game
