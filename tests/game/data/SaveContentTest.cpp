/*
 * Starts the game on saves it cannot use as they are and checks what happens to them. References
 * to content that does not exist are replaced by a new game's defaults, with one notice to the
 * player. A save without a profile, or a path taken by something else, stops the start with a
 * message and is left untouched. The first fixture launches on a save prepared by an earlier run,
 * while the second prepares the disk in each test and tries the start through StartUpFailure.
 */
#include <filesystem>

#include "apps/drive/Sight.h"
#include "apps/host/Host.h"
#include "engine/io/Files.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/RoleTables.h"
#include "game/data/tables/StartingIds.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "support/Game.h"
#include "support/Throws.h"

namespace game {
namespace {

/// A save made by a game whose content had more than this one's.
class SaveNamingWhatTheContentLacks : public support::GameTest {
protected:
    void SetUp() override {
        // The ids are written by a separate earlier run, so that Launch meets them as stored data.
        // The gold shows that the rest of that save survives.
        EarlierRun([] {
            Player::player->gold->Earn(4321);
            Table<PlayerData>().Update(&PlayerData::equipWeapon, 999999);
            Table<PlayerData>().Update(&PlayerData::equipKnife, 888888);
            Table<PlayerData>().Update(&PlayerData::HeadImage, std::string("NoSuchHead"));
        });
        Launch();
    }

    static std::string NewGamesPortrait() {
        // A new game's portrait is the first free one in the table, so the test does not depend on
        // a particular name.
        return Table<PortraitData>().WhereList(&PortraitData::isFree).First()->icon;
    }
    static bool IsNoticeShown() {
        return drive::IsWindowOpen("UniversalPopWin") && drive::ShowsText("UniversalPopWin/Message", Tr("save_mended"));
    }
};

TEST_F(SaveNamingWhatTheContentLacks, StartsWithWhatANewGameHasAndSaysSoOnce) {
    const WeaponSystem& weapons = WeaponSystem::Instance();
    ASSERT_TRUE(weapons.currentWeapon);
    EXPECT_EQ(weapons.currentWeapon->weaponID, starting::kWeapon);
    ASSERT_TRUE(weapons.currentEquipKnife);
    EXPECT_EQ(weapons.currentEquipKnife->weaponID, WeaponSystem::kDefaultKnife);
    EXPECT_EQ(Player::player->data->HeadImage, NewGamesPortrait());
    EXPECT_EQ(Player::player->gold->OwnCount(), 4321) << "the rest of the save is kept";
    EXPECT_TRUE(drive::IsWindowOpen("SubpageUI"));
    // The notice may come some frames after the launch, so it is waited for rather than expected
    // at once.
    ASSERT_TRUE(driver->WaitUntil(IsNoticeShown));
    Settle();
    Shot("save-mended-notice");
    Tap("UniversalPopWin/Cancel");
    // Three values were replaced, so a notice for each would leave another window open here.
    EXPECT_FALSE(drive::IsWindowOpen("UniversalPopWin")) << "one notice for all that was mended";

    // The mended save holds what it now shows.
    driver.reset();
    host.reset();
    Launch();
    EXPECT_EQ(Table<PlayerData>().Where()->equipWeapon, starting::kWeapon);
    EXPECT_EQ(Player::player->data->HeadImage, NewGamesPortrait());
    // Leaves time for a late notice, which would otherwise go unseen.
    driver->Wait(2);
    EXPECT_FALSE(drive::IsWindowOpen("UniversalPopWin"));
}

/// Starts the game on this test's data folder as far as it goes, and returns the message that ended the start.
std::string StartUpFailure() {
    host::Host host({.offline = true});
    try {
        for (int frame = 0; frame < 100; ++frame) host.Step();
    } catch (const Error& error) {
        Errors::Take();
        return error.what();
    }
    // An empty result means that all 100 frames passed without an Error.
    return "";
}

class SaveOnDisk : public support::GameTest {
protected:
    // Replaces the inherited set-up, because these tests must arrange the files before any game
    // starts.
    void SetUp() override {}
};

TEST_F(SaveOnDisk, WithoutItsProfileIsRefusedWithTheSavesOwnMessage) {
    EarlierRun([] {
        // The skipped missions leave a save that has been played. With its profile rows deleted,
        // it must be refused and not mistaken for a new game.
        for (int id = 100101; id <= 100103; ++id) ChapterController::Instance().FindMission(id)->SkipMission();
        DataMgr::Instance().Transaction([] { Table<PlayerData>().DeleteAll(); });
    });
    const std::string message = StartUpFailure();
    EXPECT_THAT(message, testing::HasSubstr("The saved game cannot be read, and was kept as it is"));
    EXPECT_THAT(message, testing::HasSubstr("no player's profile"));
}

TEST_F(SaveOnDisk, IsPlacedOnlyWhereNothingIsAndNothingTakesItsPlaceIsDeleted) {
    namespace fs = std::filesystem;
    const std::string file = DataMgr::PlayerFile();
    // No game has run yet in this test, so the folder for the save may not exist.
    Files::CreateFolder(fs::path(file).parent_path().string());
    const auto refuses = [&](const std::string& what) {
        const std::string message = StartUpFailure();
        EXPECT_THAT(message, testing::HasSubstr(what)) << message;
        // Files::Exists is false for a link without a target and for a folder. It would turn true
        // if the start had created a save at this path or through the link.
        EXPECT_FALSE(Files::Exists(file));
    };

    // A link that leads nowhere, and a folder.
    fs::create_symlink(file + ".elsewhere", file);
    refuses("something that is not a saved game is there");
    // The refusal must leave the link itself in place, just as the notes inside the folders below
    // must survive.
    EXPECT_TRUE(fs::is_symlink(file));
    fs::remove(file);
    Files::Write(file + "/note.txt", "mine");
    refuses("something that is not a saved game is there");
    EXPECT_EQ(Files::Read(file + "/note.txt"), "mine");
    fs::remove_all(file);

    // A folder where the save's log would be.
    Files::Write(file + "-wal/note.txt", "mine");
    refuses("is not a file that the game made");
    EXPECT_EQ(Files::Read(file + "-wal/note.txt"), "mine");
    fs::remove_all(file + "-wal");

    // The log of a save that has gone is the game's own, and goes with it.
    Files::Write(file + "-journal", "an old log");
    // A leftover log with no save beside it does not block a new game: the start succeeds and
    // creates a fresh save.
    EXPECT_EQ(StartUpFailure(), "");
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_FALSE(Files::Taken(file + "-journal"));
}

}  // namespace
}  // namespace game
