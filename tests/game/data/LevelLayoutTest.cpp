/*
 * Checks when DataMgr can find level layouts and under which key it keeps them. One test adds
 * layouts as built-in content, the other packs them into a bundle and copies that to the
 * platform's data folder. Both ask before the layout exists and again afterwards, so a failed
 * lookup must not be remembered.
 */
#include "apps/pack/Packer.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/data/store/DataMgr.h"
#include "game/resources/HUtils.h"
#include "support/Content.h"

namespace game {
namespace {

TEST(LevelLayouts, BuiltInOnesAreFoundOnceTheyExistAndThenKept) {
    DataMgr& data = DataMgr::Instance();
    EXPECT_FALSE(data.GetPVPLevelInfo(987));
    support::AddContent({{"json/layouts.yaml", R"(
        Chapter1/leveldata/leveldata1/990199: {ID: 990199, nodeInfos: [{playerInfo: {}, taskInfo: {}, aiInfo: {}}]}
        PVPLevelData/987: {})"}});

    EXPECT_TRUE(data.GetPVPLevelInfo(987));
    // The same number is looked up separately for each kind of level, so the PVP layout 987 does
    // not answer for GVE.
    EXPECT_FALSE(data.GetGVELevelInfo(987));
    EXPECT_EQ(data.GetLevelInfo(990199)->ID, 990199);
    EXPECT_EQ(data.GetLevelInfo(990199), data.GetLevelInfo(990199));
}

TEST(LevelLayouts, LaterChaptersComeFromTheirDownloadedBundle) {
    Files::Write(Paths::Data("source/json/layouts.yaml"), R"(
        Levels/11203: {ID: 11203, nodeInfos: [{playerInfo: {}, taskInfo: {}, aiInfo: {}}]}
        Levels/11204: {ID: 11205, nodeInfos: [{playerInfo: {}, taskInfo: {}, aiInfo: {}}]})");
    Files::Write(Paths::Data("source/bundles.yaml"),
                 "chapter12:\n  leveldata/leveldata12: [Levels/11203, Levels/11204]\n");
    ASSERT_TRUE(pack::Pack({Paths::Data("source"), Paths::Data("out"), Paths::Data("cache")}).problems.empty());
    DataMgr& data = DataMgr::Instance();
    EXPECT_FALSE(data.GetLevelInfo(11203));

    Files::Copy(Paths::Data("out/server/Android/leveldata/leveldata12"),
                HUtils::DataPathWithPlatform() + "leveldata/leveldata12");
    // The request that failed before the copy now succeeds on the same DataMgr, with no restart.
    EXPECT_EQ(data.GetLevelInfo(11203)->ID, 11203);
    EXPECT_FALSE(data.GetLevelInfo(11299));
    // The entry named 11204 carries ID 11205, so only 11205 finds it.
    EXPECT_FALSE(data.GetLevelInfo(11204)) << "a layout is kept under its own id";
    EXPECT_TRUE(data.GetLevelInfo(11205));
}

}  // namespace
}  // namespace game
