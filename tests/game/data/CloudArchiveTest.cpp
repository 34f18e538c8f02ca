/*
 * Takes the player's save through its archive text and back, and checks what survives, what is
 * filled in and what is refused. PlayerSql2Json writes the tables as JSON objects joined by '*',
 * and Json2PlayerSql builds a new save from such a text and puts it in place of the current one.
 * Several tests call OpenStore again after a restore, so that they read what was stored and not
 * rows still held in memory. A text that fails must leave the current save untouched.
 */
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/core/util/CompressTools.h"
#include "game/core/util/Formatting.h"
#include "game/data/store/CloudArchive.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/store/Tables.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/PlayerShopTables.h"
#include "support/Store.h"
#include "support/Throws.h"

namespace game {
namespace {

using support::OpenStore;

DataMgr& Data() { return DataMgr::Instance(); }
// Asks for the connection at every call, so that reads after a restore use the one open at that
// moment.
Database& Save() { return *Data().GetSqlConnection(DataMgr::m_playerName); }

/// A row in which every column differs from its initial value, with texts that look like the archive's own syntax.
Ref<SqlData> AwkwardRow(const TableInfo& table) {
    const Ref<SqlData> row = table.createRow();
    int number = 0;
    for (const Field& field : Fields::Of(*row)) {
        // Each column gets a value from its own number, so two columns of one type that were
        // swapped would show up.
        ++number;
        if (auto* value = field.As<int>()) *value = -number;
        // Values this near the top of the range need more digits than a double holds, so a detour
        // through one would change them.
        if (auto* value = field.As<int64_t>()) *value = INT64_MAX - number;
        if (auto* value = field.As<float>()) *value = 0.1f * number;
        if (auto* value = field.As<double>()) *value = 0.1 * number;
        if (auto* value = field.As<bool>()) *value = !*value;
        if (auto* value = field.As<DateTime>()) *value = DateTime(2025, 3, 1).AddSeconds(number);
        // Holds quotes, the '*' that divides sections, something like a whole section, a character
        // beyond the 16-bit range and a final backslash that could swallow the closing quote.
        if (auto* value = field.As<std::string>()) *value = "\"*{\"RoleSuit\":[]}*𝄞\\";
        // Enums have types of their own that the checks above do not match, so they are set by
        // number through their type description; the check of the kind is what makes the cast
        // valid.
        if (field.type->kind == Type::Kind::Enum) static_cast<const EnumType*>(field.type)->Set(field.value, number);
    }
    return row;
}

TEST(CloudArchive, EveryArchivedTableSurvivesTheRoundTrip) {
    OpenStore();
    OrderedMap<std::string_view, Json> added;
    for (const TableInfo* table : Tables::In(Store::Player)) {
        const Ref<SqlData> row = AwkwardRow(*table);
        SqlTable(*table).Insert(Save(), *row);
        added.Set(table->name, ToJson(*row));
    }
    const std::string packed = CompressTools::CompressString(Data().PlayerSql2Json());
    Data().DeleteAllData();

    Data().Json2PlayerSql(CompressTools::DecompressString(packed), true);
    OpenStore();
    List<std::string_view> lost;
    for (const TableInfo* table : Tables::In(Store::Player)) {
        const auto rows = SqlTable(*table).ReadAll(Save());
        // The inserted row is compared as the last one, since a table may hold default rows before
        // it.
        if (rows.IsEmpty() || ToJson(*rows.Last()) != added[table->name]) lost.Add(table->name);
    }
    // These tables are not carried by the archive. A new player table that is left out of it fails
    // here by name.
    EXPECT_THAT(lost,
                testing::UnorderedElementsAre("PlayerShopAdRewardData", "PlayerWatchAdRewardData",
                                              "PlayerPrivilegeCardData", "PlayerNewSignData", "PlayerRoleSkillData",
                                              "PlayerRankClaimData", "PlayerDeliveredOrderData"));
}

TEST(CloudArchive, TheTextHasItsSectionsInOrderAndNamesTheVersion) {
    OpenStore();
    const List<std::string> sections = Split(Data().PlayerSql2Json(), '*');
    ASSERT_EQ(sections.Count(), 44);
    EXPECT_EQ(Json::Parse(sections[0])["PlayerData"][0]["UserVersion"].AsInt(), Util::VersionToInt());
    // An empty table still takes up its section, so the positions do not depend on the save's
    // contents.
    EXPECT_EQ(sections[15], R"({"DS_Mail":[]})");
}

TEST(CloudArchive, APartialArchiveRestoresWithFreshKeysAndDefaults) {
    OpenStore();
    // The sections come in another order than the archive writes, with an unknown table, an
    // unknown column and a null, none of which stops the restore.
    Data().Json2PlayerSql(R"({"PlayerPlotData":[{"ID":5,"plotID":50},{"ID":3,"plotID":30,"later":1}]}*{"Later":[]}*)"
                          R"({"PlayerData":[{"gold":7,"nickName":null,"UpDateDataVersion":"638"}]})",
                          false);
    EXPECT_EQ(LocalFileMgr::GetString("UpDateDataVersion"), "638");
    EXPECT_EQ(Table<PlayerData>().Where()->gold, 7);
    // Keys are given anew in the order of the text: the row with ID 5 becomes 1 and the one with
    // ID 3 becomes 2.
    EXPECT_EQ(Table<PlayerPlotData>().WithID(1)->plotID, 50);
    EXPECT_EQ(Table<PlayerPlotData>().WithID(2)->plotID, 30);
    // A table the text does not mention starts with its default rows.
    EXPECT_EQ(Table<PlayerProgressData>().GetTableLength(), PlayerProgressData::DefineDefault().Count());
}

TEST(CloudArchive, RowsFromBeforeARestoreAreNeverWritten) {
    OpenStore();
    Table<PlayerData>().Update(&PlayerData::gold, 5000);
    const std::string archive = Data().PlayerSql2Json();
    Table<PlayerData>().Update(&PlayerData::gold, 1);
    // Read before the restore, this row belongs to the old save. Its update, insert and deletion
    // below must all leave the new save alone.
    const Ref<PlayerData> stale = Table<PlayerData>().Where();
    int64_t goldWhenTold = 0;
    // Reading the gold inside the callback shows that the new save is already in place when
    // listeners are told: 5000, not 1.
    Data().onSaveReplaced += [&] { goldWhenTold = Table<PlayerData>().Where()->gold; };

    Data().Json2PlayerSql(archive, true);
    Table<PlayerData>().Update(&PlayerData::level, 2);
    Table<PlayerData>().Update(stale);
    Table<PlayerData>().Insert(stale);
    Table<PlayerData>().DeleteList({stale});
    Table<PlayerPrivilegeCardData>().Insert(New<PlayerPrivilegeCardData>());

    OpenStore();
    EXPECT_EQ(goldWhenTold, 5000);
    ASSERT_EQ(Table<PlayerData>().GetTableLength(), 1);
    EXPECT_EQ(Table<PlayerData>().Where()->gold, 5000);
    EXPECT_EQ(Table<PlayerData>().Where()->level, 2);
    EXPECT_EQ(Table<PlayerPrivilegeCardData>().GetTableLength(), 2);
}

TEST(CloudArchive, ABadArchiveLeavesTheSaveAsItWas) {
    OpenStore();
    Table<PlayerData>().Update(&PlayerData::gold, 5000);
    const std::string sound = Data().PlayerSql2Json();
    // In turn: no text, a cut end, an empty last section, an array for a section, a section with
    // no table, no known table at all, rows that are no array, two tables in one section, a row
    // that is no object, and text in a number column.
    const std::string badTexts[] = {
        "",
        sound.substr(0, sound.size() - 2),
        sound + "*",
        "[]",
        "{}",
        R"({"error":[]})",
        R"({"PlayerData":{}})",
        R"({"PlayerData":[],"DS_Mail":[]})",
        R"({"PlayerData":[7]})",
        R"({"PlayerData":[{"gold":"much"}]})",
    };
    for (const std::string& text : badTexts) EXPECT_THROWS(Data().Json2PlayerSql(text, true), "cloud archive") << text;
    EXPECT_THROWS(CompressTools::DecompressString("bm90IGd6aXA="), "compressed");

    // A folder with something in it blocks the path of the new file. The text itself is valid, so
    // the failure comes while the save is being written, and the old rows must still count as
    // current.
    Files::CreateFolder(DataMgr::PlayerFile() + ".new/obstacle");
    EXPECT_THROWS(Data().Json2PlayerSql(R"({"PlayerData":[]})", true), "Data_lock.db.new");
    EXPECT_EQ(Data().PlayerSql2Json(), sound);
    EXPECT_FALSE(Table<PlayerData>().Where()->IsStale());
}

}  // namespace
}  // namespace game
