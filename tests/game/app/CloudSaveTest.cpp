/*
 * Checks how a save becomes an archive, how an archive is summed up for the player, and when one
 * is refused. The archives come from the running game's own tables and are then altered as text,
 * by dropping a table or raising the version stamp. GoogleCloudSave keeps its result, level and
 * chapter as static state, so a test sets the result before it asks for the import.
 */
#include "apps/drive/Sight.h"
#include "game/app/signin/GoogleCloudSave.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/core/AsyncLoadProcess.h"
#include "game/core/ConstKey.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Formatting.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/PlayerData.h"
#include "support/Game.h"

namespace game {
namespace {

using Sections = List<std::string>;

class CloudSave : public support::GameTest {
protected:
    static Sections SaveSections() { return Split(DataMgr::Instance().PlayerSql2Json(), '*'); }
    // Builds an archive that lacks one table. For PlayerData it drops the section starting with
    // {"PlayerData" and joins the rest again; the closing quote in the prefix spares tables whose
    // names merely begin the same way.
    static std::string Without(const std::string& table) {
        return Join(SaveSections().Where([&](const std::string& section) {
            return !section.starts_with(fmt::format("{{\"{}\"", table));
        }),
                    "*");
    }
    static int64_t Gold() { return Table<PlayerData>().Where()->gold; }
};

TEST_F(CloudSave, SumsUpAnArchiveForThePlayer) {
    int level = 0, chapter = 0;
    GoogleCloudSave::GetDataFromJson(DataMgr::Instance().PlayerSql2Json(), level, chapter);
    EXPECT_EQ(chapter, 101) << "no mission is won yet";
    EXPECT_EQ(level, Player::player->data->level);

    // Passing 100101 to 100110 and then 100201 moves the reported chapter from 101 to 102.
    for (int id = 100101; id <= 100110; ++id) Campaign().FindMission(id)->SkipMission();
    Campaign().FindMission(100201)->SkipMission();
    Player::player->gold->Earn(1234);
    const std::string archive = DataMgr::Instance().PlayerSql2Json();
    GoogleCloudSave::GetDataFromJson(archive, level, chapter);
    EXPECT_EQ(chapter, 102);
    EXPECT_EQ(GoogleCloudSave::chapter, 102);
    EXPECT_EQ(GoogleCloudSave::level, level);

    const List<std::string> lines = Split(GoogleCloudSave::GetPlayerSomeDataFromJson(archive), '\n');
    ASSERT_EQ(lines.Count(), 6);
    EXPECT_EQ(lines[0], Tr("Save09", level));
    // The text is given 2, while the chapter field holds 102.
    EXPECT_EQ(lines[2], Tr("Save10", 2));
    EXPECT_EQ(lines[4], fmt::format("{}: {}", Tr("mall24"), Gold()));

    EXPECT_THROW(GoogleCloudSave::GetDataFromJson(Without("PlayerProgressData"), level, chapter), Error);
    EXPECT_THROW(GoogleCloudSave::GetDataFromJson(Without("PlayerData"), level, chapter), Error);
    // Unlike GetDataFromJson, which throws when a table it needs is absent, the text summary
    // answers unreadable input with an empty text.
    EXPECT_EQ(GoogleCloudSave::GetPlayerSomeDataFromJson("not an archive"), "");
}

TEST_F(CloudSave, ReadsTheRowsOfOneTable) {
    const auto profile = GoogleCloudSave::GetValueFromStr<PlayerData>(SaveSections());
    ASSERT_EQ(profile.Count(), 1);
    EXPECT_EQ(profile["PlayerData"].First()->gold, Gold());
    // An absent table gives an empty result here, not an error.
    EXPECT_TRUE(GoogleCloudSave::GetValueFromStr<PlayerData>(Split(Without("PlayerData"), '*')).IsEmpty());
}

TEST_F(CloudSave, TakesNoArchiveOfALaterVersionNorAnEmptyOne) {
    const std::string ours = DataMgr::Instance().PlayerSql2Json();
    EXPECT_TRUE(GoogleCloudSave::CheckCloudPlayerVersion(ours));
    // With no PlayerData there is no version stamp to compare, and the check lets the archive
    // pass.
    EXPECT_TRUE(GoogleCloudSave::CheckCloudPlayerVersion(Without("PlayerData")));

    // As a later version of the game would stamp it.
    const std::string stamp = fmt::format("\"UserVersion\":{}", Table<PlayerData>().Where()->UserVersion);
    // If the stamp were not found, the replacement would change nothing and the archive would
    // still carry the current version.
    ASSERT_TRUE(Contains(ours, stamp));
    GoogleCloudSave::result = Replace(ours, stamp, fmt::format("\"UserVersion\":{}", Util::VersionToInt() + 1));
    EXPECT_FALSE(GoogleCloudSave::CheckCloudPlayerVersion(GoogleCloudSave::result));
    const int64_t gold = Gold();
    EXPECT_FALSE(GoogleCloudSave::CloudData2Local());
    EXPECT_TRUE(drive::IsVisible("CantDown")) << "the player is asked to update the game";
    EXPECT_EQ(Gold(), gold);

    GoogleCloudSave::result = "";
    EXPECT_FALSE(GoogleCloudSave::CloudData2Local());
    support::RunFrames(2);
    EXPECT_NE(drive::DescribeScreen().find(Tr("Save14")), std::string::npos) << drive::DescribeScreen();
    EXPECT_EQ(Gold(), gold);
}

TEST_F(CloudSave, TheStepWaitsAFrameOnlyForAPlayerWhoHasPlayedHere) {
    // A missing key and a stored 0 both mean a new player; 1 and 2 do not.
    const struct {
        std::optional<int> stored;
        bool isNew;
    } cases[] = {{std::nullopt, true}, {0, true}, {1, false}, {2, false}};
    for (const auto& [stored, isNew] : cases) {
        if (stored) LocalFileMgr::SetInt(ConstKey::IsNewUser, *stored);
        if (!stored) LocalFileMgr::RemoveKey(ConstKey::IsNewUser);
        EXPECT_EQ(GoogleCloudSave::IsNewUser(), isNew);
        const Ref<AsyncLoadProcess> step = New<AsyncLoadProcess>();
        // Completed beforehand to show that Init reopens the step for a player who is not new.
        // With 1 stored, IsDone is false right after Init and true within two frames; with 0
        // stored it stays true throughout.
        step->SetComplete();
        EXPECT_EQ(GoogleCloudSave::Init(step), step);
        EXPECT_EQ(step->IsDone(), isNew);
        support::RunFrames(2);
        EXPECT_TRUE(step->IsDone());
    }
}

}  // namespace
}  // namespace game
