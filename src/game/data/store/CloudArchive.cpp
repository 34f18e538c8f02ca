/*
 * Turns the player's tables into one text and back. Export writes a JSON section for each archived
 * table and joins them. The constructor cuts such a text apart and reads its rows into memory, so
 * a malformed text throws before any database is involved. Restore then writes those rows into a
 * database, and gives default rows to the player tables that the text did not name.
 */
#include "game/data/store/CloudArchive.h"

#include "engine/base/Text.h"
#include "engine/io/Database.h"
#include "game/data/store/Tables.h"

namespace game {
namespace {

// JSON has no star outside its strings, so a star there can only be a joint between sections.
constexpr char kSeparator = '*';

/// In the order of their sections.
constexpr std::string_view kArchivedTables[] = {"PlayerData",
                                                "PlayerSettingData",
                                                "PlayerProgressData",
                                                "PlayerWeaponData",
                                                "PlayerSeal",
                                                "PlayerWeaponPartData",
                                                "PlayerTimeData",
                                                "PlayerFileData",
                                                "PlayerGovernData",
                                                "PlayerGuideData",
                                                "PlayerGeniusData",
                                                "PlayerGetSealsData",
                                                "PlayerGiftNumData",
                                                "SavingPotData",
                                                "SubsToken",
                                                "DS_Mail",
                                                "PlayerActivityInfoData",
                                                "PlayerUsedCDKeyData",
                                                "PlayerUnlockPVPMapData",
                                                "SpeacialData",
                                                "PlayerActivityRewardData",
                                                "ModePassData",
                                                "PlayerCheckPassData",
                                                "PlayerHeadsData",
                                                "PlayerSeasonData",
                                                "PlayerEquipment",
                                                "RoleSuit",
                                                "PlayerGamble",
                                                "PlayerMagickaData",
                                                "PlayerAnalyticsData",
                                                "PlayerMagickaRoleData",
                                                "PlayerGVEActivitydata",
                                                "PlayerGVESeasonData",
                                                "PlayerPVPTalentData",
                                                "PVPRankListTaskData",
                                                "GiftShopData",
                                                "PlayerCheckPassActivity",
                                                "PlayerNewbieTaskData",
                                                "GiftShopActivity",
                                                "GiftShopTalent",
                                                "PlayerIapData",
                                                "PlayerPlotData",
                                                "PlayerAccountData",
                                                "PlayerDailyModifierData"};

// Throws instead of returning null, so a name listed above without a registered table stops an
// export rather than leaving its section out.
const TableInfo& Registered(std::string_view name) {
    const TableInfo* table = Tables::Named(name);
    if (!table) throw Error(fmt::format("The archived table {} is not registered", name));
    return *table;
}

/// Cuts at each separator that is not inside a JSON string.
List<std::string_view> SplitSections(std::string_view text) {
    // The sections are views into `text`, which must outlive them. For example,
    // {"A":["x*y"]}*{"B":[]} gives two sections, since the first star stands inside a string.
    List<std::string_view> sections;
    size_t start = 0;
    bool inString = false;
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '"') {
            inString = !inString;
        } else if (inString && text[index] == '\\') {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string and a star after it still counts as text.
            ++index;
        } else if (!inString && text[index] == kSeparator) {
            sections.Add(text.substr(start, index - start));
            start = index + 1;
        }
    }
    // No separator follows the last section. A text without any comes back as one section, and an
    // empty text as one empty section.
    sections.Add(text.substr(start));
    return sections;
}

Ref<SqlData> ReadRow(const TableInfo& table, Json members) {
    const Ref<SqlData> row = table.createRow();
    try {
        // A null says no more than a missing member.
        std::erase_if(members.Members(), [](const Json::Member& member) { return member.value.IsNull(); });
        // A member that the archive lacks keeps the value that createRow gave it.
        JsonReader().ReadFields(Fields::Of(*row), members);
    } catch (const Error& error) {
        throw Error(fmt::format("The cloud archive has a bad row of {}: {}", table.name, error.what()));
    }
    return row;
}

}  // namespace

std::string CloudArchive::Export(Database& database) {
    List<std::string> sections;
    for (const std::string_view name : kArchivedTables) {
        // A table without rows still gets a section with an empty array, which tells Restore to
        // leave it empty rather than fill in defaults.
        Json rows = Json::Array();
        for (const Ref<SqlData>& row : SqlTable(Registered(name)).ReadAll(database)) rows.Add(ToJson(*row));
        sections.Add(Json::Object({{std::string(name), std::move(rows)}}).Dump());
    }
    // The separator is a single character with no terminating zero, so its length is given.
    return Join(sections, {&kSeparator, 1});
}

List<std::string_view> CloudArchive::Sections(std::string_view text) { return SplitSections(text); }

CloudArchive::CloudArchive(std::string_view text) {
    for (const std::string_view section : SplitSections(text)) ReadSection(Json::Parse(section, "The cloud archive"));
    // One known table is enough, even with no rows. A text that names only unknown tables is
    // refused.
    if (tables_.empty()) throw Error("The cloud archive holds no table of the save");
}

void CloudArchive::ReadSection(const Json& section) {
    // The order matters: front() is reached only once the section is known to have exactly one
    // member.
    if (!section.IsObject() || section.Count() != 1 || !section.Members().front().value.IsArray()) {
        throw Error("The cloud archive has a section that is not one table with its rows");
    }
    // When a table comes twice, the first section wins and the rows of the second are not read.
    const auto& [name, rows] = section.Members().front();
    // A later version of the game may archive more tables.
    if (std::ranges::count(kArchivedTables, name) == 0 || tables_.contains(name)) return;
    const TableInfo& table = Registered(name);
    // The map's keys are views, so the key comes from the table's info and not from `name`, which
    // goes away with the parsed section. The entry is made even when there are no rows.
    List<Ref<SqlData>>& readRows = tables_[table.name];
    for (const Json& row : rows.Items()) readRows.Add(ReadRow(table, row));
}

// The list belongs to the archive, so the pointer must not outlive it. An empty list means that
// the table was archived without rows.
const List<Ref<SqlData>>* CloudArchive::RowsOf(std::string_view table) const {
    const auto found = tables_.find(table);
    return found == tables_.end() ? nullptr : &found->second;
}

void CloudArchive::Restore(Database& database) const {
    database.Transaction([&] {
        // Walks the registered player tables, not the archived names, so a table that is never
        // archived is created too.
        for (const TableInfo* info : Tables::In(Store::Player)) {
            const SqlTable table(*info);
            const List<Ref<SqlData>>* archived = RowsOf(info->name);
            table.Create(database);
            // An archived table with no rows stays empty, because only a null list selects the
            // defaults.
            for (const Ref<SqlData>& row : archived ? *archived : info->createDefaults()) table.Insert(database, *row);
        }
    });
}

}  // namespace game
