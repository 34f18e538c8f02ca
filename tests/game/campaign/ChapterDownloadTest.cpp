// The second chapter's content as a player meets it in level select: fetched again when what the disk holds is damaged,
// and ended with a message when the disk has no room for it.

#include <csignal>

#include <sys/resource.h>

#include "apps/drive/Sight.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/core/language/LanguageController.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/HUtils.h"
#include "game/resources/download/ChapterHotLandDownloadQueue.h"
#include "game/resources/download/DownloadMgr.h"
#include "support/Battle.h"

namespace game {
namespace {

/// No file may grow past so many bytes while it lives, as on a disk with only that much room.
class RoomFor {
public:
    explicit RoomFor(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit room{.rlim_cur = bytes, .rlim_max = before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &room);
    }
    ~RoomFor() { setrlimit(RLIMIT_FSIZE, &before_); }
    RoomFor(const RoomFor&) = delete;
    RoomFor& operator=(const RoomFor&) = delete;

private:
    rlimit before_{};
};

class ChapterDownload : public support::BattleTest {
protected:
    static constexpr int kFirstMissionOfTwo = 100201;
    static constexpr int kChapterBow = 110201;

    static std::string Layouts() { return HUtils::DataPathWithPlatform() + "leveldata/leveldata2"; }
    static Ref<WeaponInfo> Bow() { return WeaponSystem::Instance().GetWeapon(kChapterBow); }
    static std::string BowFile() { return HUtils::DataPathWithPlatform() + "weapon/" + ToLower(Bow()->name); }
    static bool NeedsTheChapter() { return !ChapterHotLandDownloadQueue::IsPathDownloaded("chapter2"); }

    /// Level select, on the second chapter, which the first one's missions have opened.
    void OpenTheSecondChapter() {
        for (int id = 100101; id <= 100110; ++id) {
            if (!Campaign().FindMission(id)->IsComplete()) Campaign().FindMission(id)->SkipMission();
        }
        Campaign().SelectChapter(ChapterController::kFirstChapter + 1);
        Open(WinName::LevelSelectUI);
        ASSERT_EQ(CurrentChapter()->index, 2);
    }
    /// What the player sees in the place of the first mission's name once its layout is there.
    static bool ShowsTheMission() {
        return drive::IsVisible("MissonNameText") && drive::TextOf("MissonNameText") != Tr("download23");
    }
    void Relaunch() {
        driver.reset();
        host.reset();
        Launch();
    }
};

TEST_F(ChapterDownload, ADamagedEmptiedOrTruncatedFileIsFetchedAgainAndTheChapterPlays) {
    TakeUpTheSecondChapter();
    const std::string layouts = Files::Read(Layouts());
    const std::string model = Files::Read(BowFile());
    const struct {
        const char* damage;
        std::string (*spoil)(std::string);
    } cases[] = {{"one byte changed",
                  [](std::string bytes) {
                      bytes[bytes.size() / 2] ^= 0x5a;
                      return bytes;
                  }},
                 {"emptied", [](std::string) { return std::string(); }},
                 {"truncated", [](std::string bytes) { return bytes.substr(0, bytes.size() / 3); }}};
    for (const auto& [damage, spoil] : cases) {
        SCOPED_TRACE(damage);
        Files::Write(Layouts(), spoil(layouts));
        Files::Write(BowFile(), spoil(model));
        Relaunch();

        OpenTheSecondChapter();
        EXPECT_FALSE(ShowsTheMission());
        ASSERT_TRUE(drive::IsVisible("downLoadBtn")) << drive::DescribeScreen();
        // As the button does; the offers of a new day cover it.
        ChapterHotLandDownloadQueue::Instance().StartDownload(2);
        ASSERT_TRUE(support::RunUntil([] { return !NeedsTheChapter(); }));
        Settle();
        EXPECT_TRUE(ShowsTheMission()) << drive::DescribeScreen();
        EXPECT_EQ(Files::Read(Layouts()), layouts);

        ASSERT_TRUE(DownloadMgr::WeaponNeedDownload(Bow()));
        const Ref<DownloadBase> download = DownloadMgr::RequireWeapon(Bow());
        ASSERT_TRUE(support::RunUntil([&] { return download->IsComplete; }));
        EXPECT_EQ(Files::Read(BowFile()), model);
    }

    WeaponSystem::Instance().currentWeapon = Bow();
    Enter(kFirstMissionOfTwo);
    StartFight();
    EXPECT_FALSE(LivingEnemies().IsEmpty());
}

TEST_F(ChapterDownload, ANearlyFullDiskEndsTheDownloadWithAMessageAndATryAgainBringsIt) {
    constexpr rlim_t kFewKilobytes = 48 << 10;
    const int64_t size = Files::Size(Paths::Install("server/Android/leveldata/leveldata2"));
    OpenTheSecondChapter();
    {
        const RoomFor room(std::min<rlim_t>(kFewKilobytes, size / 2));
        Tap("downLoadBtn");
        ASSERT_TRUE(support::RunUntil([] { return ChapterHotLandDownloadQueue::Instance().IsQueueIdle(); }));
        EXPECT_NE(drive::DescribeScreen().find(Tr("download_disk_full")), std::string::npos) << drive::DescribeScreen();
        EXPECT_TRUE(NeedsTheChapter());
        EXPECT_FALSE(ShowsTheMission());
        EXPECT_TRUE(drive::IsVisible("downLoadBtn"));
    }
    Tap("downLoadBtn");
    ASSERT_TRUE(support::RunUntil([] { return !NeedsTheChapter(); }));
    Settle();
    EXPECT_TRUE(ShowsTheMission()) << drive::DescribeScreen();
}

}  // namespace
}  // namespace game
